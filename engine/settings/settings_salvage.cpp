#include "engine/settings/settings_salvage.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "engine/settings/sqlite_helpers.h"
#include "engine/settings/sqlite_settings_rows.h"

namespace engine {

using namespace sqlite;

namespace {

constexpr const char* kRowsFrom =
    "SELECT rowid, key, kind, value FROM settings WHERE rowid >= ?1 ORDER BY rowid";
constexpr const char* kFirstRowFrom =
    "SELECT rowid, key, kind, value FROM settings WHERE rowid >= ?1 ORDER BY rowid LIMIT 1";
// A table without rowids (an outside tool's, or a view by the name) is read in one pass instead.
constexpr const char* kAllRows = "SELECT NULL, key, kind, value FROM settings";
// The game's table keeps its keys in this index too: it still names the keys whose rows are lost.
constexpr const char* kIndexedKeysUp =
    "SELECT key FROM settings INDEXED BY sqlite_autoindex_settings_1 ORDER BY key";
constexpr const char* kIndexedKeysDown =
    "SELECT key FROM settings INDEXED BY sqlite_autoindex_settings_1 ORDER BY key DESC";

// Distances between rowids, which may span the whole of int64.
std::uint64_t distance(std::int64_t from, std::int64_t to) {
  return static_cast<std::uint64_t>(to) - static_cast<std::uint64_t>(from);
}
std::int64_t advanced(std::int64_t from, std::uint64_t by) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(from) + by);
}

class Salvage {
 public:
  Salvage(sqlite3* db, std::uint64_t file_bytes) : db_(db), steps_left_(file_bytes + 4096) {}

  // `is_table`: false for a view by the table's name, whose rowids mean nothing.
  SalvagedRows run(bool is_table) {
    if (is_table && prepare(db_, kRowsFrom, rows_) == SQLITE_OK &&
        prepare(db_, kFirstRowFrom, first_row_) == SQLITE_OK) {
      read_by_rowid();
    } else {
      Statement all;
      if (prepare(db_, kAllRows, all) == SQLITE_OK) read_rows(all.get());
    }
    for (const char* sql : {kIndexedKeysUp, kIndexedKeysDown}) read_named_keys(sql);
    SalvagedRows salvaged;
    for (const std::string& key : named_) salvaged.lost += values_.count(key) == 0 ? 1 : 0;
    salvaged.values = std::move(values_);
    return salvaged;
  }

 private:
  // Every step of every statement costs one from a budget the size of the file: a row takes at
  // least a byte of it, so a file however damaged cannot keep the salvage going for long.
  bool may_step() { return steps_left_ > 0 && steps_left_-- > 0; }

  void read_by_rowid() {
    std::int64_t next = INT64_MIN;
    while (true) {
      const std::int64_t from = next;
      sqlite3_bind_int64(rows_.get(), 1, from);
      const bool to_the_end = read_rows(rows_.get(), &next);
      sqlite3_reset(rows_.get());
      if (to_the_end || steps_left_ == 0) return;
      // Rows came before the failure: the seek right past them may read (the damage lay on the
      // way there, not at the row), and each pass then reads at least one row more.
      if (next != from && seek_reads(next)) continue;
      const std::optional<std::int64_t> readable = first_readable_after(next);
      if (!readable) return;
      next = *readable;
    }
  }

  // Reads rows until the statement ends (true) or fails. `next`, when given, is set past each
  // row read: a row before it (rowids out of order on a damaged page) was met already or is junk.
  bool read_rows(sqlite3_stmt* statement, std::int64_t* next = nullptr) {
    int rc = SQLITE_ROW;
    while (may_step() && (rc = sqlite3_step(statement)) == SQLITE_ROW) {
      if (next) {
        const std::int64_t rowid = sqlite3_column_int64(statement, 0);
        if (rowid < *next) continue;
        take_row(statement);
        if (rowid == INT64_MAX) return true;
        *next = rowid + 1;
      } else {
        take_row(statement);
      }
    }
    return rc == SQLITE_DONE;
  }

