/*
 * Makes one pass over the level table, keeping the best allowed record so far, so the table need
 * not be in order. Each chapter's stored progress is read once and kept in a map.
 */
#include "src/core/resume_level.h"

#include <unordered_map>

#include "src/core/data_manager.h"
#include "src/core/level_id.h"
#include "src/core/util/player_prefs.h"

namespace wordwheel {

std::optional<std::string> FurthestPlayableLevel() {
  const std::vector<GameData>& levels = DataManager::List_GameData();
  if (levels.empty()) return std::nullopt;
  std::unordered_map<int, int> progress_of_chapter;
  const GameData* furthest = nullptr;
  LevelId furthest_id;
  for (const GameData& record : levels) {
    const std::optional<LevelId> id = ParseLevelId(record.LvID);
    if (!id || id->chapter < 1 || id->level < 1) continue;
    auto [it, added] = progress_of_chapter.try_emplace(id->chapter, 0);
    if (added) it->second = PlayerPrefs::GetInt("Chapter" + std::to_string(id->chapter), 0);
    // With "Chapter2" stored as 3, 2_3 passes and 2_4 is skipped; a stored 0 lets no level
    // through.
    if (id->level > it->second) continue;
    if (!furthest || id->chapter > furthest_id.chapter ||
        (id->chapter == furthest_id.chapter && id->level > furthest_id.level)) {
      furthest = &record;
      furthest_id = *id;
    }
  }
  return std::string((furthest ? furthest : &levels.front())->LvID);
}

}  // namespace wordwheel
