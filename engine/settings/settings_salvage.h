#pragma once
// Salvage: what a damaged settings file still holds, for the fresh store that takes its place.
//
// Damage is mostly local (one page the disk or a copy got wrong), and every other page's rows are
// as good as ever: setting the file aside whole would send the player back to the first level with
// no coins for one bad page. SQLite's own recovery (the sqlite3_recover API) ships only inside the
// sqlite3 shell of Debian 12's SQLite 3.40, not in the library, and needs a page reader the library
// lacks too; so the rows are read one by one through SQL:
//   - the settings table in rowid order; where a page cannot be read, the read seeks past it (the
//     first rowid whose seek reads again, found by doubling the step and then halving it) and goes
//     on, so only the rows on the damaged pages are lost;
//   - each row is taken as the loader takes any (value_of_row): a kind the store does not know is
//     not kept, nor a float that is not a number; a key read twice keeps its last row;
//   - the key's index says which keys the file held, so the rows lost can be counted.
// The file is opened read-only and left as it is. Never throws; the work is bounded by the file's
// size, whatever the damage (a loop of pages, rowids out of order, a table that is a view).
#include <cstddef>
#include <filesystem>

#include "engine/settings/setting_value.h"

namespace engine {

struct SalvagedRows {
  SettingsMap values;  // every row that could be read, as the loader reads it
  // Keys the file still names (in its index, or on a row of no known kind) that are not in values.
  std::size_t lost = 0;
};

// Reads what can be read of the settings table in the file at `path`, with its -wal if one is
// beside it. A file SQLite cannot open at all gives nothing.
SalvagedRows salvage_rows(const std::filesystem::path& path);

}  // namespace engine
