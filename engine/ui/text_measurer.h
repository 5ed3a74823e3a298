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

// The font model of the estimate, the advances of the game's default face (a bold sans) by kind
// of character, in em; it errs wide for a book face, so a text that fits headless fits on screen.
constexpr float kEstimatedUpperAdvancePerEm = 0.76f;
constexpr float kEstimatedLowerAdvancePerEm = 0.64f;
constexpr float kEstimatedDigitAdvancePerEm = 0.70f;
constexpr float kEstimatedSpaceAdvancePerEm = 0.35f;
constexpr float kEstimatedPunctuationAdvancePerEm = 0.46f;  // other ASCII: . , ! ? ' - + / ( )
constexpr float kEstimatedOtherAdvancePerEm = 0.76f;        // beyond ASCII: accented letters, symbols
constexpr float kEstimatedLineHeightPerEm = 1.2f;

// Width: the longest line's sum of advances (per UTF-8 code point, by the model above) × font_size.
// Height: line count × font_size × 1.2 × line_spacing. An empty string is 0 × 0.
Vec2 estimate_text_size(std::string_view text, float font_size, float line_spacing = 1);

}  // namespace engine
