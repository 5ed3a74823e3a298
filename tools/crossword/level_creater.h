#pragma once
// Lays out the answers of one level as a crossword and makes its letter tiles.
//
//   LevelCreater creater;
//   if (creater.Create(level)) {
//     for (const LevelCreater::Tile& tile : creater.level()) draw(tile.letter, tile.anchored_position);
//   }
//
// The layout is greedy and order-sensitive on purpose, so a designer sees exactly what the list
// gives: the longest answer (the first of equally long ones) lies horizontally from cell (0, 0);
// then ONE pass in list order hangs each remaining answer across the first already-placed answer
// that takes it, sharing one letter. An answer whose only partner is placed later in that pass
// stays unplaced; there is no second pass. A word takes at most two crossings, never on
// neighbouring letters, and may not share a cell with any placed word other than the one it crosses.
//
// Cells: x grows to the right, y grows upwards, so a vertical word's cells fall in y. Tiles sit
// kTileSpacingUnits apart; a crossing cell gets one tile from each of its two words, at the same place.
//
// Create() first drops every tile made before. When some answer finds no place it makes no tiles
// (and a level with no answers has nothing to show): the caller shows an empty board.
// words() keeps the attempted layout either way, so a tool can say which answers were left out.
// Letters are compared byte by byte (the game's answers are lower-case a-z).
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "tools/crossword/level_data.h"

namespace crossword {

class LevelCreater {
 public:
  static constexpr float kTileSpacingUnits = 40;

  // One answer being placed.
  struct Words {
    std::string letters;
    bool inited = false;    // placed on the grid
    bool ish = false;       // true = horizontal (runs right), false = vertical (runs down)
    engine::Vec2 startPos;  // cell of the first letter; whole numbers, so cells compare exactly
    // The crossings: at letter index -> the index in words() of the answer crossing there.
    std::map<std::size_t, std::size_t> binded;

    engine::Vec2 direction() const { return ish ? engine::Vec2{1, 0} : engine::Vec2{0, -1}; }
    engine::Vec2 cell(std::size_t i) const { return startPos + direction() * static_cast<float>(i); }
  };

  // One letter tile as it is drawn.
  struct Tile {
    char letter = 0;
    engine::Vec2 anchored_position;  // cell * kTileSpacingUnits
  };

  // Lays out `level`; true when every answer found a place and the tiles were made.
  bool Create(const LevelData& level);

  // The answers of the last Create(), in answer order, placed or not.
  const std::vector<Words>& words() const { return words_; }
  // The tiles made by the last Create(), word by word in answer order; empty when it failed.
  const std::vector<Tile>& level() const { return level_; }

 private:
  bool Bind(std::size_t word, std::size_t target);
  bool Overlaps(std::size_t word) const;
  void MakeTiles();

  std::vector<Words> words_;
  std::vector<Tile> level_;
};

}  // namespace crossword
