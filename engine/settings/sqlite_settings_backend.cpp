#include "engine/settings/sqlite_settings_backend.h"

#include <sqlite3.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstdint>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "engine/settings/clean_close_mark.h"
#include "engine/settings/settings_files.h"
#include "engine/settings/settings_salvage.h"
#include "engine/settings/sqlite_helpers.h"
#include "engine/settings/sqlite_settings_rows.h"
#include "engine/settings/wal_checkpointer.h"

namespace engine {

using namespace sqlite;

namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, "
    "kind TEXT NOT NULL CHECK (kind IN ('int','float','string')), value NOT NULL)";
// One key through its index, with the row it points at read from the table itself: a row whose
// key is not the one the index holds (or no row at all) is damage that the file's structure does
// not show, and every write of the key would land on the wrong row.
constexpr const char* kFind =
    "SELECT found.key IS ?1, found.kind, found.value FROM settings AS indexed "
    "LEFT JOIN settings AS found ON found.rowid = indexed.rowid WHERE indexed.key = ?1";
// The update reads the row the key's index points at from the table: a row that holds another key
// (out of step with its index) is left alone, so the write changes no row, which the commit takes
// for the damage it is instead of overwriting that other key. A write need not read its key first.
constexpr const char* kUpsert =
    "INSERT INTO settings(key, kind, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value "
    "WHERE settings.key IS excluded.key";

// Long enough to ride out another process's checkpoint at start-up.
constexpr int kOpenBusyTimeoutMs = 250;
// The background checkpoint holds the log's locks for moments; a frame's commit that meets one
// waits this long instead of failing and logging an error (about one commit in a few thousand of
// back-to-back ones did). Another program's write lock lasts longer and still fails the commit.
constexpr int kFrameBusyTimeoutMs = 1;
// The most the log should hold: a checkpoint is asked for once it passes this size, and the log
// file is cut back to it when it starts over. SQLite's own default (1,000 pages, about 4 MB) is
// more than a nearly full disk has room for: the log filled it and every commit failed from then on.
constexpr int kLogLimitBytes = 1 << 20;
// The log size (in pages of the 4 KB the game's files use) at which a checkpoint is asked for.
constexpr int kCheckpointFrames = kLogLimitBytes / 4096;
// How long a commit that found the disk full waits for the checkpoint thread's own copy to end
// before it copies the log back itself: only then can the log be cut to nothing.
constexpr int kFullDiskCheckpointWaitMs = 100;
// The background checkpoint can only start the log over in a pause between commits. Frames give
// it one; a run of commits with no pause (a tool, a test, a loop at start-up) would grow the log
// without end, so past this size the commit checkpoints by itself, as SQLite would.
constexpr int kForcedCheckpointFrames = 10 * kCheckpointFrames;

// Damaged: the file's content is at fault, moving it aside helps. Failed: the place or the
// machine is at fault (no permission, no space), a fresh file would not help.
enum class Verdict { Ok, Damaged, Failed };

}  // namespace

struct SqliteSettingsBackend::Connection {
  Database db;
  Statement begin, commit, rollback, upsert, erase, erase_all, find, begin_reads;
  // A read transaction spans the reads between two commits: each statement on its own would
  // take and drop the log's shared lock (two system calls), most of what a read costs.
  bool reading = false;
  bool is_wal = false;
  std::filesystem::path path;  // for the checkpointer's own connection
  // Bytes free on the disk beside the file (statvfs, or a test's stand-in).
  std::function<std::uint64_t()> free_bytes;
  // Started the first time the log asks for a checkpoint, so a store that is opened briefly (a
  // tool, a test, a short run) never starts a thread and a second connection. Last: it stops
  // before the statements and the database go, so the game's connection is the last to close and
  // does the final checkpoint.
  std::unique_ptr<WalCheckpointer> checkpointer;
};

