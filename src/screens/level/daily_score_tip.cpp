#include "src/screens/level/daily_score_tip.h"

#include "engine/core/game_object.h"
#include "src/core/daily_points.h"
#include "src/screens/level/game_scene.h"

namespace wordwheel {

void DailyScoreTip::Refresh() {
  const auto& level = GameScene::CurrentGameData;
  const int letters = level ? static_cast<int>(level->Letters.size()) : 0;
  LettersCount = letters - ID;
  // No answer of the puzzle is shorter than its shortest: a row for such words would promise
  // points no word can score. The row comes back with a puzzle that has them.
  const bool any_word_this_long = !level || LettersCount >= level->MinLength;
  if (game_object().active_self() != any_word_this_long) game_object().set_active(any_word_this_long);
  if (!any_word_this_long) return;
  for (std::size_t j = 0; j < LettersObj.size(); ++j)
    if (engine::GameObject* box = LettersObj[j].get()) box->set_active(static_cast<int>(j) < LettersCount);
  if (LettersCount < 2 || LettersCount > 6) return;
  if (engine::Text* text = Text_Points.get())
    text->set_text("+" + std::to_string(DailyPointsForLength(static_cast<std::size_t>(LettersCount))) + " Points");
}

}  // namespace wordwheel
