/*
 * Turns page text into styled blocks, then into the lines to draw in a column. ParsePageText makes
 * one block of each input line; LayOutPage wraps each block with the font, size and width its
 * style and indent give, then cuts up whatever is still too wide. In both stages an empty text
 * means a gap, whatever the style, so an empty entry may be added only where a blank line is
 * meant.
 */
#include "src/screens/page_text.h"

#include <algorithm>
#include <utility>

#include "engine/ui/text_fit.h"
#include "engine/ui/text_measurer.h"

namespace wordwheel {
namespace {

constexpr int kMaxIndentSteps = 4;

class PageEstimate final : public engine::TextMeasurer {
 public:
  engine::Vec2 measure(std::string_view text, std::string_view, float font_size, float line_spacing) const override {
    return engine::estimate_text_size(text, font_size, line_spacing);
  }
};

// The block a line of the file stands for.
PageBlock BlockOf(std::string_view line) {
  // With CRLF line ends the '\r' is still here; left in, it would make an empty line count as
  // text.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line.empty()) return {};
  const std::size_t space = line.find(' ');
  const std::string_view kind = line.substr(0, space);
  const std::string text(space == std::string_view::npos ? std::string_view() : line.substr(space + 1));
  if (kind == "h1") return {PageStyle::Title, 0, text};
  if (kind == "h2") return {PageStyle::Heading, 0, text};
  if (kind == "h3") return {PageStyle::Subheading, 0, text};
  if (kind == "b") return {PageStyle::Strong, 0, text};
  if (kind == "p") return {PageStyle::Body, 0, text};
  // "p3 Some text" gives a body block with indent 3; "p0" and "p5" fail this test and fall through
  // to the whole line.
  if (kind.size() == 2 && kind[0] == 'p' && kind[1] >= '1' && kind[1] <= '0' + kMaxIndentSteps)
    return {PageStyle::Body, kind[1] - '0', text};
  return {PageStyle::Body, 0, std::string(line)};
}

bool IsHeading(PageStyle s) { return s == PageStyle::Title || s == PageStyle::Heading || s == PageStyle::Subheading; }

// Letters of one UTF-8 code point at `i`.
std::size_t CodePointLength(std::string_view s, std::size_t i) {
  const auto c = static_cast<unsigned char>(s[i]);
  // The lead byte gives the length. A stray continuation byte counts as one letter, so callers
  // still move forward, and the min below keeps a truncated sequence from running past the end.
  const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
  return std::min(n, s.size() - i);
}

// A line too wide for the column (one long word) cut into pieces that fit, between code points.
void CutToWidth(std::string line, std::string_view font, float size, float width, const engine::TextMeasurer& m,
                std::vector<std::string>& out) {
  while (m.measure(line, font, size, 1).x > width) {
    std::size_t end = 0;
    for (std::size_t next = CodePointLength(line, 0); next <= line.size();) {
      if (m.measure(std::string_view(line).substr(0, next), font, size, 1).x > width) break;
      end = next;
      // Stops before CodePointLength would read at the end of the string.
      if (next == line.size()) break;
      next += CodePointLength(line, next);
    }
    if (end == 0) end = CodePointLength(line, 0);  // not even one letter fits: one a line
    out.push_back(line.substr(0, end));
    line.erase(0, end);
    // When the last letter was itself too wide nothing remains, and pushing an empty piece would
    // show as a blank line.
    if (line.empty()) return;
  }
  out.push_back(std::move(line));
}

}  // namespace

std::vector<PageBlock> ParsePageText(std::string_view text) {
  std::vector<PageBlock> blocks;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    blocks.push_back(BlockOf(text.substr(0, end)));
    // A final '\n' adds no block: "p A\n" gives one, while "p A\n\np B" gives three, the middle
    // one a gap.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
  return blocks;
}

std::vector<PageLine> LayOutPage(const std::vector<PageBlock>& blocks, const PageColumn& column,
                                 const engine::TextMeasurer* measurer) {
  static const PageEstimate estimate;
  const engine::TextMeasurer& m = measurer ? *measurer : estimate;
  std::vector<PageLine> lines;
  auto blank = [&] {
    // Skips the blank at the top of the page and after another blank, so a gap followed by a
    // heading still makes one empty line.
    if (!lines.empty() && !lines.back().text.empty()) lines.push_back({});
  };
  for (const PageBlock& block : blocks) {
    if (block.text.empty()) {
      blank();
      continue;
    }
    if (IsHeading(block.style)) blank();
    const float width = column.LineWidth(block.indent_steps);
    const float size = column.FontSize(block.style);
    const char* font = column.Font(block.style);
    std::vector<std::string> pieces;
    for (std::string& line : engine::break_text_lines(block.text, font, size, width, m))
      CutToWidth(std::move(line), font, size, width, m, pieces);
    for (std::string& piece : pieces) lines.push_back({block.style, block.indent_steps, std::move(piece)});
  }
  while (!lines.empty() && lines.back().text.empty()) lines.pop_back();
  return lines;
}

}  // namespace wordwheel
