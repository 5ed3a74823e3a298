#include "engine/settings/settings.h"

#include <algorithm>
#include <cmath>
#include <utility>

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

Settings::Settings(std::unique_ptr<SettingsBackend> backend, Log& log)
    : backend_(std::move(backend)), log_(log), values_(backend_->take_loaded()) {}

Settings::~Settings() {
  if (!has_pending_writes()) return;
  const std::size_t count = pending_.size() + (wipe_pending_ ? 1 : 0);
  const SettingsStatus status = backend_->commit_at_close(wipe_pending_, pending_);
  if (!status.ok()) {
    log_.error("Settings: " + std::to_string(count) + " changes were lost at close (" + status.error + ")");
  }
}

namespace {

template <class T>
const T* find_as(const SettingsMap& values, std::string_view key) {
  const auto it = values.find(key);
  return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace

int Settings::get_int(std::string_view key, int default_value) const {
  const int* value = find_as<int>(values_, key);
  return value ? *value : default_value;
}

float Settings::get_float(std::string_view key, float default_value) const {
  const float* value = find_as<float>(values_, key);
  return value ? *value : default_value;
}

std::string Settings::get_string(std::string_view key, std::string_view default_value) const {
  const std::string* value = find_as<std::string>(values_, key);
  return value ? *value : std::string(default_value);
}

bool Settings::has_key(std::string_view key) const { return values_.find(key) != values_.end(); }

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
  auto it = values_.find(key);
  if (it != values_.end()) {
    // The game writes some keys every frame with the value they already hold.
    if (it->second == value) return;
    it->second = value;
  } else {
    values_.emplace(std::string(key), value);
  }
  auto pending = pending_.find(key);
  if (pending != pending_.end()) {
    pending->second = std::move(value);
  } else {
    pending_.emplace(std::string(key), std::move(value));
  }
}

void Settings::delete_key(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  auto pending = pending_.find(key);
  if (pending != pending_.end()) {
    pending->second.reset();
  } else {
    pending_.emplace(std::string(key), std::nullopt);
  }
}

void Settings::delete_all() {
  values_.clear();
  pending_.clear();
  wipe_pending_ = true;
}

bool Settings::commit() {
  if (!has_pending_writes()) return true;
  const SettingsStatus status = backend_->commit(wipe_pending_, pending_);
  if (!status.ok()) {
    if (!commit_failing_) {
      log_.error("Settings: could not save " + std::to_string(pending_.size()) + " changes (" + status.error +
                 "); keeping them and trying again, less often while it lasts");
    }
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
  failures_in_a_row_ = 0;
  frames_until_retry_ = 0;
  pending_.clear();
  wipe_pending_ = false;
  return true;
}

void Settings::commit_from_frame() {
  if (frames_until_retry_ > 0) {
    --frames_until_retry_;
    return;
  }
  commit();
}

void Settings::attach_to(World& world) {
  world.add_stage_hook(FrameStage::Commit, [this] { commit_from_frame(); });
  world.provide<Settings>(*this);
}

nlohmann::json Settings::dump_json() const {
  nlohmann::json dump = nlohmann::json::object();
  for (const auto& [key, value] : values_) {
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
