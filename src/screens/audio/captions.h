#pragma once
// Captions: the sounds that tell the player something (a word judged, a level cleared) are said in
// words as well while sound effects are not heard — the sound switch off, or the whole game's
// audio — through the toast the panel already has, near where the player looks. Nothing new
// plays: a caption is only text.
//
//   if (Captions::Needed()) ShowTip(Captions::AnswerFound(word));
#include <string>
#include <string_view>

namespace wordwheel {

class Captions {
 public:
  static constexpr std::string_view kNotAWord = "Not a word";
  static constexpr std::string_view kBonusWord = "Bonus word!";
  static constexpr std::string_view kLevelCleared = "Level cleared!";
  static constexpr std::string_view kChapterCleared = "Chapter cleared!";
  static constexpr std::string_view kPuzzleCleared = "Puzzle cleared!";

  // Sound effects are silent now.
  static bool Needed();
  // "STARE found".
  static std::string AnswerFound(std::string_view word);
};

}  // namespace wordwheel
