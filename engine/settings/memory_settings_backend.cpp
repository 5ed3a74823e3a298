#include "engine/settings/memory_settings_backend.h"

namespace engine {

SettingsStatus MemorySettingsBackend::commit(bool wipe_first, const SettingsChanges& changes) {
  ++attempt_count_;
  if (failing_) return {failure_reason_};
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
