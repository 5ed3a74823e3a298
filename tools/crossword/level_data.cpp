/*
 * Splits a level's two texts at semicolons and fills the wheel and the answer list from the
 * pieces. A stray ";" costs the wheel a slot but never adds an answer.
 */
#include "tools/crossword/level_data.h"

namespace crossword {
namespace {

// Every piece between ";" separators, empty ones included ("a;;b" gives three pieces).
std::vector<std::string_view> split_at_semicolons(std::string_view text) {
  std::vector<std::string_view> pieces;
  std::size_t begin = 0;
  while (true) {
    const std::size_t end = text.find(';', begin);
    if (end == std::string_view::npos) {
      pieces.push_back(text.substr(begin));
      return pieces;
    }
    pieces.push_back(text.substr(begin, end - begin));
    // begin may now equal text.size(), where find() gives npos and substr() an empty last piece:
    // "a;" becomes "a" and "".
    begin = end + 1;
  }
}

}  // namespace

LevelData::LevelData(std::string id, std::string_view letters_text, std::string_view answers_text)
    : level(std::move(id)) {
  // An empty text still splits into one empty piece, so the wheel then holds a single '\0'.
  for (std::string_view piece : split_at_semicolons(letters_text))
    letters.push_back(piece.empty() ? '\0' : piece[0]);
  for (std::string_view piece : split_at_semicolons(answers_text)) {
    if (!piece.empty()) answers.emplace_back(piece);
  }
}

}  // namespace crossword
