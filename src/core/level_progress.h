#pragma once
// LevelProgress: what the player has done on the board of the level in play — the answers found
// and the letters the hints revealed — kept in the store as it happens, so that a quit, a kill or a
// closed browser tab loses nothing of an unfinished level: the next build of that level lays the
// board out again with them.
//
//   LevelProgress::Begin("2_3", /*daily=*/false, &log);  // every build: the stored state of 2_3,
//                                                         // or a fresh one (anything else is dropped)
//   for (const std::string& word : LevelProgress::Found()) ...   // rebuild the board
//   LevelProgress::RecordFound("ten");                    // a row found (by a swipe or a hint)
//   LevelProgress::RecordHint("net", 2);                  // a row showing its first 2 letters
//   LevelProgress::Clear();                               // the level is won and its win recorded
//
// Stored as one key, "LevelProgress", a JSON object {"level": id, "daily": bool, "found": [words],
// "hints": {word: letters shown}}. It belongs to one level: a stored state of another level or of
// the other mode (daily ids and regular ids overlap: "4_1" is both) is never applied. A value that
// cannot be read is ignored with one warning line and replaced at the next record. Words are kept
// in the order found; a word found twice (a level may hold one answer twice) is listed twice.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Log;
}

namespace wordwheel {

class LevelProgress {
 public:
  static void Begin(std::string_view level, bool daily, engine::Log* log);
  static const std::vector<std::string>& Found() { return found_; }
  // Letters the hints show on the row of `word`, for the rows still to find.
  static const std::map<std::string, int, std::less<>>& Hints() { return hints_; }
  static void RecordFound(std::string_view word);
  static void RecordHint(std::string_view word, int letters_shown);
  static void Clear();

 private:
  static void Store();

  static inline std::string level_;
  static inline bool daily_ = false;
  static inline bool begun_ = false;
  static inline std::vector<std::string> found_;
  static inline std::map<std::string, int, std::less<>> hints_;
};

}  // namespace wordwheel
