/*
 * Writes one finished level's figures into the texts and bar of the level-clear panel, skipping
 * each reference that is empty. Show sets every field anew, so nothing from an earlier recap
 * stays.
 */
#include "src/screens/level_recap.h"

#include <algorithm>
#include <cctype>

#include "engine/core/game_object.h"

namespace wordwheel {

std::string LevelRecap::WordLine(const std::vector<std::string>& words) {
  std::string line;
  for (const std::string& word : words) {
    // Skipped before the separator is added, so an empty word leaves no double gap.
    if (word.empty()) continue;
    if (!line.empty()) line += "  ";
    for (const char c : word) line += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return line;
}

void LevelRecap::Show(const LevelRecapData& recap) {
  if (engine::Text* t = Text_Chapter.get()) t->set_text("Chapter " + std::to_string(recap.chapter));
  const bool counted = recap.levels > 0;
  // Seven cleared of 5 shows as "5/5" with a full bar. The inner max keeps the clamp's bounds
  // ordered when the level count is negative.
  const int cleared = std::clamp(recap.cleared, 0, std::max(recap.levels, 0));
  if (engine::Text* t = Text_Progress.get())
    t->set_text(counted ? std::to_string(cleared) + "/" + std::to_string(recap.levels) : "");
  if (engine::Image* bar = Img_Progress.get())
    bar->set_fill_amount(counted ? static_cast<float>(cleared) / static_cast<float>(recap.levels) : 0.0f);
  if (engine::Text* t = Text_Words.get()) t->set_text(WordLine(recap.answers));
  if (engine::Text* t = Text_BonusWords.get()) {
    const std::string bonus = WordLine(recap.bonus_words);
    t->set_text(bonus.empty() ? "" : "Bonus words: " + bonus);
    // Set both ways, so a line hidden by one recap returns with the next.
    t->game_object().set_active(!bonus.empty());
  }
  if (engine::Text* t = Text_Coins.get()) t->set_text("+" + std::to_string(std::max(recap.coins, 0)));
  if (engine::GameObject* row = Tran_Coins.get()) row->set_active(recap.coins > 0);
}

}  // namespace wordwheel
