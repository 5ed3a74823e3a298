/*
 * Estimates a string's size without a font by adding per-character advances in em and scaling the
 * widest line by the font size.
 */
#include "engine/ui/text_measurer.h"

#include <algorithm>

namespace engine {
namespace {

// Takes a character's first UTF-8 byte; 0x80 and up means it is beyond ASCII.
float advance_per_em(unsigned char lead) {
  if (lead >= 'A' && lead <= 'Z') return kEstimatedUpperAdvancePerEm;
  if (lead >= 'a' && lead <= 'z') return kEstimatedLowerAdvancePerEm;
  if (lead >= '0' && lead <= '9') return kEstimatedDigitAdvancePerEm;
  if (lead == ' ') return kEstimatedSpaceAdvancePerEm;
  if (lead < 0x80) return kEstimatedPunctuationAdvancePerEm;
  return kEstimatedOtherAdvancePerEm;
}

}  // namespace

Vec2 estimate_text_size(std::string_view text, float font_size, float line_spacing) {
  if (text.empty()) return {};
  int lines = 1;
  float longest = 0;
  float current = 0;
  for (unsigned char c : text) {
    if (c == '\n') {
      longest = std::max(longest, current);
      current = 0;
      ++lines;
    } else if ((c & 0xC0) != 0x80) {  // continuation bytes belong to the character before
      current += advance_per_em(c);
    }
  }
  // The last line has no '\n' to close it. "Ab\nc" at size 0.5 gives width 1.4 x 0.5 = 0.7 and, at
  // spacing 1, height 2 x 0.5 x 1.2 = 1.2.
  longest = std::max(longest, current);
  return {longest * font_size,
          static_cast<float>(lines) * font_size * kEstimatedLineHeightPerEm * line_spacing};
}

}  // namespace engine
