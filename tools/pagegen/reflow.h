#pragma once
// Reflowing preformatted text (a licence's text as its authors wrapped it at 70-odd columns) into
// paragraphs a narrow screen can wrap again, so no line is broken twice.
//
// Blank lines part paragraphs. Inside one, a line joins the one before it when that one was
// wrapped prose: at least 60 % of the paragraph's longest line, the longest being 40 characters or
// more. A line that starts a list item ("a.", "1.", "(b)", "-", "*") always starts a new paragraph,
// and so does the line after a short one (a title, an address, a signature). A paragraph's indent
// is its first line's, in steps of two spaces (tabs count four), at most kMaxIndentSteps.
#include <string>
#include <string_view>
#include <vector>

namespace pagegen {

inline constexpr int kMaxIndentSteps = 4;

struct Reflowed {
  int indent_steps = 0;
  std::string text;  // empty: the gap between two paragraphs
};

std::vector<Reflowed> reflow_preformatted(std::string_view text);

}  // namespace pagegen
