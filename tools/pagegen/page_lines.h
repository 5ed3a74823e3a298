#pragma once
// The lines of a page as the game's reading panel reads them (data/NAME.txt): one block a line,
// "h1 TEXT" to "h3 TEXT" for headings, "b TEXT" for a paragraph in bold, "p TEXT" or "p1 TEXT" to
// "p4 TEXT" for a paragraph indented by that many steps, an empty line for a gap. The game wraps
// each block to its screen (src/screens/page_text.h reads them).
//
// From a Markdown tree: headings keep their level (4 and deeper read as 3), paragraphs and list
// items become paragraphs (items with a bullet, one step in per level of list), code blocks are
// reflowed (reflow.h), and a table becomes one entry a row: its first cell in bold, then
// "Heading: value" for each other cell, one step in.
#include <cmark-gfm.h>

#include <string>
#include <vector>

namespace pagegen {

std::vector<std::string> page_lines(cmark_node* root);

// The lines joined, each ending in a line feed.
std::string page_text(const std::vector<std::string>& lines);

}  // namespace pagegen
