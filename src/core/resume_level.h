#pragma once
// Where a player goes on when the stored "CurrentLevel" names no level record (a damaged or
// edited store: "abc", "99999_1", "0_0", empty): the furthest regular level the stored chapter
// progress allows that has a record.
//
//   if (!DataManager::GetGameData(id))
//     if (std::optional<std::string> resume = FurthestPlayableLevel()) id = *resume;
//
// Level c_l is allowed when the stored "Chapter" + c (the next level to play in chapter c, 0 when
// the chapter is locked) is at least l; "furthest" orders by chapter, then level. With no level
// allowed (no progress stored at all) it is the first record of the table; with an empty table,
// nothing. Reads the regular table whatever DailyScene::Bo_DailyChallenge says.
#include <optional>
#include <string>

namespace wordwheel {

std::optional<std::string> FurthestPlayableLevel();

}  // namespace wordwheel
