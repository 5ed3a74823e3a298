/*
 * Passes each call on to the store that Bind set. The pointer is tested every time, so a new
 * binding takes effect at the next call.
 */
#include "src/core/util/player_prefs.h"

#include "engine/settings/settings.h"

namespace wordwheel {

int PlayerPrefs::GetInt(std::string_view key, int default_value) {
  return settings_ ? settings_->get_int(key, default_value) : default_value;
}

float PlayerPrefs::GetFloat(std::string_view key, float default_value) {
  return settings_ ? settings_->get_float(key, default_value) : default_value;
}

// The unbound default is copied into a string, so the result does not depend on the caller's text.
std::string PlayerPrefs::GetString(std::string_view key, std::string_view default_value) {
  return settings_ ? settings_->get_string(key, default_value) : std::string(default_value);
}

bool PlayerPrefs::HasKey(std::string_view key) { return settings_ && settings_->has_key(key); }

// With no store the value is lost, not queued: a later Bind does not bring it back.
void PlayerPrefs::SetInt(std::string_view key, int value) {
  if (settings_) settings_->set_int(key, value);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
  if (settings_) settings_->set_float(key, value);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  if (settings_) settings_->set_string(key, value);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
  if (settings_) settings_->delete_key(key);
}

void PlayerPrefs::DeleteAll() {
  if (settings_) settings_->delete_all();
}

}  // namespace wordwheel
