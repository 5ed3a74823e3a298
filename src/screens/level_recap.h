#pragma once
// LevelRecap: what the player did in the level just cleared, on the level-clear panel under its
// banner: the chapter's progress (cleared levels of its levels, "4/5", with a bar), the words found
// (the answers, then the bonus words new to this player) and the coins the level paid.
//
//   recap.Show({.chapter = 2, .cleared = 4, .levels = 5, .answers = {"act", "cat"},
//               .bonus_words = {"at"}, .coins = 15});
//   // "Chapter 2", "4/5", "ACT  CAT", "Bonus words: AT", "+15"
//
// Words are shown in capitals in the order given. Without bonus words their line is hidden, and
// without coins their row (a "+0" says nothing a player wants to read); with
// no level count (a chapter the table does not know) the figure is empty and the bar stays empty.
// The references are what an editor would set (src/scene/success_layout.cpp); each may be empty.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace wordwheel {

struct LevelRecapData {
  int chapter = 0;
  int cleared = 0;  // levels of the chapter cleared so far
  int levels = 0;   // levels of the chapter; 0 when not known
  std::vector<std::string> answers;
  std::vector<std::string> bonus_words;
  int coins = 0;
};

class LevelRecap : public engine::Component {
 public:
  engine::Handle<engine::Text> Text_Chapter;
  engine::Handle<engine::Text> Text_Progress;
  engine::Handle<engine::Image> Img_Progress;  // filled horizontally by its fill amount
  engine::Handle<engine::Text> Text_Words;
  engine::Handle<engine::Text> Text_BonusWords;
  engine::Handle<engine::Text> Text_Coins;
  engine::Handle<engine::GameObject> Tran_Coins;  // the coin and its figure, hidden when the level paid none

  void Show(const LevelRecapData& recap);

  // "ACT  CAT": the words in capitals, two spaces apart, so a line breaks only between words.
  static std::string WordLine(const std::vector<std::string>& words);
};

}  // namespace wordwheel
