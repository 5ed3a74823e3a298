#pragma once
// One level as the crossword layout tool reads it from its XML list.
//
//   LevelData level("1_1", "s;t;o;n;e", "stone;tone;set");
//   level.answers   // {"stone", "tone", "set"}
//   level.letters   // {'s', 't', 'o', 'n', 'e'}
//
// The texts are taken as they are, without trimming: answers are the non-empty pieces between
// ";" in source order; each letters piece gives its first character, and an empty piece gives the
// character with code 0 so that the wheel keeps one slot per piece.
#include <string>
#include <string_view>
#include <vector>

namespace crossword {

struct LevelData {
  std::string level;                 // the level id, e.g. "1_1"
  std::vector<char> letters;         // the wheel letters
  std::vector<std::string> answers;  // in source order

  LevelData() = default;
  LevelData(std::string id, std::string_view letters_text, std::string_view answers_text);
};

}  // namespace crossword
