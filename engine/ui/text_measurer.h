#pragma once
// TextMeasurer: how big a string is drawn. The front end that has real fonts provides one to the
// world (world.provide<TextMeasurer>(m)); without one, Text uses estimate_text_size, a model of an
// average proportional font, so headless layout is stable and close to what is drawn.
//
// Units: the font size and the result are in the text's local units (a line is about one font size
// tall). Lines are separated by '\n'; sizes are unwrapped (one line per '\n').
#include <string_view>

#include "engine/core/math.h"

namespace engine {

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // `font` is the text's font key; empty for the default font.
  virtual Vec2 measure(std::string_view text, std::string_view font, float font_size, float line_spacing) const = 0;
};

// The font model of the estimate: an average glyph advance of 0.55 em and a line height of 1.2 em.
constexpr float kEstimatedAdvancePerEm = 0.55f;
constexpr float kEstimatedLineHeightPerEm = 1.2f;

// Width: the longest line's character count (UTF-8 code points) × font_size × 0.55.
// Height: line count × font_size × 1.2 × line_spacing. An empty string is 0 × 0.
Vec2 estimate_text_size(std::string_view text, float font_size, float line_spacing = 1);

}  // namespace engine
