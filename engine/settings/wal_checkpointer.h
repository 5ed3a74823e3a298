#pragma once
// Copies the settings file's write-ahead log back into the file on a thread of its own.
//
// Why a thread: SQLite's automatic checkpoint runs inside the commit that fills the log, and on a
// store of 100,000 keys that commit takes 10-80 ms instead of a fraction of one (page copies and
// two fsyncs), a visible hitch every few dozen frames while the dictionary is being copied. A
// passive checkpoint on a second connection does not block the game's writes.
//
// Call order: make it after the game's connection is open (the settings backend makes it from its
// `sqlite3_wal_hook` when the log first needs a checkpoint); destroy it before that connection
// closes (the last close does the final checkpoint).
// request() is cheap and never waits for a checkpoint. The thread never logs (the Log belongs to
// the game's thread); take_error() hands its first failure over.
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

class WalCheckpointer {
 public:
  explicit WalCheckpointer(std::filesystem::path path);
  ~WalCheckpointer();
  WalCheckpointer(const WalCheckpointer&) = delete;
  WalCheckpointer& operator=(const WalCheckpointer&) = delete;

  void request();
  // Checkpoints run so far (whether or not the game kept writing meanwhile).
  int completed_count() const { return completed_.load(); }
  // The first failure since the last call; empty when none.
  std::string take_error();

 private:
  void run();

  const std::filesystem::path path_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool requested_ = false;
  bool stopping_ = false;
  std::string error_;
  std::atomic<int> completed_{0};
  std::thread thread_;  // last, so it starts after everything it uses exists
};

}  // namespace engine
