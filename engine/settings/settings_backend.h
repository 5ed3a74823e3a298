#pragma once
// Where a Settings store keeps its values between runs.
//
// Call order: take_loaded() once, when a Settings takes the backend; then commit() at most once
// a frame. A backend never throws; a failed commit stores nothing of its batch (the Settings keeps
// the changes and offers them again next frame).
#include <string>

#include "engine/settings/setting_value.h"

namespace engine {

// Empty error = success.
struct SettingsStatus {
  std::string error;
  bool ok() const { return error.empty(); }
};

class SettingsBackend {
 public:
  virtual ~SettingsBackend() = default;

  // Every stored entry. Called once, by the Settings that takes the backend, which may move the
  // backend's own copy out.
  virtual SettingsMap take_loaded() = 0;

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
