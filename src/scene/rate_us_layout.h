#pragma once
// Layouts of the two review dialogs: RateUs (star rating, store request, feedback request) and
// OceanTip (the store-review prompt).
#include "engine/core/game_object.h"

namespace wordwheel::scene {

void BuildRateUs(engine::GameObject& panel);
void BuildOceanTip(engine::GameObject& panel);

}  // namespace wordwheel::scene
