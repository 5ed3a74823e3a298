#pragma once
// Text fitting: how a string is broken into lines and sized to stand in its box, shared by the
// headless side (layout checks, tests) and the front end that draws it, so both agree on what a
// player sees.
//
// The rule: lines break at '\n' and, when wrapping, at spaces (a word longer than the box stays
// whole). A text fits when, with wrapping, every line is at most the box's width, and, when the
// height is limited, its lines stand in the box's height (a single line always does, since a
// tight box is common). A text that does not fit at its font size is shrunk in steps of 5 % of it
// down to the smallest size allowed ("best fit"); one that still does not fit keeps every word at
// that smallest size and reports `fits` false, so no word is ever dropped silently.
//
// Units: the font sizes, the box and the measured sizes are in the text's local units.
//
//   TextFitRequest r{.text = "LEVEL 100", .font_size = 0.45f, .box = {2.6f, 0.7f}};
//   TextFit fit = fit_text(r, measurer);   // fit.font_size <= 0.45, fit.lines == {"LEVEL 100"}
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/text_measurer.h"

namespace engine {

struct TextFitRequest {
  std::string_view text;
  std::string_view font;  // the measurer's font key; empty is the default font
  float font_size = 0;
  float line_spacing = 1;
  Vec2 box;                  // the rectangle the text stands in; a side of 0 does not limit
  bool wrap = true;          // break lines at spaces to keep within the box's width
  bool limit_height = true;  // the lines must stand in the box's height
  bool best_fit = true;      // shrink to fit
  float min_font_size = 0;   // smallest size best fit may use; 0 is half the font size
};

struct TextFit {
  float font_size = 0;
  std::vector<std::string> lines;
  bool fits = true;
};

// Half the font size is the smallest a best-fit text goes unless it says otherwise.
constexpr float kBestFitDefaultMinFraction = 0.5f;

TextFit fit_text(const TextFitRequest& request, const TextMeasurer& measurer);

// The lines of `text` at `font_size`, wrapped at spaces to `wrap_width` (0: no wrapping).
std::vector<std::string> break_text_lines(std::string_view text, std::string_view font, float font_size,
                                          float wrap_width, const TextMeasurer& measurer);

}  // namespace engine
