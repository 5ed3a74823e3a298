/*
 * Queues raw pointer events in arrival order and remembers the newest position for a release()
 * that gives none.
 */
#include "engine/input/pointer_source.h"

namespace engine {

void QueuedPointerSource::push(PointerAction action, Vec2 position_px) {
  queue_.push_back({action, position_px});
  last_position_px_ = position_px;
}

bool QueuedPointerSource::poll(RawPointerEvent& out) {
  if (queue_.empty()) return false;
  out = queue_.front();
  queue_.pop_front();
  return true;
}

}  // namespace engine
