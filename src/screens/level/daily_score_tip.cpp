#include "src/screens/level/daily_score_tip.h"

#include "engine/core/game_object.h"
#include "src/core/daily_points.h"
#include "src/screens/level/game_scene.h"

namespace wordwheel {

void DailyScoreTip::Refresh() {
  const int letters = GameScene::CurrentGameData ? static_cast<int>(GameScene::CurrentGameData->Letters.size()) : 0;
  LettersCount = letters - ID;
  for (std::size_t j = 0; j < LettersObj.size(); ++j)
    if (engine::GameObject* box = LettersObj[j].get()) box->set_active(static_cast<int>(j) < LettersCount);
  if (LettersCount < 2 || LettersCount > 6) return;
  if (engine::Text* text = Text_Points.get())
    text->set_text("+" + std::to_string(DailyPointsForLength(static_cast<std::size_t>(LettersCount))) + " Points");
}

}  // namespace wordwheel
