#pragma once
// PageText: a page the reading panel shows (the licences, the privacy page), as the build bakes it
// (tools/pagegen) into data/NAME.txt, and the lines it takes in a column of the panel.
//
// The file holds one block a line: "h1 TEXT", "h2 TEXT", "h3 TEXT" headings, largest first;
// "b TEXT" a paragraph in bold; "p TEXT", or "p1 TEXT" to "p4 TEXT" a paragraph indented by that
// many steps; an empty line a gap. A line of any other form is a paragraph of the whole line, so
// no word of a page is ever lost.
//
// LayOutPage breaks every block into lines no wider than the column less its indent, measured as
// the text will be drawn (the world's TextMeasurer, or the estimate without one). A word wider
// than the column on its own (a long address) is cut between its letters. A gap, and the space
// above a heading, is one empty line.
//
//   std::vector<PageBlock> blocks = ParsePageText(*assets.load_text("licences"));
//   std::vector<PageLine> lines = LayOutPage(blocks, column, measurer);
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class TextMeasurer;
}

namespace wordwheel {

enum class PageStyle { Title, Heading, Subheading, Strong, Body };
inline constexpr int kPageStyleCount = 5;

struct PageBlock {
  PageStyle style = PageStyle::Body;
  int indent_steps = 0;
  std::string text;  // empty: a gap
  bool operator==(const PageBlock&) const = default;
};

struct PageLine {
  PageStyle style = PageStyle::Body;
  int indent_steps = 0;
  std::string text;  // empty: a blank line
  bool operator==(const PageLine&) const = default;
};

// How a page stands in its panel, in the panel's units.
struct PageColumn {
  float width = 4.6f;
  float indent_step = 0.2f;
  std::array<float, kPageStyleCount> font_size{0.34f, 0.3f, 0.26f, 0.24f, 0.22f};
  // Bold for the headings and the strong paragraphs, the book face for the text.
  std::array<const char*, kPageStyleCount> font{"", "", "", "", "Regular"};

  float FontSize(PageStyle s) const { return font_size[static_cast<std::size_t>(s)]; }
  const char* Font(PageStyle s) const { return font[static_cast<std::size_t>(s)]; }
  float IndentOf(int steps) const { return indent_step * static_cast<float>(steps); }
  // The width a line indented `steps` may take; never under half the column.
  float LineWidth(int steps) const { return std::max(width - IndentOf(steps), width / 2); }
};

std::vector<PageBlock> ParsePageText(std::string_view text);

// `measurer` may be null (the estimate).
std::vector<PageLine> LayOutPage(const std::vector<PageBlock>& blocks, const PageColumn& column,
                                 const engine::TextMeasurer* measurer);

}  // namespace wordwheel
