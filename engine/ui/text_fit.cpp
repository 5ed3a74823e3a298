/*
 * Finds the largest tried font size at which a text stands in its box. fit_text steps the size
 * down, breaks the text anew with break_text_lines at each step and has lines_fit judge the
 * result, all with the caller's measurer. Breaking and judging share the same width slack, so a
 * line accepted while wrapping is not rejected afterwards.
 */
#include "engine/ui/text_fit.h"

#include <algorithm>

namespace engine {
namespace {

// Room for rounding in the measurer and in the box's layout.
constexpr float kWidthSlack = 1.001f;
// A line may reach 5 % of its height past the box, as glyph cells carry empty room below.
constexpr float kHeightSlackLines = 0.05f;
// A share of the original size, not of the current one, so the steps are equal.
constexpr float kShrinkStepFraction = 0.05f;

// Line spacing is passed as 1 because only the width is used.
float width_of(std::string_view text, std::string_view font, float font_size, const TextMeasurer& m) {
  return text.empty() ? 0 : m.measure(text, font, font_size, 1).x;
}

bool lines_fit(const std::vector<std::string>& lines, const TextFitRequest& r, float font_size,
               const TextMeasurer& m) {
  if (r.wrap && r.box.x > 0)
    for (const std::string& line : lines)
      if (width_of(line, r.font, font_size, m) > r.box.x * kWidthSlack) return false;
  // With the estimate, two lines at size 0.3 are 0.72 high, 0.36 each. A box of 0.70 allows 0.70 +
  // 0.018 = 0.718, so they fail; at 0.285 they are 0.684 high and pass.
  if (r.limit_height && r.box.y > 0 && lines.size() > 1) {
    std::string joined;
    for (const std::string& line : lines) joined += (joined.empty() ? "" : "\n") + line;
    const float block_h = m.measure(joined, r.font, font_size, r.line_spacing).y;
    const float line_h = block_h / static_cast<float>(lines.size());
    if (block_h > r.box.y + line_h * kHeightSlackLines) return false;
  }
  return true;
}

}  // namespace

std::vector<std::string> break_text_lines(std::string_view text, std::string_view font, float font_size,
                                          float wrap_width, const TextMeasurer& measurer) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // `<=` lets a trailing '\n' yield a last empty line, and an empty text one empty line.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view paragraph = text.substr(start, end - start);
    if (wrap_width <= 0) {
      lines.emplace_back(paragraph);
    } else {
      std::string current;
      std::size_t i = 0;
      while (i <= paragraph.size()) {
        std::size_t space = paragraph.find(' ', i);
        if (space == std::string_view::npos) space = paragraph.size();
        const std::string_view word = paragraph.substr(i, space - i);
        if (!current.empty()) {
          std::string longer = current + ' ';
          longer += word;
          // The space at a break belongs to neither line. A word too wide by itself is still taken
          // whole, as the next line's start.
          if (width_of(longer, font, font_size, measurer) > wrap_width * kWidthSlack) {
            lines.push_back(std::move(current));
            current.assign(word);
          } else {
            current = std::move(longer);
          }
        } else {
          current.assign(word);
        }
        i = space + 1;
      }
      lines.push_back(std::move(current));
    }
    start = end + 1;
  }
  return lines;
}

TextFit fit_text(const TextFitRequest& r, const TextMeasurer& measurer) {
  TextFit fit;
  fit.font_size = r.font_size;
  // Nothing to draw counts as fitting, with no lines.
  if (r.text.empty() || r.font_size <= 0) return fit;
  const float wrap_width = r.wrap ? r.box.x : 0;
  // min() keeps a minimum above the font size from enlarging the text. Without best fit the range
  // is one size, so the loop runs once.
  const float smallest =
      r.best_fit ? std::min(r.font_size,
                            r.min_font_size > 0 ? r.min_font_size : r.font_size * kBestFitDefaultMinFraction)
                 : r.font_size;
  for (int step = 0;; ++step) {
    // Size 0.3 with minimum 0.2 tries 0.3, 0.285 and so on to 0.21; the next step, 0.195, is
    // raised to 0.2 and is the last. This clamp is what ends the loop.
    const float size = std::max(smallest, r.font_size * (1 - kShrinkStepFraction * static_cast<float>(step)));
    fit.font_size = size;
    // Broken again at each size, as smaller letters can bring more words onto a line.
    fit.lines = break_text_lines(r.text, r.font, size, wrap_width, measurer);
    if (lines_fit(fit.lines, r, size, measurer)) return fit;
    if (size <= smallest) break;
  }
  fit.fits = false;
  return fit;
}

}  // namespace engine
