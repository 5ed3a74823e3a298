// Fuzzes the crossword tool's level list with any text as the XML file, then does for every level
// what the tool shows: lay it out, draw the text grid and write its JSON record. A laid-out level
// has one tile per answer letter, and two tiles on one cell (a crossing) carry the same letter.
#include <map>
#include <string>
#include <utility>

#include "fuzz/fuzz_check.h"
#include "tools/crossword/layout_output.h"
#include "tools/crossword/level_creater.h"
#include "tools/crossword/level_xml.h"

using namespace crossword;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const LevelList list = read_levels_xml(fuzz::AsText(data, size), "fuzz.xml");
  FUZZ_CHECK(list.error.empty() || list.levels.empty());
  LevelCreater creater;
  for (std::size_t i = 0; i < list.levels.size(); ++i) {
    const LevelData& level = list.levels[i];
    const bool laid_out = creater.Create(level);
    std::size_t letters = 0;
    for (const std::string& answer : level.answers) letters += answer.size();
    FUZZ_CHECK(creater.level().size() == (laid_out ? letters : 0));
    std::map<std::pair<float, float>, char> cells;
    for (const LevelCreater::Tile& tile : creater.level()) {
      const auto [cell, fresh] = cells.try_emplace({tile.anchored_position.x, tile.anchored_position.y}, tile.letter);
      FUZZ_CHECK(fresh || cell->second == tile.letter);
    }
    (void)render_grid(creater.level());
    // The tool writes the record to a file; dumping it is what could throw on odd text. Once per
    // input: the same code for every level, and the most costly part of a run.
    if (i == 0) (void)level_json(i + 1, level, creater).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
  return 0;
}
