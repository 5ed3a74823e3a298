/*
 * Lookups copy values out of one in-memory map, which commits change in place; a commit refused by
 * the failure flag leaves the map untouched.
 */
#include "engine/settings/memory_settings_backend.h"

namespace engine {

SettingsLookup MemorySettingsBackend::find(std::string_view key) {
  ++lookup_count_;
  const auto it = committed_.find(key);
  return {it == committed_.end() ? std::nullopt : std::optional<SettingValue>(it->second)};
}

void MemorySettingsBackend::for_each(
    const std::function<void(const std::string& key, const SettingValue& value)>& visit) {
  for (const auto& [key, value] : committed_) visit(key, value);
}

SettingsStatus MemorySettingsBackend::commit(bool wipe_first, const SettingsChanges& changes) {
  ++attempt_count_;
  if (failing_) return {failure_reason_, disk_full_};
  // Wiping comes before the changes so that this batch's own values survive: with A=1 stored, a
  // wipe plus B=2 leaves only B.
  if (wipe_first) committed_.clear();
  for (const auto& [key, value] : changes) {
    if (value) {
      committed_.insert_or_assign(key, *value);
    } else {
      committed_.erase(key);
    }
  }
  ++commit_count_;
  return {};
}

}  // namespace engine
