#pragma once
// StoreLock: one game process owns a settings file at a time.
//
// Two games writing one file would each overwrite the other's keys and lose their own changes at
// close, so the owner holds an advisory lock (flock) on `<file>.lock` beside the store for as long
// as it has the store open. The kernel drops the lock with the process, however it ends (quit,
// crash, SIGKILL), so a stale lock file never keeps anybody out: only a live owner does. The lock
// file holds the owner's process id, for the message a second start shows.
//
// A second path to the same file (a symlink, a hard link, a bind mount) must not get past the lock:
// the caller names the store by its resolved path (symlinks followed), so the lock file is the
// same for every symlink, and the owner also holds a flock on the store file itself, which every
// hard link shares. flock and SQLite's own fcntl locks never meet on Linux, but the descriptor
// must outlive every SQLite connection to the file: closing any descriptor of a file drops this
// process's fcntl locks on it (StoreLock is destroyed after the store's connection).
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
  // Takes the lock beside `store` without waiting (made with mode 0600 if missing) and, when the
  // store file exists, the lock on the file itself. `store` should be the resolved path
  // (resolved_store_path) so that every symlink to it meets the same lock file.
  static StoreLockResult take(const std::filesystem::path& store);
  // `store` with every symlink in it followed, as far as the path exists.
  static std::filesystem::path resolved_store_path(const std::filesystem::path& store);
  // Locks the store file at `store` itself, in place of the file held before (a fresh file that
  // took a damaged one's place). Call it before SQLite opens the new file and after every
  // connection to the old one has closed. Empty on success, else why.
  std::string hold_store_file(const std::filesystem::path& store);
  // `<store>.lock`.
  static std::filesystem::path lock_path_for(const std::filesystem::path& store);

  ~StoreLock();
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

 private:
  explicit StoreLock(int fd) : fd_(fd) {}
  int fd_ = -1;
  int store_fd_ = -1;  // the store file itself; -1 until it exists
};

}  // namespace engine
