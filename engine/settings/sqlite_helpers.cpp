#include "engine/settings/sqlite_helpers.h"

#include <sqlite3.h>

#include <cctype>
#include <cstring>
#include <fstream>

namespace engine::sqlite {

namespace {

// True when SQLite cannot get memory for a small database of its own either.
bool memory_is_short() {
  sqlite3* probe = nullptr;
  const bool works = sqlite3_open(":memory:", &probe) == SQLITE_OK &&
                     sqlite3_exec(probe, "CREATE TABLE t(x); INSERT INTO t VALUES(zeroblob(65536))", nullptr,
                                  nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(probe);
  return !works;
}

// A path as the path part of an SQLite file: URI.
std::string percent_encoded(const std::string& path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const unsigned char c : path) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

}  // namespace

int open_read_only(const std::filesystem::path& path, bool as_it_stands, Database& db) {
  sqlite3* raw = nullptr;
  const std::string name =
      as_it_stands ? "file:" + percent_encoded(path.string()) + "?immutable=1" : path.string();
  const int rc = sqlite3_open_v2(
      name.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | (as_it_stands ? SQLITE_OPEN_URI : 0),
      nullptr);
  db.reset(raw);
  return rc;
}

bool is_damage(sqlite3* db, int rc) {
  const int primary = rc & 0xff;
  // A record that claims more bytes than SQLite's limit can only come from the file.
  if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_TOOBIG) return true;
  // Some damage (a first page whose records claim more than the file holds) comes back as "out of
  // memory"; it is the file's fault unless memory really is short.
  if (primary == SQLITE_NOMEM) return !memory_is_short();
  // A header whose schema format number no SQLite knows: the file's content, not the place, is at
  // fault. SQLite has no code of its own for it, only this message.
  return primary == SQLITE_ERROR && db && std::strcmp(sqlite3_errmsg(db), "unsupported file format") == 0;
}

std::string sqlite_reason(sqlite3* db, int rc) {
  std::string reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  if (reason.empty()) reason = sqlite3_errstr(rc);
  return reason;
}

std::string_view column_text(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
              : std::string_view();
}

int step_once(sqlite3_stmt* statement) {
  const int rc = sqlite3_step(statement);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
}

// Runs `sql` to the end; the first column of the first row goes to `first_row` when asked.
int run(sqlite3* db, const char* sql, std::string* first_row, std::string* second_row) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  Statement statement(raw);
  if (rc != SQLITE_OK) return rc;
  int row = 0;
  while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
    std::string* target = row == 0 ? first_row : row == 1 ? second_row : nullptr;
    if (target) *target = column_text(raw, 0);
    ++row;
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int prepare(sqlite3* db, const char* sql, Statement& out) {
  sqlite3_stmt* raw = nullptr;
  const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  out.reset(raw);
  return rc;
}

// integrity_check reports in many lines; the log wants one, short enough to read.
std::string one_line(std::string_view report) {
  constexpr std::string_view kBanner = "*** in database main ***";
  if (report.substr(0, kBanner.size()) == kBanner) report.remove_prefix(kBanner.size());
  std::string line;
  for (char c : report) {
    if (c != '\n') {
      line += c;
    } else if (!line.empty()) {
      line += "; ";
    }
  }
  constexpr std::size_t kMaxLength = 160;
  if (line.size() > kMaxLength) line = line.substr(0, kMaxLength) + " ...";
  return line;
}

// SQLite's own test for "not a database" is this header, but SQLite reaches it only after it has
// looked for a -wal beside the file, and it deletes that log when the file is shorter than a page.
// Checking first keeps the companions as they were for whoever looks at the moved-aside copy.
bool has_foreign_header(const std::filesystem::path& path) {
  static constexpr char kMagic[] = "SQLite format 3";  // with its terminating zero: 16 bytes
  std::ifstream in(path, std::ios::binary);
  char header[sizeof kMagic] = {};
  in.read(header, sizeof header);
  const auto got = in.gcount();
  if (got == 0) return false;  // an empty file is a new database
  return got < static_cast<std::streamsize>(sizeof header) || std::memcmp(header, kMagic, sizeof header) != 0;
}

// The header's write and read format versions (bytes 18 and 19) are 1 or 2 in every file SQLite
// has made; past 2, SQLite opens the file read-only or not at all, so the game could not start.
bool has_unknown_format_version(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  char header[20] = {};
  in.read(header, sizeof header);
  if (in.gcount() < static_cast<std::streamsize>(sizeof header)) return false;
  const auto write_version = static_cast<unsigned char>(header[18]);
  const auto read_version = static_cast<unsigned char>(header[19]);
  return write_version > 2 || read_version > 2;
}

}  // namespace engine::sqlite
