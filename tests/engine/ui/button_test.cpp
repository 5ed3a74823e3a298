/*
 * Drives a button by hand with pointer events and checks when its click listeners run and which
 * sprite its image shows. The fixture nests the button under two canvas groups, so a refusal can
 * come from the button, its row or the panel. Clicks obey a changed group at once, while the
 * button's state and sprite are read after a frame has been stepped. The last test copies a
 * template and checks that a captured handle follows the copy.
 */
#include "engine/ui/button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "tests/engine/ui/ui_test_support.h"

namespace engine {
namespace {

const Sprite kNormal{"Btn/normal.png", 64, 64, true};
const Sprite kPressed{"Btn/pressed.png", 64, 64, true};
const Sprite kDisabled{"Btn/disabled.png", 64, 64, true};

// A button inside a row inside a panel, each with a canvas group.
class ButtonTest : public ::testing::Test {
 protected:
  ButtonTest() {
    image.set_sprite(kNormal);
    button.on_click().add_listener([this] { ++clicks; });
  }
  // Presses and releases as the input system does for a tap.
  void tap() {
    const PointerEvent e{};
    button.on_pointer_down(e);
    button.on_pointer_up(e);
    button.on_pointer_click(e);
  }

  // Declaration order matters: the references below are bound by calling into members above them,
  // and the constructor body runs after all of them are ready.
  World world;
  GameObject& panel = world.create("Panel");
  CanvasGroup& panel_group = panel.add_component<CanvasGroup>();
  GameObject& row = world.create("Row", &panel);
  CanvasGroup& row_group = row.add_component<CanvasGroup>();
  GameObject& obj = world.create("Play", &row);
  Image& image = obj.add_component<Image>();
  Button& button = obj.add_component<Button>();
  int clicks = 0;
};

TEST_F(ButtonTest, ClicksOnlyWhenInteractableAndNotUnderARefusingGroup) {
  struct Case {
    std::string name;
    bool button_on = true, row_on = true, panel_on = true, row_ignores_parents = false;
    bool object_active = true, component_enabled = true;
    // Has no default, so a new case should state its outcome; left out of the braces it would be
    // false.
    bool clicks;
  };
  const std::vector<Case> cases = {
      {.name = "everything interactable", .clicks = true},
      {.name = "the button switched off", .button_on = false, .clicks = false},
      {.name = "its row's group not interactable", .row_on = false, .clicks = false},
      {.name = "the panel's group not interactable", .panel_on = false, .clicks = false},
      {.name = "the row ignores the refusing panel", .panel_on = false, .row_ignores_parents = true, .clicks = true},
      {.name = "the row ignoring parents still refuses itself", .row_on = false, .row_ignores_parents = true, .clicks = false},
      {.name = "the button's object inactive", .object_active = false, .clicks = false},
      {.name = "the button component disabled", .component_enabled = false, .clicks = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    button.set_interactable(c.button_on);
    row_group.set_interactable(c.row_on);
    panel_group.set_interactable(c.panel_on);
    row_group.set_ignore_parent_groups(c.row_ignores_parents);
    obj.set_active(c.object_active);
    button.set_enabled(c.component_enabled);
    clicks = 0;
    tap();
    // Checked before click(), which runs the listener once more when the button accepts.
    EXPECT_EQ(clicks, c.clicks ? 1 : 0);
    EXPECT_EQ(button.click(), c.clicks);
    obj.set_active(true);
    button.set_enabled(true);
  }
}

TEST_F(ButtonTest, StatePicturesSwapOnTheTargetImage) {
  button.set_transition(Transition::SpriteSwap);
  // The normal picture is left empty, and the expected result is the image's own sprite, kNormal,
  // while the button is neither pressed nor disabled.
  button.set_sprite_state({.normal = {}, .pressed = kPressed, .disabled = kDisabled});
  const PointerEvent e{};
  EXPECT_EQ(image.active_sprite(), kNormal);
  button.on_pointer_down(e);
  EXPECT_EQ(image.active_sprite(), kPressed);
  button.on_pointer_exit(e);  // slid off while held: shown as not pressed
  EXPECT_EQ(image.active_sprite(), kNormal);
  button.on_pointer_enter(e);
  EXPECT_EQ(image.active_sprite(), kPressed);
  button.on_pointer_up(e);
  EXPECT_EQ(image.active_sprite(), kNormal);

  panel_group.set_interactable(false);  // greyed out in the next late update
  test::step_frames(world, 1);
  EXPECT_EQ(button.state(), SelectionState::Disabled);
  EXPECT_EQ(image.active_sprite(), kDisabled);
  // A press on a disabled button must not bring up the pressed picture.
  button.on_pointer_down(e);
  EXPECT_EQ(image.active_sprite(), kDisabled);
  panel_group.set_interactable(true);
  test::step_frames(world, 1);
  EXPECT_EQ(image.active_sprite(), kNormal);
}

TEST_F(ButtonTest, AListenerMayRemoveItselfDuringTheClick) {
  std::vector<std::string> heard;
  // Filled in after the lambda is made, so the lambda has to capture it by reference; a copy would
  // keep the 0.
  int self = 0;
  self = button.on_click().add_listener([&] {
    heard.push_back("once");
    button.on_click().remove_listener(self);
  });
  button.on_click().add_listener([&] { heard.push_back("always"); });
  button.click();
  button.click();
  // The first click gives "once" and "always", the second "always" alone: removal during a click
  // must not make that click skip the listener behind it.
  EXPECT_EQ(heard, (std::vector<std::string>{"once", "always", "always"}));
}

// Handles captured by a listener point into the copy after instantiate, as handle members do.
class Counter : public Component {
 public:
  int count = 0;
};

TEST_F(ButtonTest, ACopiedButtonCallsItsOwnCopyOfACapturedHandle) {
  auto tmpl = GameObject::make_template("Level");
  Counter& original_counter = tmpl->add_component<Counter>();
  Button& original = tmpl->add_component<Button>();
  // The handle is made for the template's counter, so the copy's click reaches the copied counter
  // only if instantiate redirects the handle held inside the lambda.
  original.on_click().add_listener([c = Handle<Counter>(original_counter)] {
    if (c) ++c->count;
  });
  GameObject& copy = world.instantiate(*tmpl);
  copy.get_component<Button>()->click();
  EXPECT_EQ(copy.get_component<Counter>()->count, 1);
  EXPECT_EQ(original_counter.count, 0);
}

}  // namespace
}  // namespace engine
