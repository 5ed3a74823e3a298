#pragma once
// How the settings table's rows become values and back: the kinds of the `kind` column, ints
// clamped to the game's int, and the whole-table reads (for a store read whole at open, for
// `settings dump`, and for saving what a damaged file still holds).
#include <optional>
#include <string>
#include <string_view>

#include "engine/settings/setting_value.h"
#include "engine/settings/sqlite_helpers.h"

namespace engine::sqlite {

// The table exactly as the game makes it: only then is every key it holds found through the
// key's index as the game spells it (a scribbled schema may use another collation or none).
extern const char* const kGamesTable;

// Binds `value` as parameters 2 (kind) and 3 (value) of the game's upsert.
void bind_value(sqlite3_stmt* upsert, const SettingValue& value);

// The value of a row whose kind and value are in columns `kind_column` and `kind_column + 1`;
// nullopt for a kind the game does not know.
std::optional<SettingValue> value_of_row(sqlite3_stmt* row, int kind_column);

// Visits every row of a known kind, in the table's order, as visit(std::string_view key,
// SettingValue value); counts the others in `unknown_kinds`. Stops at the first error and returns
// it: the rows visited before it stay visited.
template <class Visit>
int read_rows(sqlite3* db, int& unknown_kinds, Visit&& visit) {
  Statement select;
  int rc = prepare(db, "SELECT key, kind, value FROM settings", select);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
    std::optional<SettingValue> value = value_of_row(select.get(), 1);
    if (value) {
      visit(column_text(select.get(), 0), std::move(*value));
    } else {
      ++unknown_kinds;
    }
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Every row into `loaded`; `warning` says how many of an unknown kind were skipped.
int load_all(sqlite3* db, SettingsMap& loaded, std::string& warning);

// Whether every entry of the file can be found through the key's index as the game spells keys.
int reads_on_demand(sqlite3* db, bool& on_demand);

}  // namespace engine::sqlite