  void take_row(sqlite3_stmt* row) {
    std::string key(column_text(row, 1));
    std::optional<SettingValue> value = value_of_row(row, 2);
    const float* f = value ? std::get_if<float>(&*value) : nullptr;
    // A NaN cannot be stored again (SQLite keeps it as NULL, which the table refuses).
    if (!value || (f && std::isnan(*f))) {
      named_.insert(std::move(key));
      return;
    }
    values_.insert_or_assign(std::move(key), std::move(*value));
  }

  // Whether a seek to `from` reads its first row (or finds there is none) without failing.
  bool seek_reads(std::int64_t from) {
    if (!may_step()) return true;  // out of budget: stop looking
    sqlite3_bind_int64(first_row_.get(), 1, from);
    const int rc = sqlite3_step(first_row_.get());
    sqlite3_reset(first_row_.get());
    return rc == SQLITE_ROW || rc == SQLITE_DONE;
  }

  // The first rowid past `failed` whose seek reads: the step doubles until a seek reads, then the
  // gap is halved down to the first one that does. Seeks into one damaged page fail alike, so the
  // rows right after it are found again. Nullopt when no seek up to the largest rowid reads.
  std::optional<std::int64_t> first_readable_after(std::int64_t failed) {
    std::int64_t low = failed;  // a seek here failed
    std::int64_t high = failed;
    for (std::uint64_t step = 1;; step *= 2) {
      const std::uint64_t room = distance(low, INT64_MAX);
      if (room == 0) return std::nullopt;
      high = advanced(low, step < room ? step : room);
      if (seek_reads(high)) break;
      low = high;
      if (step >= (std::uint64_t{1} << 62)) step = std::uint64_t{1} << 62;  // no overflow of the doubling
    }
    while (distance(low, high) > 1) {
      const std::int64_t middle = advanced(low, distance(low, high) / 2);
      if (seek_reads(middle)) {
        high = middle;
      } else {
        low = middle;
      }
    }
    return high;
  }

  // The keys the index holds, read from each end up to any damage.
  void read_named_keys(const char* sql) {
    Statement keys;
    if (prepare(db_, sql, keys) != SQLITE_OK) return;
    while (may_step() && sqlite3_step(keys.get()) == SQLITE_ROW) named_.emplace(column_text(keys.get(), 0));
  }

  sqlite3* db_;
  std::uint64_t steps_left_;
  Statement rows_, first_row_;
  SettingsMap values_;
  SettingsKeys named_;
};

std::uint64_t bytes_of(const std::filesystem::path& file) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  return ec ? 0 : static_cast<std::uint64_t>(size);
}

}  // namespace

SalvagedRows salvage_rows(const std::filesystem::path& path) {
  const std::uint64_t file_bytes = bytes_of(path) + bytes_of(path.string() + "-wal");
  // Through the log first, as the game saw the file; a log that cannot be read leaves the file.
  // Without a log the file is read as it stands, which makes no -wal or -shm beside it.
  std::error_code ec;
  const bool has_log = std::filesystem::exists(path.string() + "-wal", ec);
  for (const bool as_it_stands : {false, true}) {
    if (!as_it_stands && !has_log) continue;
    Database db;
    if (open_read_only(path, as_it_stands, db) != SQLITE_OK) continue;
    // Checks each cell's size against its page as it is read: damage shows as an error there
    // instead of as rows read from the wrong bytes. A writable schema (nothing is written on a
    // read-only connection) lets SQLite read a file shorter than its header says, up to where it ends.
    run(db.get(), "PRAGMA cell_size_check=ON");
    run(db.get(), "PRAGMA writable_schema=ON");
    std::string type = "none";
    if (run(db.get(), "SELECT type FROM sqlite_master WHERE name = 'settings' COLLATE NOCASE", &type) !=
        SQLITE_OK)
      continue;
    if (type == "none") return {};
    return Salvage(db.get(), file_bytes).run(type == "table");
  }
  return {};
}

}  // namespace engine
