// A baked page read and laid out for the reading panel's column: every kind of block, lines that
// never pass the column (a long address cut between its letters), blank lines where the page has
// gaps and above headings, and nothing lost from an unknown line.
#include "src/screens/page_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/text_measurer.h"

namespace wordwheel {
namespace {

TEST(PageText, EveryKindOfLineBecomesItsBlockAndAnUnknownOneIsKeptWhole) {
  const std::vector<PageBlock> blocks =
      ParsePageText("h1 Title\nh2 Part\r\nh3 Work\nb SDL2\np Text here.\np2 Indented.\n\nq odd line\np9 too deep\n");
  EXPECT_EQ(blocks, (std::vector<PageBlock>{{PageStyle::Title, 0, "Title"},
                                            {PageStyle::Heading, 0, "Part"},
                                            {PageStyle::Subheading, 0, "Work"},
                                            {PageStyle::Strong, 0, "SDL2"},
                                            {PageStyle::Body, 0, "Text here."},
                                            {PageStyle::Body, 2, "Indented."},
                                            {},
                                            {PageStyle::Body, 0, "q odd line"},
                                            {PageStyle::Body, 0, "p9 too deep"}}));
}

TEST(PageText, LinesKeepToTheColumnLessTheirIndentAndGapsAndHeadingsGetOneBlankLine) {
  PageColumn column;
  column.width = 3.0f;
  const std::string address = "http://prdownloads.example.net/wordlist/scowl-2020.12.07.tar.gz";
  const std::vector<PageBlock> blocks = {
      {},  // a page never opens or ends on a blank line
      {PageStyle::Body, 0, "Permission to use, copy, modify, distribute and sell these word lists is granted."},
      {},
      {},  // two gaps are one blank line
      {PageStyle::Heading, 0, "SQLite"},
      {PageStyle::Body, 3, "It was downloaded from: " + address},
      {},
  };
  const std::vector<PageLine> lines = LayOutPage(blocks, column, nullptr);
  ASSERT_GT(lines.size(), 6u);
  EXPECT_FALSE(lines.front().text.empty());
  EXPECT_FALSE(lines.back().text.empty());
  std::string words, cut;
  int blank = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const PageLine& line = lines[i];
    if (line.text.empty()) {
      ++blank;
      EXPECT_FALSE(lines[i - 1].text.empty()) << "one blank line at a time";
      continue;
    }
    const float width = engine::estimate_text_size(line.text, column.FontSize(line.style)).x;
    EXPECT_LE(width, column.LineWidth(line.indent_steps) * 1.001f) << line.text;
    if (line.style == PageStyle::Body) {
      if (line.indent_steps == 3)
        cut += line.text;
      else
        words += line.text + ' ';
    }
  }
  EXPECT_EQ(blank, 1) << "the gap and the heading's space above are the same line";
  EXPECT_EQ(words, "Permission to use, copy, modify, distribute and sell these word lists is granted. ");
  EXPECT_NE(cut.find(address.substr(0, 20)), std::string::npos);
  EXPECT_EQ(cut.substr(cut.size() - 10), address.substr(address.size() - 10)) << "no letter of the address lost";
}

}  // namespace
}  // namespace wordwheel
