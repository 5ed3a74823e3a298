#include "engine/settings/sqlite_settings_rows.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace engine::sqlite {

const char* const kGamesTable =
    "CREATE TABLE settings(key TEXT PRIMARY KEY, "
    "kind TEXT NOT NULL CHECK (kind IN ('int','float','string')), value NOT NULL)";

void bind_value(sqlite3_stmt* upsert, const SettingValue& value) {
  const std::string_view kind = to_string(kind_of(value));
  sqlite3_bind_text(upsert, 2, kind.data(), static_cast<int>(kind.size()), SQLITE_STATIC);
  if (const int* i = std::get_if<int>(&value)) {
    sqlite3_bind_int64(upsert, 3, *i);
  } else if (const float* f = std::get_if<float>(&value)) {
    sqlite3_bind_double(upsert, 3, float_to_decimal_double(*f));
  } else {
    const auto& s = std::get<std::string>(value);
    sqlite3_bind_text64(upsert, 3, s.data(), s.size(), SQLITE_STATIC, SQLITE_UTF8);
  }
}

// The value of a row whose kind and value are in columns `kind` and `kind + 1`; nullopt for a
// kind the game does not know.
std::optional<SettingValue> value_of_row(sqlite3_stmt* row, int kind_column) {
  const auto kind = parse_setting_kind(column_text(row, kind_column));
  if (!kind) return std::nullopt;
  switch (*kind) {
    case SettingKind::Int: {
      const std::int64_t wide = sqlite3_column_int64(row, kind_column + 1);
      return static_cast<int>(std::clamp<std::int64_t>(wide, INT_MIN, INT_MAX));
    }
    case SettingKind::Float: return static_cast<float>(sqlite3_column_double(row, kind_column + 1));
    case SettingKind::String: return std::string(column_text(row, kind_column + 1));
  }
  return std::nullopt;
}

int load_all(sqlite3* db, SettingsMap& loaded, std::string& warning) {
  // Sizing the map once is a third of the load time of a big store; counting costs little.
  std::string count;
  int rc = run(db, "SELECT count(*) FROM settings", &count);
  if (rc != SQLITE_OK) return rc;
  loaded.reserve(std::stoul(count));
  int unknown_kinds = 0;
  rc = read_rows(db, unknown_kinds, [&](std::string_view key, SettingValue value) {
    loaded.insert_or_assign(std::string(key), std::move(value));
  });
  if (unknown_kinds > 0) {
    warning = "Settings: skipped " + std::to_string(unknown_kinds) + " entries of an unknown kind";
  }
  return rc;
}

// Whether every entry of the file can be found through the key's index as the game spells keys:
// the game's own table, and every key stored as text of a known kind. Anything else (written by
// an outside tool) is read whole at open, as it always was, so the game sees it as before.
int reads_on_demand(sqlite3* db, bool& on_demand) {
  std::string schema, odd_rows;
  int rc = run(db, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'settings' COLLATE NOCASE",
               &schema);
  if (rc != SQLITE_OK) return rc;
  on_demand = false;
  if (schema != kGamesTable) return SQLITE_OK;
  rc = run(db,
           "SELECT EXISTS (SELECT 1 FROM settings WHERE typeof(key) <> 'text' "
           "OR kind NOT IN ('int','float','string'))",
           &odd_rows);
  if (rc != SQLITE_OK) return rc;
  on_demand = odd_rows == "0";
  return SQLITE_OK;
}

}  // namespace engine::sqlite
