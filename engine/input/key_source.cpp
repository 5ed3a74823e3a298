/*
 * Buffers key presses in a first-in, first-out queue until poll() takes them out, one per call.
 */
#include "engine/input/key_source.h"

namespace engine {

void QueuedKeySource::press(KeyCode code) {
  if (code != KeyCode::Letter) queue_.push_back({code, 0});
}

void QueuedKeySource::type(std::string_view letters) {
  for (char c : letters) {
    // Plain ASCII ranges, so the result does not depend on the locale.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c >= 'a' && c <= 'z') queue_.push_back({KeyCode::Letter, c});
  }
}

bool QueuedKeySource::poll(KeyPress& out) {
  if (queue_.empty()) return false;
  out = queue_.front();
  queue_.pop_front();
  return true;
}

}  // namespace engine
