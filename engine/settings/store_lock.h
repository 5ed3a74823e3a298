#pragma once
// StoreLock: one game process owns a settings file at a time.
//
// Two games writing one file would each overwrite the other's keys and lose their own changes at
// close, so the owner holds an advisory lock (flock) on `<file>.lock` beside the store for as long
// as it has the store open. The kernel drops the lock with the process, however it ends (quit,
// crash, SIGKILL), so a stale lock file never keeps anybody out: only a live owner does. The lock
// file holds the owner's process id, for the message a second start shows.
//
//   StoreLockResult taken = StoreLock::take(path);
//   if (!taken.lock) { log.error(taken.error); return taken.held_elsewhere ? kInUse : kUnavailable; }
//   ... open and use the store; the lock goes when `taken.lock` dies ...
//
// Readers that only look (settings dump) take no lock: SQLite itself keeps their reads consistent.
// The lock is per open file, so a second take() in the same process is refused too.
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class StoreLock;

// How a process opens a settings file.
enum class SettingsAccess {
  Owner,   // the game: takes the lock, refused while another process owns the file
  Reader,  // a tool that only reads (settings dump): no lock, works beside a running game
};

struct StoreLockResult {
  std::unique_ptr<StoreLock> lock;  // null when not taken
  std::string error;                // why, when not taken
  bool held_elsewhere = false;      // true: another live process owns the store (else: the place failed)
};

class StoreLock {
 public:
  // Takes the lock beside `store` without waiting: made with mode 0600 if missing.
  static StoreLockResult take(const std::filesystem::path& store);
  // `<store>.lock`.
  static std::filesystem::path lock_path_for(const std::filesystem::path& store);

  ~StoreLock();
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

 private:
  explicit StoreLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace engine
