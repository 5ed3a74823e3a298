#pragma once
// Layout of the meaning card (panel MeaningCard): a short board over the dimmed screen with the
// word as its title, the part of speech under it and the senses below; the veil and the board
// both close it at a tap.
#include "engine/core/game_object.h"

namespace wordwheel::scene {

void BuildMeaningCard(engine::GameObject& panel);

}  // namespace wordwheel::scene
