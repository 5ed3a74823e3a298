#include "engine/settings/sqlite_settings_backend.h"

#include <sqlite3.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <utility>
#include <vector>

#include "engine/settings/settings_files.h"
#include "engine/settings/wal_checkpointer.h"

namespace engine {
namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, "
    "kind TEXT NOT NULL CHECK (kind IN ('int','float','string')), value NOT NULL)";
constexpr const char* kUpsert =
    "INSERT INTO settings(key, kind, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";

// Long enough to ride out another process's checkpoint at start-up; frames never wait.
constexpr int kOpenBusyTimeoutMs = 250;
// The log size (in pages) at which a checkpoint is asked for: SQLite's own default.
constexpr int kCheckpointFrames = 1000;
// The background checkpoint can only start the log over in a pause between commits. Frames give
// it one; a run of commits with no pause (a tool, a test, a loop at start-up) would grow the log
// without end, so past this size the commit checkpoints by itself, as SQLite would.
constexpr int kForcedCheckpointFrames = 10 * kCheckpointFrames;

struct StatementFinalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

struct DatabaseCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;

// Damaged: the file's content is at fault, moving it aside helps. Failed: the place or the
// machine is at fault (no permission, no space), a fresh file would not help.
enum class Verdict { Ok, Damaged, Failed };

// True when SQLite cannot get memory for a small database of its own either.
bool memory_is_short() {
  sqlite3* probe = nullptr;
  const bool works = sqlite3_open(":memory:", &probe) == SQLITE_OK &&
                     sqlite3_exec(probe, "CREATE TABLE t(x); INSERT INTO t VALUES(zeroblob(65536))", nullptr, nullptr,
                                  nullptr) == SQLITE_OK;
  sqlite3_close(probe);
  return !works;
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

}  // namespace

struct SqliteSettingsBackend::Connection {
  Database db;
  Statement begin, commit, rollback, upsert, erase, erase_all;
  bool is_wal = false;
  // Last: it stops before the statements and the database go, so the game's connection is the
  // last to close and does the final checkpoint.
  std::unique_ptr<WalCheckpointer> checkpointer;
};

namespace {

int step_once(sqlite3_stmt* statement) {
  const int rc = sqlite3_step(statement);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
}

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

struct Attempt {
  Verdict verdict = Verdict::Failed;
  std::string reason;
  std::unique_ptr<SqliteSettingsBackend::Connection> connection;
  SettingsMap loaded;
  std::string warning;
};

// Runs `sql` to the end; the first column of the first row goes to `first_row` when asked.
int run(sqlite3* db, const char* sql, std::string* first_row = nullptr, std::string* second_row = nullptr) {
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

int prepare(sqlite3* db, const char* sql, Statement& out) {
  sqlite3_stmt* raw = nullptr;
  const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  out.reset(raw);
  return rc;
}

Attempt fail(Attempt attempt, int rc, std::string_view during) {
  attempt.verdict = is_damage(attempt.connection->db.get(), rc) ? Verdict::Damaged : Verdict::Failed;
  attempt.reason = std::string(during) + ": " + sqlite_reason(attempt.connection->db.get(), rc);
  attempt.connection.reset();
  return attempt;
}

int load_all(sqlite3* db, SettingsMap& loaded, std::string& warning) {
  // Sizing the map once is a third of the load time of a big store; counting costs little.
  std::string count;
  int rc = run(db, "SELECT count(*) FROM settings", &count);
  if (rc != SQLITE_OK) return rc;
  loaded.reserve(std::stoul(count));
  Statement select;
  rc = prepare(db, "SELECT key, kind, value FROM settings", select);
  if (rc != SQLITE_OK) return rc;
  int unknown_kinds = 0;
  while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
    sqlite3_stmt* row = select.get();
    const auto kind = parse_setting_kind(column_text(row, 1));
    if (!kind) {
      ++unknown_kinds;
      continue;
    }
    std::string key(column_text(row, 0));
    switch (*kind) {
      case SettingKind::Int: {
        const std::int64_t wide = sqlite3_column_int64(row, 2);
        loaded.insert_or_assign(std::move(key), static_cast<int>(std::clamp<std::int64_t>(wide, INT_MIN, INT_MAX)));
        break;
      }
      case SettingKind::Float:
        loaded.insert_or_assign(std::move(key), static_cast<float>(sqlite3_column_double(row, 2)));
        break;
      case SettingKind::String: loaded.insert_or_assign(std::move(key), std::string(column_text(row, 2))); break;
    }
  }
  if (unknown_kinds > 0) {
    warning = "Settings: skipped " + std::to_string(unknown_kinds) + " entries of an unknown kind";
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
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

Attempt try_open(const std::filesystem::path& path) {
  Attempt attempt;
  if (has_foreign_header(path)) {
    attempt.verdict = Verdict::Damaged;
    attempt.reason = "not a database";
    return attempt;
  }
  if (has_unknown_format_version(path)) {
    attempt.verdict = Verdict::Damaged;
    attempt.reason = "unknown file format version";
    return attempt;
  }
  attempt.connection = std::make_unique<SqliteSettingsBackend::Connection>();
  auto& c = *attempt.connection;
  sqlite3* raw = nullptr;
  // No SQLITE_OPEN_CREATE: the file was made, with its mode, just before.
  int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  c.db.reset(raw);
  if (rc != SQLITE_OK) return fail(std::move(attempt), rc, "opening");
  sqlite3* db = raw;
  sqlite3_busy_timeout(db, kOpenBusyTimeoutMs);

  // A file that is not a database shows it on the first statement that reads it.
  std::string journal_mode;
  if ((rc = run(db, "PRAGMA journal_mode=WAL", &journal_mode)) != SQLITE_OK) {
    return fail(std::move(attempt), rc, "setting WAL mode");
  }
  attempt.connection->is_wal = journal_mode == "wal";
  if (journal_mode != "wal") {
    attempt.warning = "Settings: the file system refused WAL mode; using journal mode " + journal_mode;
  }
  if ((rc = run(db, "PRAGMA synchronous=NORMAL")) != SQLITE_OK) {
    return fail(std::move(attempt), rc, "setting synchronous mode");
  }
  // Room for every page of a store that holds the copied dictionary (about 4 MB for 100,000 keys),
  // so a frame's commit finds the pages it changes in memory instead of reading them back.
  if ((rc = run(db, "PRAGMA cache_size=-16384")) != SQLITE_OK) return fail(std::move(attempt), rc, "sizing the cache");
  // After a burst of writes the log file would stay at its largest; cut it back once it restarts.
  if ((rc = run(db, "PRAGMA journal_size_limit=4194304")) != SQLITE_OK) {
    return fail(std::move(attempt), rc, "limiting the log");
  }
  // The check of the file's structure is what finds damage; re-evaluating the kind CHECK on every
  // row would add no safety (the loader skips unknown kinds anyway) and costs four times as much
  // as the rest of the check: well over 100 ms on a store holding the copied dictionary.
  // integrity_check, not quick_check: only it sees a row whose key no longer matches its index
  // entry, and every write of that key would land on the row of another key, lost at the next
  // start. It doubles the check's share of the open: bench_settings' BM_Open100kStore went from
  // about 57 to 111 ms of CPU time for a store of 100,000 keys.
  std::string check, second_check;
  if ((rc = run(db, "PRAGMA ignore_check_constraints=ON")) != SQLITE_OK ||
      (rc = run(db, "PRAGMA integrity_check", &check, &second_check)) != SQLITE_OK ||
      (rc = run(db, "PRAGMA ignore_check_constraints=OFF")) != SQLITE_OK) {
    return fail(std::move(attempt), rc, "checking");
  }
  if (check != "ok") {
    attempt.verdict = Verdict::Damaged;
    attempt.reason = "integrity_check: " + one_line(check);
    if (!second_check.empty() && !attempt.reason.ends_with("...")) attempt.reason += " ...";
    attempt.connection.reset();
    return attempt;
  }
  if ((rc = run(db, kCreateTable)) != SQLITE_OK) return fail(std::move(attempt), rc, "creating the table");
  if ((rc = load_all(db, attempt.loaded, attempt.warning)) != SQLITE_OK) {
    return fail(std::move(attempt), rc, "reading");
  }
  const std::pair<Statement*, const char*> statements[] = {
      {&c.begin, "BEGIN IMMEDIATE"},
      {&c.commit, "COMMIT"},
      {&c.rollback, "ROLLBACK"},
      {&c.upsert, kUpsert},
      {&c.erase, "DELETE FROM settings WHERE key = ?1"},
      {&c.erase_all, "DELETE FROM settings"},
  };
  for (const auto& [statement, sql] : statements) {
    if ((rc = prepare(db, sql, *statement)) != SQLITE_OK) {
      // The statements are the game's own; one that the file's schema refuses (a view by the
      // table's name) is the file's fault, and without them no change could ever be saved.
      const bool schema_refuses = (rc & 0xff) == SQLITE_ERROR;
      Attempt failed = fail(std::move(attempt), rc, "preparing");
      if (schema_refuses) failed.verdict = Verdict::Damaged;
      return failed;
    }
  }
  sqlite3_busy_timeout(db, 0);
  attempt.verdict = Verdict::Ok;
  return attempt;
}

[[maybe_unused]] int on_wal_commit(void* checkpointer, sqlite3* db, const char*, int frames_in_log) {
  if (frames_in_log >= kForcedCheckpointFrames) {
    sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  } else if (frames_in_log >= kCheckpointFrames) {
    static_cast<WalCheckpointer*>(checkpointer)->request();
  }
  return SQLITE_OK;
}

// Why the table cannot take the game's writes, or empty when it can. CREATE TABLE IF NOT EXISTS
// keeps whatever table or view already holds the name, and a scribbled schema (a CHECK on other
// kinds, a value type no write meets) passes integrity_check: such a store would open, then lose
// every change it is given. One row of each kind is written and rolled back; a refusal that is
// the table's own (a constraint, a type, a view) makes the file damaged. Anything else, such as
// a busy lock, says nothing about the table, and the game's commits will meet it in their turn.
std::string refusal_of_the_games_writes(SqliteSettingsBackend::Connection& c) {
  sqlite3* db = c.db.get();
  if (step_once(c.begin.get()) != SQLITE_OK) return {};
  static constexpr const char* kKey = "settings-open-check";
  std::string refusal;
  for (const SettingValue& value : {SettingValue(0), SettingValue(0.5f), SettingValue(std::string("text"))}) {
    sqlite3_bind_text(c.upsert.get(), 1, kKey, -1, SQLITE_STATIC);
    bind_value(c.upsert.get(), value);
    const int rc = step_once(c.upsert.get());
    const int primary = rc & 0xff;
    if (primary == SQLITE_CONSTRAINT || primary == SQLITE_MISMATCH || primary == SQLITE_ERROR) {
      refusal = "the settings table refuses the game's " + std::string(to_string(kind_of(value))) +
                " values: " + sqlite_reason(db, rc);
      break;
    }
  }
  if (!sqlite3_get_autocommit(db)) step_once(c.rollback.get());
  return refusal;
}

// Creates the file (mode 0600) and opens it.
Attempt create_and_open(const std::filesystem::path& path) {
  if (std::string error = create_private_file(path); !error.empty()) return {Verdict::Failed, error, nullptr, {}, {}};
  return try_open(path);
}

}  // namespace

SqliteOpenResult SqliteSettingsBackend::open(const std::filesystem::path& path, const LocalClock& clock, Log& log,
                                             SettingsAccess access) {
  SqliteOpenResult result;
  if (path.empty()) {
    result.error = "Settings: no place for the settings file (neither XDG_DATA_HOME nor HOME is set)";
    return result;
  }
  if (std::string error = make_private_folders(path.parent_path()); !error.empty()) {
    result.error = "Settings: " + error;
    return result;
  }
  std::unique_ptr<StoreLock> lock;
  if (access == SettingsAccess::Owner) {
    StoreLockResult taken = StoreLock::take(path);
    if (!taken.lock) {
      result.error = "Settings: " + taken.error;
      result.in_use = taken.held_elsewhere;
      return result;
    }
    lock = std::move(taken.lock);
  }
  Attempt attempt = create_and_open(path);
  // A reader beside a running game writes nothing, not even a trial row.
  if (attempt.verdict == Verdict::Ok && access == SettingsAccess::Owner) {
    if (std::string refusal = refusal_of_the_games_writes(*attempt.connection); !refusal.empty()) {
      attempt = {Verdict::Damaged, std::move(refusal), nullptr, {}, {}};
    }
  }
  if (attempt.verdict == Verdict::Damaged) {
    std::string move_error;
    result.moved_aside_to = move_aside(path, file_stamp(clock.now()), move_error);
    if (result.moved_aside_to.empty()) {
      result.error = "Settings: " + path.string() + " is damaged (" + attempt.reason + ") and was left as it is: " +
                     move_error;
      return result;
    }
    log.error("Settings: " + path.string() + " is damaged (" + attempt.reason + "); moved it aside to " +
              result.moved_aside_to.string() + " and started with fresh settings");
    attempt = create_and_open(path);
  }
  if (attempt.verdict != Verdict::Ok) {
    result.error = "Settings: cannot use " + path.string() + " (" + attempt.reason + ")";
    return result;
  }
  if (!attempt.warning.empty()) log.warning(attempt.warning);
#ifndef WW_NO_THREADS
  Connection& connection = *attempt.connection;
  if (connection.is_wal) {
    // Replaces SQLite's automatic checkpoint, which would run inside the game's commit.
    connection.checkpointer = std::make_unique<WalCheckpointer>(path);
    sqlite3_wal_hook(connection.db.get(), on_wal_commit, connection.checkpointer.get());
  }
#endif
  // Without threads (the browser build) SQLite's own automatic checkpoint stays: it runs inside
  // the commit that fills the log, on the main loop, where the file lives in memory and the copy
  // waits for no disk.
  result.backend.reset(new SqliteSettingsBackend(path, std::move(lock), std::move(attempt.connection),
                                                 std::move(attempt.loaded), log));
  return result;
}

namespace {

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

std::string SqliteSettingsBackend::read(const std::filesystem::path& path, SettingsMap& values) {
  const std::string cannot = "cannot read " + path.string() + " (";
  if (has_foreign_header(path)) return cannot + "not a database)";
  // Without a -wal beside it the file holds everything (no writer is at work, none left changes
  // behind) and is read as it stands, which makes no -wal or -shm. With one, SQLite reads through
  // the log; if even that is refused (a read-only folder), the file is read as it stands.
  std::error_code ec;
  const bool has_log = std::filesystem::exists(path.string() + "-wal", ec);
  std::vector<bool> modes = {true};
  if (has_log) modes = {false, true};
  std::string error;
  for (const bool immutable : modes) {
    sqlite3* raw = nullptr;
    const std::string name = immutable ? "file:" + percent_encoded(path.string()) + "?immutable=1" : path.string();
    int rc = sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | (immutable ? SQLITE_OPEN_URI : 0),
                             nullptr);
    Database db(raw);
    if (rc == SQLITE_OK) {
      sqlite3_busy_timeout(raw, kOpenBusyTimeoutMs);
      std::string warning, tables;
      SettingsMap loaded;
      rc = run(raw, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'settings'", &tables);
      if (rc == SQLITE_OK && tables == "0") {  // made but never written: nothing stored yet
        values.clear();
        return {};
      }
      if (rc == SQLITE_OK) rc = load_all(raw, loaded, warning);
      if (rc == SQLITE_OK) {
        values = std::move(loaded);
        return {};
      }
    }
    error = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
  }
  return cannot + error + ")";
}

SqliteSettingsBackend::SqliteSettingsBackend(std::filesystem::path path, std::unique_ptr<StoreLock> lock,
                                             std::unique_ptr<Connection> connection, SettingsMap loaded, Log& log)
    : path_(std::move(path)),
      lock_(std::move(lock)),
      connection_(std::move(connection)),
      loaded_(std::move(loaded)),
      log_(log) {}

int SqliteSettingsBackend::checkpoints_completed() const {
  return connection_->checkpointer ? connection_->checkpointer->completed_count() : 0;
}

void SqliteSettingsBackend::limit_size_pages(int pages) {
  // SQLite's own ceiling when the limit is lifted.
  const std::string sql =
      "PRAGMA max_page_count=" + (pages > 0 ? std::to_string(pages) : std::string("4294967294"));
  run(connection_->db.get(), sql.c_str());
}

SqliteSettingsBackend::~SqliteSettingsBackend() = default;

SettingsMap SqliteSettingsBackend::take_loaded() { return std::exchange(loaded_, {}); }


SettingsStatus SqliteSettingsBackend::commit(bool wipe_first, const SettingsChanges& changes) {
  if (!wipe_first && changes.empty()) return {};
  if (out_of_room_ && !batch_may_fit(changes)) {
    return {"no room on the disk for " + std::to_string(changes.size()) + " changes"};
  }
  return write_batch(wipe_first, changes);
}

bool SqliteSettingsBackend::batch_may_fit(const SettingsChanges& changes) const {
  std::uint64_t free_bytes = 0;
  if (free_bytes_) {
    free_bytes = free_bytes_();
  } else {
    struct statvfs info {};
    if (::statvfs(path_.parent_path().c_str(), &info) != 0) return true;  // no answer: try for real
    // Root may write into the blocks kept back from everybody else.
    const auto blocks = ::geteuid() == 0 ? info.f_bfree : info.f_bavail;
    free_bytes = static_cast<std::uint64_t>(blocks) * info.f_frsize;
  }
  // A generous guess at the log's growth: each entry lands in a table page and an index page, each
  // page about half full, plus the pages around them.
  std::uint64_t entry_bytes = 0;
  for (const auto& [key, value] : changes) {
    entry_bytes += key.size() + 16;
    if (value) {
      if (const auto* text = std::get_if<std::string>(&*value)) entry_bytes += text->size();
    }
  }
  constexpr std::uint64_t kPageBytes = 4096;
  return free_bytes >= 4 * entry_bytes + 16 * kPageBytes;
}

SettingsStatus SqliteSettingsBackend::write_batch(bool wipe_first, const SettingsChanges& changes) {
  Connection& c = *connection_;
  sqlite3* db = c.db.get();
  int rc = step_once(c.begin.get());
  if (rc != SQLITE_OK) return {"starting a transaction: " + sqlite_reason(db, rc)};
  auto abandon = [&](std::string_view during) {
    std::string error = std::string(during) + ": " + sqlite_reason(db, rc);
    out_of_room_ = (rc & 0xff) == SQLITE_FULL;
    if (!sqlite3_get_autocommit(db)) step_once(c.rollback.get());
    return SettingsStatus{std::move(error)};
  };
  if (wipe_first && (rc = step_once(c.erase_all.get())) != SQLITE_OK) return abandon("deleting all");
  for (const auto& [key, value] : changes) {
    sqlite3_stmt* statement = value ? c.upsert.get() : c.erase.get();
    sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (value) bind_value(statement, *value);
    if ((rc = step_once(statement)) != SQLITE_OK) return abandon("writing \"" + key + "\"");
  }
  if ((rc = step_once(c.commit.get())) != SQLITE_OK) return abandon("committing");
  out_of_room_ = false;
  if (c.checkpointer && !checkpoint_failed_) {
    if (std::string error = c.checkpointer->take_error(); !error.empty()) {
      // The settings are safe in the log; only its size grows until the next start.
      log_.warning("Settings: " + error + " (the file's log keeps growing until the game restarts)");
      checkpoint_failed_ = true;
    }
  }
  return {};
}

SettingsStatus SqliteSettingsBackend::commit_at_close(bool wipe_first, const SettingsChanges& changes) {
  sqlite3* db = connection_->db.get();
  sqlite3_busy_timeout(db, kCloseBusyTimeoutMs);
  // The last chance: tried for real, whatever the file system said before.
  SettingsStatus status;
  if (wipe_first || !changes.empty()) status = write_batch(wipe_first, changes);
  sqlite3_busy_timeout(db, 0);
  return status;
}

}  // namespace engine
