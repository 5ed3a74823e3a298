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
//     game, not necessarily a power cut) and runs `PRAGMA integrity_check`, unless the owner's
//     last clean close left the file as checked (clean_close_mark.h): the check reads every page;
//   - keys are read on demand through the key's index, each checked against the row it points
//     at; a file whose table is not the game's own, or holds keys an outside tool stored as
//     something other than text, is read whole at open instead, as it always was;
//   - a file that is not a database or fails the check is closed, moved aside with its -wal/-shm
//     to `<name>.damaged-YYYYMMDD-HHMMSS` (local time from `clock`), an error line goes to `log`
//     and a fresh file takes its place, holding every row that could still be read from the
//     damaged one (settings_salvage.h; the line says how many were kept and lost);
//   - a place that cannot be written gives a null backend and the reason in `error`;
//   - an Owner first takes the store's lock (store_lock.h), before anything touches the file: a
//     file another live process owns gives a null backend with `in_use` set and is left alone,
//     whatever path each names it by (a symlink is followed: the backend works on the real file,
//     whose path the messages name; a hard link meets the lock held on the file itself).
//
// Damage found while the game runs (a read or a commit meets a malformed page, or a row out of
// step with its index) is handled as at open: the file is moved aside, a fresh one takes its
// place with every entry that could still be read, an error line goes to `log`, and
// take_replaced() tells the Settings, which stores again what it has shown the game.
//
//   SqliteOpenResult opened = SqliteSettingsBackend::open(path, clock, log);
//   if (!opened.backend) { log.error(opened.error); return 1; }
//
// commit() runs one `BEGIN IMMEDIATE ... COMMIT`; it waits at most a millisecond for a lock
// another connection holds (a busy file fails the commit, and the caller retries next frame).
// commit_at_close() waits for such a lock up to kCloseBusyTimeoutMs first, since nothing comes
// after it.
//
// A full disk: the log is kept to about 1 MB (a checkpoint is asked for past it, and its file is
// cut back to it when it starts over), so a nearly full disk is not filled by the log itself; a
// commit that finds no room copies the log back at once, cuts it to nothing and tries again.
// SQLite builds the whole batch before it finds no room for the log, which costs tens of
// milliseconds once thousands of changes wait. So after a commit failed for want of room, the
// next ones first ask the file system whether the batch could fit (statvfs, a few microseconds,
// counting the log's bytes as free) and fail at once while it could not; commit_at_close() always
// tries. A commit that fails for want of room says so (SettingsStatus::disk_full). The log is copied back
// into the file on a thread of its own (wal_checkpointer.h), so no commit pays for that copy; the thread
// starts the first time the log has grown to a checkpoint's worth, so a store opened for a moment
// (a tool, a test, a short run) starts none. A build without threads (WW_NO_THREADS, the
// browser's) leaves that to SQLite's own automatic checkpoint.
// `clock` and `log` must outlive the backend.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/settings/settings_backend.h"
#include "engine/settings/store_lock.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteSettingsBackend;

struct SqliteOpenResult {
  std::unique_ptr<SqliteSettingsBackend> backend;  // null when the store could not be opened
  std::string error;                                // why, when backend is null
  std::filesystem::path moved_aside_to;             // where a damaged file went; empty if none
  bool in_use = false;                              // another live process owns the file
};

// How long the last commit at close waits for another connection's write to end.
inline constexpr int kCloseBusyTimeoutMs = 3000;

class SqliteSettingsBackend final : public SettingsBackend {
 public:
  static SqliteOpenResult open(const std::filesystem::path& path, const LocalClock& clock, Log& log,
                               SettingsAccess access = SettingsAccess::Owner);
  // Reads every entry of the file at `path` into `values` without changing anything: the file is
  // opened read-only (a store on a read-only disk, or one this user may only read, still reads),
  // never made, checked, set to WAL or moved aside. Returns why it could not be read; empty on
  // success.
  static std::string read(const std::filesystem::path& path, SettingsMap& values);
  ~SqliteSettingsBackend() override;
  SqliteSettingsBackend(const SqliteSettingsBackend&) = delete;
  SqliteSettingsBackend& operator=(const SqliteSettingsBackend&) = delete;

  std::optional<SettingsMap> take_everything() override;
  SettingsLookup find(std::string_view key) override;
  std::size_t count() override;
  void for_each(const std::function<void(const std::string& key, const SettingValue& value)>& visit) override;
  bool take_replaced() override;
  void end_reads() override;
  SettingsStatus commit(bool wipe_first, const SettingsChanges& changes) override;
  SettingsStatus commit_at_close(bool wipe_first, const SettingsChanges& changes) override;

  const std::filesystem::path& path() const { return path_; }
  // Checkpoints run by the background checkpointer so far (see wal_checkpointer.h).
  int checkpoints_completed() const;
  // Lets the database grow to at most `pages` pages (SQLite's max_page_count; 0 lifts the limit):
  // a commit that needs more fails with "database or disk is full", as on a full disk. For tests
  // and benchmarks, which cannot fill a real disk.
  void limit_size_pages(int pages);
  // Replaces the file system's answer to "how many bytes are free beside the file" (tests).
  void set_free_bytes_probe(std::function<std::uint64_t()> probe);

  struct Connection;  // the open database and its prepared statements; defined in the .cpp only

 private:
  SettingsStatus write_batch(bool wipe_first, const SettingsChanges& changes);
  // write_batch; when the batch met damage, the store is replaced and the batch written to the new one.
  SettingsStatus write_batch_or_replace_damage(bool wipe_first, const SettingsChanges& changes);
  // write_batch_or_replace_damage; when the disk is full, the log is copied back and cut first,
  // and the batch tried once more.
  SettingsStatus write_making_room(bool wipe_first, const SettingsChanges& changes);
  // Copies the log back into the file at once and cuts it to nothing. False when there is no
  // log to cut or the copy failed.
  bool make_room();
  // The size of the -wal file now.
  std::uint64_t log_bytes() const;
  bool batch_may_fit(const SettingsChanges& changes) const;
  SettingsLookup find_once(std::string_view key);
  void replace_damaged_store(const std::string& reason);
  // Stores what salvage read from a damaged file in the fresh store (settings_salvage.h).
  void keep_salvaged(SettingsMap values);

  SqliteSettingsBackend(std::filesystem::path path, std::unique_ptr<StoreLock> lock,
                        std::unique_ptr<Connection> connection, std::optional<SettingsMap> loaded,
                        bool lookups_exact, const LocalClock& clock, Log& log);

  std::filesystem::path path_;
  std::unique_ptr<StoreLock> lock_;  // before the connection: released only after it has closed
  std::unique_ptr<Connection> connection_;  // null only when damage left no usable file
  // The file is the game's own table with text keys: a later start may read it on demand.
  bool lookups_exact_;
  std::optional<SettingsMap> loaded_;
  const LocalClock& clock_;
  Log& log_;
  std::string damage_;         // what the last read or write found damaged; empty if nothing
  bool damage_seen_ = false;   // this run found damage: the next start checks the file in full
  bool replaced_ = false;      // a fresh store took the damaged one's place; not told yet
  bool read_failed_ = false;   // a read failure is logged once while it lasts
  bool checkpoint_failed_ = false;
  bool out_of_room_ = false;  // the last commit failed for want of room
  std::function<std::uint64_t()> free_bytes_;
};

}  // namespace engine
