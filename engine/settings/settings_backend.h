#pragma once
// Where a Settings store keeps its values between runs.
//
// Call order: take_everything() once, when a Settings takes the backend; then find() for each key
// the Settings does not know yet, and commit() at most once a frame. A backend never throws; a
// failed commit stores nothing of its batch (the Settings keeps the changes and offers them again
// next frame).
//
// A backend either reads everything at open and hands it over in take_everything(), or reads on
// demand: then find() answers for one key at a time, count() and for_each() for the whole store.
// A backend that finds its store damaged while the game runs may put a fresh store in its place
// with what it could save; take_replaced() then says so once, so the Settings stores again what
// it has shown the game.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/settings/setting_value.h"

namespace engine {

// Empty error = success.
struct SettingsStatus {
  std::string error;
  bool disk_full = false;  // the store failed for want of room on the disk
  bool ok() const { return error.empty(); }
};

// What the store holds for one key.
struct SettingsLookup {
  std::optional<SettingValue> value;  // nullopt: not stored
  bool failed = false;                // the store could not be read just now; `value` says nothing
};

class SettingsBackend {
 public:
  virtual ~SettingsBackend() = default;

  // Every stored entry, when the backend read them all at open; nullopt when it reads on demand.
  // Called once, by the Settings that takes the backend, which may move the backend's copy out.
  virtual std::optional<SettingsMap> take_everything() { return std::nullopt; }

  // The stored value of one key, as committed so far.
  virtual SettingsLookup find(std::string_view key) = 0;
  // How many entries are stored.
  virtual std::size_t count() = 0;
  // Calls `visit` for every stored entry, in no particular order.
  virtual void for_each(const std::function<void(const std::string& key, const SettingValue& value)>& visit) = 0;

  // True once after the backend replaced a damaged store by a fresh one.
  virtual bool take_replaced() { return false; }

  // The reads since the last commit are over: a backend that kept a read open for them (a
  // snapshot of the file) lets it go, so that other connections see the file move on. The Settings
  // calls it when a commit has nothing to store and on the frames it skips; a commit that stores a
  // batch ends the reads itself.
  virtual void end_reads() {}

  // Stores one batch in a single transaction: with `wipe_first`, every stored key is deleted
  // before the changes are applied. All or nothing.
  virtual SettingsStatus commit(bool wipe_first, const SettingsChanges& changes) = 0;

  // The last commit, when the Settings closes: nothing comes after it, so a backend that can wait
  // a bounded time for another writer to finish does so here (frames never wait).
  virtual SettingsStatus commit_at_close(bool wipe_first, const SettingsChanges& changes) {
    return commit(wipe_first, changes);
  }
};

}  // namespace engine
