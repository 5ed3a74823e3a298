/*
 * Runs passive checkpoints on a worker thread that sleeps until a flag is set. The mutex guards
 * the flags and the error text, and is released during a checkpoint so callers do not wait for it.
 * Requests made meanwhile merge into one further pass.
 */
#include "engine/settings/wal_checkpointer.h"

#include <sqlite3.h>

#include <utility>

namespace engine {

WalCheckpointer::WalCheckpointer(std::filesystem::path path) : path_(std::move(path)), thread_([this] { run(); }) {}

WalCheckpointer::~WalCheckpointer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  // Waits out a checkpoint already running; a request still pending is dropped, since run() tests
  // stopping_ first.
  thread_.join();
}

void WalCheckpointer::request() {
  {
    std::lock_guard lock(mutex_);
    requested_ = true;
  }
  wake_.notify_one();
}

std::string WalCheckpointer::take_error() {
  std::lock_guard lock(mutex_);
  return std::exchange(error_, {});
}

void WalCheckpointer::run() {
  sqlite3* db = nullptr;
  const int opened = sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (opened == SQLITE_OK) sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
  std::unique_lock lock(mutex_);
  if (opened != SQLITE_OK) error_ = std::string("checkpoint connection: ") + sqlite3_errmsg(db);
  while (true) {
    wake_.wait(lock, [this] { return requested_ || stopping_; });
    if (stopping_) break;
    // Cleared before unlocking, so a request arriving mid-checkpoint survives and causes another
    // pass.
    requested_ = false;
    if (opened != SQLITE_OK) continue;
    lock.unlock();
    const int rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    // A full disk passes: the game's commit meets it too, says so, and makes room itself.
    const bool passes = rc == SQLITE_OK || rc == SQLITE_BUSY || (rc & 0xff) == SQLITE_FULL;
    const std::string failure = passes ? "" : sqlite3_errmsg(db);
    lock.lock();
    if (!failure.empty() && error_.empty()) error_ = "checkpoint: " + failure;
    ++completed_;
  }
  lock.unlock();
  // Needed after a failed open too: SQLite usually still hands back a handle to release.
  sqlite3_close_v2(db);
}

}  // namespace engine
