/*
 * Turns hard-wrapped text into whole paragraphs. Lines are collected, stripped of their indent,
 * until a blank line or the end of the text; the group is then flushed, each line either joining
 * the entry before it or opening a new one. An empty entry parts two groups.
 */
#include "tools/pagegen/reflow.h"

#include <algorithm>
#include <cctype>

namespace pagegen {
namespace {

constexpr double kProseShare = 0.6;
constexpr std::size_t kLeastProseWidth = 40;

struct SourceLine {
  int indent_columns = 0;
  std::string text;  // without its indent and trailing spaces
};

SourceLine split_indent(std::string_view line) {
  SourceLine out;
  std::size_t i = 0;
  for (; i < line.size() && (line[i] == ' ' || line[i] == '\t'); ++i) out.indent_columns += line[i] == '\t' ? 4 : 1;
  std::string_view rest = line.substr(i);
  while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back()))) rest.remove_suffix(1);
  out.text = std::string(rest);
  return out;
}

// "a. ", "1. ", "12) ", "(b) ", "(iv) ", "- ", "* ": the start of a list item.
bool starts_list_item(const std::string& text) {
  auto space_after = [&](std::size_t i) { return i < text.size() && text[i] == ' '; };
  if (text.size() >= 2 && (text[0] == '-' || text[0] == '*') && space_after(1)) return true;
  if (!text.empty() && text[0] == '(') {
    const std::size_t close = text.find(')');
    // One to four letters or digits fit between the brackets: (viii) closes at index 5 and passes,
    // (xviii) closes at 6 and does not.
    return close != std::string::npos && close > 1 && close <= 5 && space_after(close + 1) &&
           std::all_of(text.begin() + 1, text.begin() + static_cast<long>(close),
                       [](unsigned char c) { return std::isalnum(c); });
  }
  std::size_t i = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
  if (i == 0 && !text.empty() && std::isalpha(static_cast<unsigned char>(text[0]))) i = 1;
  // The space after the mark keeps 1.5 from counting as an item, and the limit of 3 digits keeps
  // out a year such as 1999.
  return i > 0 && i <= 3 && i < text.size() && (text[i] == '.' || text[i] == ')') && space_after(i + 1);
}

void flush(std::vector<SourceLine>& paragraph, std::vector<Reflowed>& out) {
  if (paragraph.empty()) return;
  if (!out.empty()) out.push_back({});
  std::size_t longest = 0;
  for (const SourceLine& l : paragraph) longest = std::max(longest, l.indent_columns + l.text.size());
  const bool prose = longest >= kLeastProseWidth;
  const SourceLine* previous = nullptr;
  for (const SourceLine& line : paragraph) {
    // When the longest line is 70 columns the limit is 42: after a line of 50 the next one joins,
    // after one of 30 it starts anew. The width tested is the previous source line's, not that of
    // the text joined so far.
    const bool joins = previous && prose && !starts_list_item(line.text) &&
                       static_cast<double>(previous->indent_columns + previous->text.size()) >=
                           kProseShare * static_cast<double>(longest);
    if (joins) {
      out.back().text += ' ' + line.text;
    } else {
      out.push_back({std::min(line.indent_columns / 2, kMaxIndentSteps), line.text});
    }
    previous = &line;
  }
  paragraph.clear();
}

}  // namespace

std::vector<Reflowed> reflow_preformatted(std::string_view text) {
  std::vector<Reflowed> out;
  std::vector<SourceLine> paragraph;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    SourceLine line = split_indent(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line.text.empty())
      flush(paragraph, out);
    else
      paragraph.push_back(std::move(line));
  }
  // The text need not end in a blank line, so the last paragraph is flushed here.
  flush(paragraph, out);
  return out;
}

}  // namespace pagegen
