/*
 * Flattens a Markdown tree into tagged lines of text. One writer walks the blocks in order,
 * recursing into quotes and nested lists with a deeper indent, and appends to a single list of
 * lines; code blocks are reflowed on the way. Taking the result empties the writer, so it comes
 * last.
 */
#include "tools/pagegen/page_lines.h"

#include <algorithm>
#include <string_view>

#include "tools/pagegen/markdown_document.h"
#include "tools/pagegen/reflow.h"

namespace pagegen {
namespace {

class LineWriter {
 public:
  std::vector<std::string> take() {
    while (!lines_.empty() && lines_.back().empty()) lines_.pop_back();
    return std::move(lines_);
  }

  // Adds an empty line only after a non-empty one, so repeated calls leave one gap and a page does
  // not start with one.
  void gap() {
    if (!lines_.empty() && !lines_.back().empty()) lines_.emplace_back();
  }
  void heading(int level, const std::string& text) {
    gap();
    lines_.push_back("h" + std::to_string(std::clamp(level, 1, 3)) + " " + text);
  }
  void bold(const std::string& text) { lines_.push_back("b " + text); }
  void paragraph(int indent_steps, const std::string& text) {
    if (text.empty()) return;
    const int steps = std::clamp(indent_steps, 0, kMaxIndentSteps);
    lines_.push_back((steps == 0 ? std::string("p") : "p" + std::to_string(steps)) + " " + text);
  }

  void blocks(cmark_node* parent, int indent_steps);

 private:
  void list(cmark_node* list_node, int indent_steps);
  void table(cmark_node* table_node, int indent_steps);
  std::vector<std::string> lines_;
};

// The table extension registers its node type at run time, so it cannot be a case label and is
// matched by name.
std::string_view type_of(cmark_node* node) { return cmark_node_get_type_string(node); }

void LineWriter::blocks(cmark_node* parent, int indent_steps) {
  for (cmark_node* n = cmark_node_first_child(parent); n; n = cmark_node_next(n)) {
    switch (cmark_node_get_type(n)) {
      case CMARK_NODE_HEADING:
        heading(cmark_node_get_heading_level(n), inline_text(n));
        break;
      case CMARK_NODE_PARAGRAPH:
        paragraph(indent_steps, inline_text(n));
        gap();
        break;
      case CMARK_NODE_LIST:
        list(n, indent_steps);
        gap();
        break;
      case CMARK_NODE_BLOCK_QUOTE:
        blocks(n, indent_steps + 1);
        break;
      case CMARK_NODE_CODE_BLOCK:
        for (const Reflowed& r : reflow_preformatted(cmark_node_get_literal(n))) {
          if (r.text.empty())
            gap();
          else
            paragraph(indent_steps + r.indent_steps, r.text);
        }
        gap();
        break;
      case CMARK_NODE_THEMATIC_BREAK:
        gap();
        break;
      default:
        if (type_of(n) == "table") table(n, indent_steps);
        break;  // raw HTML: not shown
    }
  }
}

void LineWriter::list(cmark_node* list_node, int indent_steps) {
  const bool ordered = cmark_node_get_list_type(list_node) == CMARK_ORDERED_LIST;
  int number = cmark_node_get_list_start(list_node);
  // The number moves on with each item, so an ordered list starting at 3 reads 3., 4., 5.
  for (cmark_node* item = cmark_node_first_child(list_node); item; item = cmark_node_next(item), ++number) {
    const std::string bullet = ordered ? std::to_string(number) + ". " : "• ";
    bool first = true;
    for (cmark_node* b = cmark_node_first_child(item); b; b = cmark_node_next(b)) {
      if (cmark_node_get_type(b) == CMARK_NODE_LIST) {
        list(b, indent_steps + 1);
      } else if (cmark_node_get_type(b) == CMARK_NODE_PARAGRAPH) {
        // Only an item's first block carries the bullet; a second paragraph keeps the same indent
        // without one. Items of a top-level list come out as p1, and those of a list inside them
        // as p2.
        paragraph(indent_steps + 1, (first ? bullet : std::string()) + inline_text(b));
      } else {
        blocks(b, indent_steps + 1);
      }
      first = false;
    }
  }
}

void LineWriter::table(cmark_node* table_node, int indent_steps) {
  std::vector<std::string> headings;
  for (cmark_node* row = cmark_node_first_child(table_node); row; row = cmark_node_next(row)) {
    std::vector<std::string> cells;
    for (cmark_node* cell = cmark_node_first_child(row); cell; cell = cmark_node_next(cell))
      cells.push_back(inline_text(cell));
    if (headings.empty()) {
      headings = cells;  // GitHub's tables always open with their header row
      continue;
    }
    if (cells.empty()) continue;
    bold(cells[0]);
    // With the headings Name and Use, the row Tea, Drink gives "b Tea" and then "p1 Use: Drink".
    // An empty cell is left out, and a cell with no heading stands alone.
    for (std::size_t i = 1; i < cells.size(); ++i)
      if (!cells[i].empty())
        paragraph(indent_steps + 1, (i < headings.size() && !headings[i].empty() ? headings[i] + ": " : "") + cells[i]);
    gap();
  }
}

}  // namespace

std::vector<std::string> page_lines(cmark_node* root) {
  LineWriter writer;
  writer.blocks(root, 0);
  return writer.take();
}

std::string page_text(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + '\n';
  return out;
}

}  // namespace pagegen
