// The pages as the game's reading panel gets them: a licence wrapped at 70 columns comes out as
// paragraphs a narrow screen can wrap again, lists and short lines keep their breaks, and a table
// of works reads as one entry a row.
#include "tools/pagegen/page_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/pagegen/markdown_document.h"
#include "tools/pagegen/page_html.h"
#include "tools/pagegen/reflow.h"

namespace pagegen {
namespace {

using Lines = std::vector<std::string>;

// Takes Markdown all the way to the panel's lines. The parsed document is a temporary that lives
// until page_lines has returned, and the lines are strings of their own.
Lines LinesOf(const std::string& markdown) { return page_lines(MarkdownDocument::parse(markdown).root()); }

// Ten lines go in and six come out. A line that nearly fills the width is joined to the next,
// while a blank line or a new list mark starts a fresh entry.
TEST(Reflow, WrappedProseJoinsWhileListItemsShortLinesAndBlankLinesKeepTheirBreaks) {
  const std::string text =
      "Copyright 2000 by Someone\n"
      "\n"
      "  Permission to use, copy, modify, distribute and sell these word\n"
      "  lists for any purpose is hereby granted without fee, provided\n"
      "  that the above notice appears.\n"
      "\n"
      "a. Licensed Material means the artistic or literary work to which\n"
      "   the Licensor applied this Public License.\n"
      "b. Licensor means the individual(s) granting rights under this\n"
      "   Public License.\n";
  const std::vector<Reflowed> out = reflow_preformatted(text);
  ASSERT_EQ(out.size(), 6u);
  EXPECT_EQ(out[0].text, "Copyright 2000 by Someone");
  EXPECT_TRUE(out[1].text.empty());
  EXPECT_EQ(out[2].text,
            "Permission to use, copy, modify, distribute and sell these word lists for any purpose is hereby "
            "granted without fee, provided that the above notice appears.");
  // Two leading spaces make one indent step; they are taken off the text and kept as this number.
  EXPECT_EQ(out[2].indent_steps, 1);
  EXPECT_TRUE(out[3].text.empty());
  EXPECT_EQ(out[4].text,
            "a. Licensed Material means the artistic or literary work to which the Licensor applied this "
            "Public License.");
  // No blank line parts this item from the one before, so the mark "b." alone must break the
  // paragraph.
  EXPECT_EQ(out[5].text, "b. Licensor means the individual(s) granting rights under this Public License.");
}

// None of these lines is long enough to have been wrapped, so joining them would run separate
// facts together.
TEST(Reflow, AnAddressBlockOfShortLinesStaysLineByLine) {
  const std::vector<Reflowed> out = reflow_preformatted("Kevin Atkinson\nkevina@example.org\nhttp://example.org/\n");
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[1].text, "kevina@example.org");
}

TEST(PageLines, HeadingsParagraphsListsCodeAndTablesBecomeTheGamesBlocks) {
  const Lines lines = LinesOf(
      "# Notices\n\nBuilt with *these* works, see [the list](https://example.org/list).\n\n"
      "| Work | Version | Licence |\n|---|---|---|\n| SDL2 | 2.26 | zlib |\n| `CLI11` | | BSD |\n\n"
      "## SDL2\n\n```\nThis software is provided 'as-is'.\n```\n\n- one\n- two\n");
  // Emphasis marks vanish, and a link keeps its address in brackets. In a table the first cell
  // becomes the "b" line and each other cell a "p1" line led by its column's heading; the empty
  // version of CLI11 gives no line at all. An empty string stands between blocks.
  EXPECT_EQ(lines, (Lines{"h1 Notices", "p Built with these works, see the list (https://example.org/list).", "",
                          "b SDL2", "p1 Version: 2.26", "p1 Licence: zlib", "", "b CLI11", "p1 Licence: BSD", "",
                          "h2 SDL2", "p This software is provided 'as-is'.", "", "p1 • one", "p1 • two"}));
}

TEST(PageDocument, ALeadingTitleIsTakenOutAndPlacedInTheTemplateEscaped) {
  MarkdownDocument doc = MarkdownDocument::parse("# Fish & Chips\n\nText <b>here</b>.\n");
  // take_title changes the document, so it is called before html() makes the body.
  EXPECT_EQ(doc.take_title(), "Fish & Chips");
  EXPECT_EQ(doc.take_title(), "") << "taken once";
  // The title goes in as plain text and is escaped by fill_template, while the body is already
  // HTML and goes in as it is.
  const auto page = fill_template("<title>{{title}}</title><main>{{body}}</main>", "Fish & Chips", doc.html());
  ASSERT_TRUE(page);
  EXPECT_NE(page->find("<title>Fish &amp; Chips</title>"), std::string::npos);
  EXPECT_EQ(page->find("<b>"), std::string::npos) << "raw HTML of the source is not carried";
  // A template that lacks the body's placeholder gives no page, rather than one with its text
  // silently lost.
  EXPECT_FALSE(fill_template("<title>{{title}}</title>", "x", "y")) << "a template without a body";
}

}  // namespace
}  // namespace pagegen
