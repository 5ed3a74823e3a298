#pragma once
// Layouts of the daily challenge: the daily screen (Daily) with its calendar, badges, badge tip,
// progress block and play button; the daily tip dialog (DailyTip); the progress block on its own
// (the level-clear panel shows one too); and the points legend of the level panel.
#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace wordwheel {
class DailyData;
}

namespace wordwheel::scene {

void BuildDaily(engine::GameObject& panel);
void BuildDailyTip(engine::GameObject& panel);
// A progress block of `size` centred at `position` in `parent`: the date, three stars, the bar.
DailyData& BuildDailyBlock(engine::GameObject& parent, engine::Vec2 position, engine::Vec2 size);
// The legend rows (longest word first) in a strip of `size` centred at `position`.
engine::GameObject& BuildDailyLegend(engine::GameObject& parent, engine::Vec2 position, engine::Vec2 size);

}  // namespace wordwheel::scene
