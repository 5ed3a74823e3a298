#pragma once
// Small pieces of SQLite use that the settings file shares between opening, reading and writing:
// owning handles, running a statement, telling damage from a failure of the place, and the header
// checks made before SQLite touches a file. Nothing here throws; SQLite result codes pass through.
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine::sqlite {

struct StatementFinalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

struct DatabaseCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;

// True when `rc` (from `db`, which may be null) says the file's content is at fault, so moving the
// file aside helps; false when the place or the machine is (no permission, no space).
bool is_damage(sqlite3* db, int rc);
// SQLite's message for the failure, never empty.
std::string sqlite_reason(sqlite3* db, int rc);
// The text of a column of the current row, embedded zero bytes included; empty for NULL.
std::string_view column_text(sqlite3_stmt* statement, int column);
// Steps once, then resets and clears the bindings; SQLITE_OK for a row or the end.
int step_once(sqlite3_stmt* statement);
// Runs `sql` to the end; the first column of the first two rows goes where asked.
int run(sqlite3* db, const char* sql, std::string* first_row = nullptr, std::string* second_row = nullptr);
// A statement kept for the whole life of the connection.
int prepare(sqlite3* db, const char* sql, Statement& out);
// integrity_check's many lines as one, short enough for a log line.
std::string one_line(std::string_view report);
// Opens `path` read-only, never making, changing or checkpointing it: through its -wal when one is
// beside it, or, `as_it_stands`, as the file alone is (SQLite's immutable mode: no -wal or -shm is
// read or made). `db` is set even on failure, for the message.
int open_read_only(const std::filesystem::path& path, bool as_it_stands, Database& db);
// A file that is not empty and does not start with SQLite's header.
bool has_foreign_header(const std::filesystem::path& path);
// A header whose format versions no SQLite has made (SQLite would open it read-only or not at all).
bool has_unknown_format_version(const std::filesystem::path& path);

}  // namespace engine::sqlite
