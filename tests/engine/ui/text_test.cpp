#include "engine/ui/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/linear_layout_group.h"
#include "engine/ui/text_measurer.h"
#include "engine/ui/text_scale.h"
#include "tests/engine/ui/ui_test_support.h"

namespace engine {
namespace {

// Stands in for the front end's font measurement: every character 1 unit wide per font size.
class FixedWidthMeasurer : public TextMeasurer {
 public:
  // Notes the font of each call so that a test can see which one was asked for. The width counts
  // bytes, which equals characters for the plain ASCII texts used with it.
  Vec2 measure(std::string_view text, std::string_view font, float font_size, float) const override {
    fonts.emplace_back(font);
    return {static_cast<float>(text.size()) * font_size, font_size};
  }
  // Mutable because measure is const and still has to record its calls.
  mutable std::vector<std::string> fonts;
};

TEST(TextPreferredSize, IsEstimatedFromTheFontModelWithoutAMeasurer) {
  struct Case {
    std::string text;
    float font_size;
    Vec2 size;
  };
  // A line is 1.2 font sizes tall, yet an empty text takes no height at all. In the two-line case
  // "Level 10" is 5.07 wide and "Clear" 3.32, so the longer line sets the width and the height is
  // 2 × 1.2.
  const std::vector<Case> cases = {
      {"", 1, {0, 0}},
      {"WORD", 1, {4 * 0.76f, 1.2f}},
      {"WORD", 0.5f, {2 * 0.76f, 0.6f}},
      // The longest line: an upper-case letter, five lower-case, a space and two digits.
      {"Clear\nLevel 10", 1, {0.76f + 4 * 0.64f + 0.35f + 2 * 0.70f, 2.4f}},
      {"\xC3\xA9t\xC3\xA9", 1, {0.76f + 0.64f + 0.76f, 1.2f}},         // "été": characters, not bytes
      {"Hi, you!", 1, {0.76f + 4 * 0.64f + 2 * 0.46f + 0.35f, 1.2f}},  // punctuation is narrow
  };
  World world;
  GameObject& obj = world.create("Label");
  Text& text = obj.add_component<Text>();
  // One Text serves all the cases, so a size kept from the case before would show up as a failure.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    text.set_text(c.text);
    text.set_font_size(c.font_size);
    EXPECT_NEAR(text.preferred_width(), c.size.x, 1e-5f);
    EXPECT_NEAR(text.preferred_height(), c.size.y, 1e-5f);
  }
}

TEST(TextPreferredSize, AsksTheWorldsMeasurerWhenThereIsOne) {
  World world;
  FixedWidthMeasurer measurer;
  world.provide<TextMeasurer>(measurer);
  GameObject& obj = world.create("Label");
  Text& text = obj.add_component<Text>("GOLD", 0.5f);
  text.set_font("Fonts/Bold");
  // Four characters at size 0.5 give a width of 2.
  EXPECT_EQ(text.preferred_size(), (Vec2{2, 0.5f}));
  EXPECT_EQ(measurer.fonts.back(), "Fonts/Bold");
}

TEST(TextPreferredSize, SizesTextsInALayoutGroupThatControlsThem) {
  World world;
  FixedWidthMeasurer measurer;
  world.provide<TextMeasurer>(measurer);
  GameObject& row = test::make_rect(world, "Row", {20, 1});
  auto& group = row.add_component<HorizontalLayoutGroup>();
  // The group sets the children's widths from their preferred sizes. Without forced expansion the
  // rest of the 20 units stays empty: A is 3 wide, and B starts after it and the spacing, at 3 + 1
  // = 4.
  group.set_child_control_width(true);
  group.set_child_force_expand_width(false);
  group.set_spacing(1);
  GameObject& a = test::make_rect(world, "A", {1, 1}, &row);
  Text& a_text = a.add_component<Text>("ABC", 1.0f);
  GameObject& b = test::make_rect(world, "B", {1, 1}, &row);
  b.add_component<Text>("DE", 1.0f);
  test::step_frames(world, 1);
  EXPECT_FLOAT_EQ(a.transform().size().x, 3);
  EXPECT_FLOAT_EQ(test::offset_from_top_left(b, row).x, 4);

  a_text.set_text("ABCDEF");  // a longer word pushes its neighbour along in the next frame
  test::step_frames(world, 1);
  EXPECT_FLOAT_EQ(a.transform().size().x, 6);
  EXPECT_FLOAT_EQ(test::offset_from_top_left(b, row).x, 7);
}

// A reader's larger text size: a text grows by the factor as far as its box has room (a line no
// taller than its box, the height it gains kept clear inside the box's ends), and never ends up
// smaller than it is drawn at the laid-out size.
TEST(TextScale, GrowsATextAsFarAsItsBoxHasRoomAndNeverShrinksOne) {
  struct Case {
    const char* what;
    Vec2 box;
    float factor, drawn;
  };
  const std::vector<Case> cases = {
      {"room all round", {20, 3}, 1.5f, 1.5f},
      {"one line as tall as its box", {20, 1.2f}, 1.5f, 1.2f},
      {"a box lower than the line already", {20, 0.8f}, 1.5f, 1.0f},
      // Grown, "ABC" would need 4.5 and its ends 0.6 more: the laid-out fit stays.
      {"no room in the width", {3.5f, 3}, 1.5f, 1.0f},
      {"no factor", {20, 3}, 1.0f, 1.0f},
  };
  World world;
  FixedWidthMeasurer measurer;
  world.provide<TextMeasurer>(measurer);
  TextScale scale;
  world.provide<TextScale>(scale);
  GameObject& label = test::make_rect(world, "Label", {1, 1});
  Text& text = label.add_component<Text>("ABC", 1.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    label.transform().set_size(c.box);
    scale.set_factor(c.factor);
    test::step_frames(world, 1);
    EXPECT_NEAR(text.fitted().font_size, c.drawn, 1e-4f);
    EXPECT_TRUE(text.fitted().fits);
    EXPECT_FLOAT_EQ(text.font_size(), 1.0f) << "the laid-out size is kept";
  }
  scale.set_factor(1.5f);
  EXPECT_EQ(text.preferred_size(), (Vec2{4.5f, 1.5f})) << "a box sized to its text grows with it";
  world.withdraw<TextScale>(scale);
  EXPECT_EQ(text.preferred_size(), (Vec2{3, 1})) << "without the service texts keep their size";
}

}  // namespace
}  // namespace engine
