/*
 * Checks how a text is wrapped and shrunk to stand in its box, first through fit_text alone and
 * then through Text components in a world. SquareGlyphs replaces real font measuring, so a width
 * is a number of characters times the font size. The world tests hand the world this measurer and
 * a log whose captured lines show when a misfit is reported. The last test provides no measurer
 * and so relies on the built-in font model.
 */
#include "engine/ui/text_fit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_test_support.h"

namespace engine {
namespace {

// Every character (spaces too) is one font size wide and a line is one font size tall, so the
// cases below can be worked out by hand.
class SquareGlyphs : public TextMeasurer {
 public:
  // Counts characters up to each line break and keeps the longest line. The count starts at one
  // line, so an empty text is still one line tall. "ONE\nTWO" at size 1 and spacing 1 measures 3
  // by 2.
  Vec2 measure(std::string_view text, std::string_view, float font_size, float line_spacing) const override {
    float longest = 0, current = 0, lines = 1;
    for (char c : text) {
      if (c == '\n') {
        longest = std::max(longest, current), current = 0, ++lines;
      } else {
        ++current;
      }
    }
    // The last line has no line break after it, so it is compared here.
    longest = std::max(longest, current);
    return {longest * font_size, lines * font_size * line_spacing};
  }
};

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += (all.empty() ? "" : "|") + line;
  return all;
}

TEST(FitText, KeepsEveryWordAndShrinksOnlyAsFarAsTheBoxNeeds) {
  struct Case {
    const char* what;
    TextFitRequest request;
    float font_size;
    const char* lines;  // '|' between lines
    bool fits;
  };
  // The expected sizes are multiples of 0.05. "LEVEL 100" has nine characters: at 0.9 it is 8.1
  // wide, too much for a box of 8, and at 0.85 it is 7.65. Wrapped into two lines it would have to
  // go down to 0.5 to stand in a height of 1, so one line wins. In the smallest-size case "very"
  // is 3.2 wide at 0.8 and fits a line, but four lines are 3.2 tall in a box of 1, so fits is
  // false.
  const std::vector<Case> cases = {
      {"a title that fits stays as it is",
       {.text = "LEVEL 9", .font = "", .font_size = 1, .box = {8, 1}},
       1,
       "LEVEL 9",
       true},
      {"a title one box too narrow shrinks on one line rather than lose its number",
       {.text = "LEVEL 100", .font = "", .font_size = 1, .box = {8, 1}},
       0.85f,
       "LEVEL 100",
       true},
      {"two lines that stand in the box wrap at the space",
       {.text = "Enjoying Wordwheel?", .font = "", .font_size = 1, .box = {11, 2}},
       1,
       "Enjoying|Wordwheel?",
       true},
      {"a too short box shrinks the lines until they stand in it",
       {.text = "Enjoying Wordwheel?", .font = "", .font_size = 1, .box = {10, 1.5f}},
       0.75f,
       "Enjoying|Wordwheel?",
       true},
      {"a word longer than the box shrinks until it fits the width",
       {.text = "Wordwheel", .font = "", .font_size = 1, .box = {6, 1}},
       0.65f,
       "Wordwheel",
       true},
      {"no best fit: the text keeps its size and every word, and says it does not fit",
       {.text = "LEVEL 100", .font = "", .font_size = 1, .box = {8, 1}, .best_fit = false},
       1,
       "LEVEL|100",
       false},
      {"still too big at the smallest size: every word is kept at that size",
       {.text = "A very long note", .font = "", .font_size = 1, .box = {4, 1}, .min_font_size = 0.8f},
       0.8f,
       "A|very|long|note",
       false},
      {"line breaks of the text are kept",
       {.text = "ONE\nTWO", .font = "", .font_size = 1, .box = {8, 2}},
       1,
       "ONE|TWO",
       true},
      {"a single line taller than its box fits (tight boxes are common)",
       {.text = "GO", .font = "", .font_size = 1, .box = {8, 0.5f}},
       1,
       "GO",
       true},
      {"overflowing sideways neither wraps nor shrinks",
       {.text = "LEVEL 100", .font = "", .font_size = 1, .box = {4, 1}, .wrap = false},
       1,
       "LEVEL 100",
       true},
      {"an unlimited height lets the lines grow down",
       {.text = "A B C", .font = "", .font_size = 1, .box = {1, 1}, .limit_height = false},
       1,
       "A|B|C",
       true},
  };
  const SquareGlyphs glyphs;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TextFit fit = fit_text(c.request, glyphs);
    // The size is compared with a tolerance because it is a computed float; lines and the fits
    // flag must match exactly.
    EXPECT_NEAR(fit.font_size, c.font_size, 1e-4f);
    EXPECT_EQ(Joined(fit.lines), c.lines);
    EXPECT_EQ(fit.fits, c.fits);
  }
}