namespace {

struct Attempt {
  Verdict verdict = Verdict::Failed;
  std::string reason;
  std::unique_ptr<SqliteSettingsBackend::Connection> connection;
  std::optional<SettingsMap> loaded;  // set when the file is read whole at open
  std::string warning;
  bool lookups_exact = false;  // every entry is found through the key's index as the game spells keys
};

Attempt fail(Attempt attempt, int rc, std::string_view during) {
  attempt.verdict = is_damage(attempt.connection->db.get(), rc) ? Verdict::Damaged : Verdict::Failed;
  attempt.reason = std::string(during) + ": " + sqlite_reason(attempt.connection->db.get(), rc);
  attempt.connection.reset();
  return attempt;
}

Attempt damaged(Attempt attempt, std::string reason) {
  attempt.verdict = Verdict::Damaged;
  attempt.reason = std::move(reason);
  attempt.connection.reset();
  return attempt;
}

// A step of the open that SQLite refused: its code and what the open was doing. A plain error
// (SQLITE_ERROR) on the game's own statements or reads is the schema refusing them (a view by the
// table's name, a scribbled column name): the file's fault, and with it no change could be saved.
struct StepError {
  int rc;
  const char* during;
  bool plain_error_is_damage = false;
};
using StepResult = std::optional<StepError>;

Attempt fail(Attempt attempt, const StepError& error) {
  const bool schema_refuses = error.plain_error_is_damage && (error.rc & 0xff) == SQLITE_ERROR;
  Attempt failed = fail(std::move(attempt), error.rc, error.during);
  if (schema_refuses) failed.verdict = Verdict::Damaged;
  return failed;
}

// Why the file's first bytes say it is no store of ours, or empty: read before SQLite opens it.
std::string foreign_file_reason(const std::filesystem::path& path) {
  if (has_foreign_header(path)) return "not a database";
  if (has_unknown_format_version(path)) return "unknown file format version";
  return {};
}

StepResult open_database(const std::filesystem::path& path, SqliteSettingsBackend::Connection& c) {
  sqlite3* raw = nullptr;
  // No SQLITE_OPEN_CREATE: the file was made, with its mode, just before.
  const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  c.db.reset(raw);
  if (rc != SQLITE_OK) return StepError{rc, "opening"};
  sqlite3_busy_timeout(raw, kOpenBusyTimeoutMs);
  return {};
}

// The journal and cache settings every connection of the game runs with. A file that is not a
// database shows it here, on the first statement that reads it.
StepResult configure(Attempt& attempt) {
  sqlite3* db = attempt.connection->db.get();
  std::string journal_mode;
  if (int rc = run(db, "PRAGMA journal_mode=WAL", &journal_mode); rc != SQLITE_OK) {
    return StepError{rc, "setting WAL mode"};
  }
  attempt.connection->is_wal = journal_mode == "wal";
  if (journal_mode != "wal") {
    attempt.warning = "Settings: the file system refused WAL mode; using journal mode " + journal_mode;
  }
  if (int rc = run(db, "PRAGMA synchronous=NORMAL"); rc != SQLITE_OK)
    return StepError{rc, "setting synchronous mode"};
  // Room for every page of a store that holds the copied dictionary (about 4 MB for 100,000 keys),
  // so a frame's commit finds the pages it changes in memory instead of reading them back.
  if (int rc = run(db, "PRAGMA cache_size=-16384"); rc != SQLITE_OK) return StepError{rc, "sizing the cache"};
  // After a burst of writes the log file would stay at its largest; cut it back once it restarts.
  const std::string limit_log = "PRAGMA journal_size_limit=" + std::to_string(kLogLimitBytes);
  if (int rc = run(db, limit_log.c_str()); rc != SQLITE_OK) return StepError{rc, "limiting the log"};
  return {};
}

// The check of the file's structure is what finds damage; re-evaluating the kind CHECK on every
// row would add no safety (the loader skips unknown kinds anyway) and costs four times as much
// as the rest of the check: well over 100 ms on a store holding the copied dictionary.
// integrity_check, not quick_check: only it sees a row whose key no longer matches its index
// entry, and every write of that key would land on the row of another key, lost at the next
// start. It doubles the check's share of the open: bench_settings' BM_Open100kStore went from
// about 57 to 111 ms of CPU time for a store of 100,000 keys.
//
// `report` gets "ok", or the first lines of what the check found ("..." when there is more).
StepResult check_structure(sqlite3* db, std::string& report) {
  std::string second_line;
  int rc = SQLITE_OK;
  if ((rc = run(db, "PRAGMA ignore_check_constraints=ON")) != SQLITE_OK ||
      (rc = run(db, "PRAGMA integrity_check", &report, &second_line)) != SQLITE_OK ||
      (rc = run(db, "PRAGMA ignore_check_constraints=OFF")) != SQLITE_OK) {
    return StepError{rc, "checking"};
  }
  if (report != "ok") {
    report = "integrity_check: " + one_line(report);
    if (!second_line.empty() && !report.ends_with("...")) report += " ...";
  }
  return {};
}

// Reads the whole file into `attempt.loaded`, or leaves the keys to be read on demand (a file a
// clean close left as checked, or one the check found safe to read so): see clean_close_mark.h.
StepResult load_rows(Attempt& attempt, bool check_whole_file) {
  sqlite3* db = attempt.connection->db.get();
  bool on_demand = !check_whole_file;
  if (check_whole_file) {
    if (int rc = reads_on_demand(db, on_demand); rc != SQLITE_OK) return StepError{rc, "reading"};
  }
  attempt.lookups_exact = on_demand;
  // A store with nothing in it yet (a first start) is known whole at once, so the dictionary
  // copy's tens of thousands of first writes ask the file nothing.
  std::string has_rows = "1";
  if (on_demand) {
    if (int rc = run(db, "SELECT EXISTS (SELECT 1 FROM settings)", &has_rows); rc != SQLITE_OK) {
      return StepError{rc, "reading"};
    }
  }
  if (!on_demand || has_rows == "0") attempt.loaded.emplace();
  if (!on_demand) {
    // The file passed its check, so a plain error here is the schema refusing the game's own read.
    if (int rc = load_all(db, *attempt.loaded, attempt.warning); rc != SQLITE_OK)
      return StepError{rc, "reading", true};
  }
  return {};
}

StepResult prepare_statements(SqliteSettingsBackend::Connection& c) {
  const std::pair<Statement*, const char*> statements[] = {
      {&c.begin, "BEGIN IMMEDIATE"},
      {&c.begin_reads, "BEGIN DEFERRED"},
      {&c.commit, "COMMIT"},
      {&c.rollback, "ROLLBACK"},
      {&c.upsert, kUpsert},
      {&c.erase, "DELETE FROM settings WHERE key = ?1"},
      {&c.erase_all, "DELETE FROM settings"},
      {&c.find, kFind},
  };
  for (const auto& [statement, sql] : statements) {
    if (int rc = prepare(c.db.get(), sql, *statement); rc != SQLITE_OK)
      return StepError{rc, "preparing", true};
  }
  return {};
}

// `check_whole_file`: false only for a file known to be as a checked store left it (see
// clean_close_mark.h); the checks that read every page are skipped then, and reads on demand
// still catch a row out of step with its index (see kFind).
Attempt try_open(const std::filesystem::path& path, bool check_whole_file) {
  Attempt attempt;
  if (std::string reason = foreign_file_reason(path); !reason.empty())
    return damaged(std::move(attempt), reason);
  attempt.connection = std::make_unique<SqliteSettingsBackend::Connection>();
  auto& c = *attempt.connection;
  if (StepResult error = open_database(path, c)) return fail(std::move(attempt), *error);
  if (StepResult error = configure(attempt)) return fail(std::move(attempt), *error);
  if (check_whole_file) {
    std::string report;
    if (StepResult error = check_structure(c.db.get(), report)) return fail(std::move(attempt), *error);
    if (report != "ok") return damaged(std::move(attempt), report);
  }
  if (int rc = run(c.db.get(), kCreateTable); rc != SQLITE_OK)
    return fail(std::move(attempt), rc, "creating the table");
  if (StepResult error = load_rows(attempt, check_whole_file)) return fail(std::move(attempt), *error);
  if (StepResult error = prepare_statements(c)) return fail(std::move(attempt), *error);
  sqlite3_busy_timeout(c.db.get(), kFrameBusyTimeoutMs);
  attempt.verdict = Verdict::Ok;
  return attempt;
}

// What the file system says is free beside `file`, for this process; the most there is when it
// gives no answer, so that the caller tries for real.
std::uint64_t free_bytes_beside(const std::filesystem::path& file) {
  struct statvfs info {};
  if (::statvfs(file.parent_path().c_str(), &info) != 0) return UINT64_MAX;
  // Root may write into the blocks kept back from everybody else.
  const auto blocks = ::geteuid() == 0 ? info.f_bfree : info.f_bavail;
  return static_cast<std::uint64_t>(blocks) * info.f_frsize;
}

// SQLite calls this after every commit, on the game's thread, with the write lock released.
[[maybe_unused]] int on_wal_commit(void* connection, sqlite3* db, const char*, int frames_in_log) {
  auto& c = *static_cast<SqliteSettingsBackend::Connection*>(connection);
  // A disk with less room than a whole log: each commit goes back into the file at once, so the log
  // starts over at the next commit instead of growing into the last free bytes, and a commit that
  // still finds no room can cut the log to nothing without copying anything first (copying needs
  // room for the pages the log adds to the file). A statvfs costs a microsecond or two.
  if (c.free_bytes && c.free_bytes() < static_cast<std::uint64_t>(kLogLimitBytes)) {
    sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    return SQLITE_OK;
  }
  if (frames_in_log >= kCheckpointFrames && !c.checkpointer) {
    try {
      c.checkpointer = std::make_unique<WalCheckpointer>(c.path);
    } catch (const std::exception&) {
      // No thread to be had: this commit checkpoints by itself, as SQLite would (nothing may
      // leave this callback through SQLite's C frames).
      sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
      return SQLITE_OK;
    }
  }
  if (frames_in_log >= kForcedCheckpointFrames) {
    sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  } else if (frames_in_log >= kCheckpointFrames) {
    c.checkpointer->request();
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

// Creates the file (mode 0600) and opens it; an owner's `lock` holds the file itself first, so a
// fresh file that took a damaged one's place is as locked as the one before.
Attempt create_and_open(const std::filesystem::path& path, StoreLock* lock, bool check_whole_file = true) {
  if (std::string error = create_private_file(path); !error.empty())
    return {Verdict::Failed, error, nullptr, {}, {}};
  if (lock) {
    if (std::string error = lock->hold_store_file(path); !error.empty())
      return {Verdict::Failed, error, nullptr, {}, {}};
  }
  return try_open(path, check_whole_file);
}

// Every path that opens the store for the game hooks it here (open, and the fresh store after
// damage); the thread itself starts with the first checkpoint the log asks for (on_wal_commit).
// Without threads (WW_NO_THREADS, the browser build) none starts: SQLite's own automatic
// checkpoint stays, running inside the commit that fills the log, on the main loop, where the file
// lives in memory and the copy waits for no disk.
void start_checkpointer([[maybe_unused]] SqliteSettingsBackend::Connection& connection,
                        [[maybe_unused]] const std::filesystem::path& path) {
#ifndef WW_NO_THREADS
  if (!connection.is_wal) return;
  // Replaces SQLite's automatic checkpoint, which would run inside the game's commit.
  connection.path = path;
  connection.free_bytes = [path] { return free_bytes_beside(path); };
  sqlite3_wal_hook(connection.db.get(), on_wal_commit, &connection);
#endif
}

// How much of a damaged file the fresh store kept, for the log line; empty when there was nothing.
std::string kept_and_lost(const SalvagedRows& salvaged) {
  if (salvaged.values.empty() && salvaged.lost == 0) return {};
  return ", keeping the " + std::to_string(salvaged.values.size()) + " entries it could still read (" +
         std::to_string(salvaged.lost) + " lost)";
}

}  // namespace

SqliteOpenResult SqliteSettingsBackend::open(const std::filesystem::path& given_path, const LocalClock& clock,
                                             Log& log, SettingsAccess access) {
  SqliteOpenResult result;
  // The real file: a symlink to a store in use meets that store's lock, and a damaged file is
  // moved aside where it is, with the log SQLite keeps beside the real file.
  const std::filesystem::path path =
      given_path.empty() ? given_path : StoreLock::resolved_store_path(given_path);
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
  // Only the owner trusts (and so uses up) the mark: a reader beside a running game finds none.
  const bool left_as_checked = access == SettingsAccess::Owner && take_clean_close_mark(path);
  Attempt attempt = create_and_open(path, lock.get(), !left_as_checked);
  // A reader beside a running game writes nothing, not even a trial row.
  if (attempt.verdict == Verdict::Ok && access == SettingsAccess::Owner) {
    if (std::string refusal = refusal_of_the_games_writes(*attempt.connection); !refusal.empty()) {
      attempt = {Verdict::Damaged, std::move(refusal), nullptr, {}, {}};
    }
  }
  SalvagedRows salvaged;
  if (attempt.verdict == Verdict::Damaged) {
    std::string move_error;
    result.moved_aside_to = move_aside(path, file_stamp(clock.now()), move_error);
    if (result.moved_aside_to.empty()) {
      result.error = "Settings: " + path.string() + " is damaged (" + attempt.reason +
                     ") and was left as it is: " + move_error;
      return result;
    }
    // A file that is no database at all holds no row to read.
    if (!has_foreign_header(result.moved_aside_to)) salvaged = salvage_rows(result.moved_aside_to);
    log.error("Settings: " + path.string() + " is damaged (" + attempt.reason + "); moved it aside to " +
              result.moved_aside_to.string() + " and started with fresh settings" + kept_and_lost(salvaged));
    attempt = create_and_open(path, lock.get());
  }
  if (attempt.verdict != Verdict::Ok) {
    result.error = "Settings: cannot use " + path.string() + " (" + attempt.reason + ")";
    return result;
  }
  if (!attempt.warning.empty()) log.warning(attempt.warning);
  start_checkpointer(*attempt.connection, path);
  result.backend.reset(new SqliteSettingsBackend(path, std::move(lock), std::move(attempt.connection),
                                                 std::move(attempt.loaded), attempt.lookups_exact, clock,
                                                 log));
  if (!salvaged.values.empty()) result.backend->keep_salvaged(std::move(salvaged.values));
  return result;
}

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
    Database db;
    int rc = open_read_only(path, immutable, db);
    sqlite3* raw = db.get();
    if (rc == SQLITE_OK) {
      sqlite3_busy_timeout(raw, kOpenBusyTimeoutMs);
      std::string warning, tables;
      SettingsMap loaded;
      // SQLite finds a table by its name in any letter case, and so does the game's open.
      rc = run(raw,
               "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'settings' COLLATE NOCASE",
               &tables);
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
                                             std::unique_ptr<Connection> connection,
                                             std::optional<SettingsMap> loaded, bool lookups_exact,
                                             const LocalClock& clock, Log& log)
    : path_(std::move(path)),
      lock_(std::move(lock)),
      connection_(std::move(connection)),
      lookups_exact_(lookups_exact),
      loaded_(std::move(loaded)),
      clock_(clock),
      log_(log) {}

int SqliteSettingsBackend::checkpoints_completed() const {
  return connection_ && connection_->checkpointer ? connection_->checkpointer->completed_count() : 0;
}

void SqliteSettingsBackend::limit_size_pages(int pages) {
  // SQLite's own ceiling when the limit is lifted.
  const std::string sql =
      "PRAGMA max_page_count=" + (pages > 0 ? std::to_string(pages) : std::string("4294967294"));
  if (connection_) run(connection_->db.get(), sql.c_str());
}

SqliteSettingsBackend::~SqliteSettingsBackend() {
  // Closing copies the log back and removes it; only then is the file what the mark vouches for.
  // The lock is still held, so no other game has touched it in between.
  end_reads();
  connection_.reset();
  if (lock_ && lookups_exact_ && !damage_seen_) write_clean_close_mark(path_);
}

std::optional<SettingsMap> SqliteSettingsBackend::take_everything() {
  return std::exchange(loaded_, std::nullopt);
}

SettingsLookup SqliteSettingsBackend::find(std::string_view key) {
  SettingsLookup found = find_once(key);
  // Once at most: the fresh store in place of a damaged one answers for itself.
  if (found.failed && !damage_.empty()) {
    replace_damaged_store(std::exchange(damage_, {}));
    found = find_once(key);
    damage_.clear();
  }
  return found;
}

void SqliteSettingsBackend::end_reads() {
  if (!connection_ || !connection_->reading) return;
  connection_->reading = false;
  if (!sqlite3_get_autocommit(connection_->db.get())) step_once(connection_->rollback.get());
}

SettingsLookup SqliteSettingsBackend::find_once(std::string_view key) {
  if (!connection_) return {std::nullopt, true};
  if (!connection_->reading && step_once(connection_->begin_reads.get()) == SQLITE_OK)
    connection_->reading = true;
  sqlite3_stmt* find = connection_->find.get();
  sqlite3_bind_text64(find, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
  SettingsLookup found;
  int rc = sqlite3_step(find);
  if (rc == SQLITE_ROW) {
    if (sqlite3_column_int(find, 0) != 1) {
      found.failed = true;
      damage_ = "the row of \"" + std::string(key) + "\" is out of step with its index";
    } else {
      found.value = value_of_row(find, 1);
    }
    rc = sqlite3_step(find);  // a key is stored once; a second row would be damage the check finds
  }
  if (rc != SQLITE_DONE && rc != SQLITE_ROW && !found.failed) {
    found.failed = true;
    if (is_damage(connection_->db.get(), rc)) {
      damage_ = "reading \"" + std::string(key) + "\": " + sqlite_reason(connection_->db.get(), rc);
    } else if (!read_failed_) {
      read_failed_ = true;
      log_.warning("Settings: could not read \"" + std::string(key) + "\" (" +
                   sqlite_reason(connection_->db.get(), rc) +
                   "); it reads as absent until the store answers again");
    }
  }
  sqlite3_reset(find);
  sqlite3_clear_bindings(find);
  if (!found.failed) read_failed_ = false;
  // A failed read starts over with a fresh transaction.
  if (found.failed) end_reads();
  return found;
}

std::size_t SqliteSettingsBackend::count() {
  if (!connection_) return 0;
  std::string count;
  if (run(connection_->db.get(), "SELECT count(*) FROM settings", &count) != SQLITE_OK) return 0;
  return static_cast<std::size_t>(std::stoull(count));
}

void SqliteSettingsBackend::for_each(
    const std::function<void(const std::string& key, const SettingValue& value)>& visit) {
  if (!connection_) return;
  int unknown_kinds = 0;
  std::string key;
  read_rows(connection_->db.get(), unknown_kinds, [&](std::string_view row_key, const SettingValue& value) {
    key.assign(row_key);
    visit(key, value);
  });
}

bool SqliteSettingsBackend::take_replaced() { return std::exchange(replaced_, false); }

void SqliteSettingsBackend::keep_salvaged(SettingsMap values) {
  SettingsChanges changes;
  changes.reserve(values.size());
  for (const auto& [key, value] : values) changes.emplace(key, value);
  // Not stored now (no room, say): they wait like the game's own changes, from the first commit on.
  if (!write_batch(false, changes).ok()) replaced_ = true;
  if (loaded_) {
    for (auto& [key, value] : values) loaded_->insert_or_assign(key, std::move(value));
  }
}

void SqliteSettingsBackend::replace_damaged_store(const std::string& reason) {
  damage_seen_ = true;
  end_reads();
  // Closed first: the last connection's close copies the log back, so the file holds every row.
  connection_.reset();
  const std::string damaged = "Settings: " + path_.string() + " is damaged (" + reason + ")";
  std::string move_error;
  const std::filesystem::path aside = move_aside(path_, file_stamp(clock_.now()), move_error);
  if (aside.empty()) {
    // Left in place, it still takes writes; the next start checks it in full.
    Attempt again = try_open(path_, false);
    if (again.verdict == Verdict::Ok) {
      connection_ = std::move(again.connection);
      start_checkpointer(*connection_, path_);
    }
    log_.error(damaged + " and could not be moved aside (" + move_error + "); still using it");
    return;
  }
  // Everything that can still be read goes over to the fresh store; the damaged file keeps the rest.
  SalvagedRows salvaged = salvage_rows(aside);
  SettingsChanges saved;
  saved.reserve(salvaged.values.size());
  for (auto& [key, value] : salvaged.values) saved.emplace(key, std::move(value));
  Attempt fresh = create_and_open(path_, lock_.get());
  if (fresh.verdict != Verdict::Ok) {
    log_.error(damaged + "; moved it aside to " + aside.string() + " but cannot make a fresh store (" +
               fresh.reason + "): changes are kept in memory only");
    return;
  }
  connection_ = std::move(fresh.connection);
  start_checkpointer(*connection_, path_);
  if (free_bytes_ && connection_->free_bytes) connection_->free_bytes = free_bytes_;
  const SettingsStatus copied = write_batch(false, saved);
  log_.error(damaged + "; moved it aside to " + aside.string() +
             " and carried on with a fresh store holding " +
             (copied.ok() ? std::to_string(saved.size()) + " entries it could still read (" +
                                std::to_string(salvaged.lost) + " lost)"
                          : "only the game's own changes (" + copied.error + ")"));
  replaced_ = true;
}

SettingsStatus SqliteSettingsBackend::commit(bool wipe_first, const SettingsChanges& changes) {
  if (!wipe_first && changes.empty()) return {};
  if (out_of_room_ && !batch_may_fit(changes)) {
    return {"no room on the disk for " + std::to_string(changes.size()) + " changes", true};
  }
  return write_making_room(wipe_first, changes);
}

SettingsStatus SqliteSettingsBackend::write_making_room(bool wipe_first, const SettingsChanges& changes) {
  SettingsStatus status = write_batch_or_replace_damage(wipe_first, changes);
  if (!status.ok() && out_of_room_ && make_room())
    status = write_batch_or_replace_damage(wipe_first, changes);
  status.disk_full = !status.ok() && out_of_room_;
  return status;
}

std::uint64_t SqliteSettingsBackend::log_bytes() const {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path_.string() + "-wal", ec);
  return ec ? 0 : static_cast<std::uint64_t>(size);
}

bool SqliteSettingsBackend::make_room() {
  if (!connection_ || !connection_->is_wal || log_bytes() == 0) return false;
  sqlite3* db = connection_->db.get();
  end_reads();
  // Copies every change back into the file (which grows only by the pages the log adds) and cuts
  // the log file to nothing: its bytes are free for the commit's next try.
  sqlite3_busy_timeout(db, kFullDiskCheckpointWaitMs);
  const int rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  sqlite3_busy_timeout(db, kFrameBusyTimeoutMs);
  return rc == SQLITE_OK;
}

SettingsStatus SqliteSettingsBackend::write_batch_or_replace_damage(bool wipe_first,
                                                                    const SettingsChanges& changes) {
  SettingsStatus status = write_batch(wipe_first, changes);
  if (!status.ok() && !damage_.empty()) {
    replace_damaged_store(std::exchange(damage_, {}));
    status = write_batch(wipe_first, changes);
    damage_.clear();
  }
  return status;
}

void SqliteSettingsBackend::set_free_bytes_probe(std::function<std::uint64_t()> probe) {
  free_bytes_ = std::move(probe);
  if (connection_ && connection_->free_bytes) connection_->free_bytes = free_bytes_;
}

bool SqliteSettingsBackend::batch_may_fit(const SettingsChanges& changes) const {
  const std::uint64_t free_bytes = free_bytes_ ? free_bytes_() : free_bytes_beside(path_);
  if (free_bytes == UINT64_MAX) return true;  // no answer: try for real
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
  // The log's bytes come free when it is copied back, which a commit that finds the disk full does.
  return free_bytes + log_bytes() >= 4 * entry_bytes + 16 * kPageBytes;
}

SettingsStatus SqliteSettingsBackend::write_batch(bool wipe_first, const SettingsChanges& changes) {
  if (!connection_) return {"the settings file could not be opened again after damage"};
  Connection& c = *connection_;
  sqlite3* db = c.db.get();
  end_reads();
  int rc = step_once(c.begin.get());
  if (rc != SQLITE_OK) return {"starting a transaction: " + sqlite_reason(db, rc)};
  auto abandon = [&](std::string_view during) {
    std::string error = std::string(during) + ": " + sqlite_reason(db, rc);
    out_of_room_ = (rc & 0xff) == SQLITE_FULL;
    if (is_damage(db, rc)) damage_ = error;
    if (!sqlite3_get_autocommit(db)) step_once(c.rollback.get());
    return SettingsStatus{std::move(error)};
  };
  if (wipe_first && (rc = step_once(c.erase_all.get())) != SQLITE_OK) return abandon("deleting all");
  for (const auto& [key, value] : changes) {
    sqlite3_stmt* statement = value ? c.upsert.get() : c.erase.get();
    sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (value) bind_value(statement, *value);
    if ((rc = step_once(statement)) != SQLITE_OK) return abandon("writing \"" + key + "\"");
    if (value && sqlite3_changes(db) == 0) {
      damage_ = "the row of \"" + key + "\" is out of step with its index";
      step_once(c.rollback.get());
      return {"writing \"" + key + "\": " + damage_};
    }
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
  if (!connection_) return write_batch(wipe_first, changes);
  sqlite3_busy_timeout(connection_->db.get(), kCloseBusyTimeoutMs);
  // The last chance: tried for real, whatever the file system said before.
  SettingsStatus status;
  if (wipe_first || !changes.empty()) status = write_making_room(wipe_first, changes);
  if (connection_) sqlite3_busy_timeout(connection_->db.get(), kFrameBusyTimeoutMs);
  return status;
}

}  // namespace engine
