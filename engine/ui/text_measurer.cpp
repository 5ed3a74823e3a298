#include "engine/ui/text_measurer.h"

#include <algorithm>

namespace engine {

Vec2 estimate_text_size(std::string_view text, float font_size, float line_spacing) {
  if (text.empty()) return {};
  int lines = 1;
  int longest = 0;
  int current = 0;
  for (unsigned char c : text) {
    if (c == '\n') {
      longest = std::max(longest, current);
      current = 0;
      ++lines;
    } else if ((c & 0xC0) != 0x80) {  // continuation bytes belong to the character before
      ++current;
    }
  }
  longest = std::max(longest, current);
  return {static_cast<float>(longest) * font_size * kEstimatedAdvancePerEm,
          static_cast<float>(lines) * font_size * kEstimatedLineHeightPerEm * line_spacing};
}

}  // namespace engine
