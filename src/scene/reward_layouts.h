#pragma once
// The layouts of the reward dialogs: the lucky spin (GoldReward), the free-coin offer
// (FreeGoldTip), its ad-click variant (ClickGoldTip) and the free-hint offer (FreeTipTip). Each
// coin dialog carries its own coin flight: a coin source on the board and a coin counter at the
// top of the screen, where the level panel shows the balance.
#include "engine/core/game_object.h"

namespace wordwheel::scene {

void BuildGoldReward(engine::GameObject& panel);
void BuildFreeGoldTip(engine::GameObject& panel);
void BuildClickGoldTip(engine::GameObject& panel);
void BuildFreeTipTip(engine::GameObject& panel);

}  // namespace wordwheel::scene
