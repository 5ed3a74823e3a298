#include "engine/input/keyboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

std::string Spelled(const KeyPress& k) {
  switch (k.code) {
    case KeyCode::Letter: return std::string(1, k.letter);
    case KeyCode::Backspace: return "<bs>";
    case KeyCode::Enter: return "<enter>";
    case KeyCode::Space: return "<space>";
    case KeyCode::Escape: return "<esc>";
    case KeyCode::Question: return "<?>";
  }
  return "?";
}

TEST(KeyboardTest, EveryPressOfAFrameIsRaisedOnceInOrderAtTheStartOfThatFrame) {
  World world;
  QueuedKeySource keys;
  Keyboard keyboard(keys);
  keyboard.attach_to(world);
  std::vector<std::string> heard;
  Subscription s = world.service<Keyboard>().key_pressed.subscribe(
      [&](const KeyPress& k) { heard.push_back(Spelled(k)); });

  keys.type("Ca-t 9");  // upper case is lowered, anything but a letter is no key
  keys.press(KeyCode::Backspace);
  keys.press(KeyCode::Letter);  // not a key of its own: letters come through type()
  keys.press(KeyCode::Enter);
  EXPECT_TRUE(heard.empty());
  world.step(1.0f / 60);
  EXPECT_EQ(heard, (std::vector<std::string>{"c", "a", "t", "<bs>", "<enter>"}));
  world.step(1.0f / 60);
  EXPECT_EQ(heard.size(), 5u) << "a press is heard once";
}

}  // namespace
}  // namespace engine
