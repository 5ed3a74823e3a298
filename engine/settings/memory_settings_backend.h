#pragma once
// A backend that keeps the "stored" values in memory: for tests, and for runs that must leave no
// file behind. What it holds is what a file would hold after each commit, so a test can look at
// what was committed and when.
//
//   auto backend = std::make_unique<MemorySettingsBackend>();
//   MemorySettingsBackend& stored = *backend;       // valid while the Settings lives
//   Settings settings(std::move(backend), log);
//   settings.set_int("Gold", 10);
//   settings.commit();
//   EXPECT_EQ(stored.committed().at("Gold"), SettingValue{10});
//
// A test that must see what a Settings stores at close can keep the backend itself and hand the
// Settings a SettingsBackend that forwards to it.
//
// set_failing(true) makes every commit fail (a locked file, say) until it is cleared;
// set_disk_full(true) fails them as a full disk does.
#include <string>

#include "engine/settings/settings_backend.h"

namespace engine {

class MemorySettingsBackend final : public SettingsBackend {
 public:
  MemorySettingsBackend() = default;
  // Starts as if a file with these entries had been opened.
  explicit MemorySettingsBackend(SettingsMap stored) : committed_(std::move(stored)) {}

  // Reads on demand, like a settings file, so a second Settings on the same backend reads what is
  // committed now, like a reopened file.
  SettingsLookup find(std::string_view key) override;
  std::size_t count() override { return committed_.size(); }
  void for_each(const std::function<void(const std::string& key, const SettingValue& value)>& visit) override;
  SettingsStatus commit(bool wipe_first, const SettingsChanges& changes) override;

  const SettingsMap& committed() const { return committed_; }
  // Keys asked of the store so far (what a Settings could not answer from memory).
  int lookup_count() const { return lookup_count_; }
  // Commits that reached the store (failed ones are not counted).
  int commit_count() const { return commit_count_; }
  // Every commit asked for, failed ones included.
  int attempt_count() const { return attempt_count_; }
  void set_failing(bool failing, std::string reason = "disk full") {
    failing_ = failing;
    failure_reason_ = std::move(reason);
    disk_full_ = false;
  }
  // Every commit fails for want of room, as SQLite's full disk does, until cleared.
  void set_disk_full(bool full) {
    set_failing(full, "database or disk is full");
    disk_full_ = full;
  }

 private:
  SettingsMap committed_;
  int lookup_count_ = 0;
  int commit_count_ = 0;
  int attempt_count_ = 0;
  bool failing_ = false;
  bool disk_full_ = false;
  std::string failure_reason_;
};

}  // namespace engine
