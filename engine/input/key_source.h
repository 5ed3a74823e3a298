#pragma once
// Where the keyboard's presses come from: the few keys a game on this runtime listens to.
//
// A front end (the SDL window) turns its platform's key events into KeyPresses; tests, bots and the
// headless runner push them into a QueuedKeySource. The Keyboard (keyboard.h) drains its source
// once a frame with poll() until it returns false, in the order the presses came.
//
//   QueuedKeySource keys;
//   keys.type("cat");                 // three Letter presses: 'c', 'a', 't'
//   keys.press(KeyCode::Enter);
//   world.step(1.0f / 60);            // the Keyboard raises all four, in that order
#include <deque>
#include <string_view>

namespace engine {

// Question is the "?" key (with or without Shift, wherever a keyboard puts it).
enum class KeyCode { Letter, Backspace, Enter, Space, Escape, Question };

struct KeyPress {
  KeyCode code = KeyCode::Letter;
  char letter = 0;  // 'a'..'z' for KeyCode::Letter, else 0
};

class KeySource {
 public:
  virtual ~KeySource() = default;
  // Hands out the oldest press not yet handed out; false when there is none.
  virtual bool poll(KeyPress& out) = 0;
};

// A source that plays back what was pushed, first in, first out.
class QueuedKeySource : public KeySource {
 public:
  // A key other than a letter; KeyCode::Letter is ignored here (use type()).
  void press(KeyCode code);
  // One Letter press per ASCII letter of `letters`, lower-cased; anything else is skipped.
  void type(std::string_view letters);

  bool empty() const { return queue_.empty(); }
  bool poll(KeyPress& out) override;

 private:
  std::deque<KeyPress> queue_;
};

}  // namespace engine
