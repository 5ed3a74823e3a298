#pragma once
// How a laid-out level is shown outside a scene: a text grid for the terminal and a JSON record
// of the tile positions for other tools.
//
// render_grid draws the tiles' cells with the top row first (y grows upwards), letters separated
// by spaces and "." for an empty cell; a crossing cell, which holds two tiles, shows once. No tiles
// gives an empty string. The character with code 0 (an empty letters piece) shows as "?".
//
// level_json gives, for the level numbered `number` (1-based):
//   {"number": 1, "id": "1_1", "letters": ["s", ...], "answers": ["stone", ...], "laid_out": true,
//    "tiles": [{"letter": "s", "x": 0, "y": 0}, ...],          // anchored positions, in units
//    "words": [{"answer": "stone", "placed": true, "horizontal": true, "start": {"x": 0, "y": 0}}, ...]}
// "start" is the cell of the first letter and is given only for placed words.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tools/crossword/level_creater.h"
#include "tools/crossword/level_data.h"

namespace crossword {

std::string render_grid(const std::vector<LevelCreater::Tile>& tiles);

nlohmann::json level_json(std::size_t number, const LevelData& level, const LevelCreater& creater);

}  // namespace crossword
