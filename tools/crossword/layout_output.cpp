/*
 * Turns the result of LevelCreater into text or JSON without changing it. The grid is rebuilt from
 * the tiles alone by dividing their positions back into cells, while the JSON also reports the
 * words, so a failed layout still yields a useful record. Both round coordinates through the same
 * helper.
 */
#include "tools/crossword/layout_output.h"

#include <cmath>
#include <map>
#include <utility>

namespace crossword {
namespace {

std::string shown_letter(char letter) { return letter == '\0' ? std::string("?") : std::string(1, letter); }

// Rounds to nearest; a plain cast would turn 2.9999 into 2 and shift a tile by a whole cell.
int whole(float value) { return static_cast<int>(std::lround(value)); }

}  // namespace

std::string render_grid(const std::vector<LevelCreater::Tile>& tiles) {
  if (tiles.empty()) return {};
  // Keyed (−y, x) so that the map walks the rows top down and each row left to right.
  std::map<std::pair<int, int>, char> cells;
  int min_x = 0, max_x = 0;
  // The first tile sets both bounds, so column 0 is not forced into the grid when no tile lies
  // there.
  bool first = true;
  for (const LevelCreater::Tile& tile : tiles) {
    const int x = whole(tile.anchored_position.x / LevelCreater::kTileSpacingUnits);
    const int y = whole(tile.anchored_position.y / LevelCreater::kTileSpacingUnits);
    // The second tile of a crossing overwrites the first with the same letter.
    cells[{-y, x}] = tile.letter;
    min_x = first ? x : std::min(min_x, x);
    max_x = first ? x : std::max(max_x, x);
    first = false;
  }
  // Keys hold −y, so the first key is the highest row: rows from y = 2 down to y = −3 have keys −2
  // to 3, giving top 2 and bottom −3.
  const int top = -cells.begin()->first.first;
  const int bottom = -cells.rbegin()->first.first;
  std::string grid;
  for (int y = top; y >= bottom; --y) {
    for (int x = min_x; x <= max_x; ++x) {
      auto found = cells.find({-y, x});
      grid += found == cells.end() ? std::string(".") : shown_letter(found->second);
      if (x < max_x) grid += ' ';
    }
    grid += '\n';
  }
  return grid;
}

nlohmann::json level_json(std::size_t number, const LevelData& level, const LevelCreater& creater) {
  nlohmann::json letters = nlohmann::json::array();
  for (char letter : level.letters) letters.push_back(std::string(1, letter));
  nlohmann::json tiles = nlohmann::json::array();
  for (const LevelCreater::Tile& tile : creater.level()) {
    tiles.push_back({{"letter", std::string(1, tile.letter)},
                     {"x", whole(tile.anchored_position.x)},
                     {"y", whole(tile.anchored_position.y)}});
  }
  nlohmann::json words = nlohmann::json::array();
  for (const LevelCreater::Words& word : creater.words()) {
    nlohmann::json entry = {{"answer", word.letters}, {"placed", word.inited}};
    if (word.inited) {
      entry["horizontal"] = word.ish;
      // Starts are in cells but tiles are in units: a word starting at cell (2, 0) has x 2 here
      // and x 80 on its first tile.
      entry["start"] = {{"x", whole(word.startPos.x)}, {"y", whole(word.startPos.y)}};
    }
    words.push_back(std::move(entry));
  }
  return {{"number", number},
          {"id", level.level},
          {"letters", std::move(letters)},
          {"answers", level.answers},
          {"laid_out", !creater.level().empty()},
          {"tiles", std::move(tiles)},
          {"words", std::move(words)}};
}

}  // namespace crossword
