#pragma once
// The settings file: one SQLite database in WAL mode, readable by outside tools, with the table
//   settings(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN ('int','float','string')),
//            value NOT NULL)
// holding ints as INTEGER, floats as REAL and strings as TEXT.
//
// open() never throws and never leaves a damaged file in the way:
//   - missing folders are made (0700) and the file is made with mode 0600 before SQLite opens it,
//     so the -wal and -shm files SQLite makes beside it get the same mode;
//   - every open sets journal_mode=WAL and synchronous=NORMAL (a commit survives a crash of the
//     game, not necessarily a power cut) and runs `PRAGMA integrity_check`;
//   - a file that is not a database or fails the check is closed, moved aside with its -wal/-shm
//     to `<name>.damaged-YYYYMMDD-HHMMSS` (local time from `clock`), an error line goes to `log`
//     and a fresh file takes its place;
//   - a place that cannot be written gives a null backend and the reason in `error`.
//
//   SqliteOpenResult opened = SqliteSettingsBackend::open(path, clock, log);
//   if (!opened.backend) { log.error(opened.error); return 1; }
//
// commit() runs one `BEGIN IMMEDIATE ... COMMIT`; it never waits for a lock another process holds
// (a busy file fails the commit, and the caller retries next frame). The log is copied back into
// the file on a thread of its own (wal_checkpointer.h), so no commit pays for that copy.
// `log` must outlive the backend.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/settings/settings_backend.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteSettingsBackend;

struct SqliteOpenResult {
  std::unique_ptr<SqliteSettingsBackend> backend;  // null when the store could not be opened
  std::string error;                                // why, when backend is null
  std::filesystem::path moved_aside_to;             // where a damaged file went; empty if none
};

class SqliteSettingsBackend final : public SettingsBackend {
 public:
  static SqliteOpenResult open(const std::filesystem::path& path, const LocalClock& clock, Log& log);
  ~SqliteSettingsBackend() override;
  SqliteSettingsBackend(const SqliteSettingsBackend&) = delete;
  SqliteSettingsBackend& operator=(const SqliteSettingsBackend&) = delete;

  SettingsMap take_loaded() override;
  SettingsStatus commit(bool wipe_first, const SettingsChanges& changes) override;

  const std::filesystem::path& path() const { return path_; }
  // Checkpoints run by the background checkpointer so far (see wal_checkpointer.h).
  int checkpoints_completed() const;

  struct Connection;  // the open database and its prepared statements; defined in the .cpp only

 private:
  SqliteSettingsBackend(std::filesystem::path path, std::unique_ptr<Connection> connection, SettingsMap loaded,
                        Log& log);

  std::filesystem::path path_;
  std::unique_ptr<Connection> connection_;
  SettingsMap loaded_;
  Log& log_;
  bool checkpoint_failed_ = false;
};

}  // namespace engine
