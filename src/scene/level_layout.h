#pragma once
// The level panel as an editor would hold it: the top bar (menu, title, coin counter, store), the
// daily score bar, the board (three columns of rows, or the daily found-word list), the combo and
// the word display, the toast, the wheel with its swipe line, the shuffle, hint, prize-box and
// free-coin buttons, the daily hint bubble, the layer of flying coins, the guide's finger, and the
// templates of a row, a cell, a wheel letter, a display letter and a score particle.
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace wordwheel {
class GameScene;
}

namespace wordwheel::scene {

// Fills the panel `panel` (the main canvas's "Game" child) and adds its GameScene.
engine::Handle<GameScene> BuildLevel(engine::GameObject& panel);

}  // namespace wordwheel::scene
