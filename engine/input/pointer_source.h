#pragma once
// Where the input system gets the primary pointer's raw events from.
//
// A front end (the SDL window) turns its platform events into RawPointerEvents; the headless
// runner, bots and tests push them into a QueuedPointerSource. The input system drains its source
// once a frame with poll() until it returns false and handles the events in the order they came,
// so a press and a release pushed before one frame still make a down followed by an up.
//
//   QueuedPointerSource pointer;
//   pointer.press({540, 960});
//   pointer.move_to({700, 960});
//   world.step(1.0f / 60);          // down, then enter whatever lies under (700, 960)
//   pointer.release();              // at the last position given
#include <deque>

#include "engine/core/math.h"

namespace engine {

enum class PointerAction { Down, Move, Up };

struct RawPointerEvent {
  PointerAction action = PointerAction::Move;
  Vec2 position_px;  // pixels, origin top left, y down
};

class PointerSource {
 public:
  virtual ~PointerSource() = default;
  // Hands out the oldest event not yet handed out; false when there is none.
  virtual bool poll(RawPointerEvent& out) = 0;
};

// A source that plays back what was pushed, first in, first out.
class QueuedPointerSource : public PointerSource {
 public:
  void press(Vec2 position_px) { push(PointerAction::Down, position_px); }
  void move_to(Vec2 position_px) { push(PointerAction::Move, position_px); }
  // At the last position pushed (the origin if nothing was pushed yet).
  void release() { push(PointerAction::Up, last_position_px_); }
  void release_at(Vec2 position_px) { push(PointerAction::Up, position_px); }

  bool empty() const { return queue_.empty(); }
  bool poll(RawPointerEvent& out) override;

 private:
  void push(PointerAction action, Vec2 position_px);

  std::deque<RawPointerEvent> queue_;
  Vec2 last_position_px_;
};

}  // namespace engine
