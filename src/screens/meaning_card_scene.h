#pragma once
// MeaningCardScene: the small card (panel MeaningCard, a dialog) that tells what a found word
// means: the word, its part of speech (and the word it is a form of), one or two short senses.
// A word the book has no meaning for says so plainly (kNoMeaning). A tap anywhere closes it.
//
//   MeaningCardScene::ShowWord("lasses");   // a tap on a found answer row, or a listed bonus word
//
// The meanings come from a MeaningBook over the world's Assets, made and read on the first card
// shown (the file is a few megabytes; see meaning_book.h) and kept for the rest of the run.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "src/core/meaning_book.h"
#include "src/screens/scene_ctrl.h"

namespace engine {
class Text;
}

namespace wordwheel {

class MeaningCardScene : public DialogCtrl {
 public:
  static constexpr std::string_view kNoMeaning = "No meaning is known for this word.";
  static constexpr int kOpenSound = 0;
  static constexpr int kCloseSound = 1;

  // --- set by the layout ----------------------------------------------------------------------
  engine::Handle<engine::Text> Text_Word;
  engine::Handle<engine::Text> Text_Kind;    // "noun", or "noun, a form of lass"
  engine::Handle<engine::Text> Text_Senses;  // the senses, numbered when there are two

  // Fills the card with `word` and opens it over whatever is shown. Nothing without a panel
  // manager or a card panel.
  static void ShowWord(std::string_view word);
  void Close();

  // The word the card shows, lower case.
  const std::string& Word() const { return word_; }

 private:
  void Fill(std::string_view word);

  std::optional<MeaningBook> book_;
  std::string word_;
};

}  // namespace wordwheel
