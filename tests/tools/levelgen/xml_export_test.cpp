/*
 * Converts small tab-separated level files with level_file_to_xml and parses the XML back with
 * pugixml, so the tests compare fields and not exact text. levels_in does the reading and returns
 * XmlLevel values in document order, which also checks the order of the records. The second
 * argument holds the chapters asked for, and empty braces convert every record.
 */
#include "tools/levelgen/xml_export.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "tests/tools/levelgen/test_files.h"

namespace levelgen {
namespace {

using testing::ScratchDir;
using testing::write_text;

struct XmlLevel {
  std::string id, letters, answers;
  friend bool operator==(const XmlLevel&, const XmlLevel&) = default;
  // GoogleTest prints values through this operator, so a failed comparison shows the fields
  // instead of raw bytes.
  friend std::ostream& operator<<(std::ostream& os, const XmlLevel& l) {
    return os << l.id << " " << l.letters << " " << l.answers;
  }
};

// Reads the XML back the way the crossword tool does: "level" children of "objects".
std::vector<XmlLevel> levels_in(const std::string& xml) {
  pugi::xml_document doc;
  // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to return
  // a vector.
  EXPECT_TRUE(doc.load_string(xml.c_str())) << xml;
  std::vector<XmlLevel> out;
  for (pugi::xml_node level : doc.child("objects").children("level"))
    out.push_back({level.attribute("id").value(), level.attribute("letters").value(),
                   level.attribute("answers").value()});
  return out;
}

TEST(XmlExport, WritesEachRecordAsALevelOfTheCrosswordTool) {
  ScratchDir dir;
  write_text(dir.path() / "levels.txt", "1_1\tc;a;t\tact;cat\n1_2\ts;t;o;n;e\tset;tone;stone\r\n\n2_1\tw;o;r;d\trow;word\n");
  // The second record ends in a carriage return and is followed by a blank line; neither may reach
  // the answers or add a level.
  EXPECT_EQ(levels_in(level_file_to_xml(dir.path() / "levels.txt", {})),
            (std::vector<XmlLevel>{{"1_1", "c;a;t", "act;cat"},
                                   {"1_2", "s;t;o;n;e", "set;tone;stone"},
                                   {"2_1", "w;o;r;d", "row;word"}}));
}

TEST(XmlExport, KeepsOnlyTheChaptersAsked) {
  ScratchDir dir;
  write_text(dir.path() / "levels.txt", "1_1\tc;a;t\tact;cat\n2_1\tw;o;r;d\trow;word\n3_1\tn;o;w\tnow;own;won\n");
  EXPECT_EQ(levels_in(level_file_to_xml(dir.path() / "levels.txt", {2, 3})),
            (std::vector<XmlLevel>{{"2_1", "w;o;r;d", "row;word"}, {"3_1", "n;o;w", "now;own;won"}}));
  // With no level kept, the output must still parse, since levels_in checks that too.
  EXPECT_TRUE(levels_in(level_file_to_xml(dir.path() / "levels.txt", {9, 9})).empty());
}

TEST(XmlExport, TheShippedLevelsConvert) {
  const auto levels = levels_in(level_file_to_xml(testing::shipped_data_dir() / "WordsGameData.txt", {1, 1}));
  // ASSERT stops here on a wrong count, before levels[0] is read.
  ASSERT_EQ(levels.size(), 5u);
  EXPECT_EQ(levels[0].id, "1_1");
}

TEST(XmlExport, NamesTheLineOfARecordItCannotRead) {
  ScratchDir dir;
  write_text(dir.path() / "levels.txt", "1_1\tc;a;t\tact;cat\nnonsense\n");
  try {
    level_file_to_xml(dir.path() / "levels.txt", {});
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    // The first record is good, so the 2 shows that lines are counted from 1.
    EXPECT_NE(std::string(e.what()).find("levels.txt:2:"), std::string::npos) << e.what();
  }
  EXPECT_THROW(level_file_to_xml(dir.path() / "absent.txt", {}), std::runtime_error);
}

}  // namespace
}  // namespace levelgen
