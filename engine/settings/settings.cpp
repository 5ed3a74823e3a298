#include "engine/settings/settings.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/world.h"
#include "engine/settings/sqlite_settings_backend.h"

namespace engine {

SettingsOpenResult Settings::open(const std::filesystem::path& path, const LocalClock& clock, Log& log,
                                  SettingsAccess access) {
  SqliteOpenResult opened = SqliteSettingsBackend::open(path, clock, log, access);
  SettingsOpenResult result;
  result.in_use = opened.in_use;
  result.error = std::move(opened.error);
  result.moved_aside_to = std::move(opened.moved_aside_to);
  if (opened.backend) result.settings = std::make_unique<Settings>(std::move(opened.backend), log);
  return result;
}

Settings::Settings(std::unique_ptr<SettingsBackend> backend, Log& log) : backend_(std::move(backend)), log_(log) {
  if (std::optional<SettingsMap> everything = backend_->take_everything()) {
    cache_is_complete_ = true;
    cache_.reserve(everything->size());
    for (auto& [key, value] : *everything) cache_.emplace(key, std::move(value));
  } else {
    // Sized once for the most it keeps (128 KB of buckets): growing it rehashes every key.
    cache_.reserve(kMaxCachedKeys);
  }
}

Settings::~Settings() {
  requeue_if_replaced();
  if (!has_pending_writes()) return;
  const std::size_t count = pending_.size() + (wipe_pending_ ? 1 : 0);
  const SettingsStatus status = backend_->commit_at_close(wipe_pending_, pending_);
  if (!status.ok()) {
    log_.error("Settings: " + std::to_string(count) + " changes were lost at close (" + status.error + ")");
  }
}

const SettingValue* Settings::current(std::string_view key) const {
  // Most reads come between commits, with nothing pending: no second hash of the key for them.
  if (!pending_.empty()) {
    if (const auto it = pending_.find(key); it != pending_.end()) return it->second ? &*it->second : nullptr;
  }
  if (wipe_pending_) return nullptr;
  return stored(key);
}

const SettingValue* Settings::stored(std::string_view key) const {
  if (const auto it = cache_.find(key); it != cache_.end()) return it->second ? &*it->second : nullptr;
  if (cache_is_complete_) return nullptr;
  SettingsLookup found = backend_->find(key);
  // The lookup found the store damaged and a fresh one in its place: the cache described the old
  // one, and the answer comes from the new one.
  requeue_if_replaced();
  // A failed read is not remembered: the next read asks again.
  if (found.failed) return nullptr;
  const auto it = cache_.emplace(std::string(key), std::move(found.value)).first;
  return it->second ? &*it->second : nullptr;
}

void Settings::requeue_if_replaced() const {
  if (!backend_->take_replaced()) return;
  for (auto& [key, value] : cache_) pending_.try_emplace(key, std::move(value));
  cache_.clear();
}

void Settings::trim_cache() {
  if (!cache_is_complete_ && cache_.size() > kMaxCachedKeys) cache_.clear();
}

namespace {

template <class T>
const T* as(const SettingValue* value) {
  return value ? std::get_if<T>(value) : nullptr;
}

}  // namespace

int Settings::get_int(std::string_view key, int default_value) const {
  const int* value = as<int>(current(key));
  return value ? *value : default_value;
}

float Settings::get_float(std::string_view key, float default_value) const {
  const float* value = as<float>(current(key));
  return value ? *value : default_value;
}

std::string Settings::get_string(std::string_view key, std::string_view default_value) const {
  const std::string* value = as<std::string>(current(key));
  return value ? *value : std::string(default_value);
}

bool Settings::has_key(std::string_view key) const { return current(key) != nullptr; }

std::size_t Settings::size() const {
  requeue_if_replaced();
  std::size_t count = 0;
  if (!wipe_pending_) {
    if (cache_is_complete_) {
      for (const auto& [key, value] : cache_) count += value ? 1 : 0;
    } else {
      count = backend_->count();
    }
  }
  // The keys first: a lookup that finds the store damaged adds to the pending writes.
  std::vector<std::string> keys;
  keys.reserve(pending_.size());
  for (const auto& [key, value] : pending_) keys.push_back(key);
  for (const std::string& key : keys) {
    const bool was_stored = !wipe_pending_ && stored(key) != nullptr;
    const bool is_stored = pending_.at(key).has_value();
    if (is_stored && !was_stored) ++count;
    if (!is_stored && was_stored) --count;
  }
  return count;
}

void Settings::set_int(std::string_view key, int value) { set_value(key, value); }

void Settings::set_float(std::string_view key, float value) {
  if (std::isnan(value)) {
    // SQLite stores a NaN as NULL, which the file refuses; better one lost write than a commit
    // that fails every frame from now on.
    log_.warning("Settings: ignored a NaN written to \"" + std::string(key) + "\"");
    return;
  }
  set_value(key, value);
}

void Settings::set_string(std::string_view key, std::string_view value) { set_value(key, std::string(value)); }

void Settings::set_value(std::string_view key, SettingValue value) {
  // The game writes some keys every frame with the value they already hold: those are known after
  // their first read or commit, and a write that changes nothing is dropped here.
  auto pending = pending_.find(key);
  if (pending != pending_.end()) {
    if (pending->second == value) return;
    pending->second = std::move(value);
    return;
  }
  const auto cached = cache_.find(key);
  const bool known = wipe_pending_ || cache_is_complete_ || cached != cache_.end();
  if (known) {
    const bool stored = !wipe_pending_ && cached != cache_.end() && cached->second;
    if (stored && *cached->second == value) return;
  } else {
    unconfirmed_.emplace(key);
  }
  pending_.emplace(std::string(key), std::move(value));
}

void Settings::confirm_writes() const {
  for (const std::string& key : std::exchange(unconfirmed_, {})) {
    // First the lookup: finding the store damaged adds to the pending writes.
    const SettingValue* now = stored(key);
    const auto pending = pending_.find(key);
    if (pending != pending_.end() && now && pending->second && *now == *pending->second) pending_.erase(pending);
  }
}

bool Settings::has_pending_writes() const {
  confirm_writes();
  return wipe_pending_ || !pending_.empty();
}

void Settings::delete_key(std::string_view key) {
  if (!current(key)) return;
  auto pending = pending_.find(key);
  if (pending != pending_.end()) {
    pending->second.reset();
  } else {
    pending_.emplace(std::string(key), std::nullopt);
  }
}

void Settings::delete_all() {
  pending_.clear();
  unconfirmed_.clear();
  wipe_pending_ = true;
}

bool Settings::commit() {
  requeue_if_replaced();
  // Unconfirmed writes go as they are: the store's write finds their rows anyway, and rewriting
  // an unchanged value costs less than reading it first.
  if (!wipe_pending_ && pending_.empty()) {
    backend_->end_reads();
    return true;
  }
  const SettingsStatus status = backend_->commit(wipe_pending_, pending_);
  if (!status.ok()) {
    // Told once for as long as it lasts; a full disk by name, since only the player can make room.
    if (status.disk_full && !disk_full_) {
      log_.error("Settings: the disk is full: could not save " + std::to_string(pending_.size()) +
                 " changes (" + status.error + "); keeping them and saving them once there is room");
    } else if (!commit_failing_) {
      log_.error("Settings: could not save " + std::to_string(pending_.size()) + " changes (" + status.error +
                 "); keeping them and trying again, less often while it lasts");
    }
    disk_full_ = disk_full_ || status.disk_full;
    commit_failing_ = true;
    // 1, 2, 4, ... frames: the shift stops growing well before it could overflow.
    frames_until_retry_ = std::min(1 << std::min(failures_in_a_row_, 30), kMaxCommitRetryGapFrames);
    ++failures_in_a_row_;
    return false;
  }
  if (commit_failing_) {
    log_.log("Settings: saved " + std::to_string(pending_.size()) + " changes again after " +
             std::to_string(failures_in_a_row_) + " failed tries");
  }
  commit_failing_ = false;
  disk_full_ = false;
  failures_in_a_row_ = 0;
  frames_until_retry_ = 0;
  if (wipe_pending_) cache_.clear();
  for (auto& [key, value] : pending_) cache_.insert_or_assign(key, std::move(value));
  pending_.clear();
  unconfirmed_.clear();
  wipe_pending_ = false;
  // A commit that found the store damaged wrote this batch to the fresh store; the rest of what
  // the game has seen follows in the next commit.
  requeue_if_replaced();
  trim_cache();
  return true;
}

void Settings::commit_from_frame() {
  if (frames_until_retry_ > 0) {
    --frames_until_retry_;
    backend_->end_reads();
    return;
  }
  commit();
}

void Settings::attach_to(World& world) {
  world.add_stage_hook(FrameStage::Commit, [this] { commit_from_frame(); });
  world.provide<Settings>(*this);
}

nlohmann::json Settings::dump_json() const {
  requeue_if_replaced();
  SettingsMap everything;
  if (!wipe_pending_) {
    if (cache_is_complete_) {
      for (const auto& [key, value] : cache_) {
        if (value) everything.emplace(key, *value);
      }
    } else {
      backend_->for_each([&](const std::string& key, const SettingValue& value) { everything.insert_or_assign(key, value); });
    }
  }
  for (const auto& [key, value] : pending_) {
    if (value) {
      everything.insert_or_assign(key, *value);
    } else {
      everything.erase(key);
    }
  }
  nlohmann::json dump = nlohmann::json::object();
  for (const auto& [key, value] : everything) {
    if (const int* i = std::get_if<int>(&value)) {
      dump[key] = *i;
    } else if (const float* f = std::get_if<float>(&value)) {
      dump[key] = float_to_decimal_double(*f);
    } else {
      dump[key] = std::get<std::string>(value);
    }
  }
  return dump;
}

}  // namespace engine
