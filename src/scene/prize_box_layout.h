#pragma once
// Layouts of the prize box (ExtraWords: the saved-up count against 10, its bar, the collect
// button, the floating coin label, help and bonus-word buttons) and of the bonus-word list dialog.
#include "engine/core/game_object.h"

namespace wordwheel::scene {

void BuildPrizeBox(engine::GameObject& panel);
void BuildBonusWords(engine::GameObject& panel);

}  // namespace wordwheel::scene