// The world is given the log and the measurer by reference and is declared after them, so it is
// destroyed first. The sink reference is taken from the log, which therefore has to stand before
// it.
class TextFitInWorld : public testing::Test {
 protected:
  TextFitInWorld() : lines(log.add_sink<CaptureSink>()) {
    world.provide<Log>(log);
    world.provide<TextMeasurer>(glyphs);
  }
  // Font size 1 makes a text as wide as it has characters, so a box can be compared with the text
  // by counting.
  Text& MakeText(const char* name, std::string text, Vec2 box) {
    GameObject& object = test::make_rect(world, name, box);
    return object.add_component<Text>(std::move(text), 1.0f);
  }
  SquareGlyphs glyphs;
  Log log;
  CaptureSink& lines;
  World world;
};

TEST_F(TextFitInWorld, ATextThatCannotFitLogsOneErrorNamingItUntilItChanges) {
  Text& note = MakeText("Note", "Watch a video for free coins", {3, 1});
  // Even at 0.9 "Watch" is 4.5 wide in a box of 3, so no wrapping can help. Three frames with the
  // same misfit must give one error.
  note.set_min_font_size(0.9f);
  test::step_frames(world, 3);
  ASSERT_EQ(lines.count(LogLevel::Error), 1);
  EXPECT_TRUE(lines.contains("\"Watch a video for free coins\" does not fit its box Note"));
  EXPECT_EQ(Joined(note.fitted().lines), "Watch|a|video|for|free|coins");  // nothing dropped

  // "coins" is also 4.5 wide at the smallest size, so the new text is a new misfit.
  note.set_text("Free coins");  // a text that cannot fit either says so again
  test::step_frames(world, 1);
  EXPECT_EQ(lines.count(LogLevel::Error), 2);

  // Ten characters at size 1 fill a width of 10 exactly, which counts as fitting.
  note.game_object().transform().set_size({10, 1});  // a wider box: fits, no more errors
  test::step_frames(world, 2);
  EXPECT_EQ(lines.count(LogLevel::Error), 2);
  EXPECT_EQ(Joined(note.fitted().lines), "Free coins");
}

TEST_F(TextFitInWorld, TextsThatFitOrAreHiddenLogNothing) {
  MakeText("Title", "LEVEL 100", {8, 1});
  Text& hidden = MakeText("Hidden", "far too long for this box", {1, 1});
  // Switched off before the first step, so no frame sees it active with a text that cannot fit.
  hidden.game_object().set_active(false);
  test::step_frames(world, 2);
  EXPECT_EQ(lines.count(LogLevel::Error), 0);
}

TEST(TextFitWithoutAMeasurer, UsesTheFontModelSoHeadlessChecksSeeWhatIsDrawn) {
  World world;
  GameObject& object = test::make_rect(world, "Title", {2.6f, 0.7f});
  // By the model's widths used in the preferred-size tests, the text is (5 × 0.76 + 0.35 + 3 ×
  // 0.70) × 0.45 = 2.81 wide. The fit is read without stepping a frame.
  Text& title = object.add_component<Text>("LEVEL 100", 0.45f);
  // Nine characters at the model's bold advances are wider than 2.6 units at 0.45.
  EXPECT_LT(title.fitted().font_size, 0.45f);
  EXPECT_EQ(Joined(title.fitted().lines), "LEVEL 100");
  EXPECT_TRUE(title.fitted().fits);
}

}  // namespace
}  // namespace engine
