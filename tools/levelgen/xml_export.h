#pragma once
// Our level files as the crossword layout tool's XML, so designers can lay out our own levels:
//   <objects>
//     <level id="1_1" letters="c;a;t" answers="act;cat" />
//   </objects>
// Letters and answers keep the ";"-separated form of the level files.
#include <filesystem>
#include <limits>
#include <string>

namespace levelgen {

struct ChapterRange {
  int first = 1;
  int last = std::numeric_limits<int>::max();
};

// Reads a "WordsGameData" or "WordsDailyGameData" file and returns the XML of the records whose
// chapter lies in `chapters`, in file order. Throws std::runtime_error naming the file and line
// of a record that has no id or fewer than three fields.
std::string level_file_to_xml(const std::filesystem::path& level_file, ChapterRange chapters);

}  // namespace levelgen
