/*
 * Checks that a toggle keeps its value, its check mark and its listeners in step, whether the
 * value comes from a click, a setter or a toggle group. The fixture makes two separate toggles and
 * records what the listeners of each one hear. A test changes a toggle and then compares the
 * value, the visibility of the mark and the recorded calls, all without stepping the world.
 */
#include "engine/ui/toggle.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle_group.h"
#include "tests/engine/ui/ui_test_support.h"

namespace engine {
namespace {

class ToggleTest : public ::testing::Test {
 protected:
  // Gives the toggle a child image as its graphic and a listener that appends to the caller's
  // vector. The vector is held by reference, so it must outlive the last change of the toggle.
  Toggle& make_toggle(const char* name, std::vector<bool>& heard) {
    GameObject& obj = world.create(name);
    Toggle& t = obj.add_component<Toggle>();
    GameObject& check = world.create("Check", &obj);
    t.set_graphic(&check.add_component<Image>());
    t.on_value_changed().add_listener([&heard](bool on) { heard.push_back(on); });
    return t;
  }
  // The mark is shown or hidden by enabling its image; a graphic must have been set first.
  static bool check_shown(const Toggle& t) { return t.graphic()->enabled(); }

  World world;
  std::vector<bool> sound_heard;
  std::vector<bool> music_heard;
  Toggle& sound = make_toggle("Sound", sound_heard);
  Toggle& music = make_toggle("Music", music_heard);
};

TEST_F(ToggleTest, AClickFlipsTheValueAndTellsTheListeners) {
  EXPECT_FALSE(sound.is_on());
  EXPECT_FALSE(check_shown(sound));
  sound.on_pointer_click({});
  EXPECT_TRUE(sound.is_on());
  EXPECT_TRUE(check_shown(sound));
  sound.on_pointer_click({});
  EXPECT_EQ(sound_heard, (std::vector<bool>{true, false}));
  EXPECT_FALSE(check_shown(sound));
}

TEST_F(ToggleTest, SettingTheSameValueOrSettingQuietlyTellsNobody) {
  sound.set_is_on(false);
  // The quiet setter still updates the mark. The set_is_on(true) further down then finds the value
  // already on, so it has nothing to tell either.
  sound.set_is_on_without_notify(true);
  EXPECT_TRUE(sound.is_on());
  EXPECT_TRUE(check_shown(sound));
  sound.set_is_on(true);
  EXPECT_TRUE(sound_heard.empty());
}

TEST_F(ToggleTest, ANonInteractableToggleIgnoresClicks) {
  // The canvas group sits on the toggle's own object, and click() returns false when it is
  // refused.
  sound.game_object().add_component<CanvasGroup>().set_interactable(false);
  EXPECT_FALSE(sound.click());
  EXPECT_FALSE(sound.is_on());
  EXPECT_TRUE(sound_heard.empty());
}

TEST_F(ToggleTest, InAGroupOnlyOneIsOn) {
  GameObject& tabs = world.create("Tabs");
  ToggleGroup& group = tabs.add_component<ToggleGroup>();
  sound.set_group(&group);
  music.set_group(&group);
  sound.click();
  // Turning music on makes the group turn sound off, and sound's listener hears that too: true
  // from its own click, then false.
  music.click();
  EXPECT_FALSE(sound.is_on());
  EXPECT_TRUE(music.is_on());
  EXPECT_EQ(sound_heard, (std::vector<bool>{true, false}));
  EXPECT_EQ(group.active_toggles(), std::vector<Toggle*>{&music});

  music.click();  // the group needs one on
  EXPECT_TRUE(music.is_on());
  // Once switching off is allowed, the same click that had no effect above leaves the group with
  // none on.
  group.set_allow_switch_off(true);
  music.click();
  EXPECT_FALSE(group.any_toggles_on());
}

}  // namespace
}  // namespace engine
