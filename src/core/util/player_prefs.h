#pragma once
// PlayerPrefs: the stored settings as game code reads them, through static calls.
//
// Persistent state lives only in the store and is read every time it is needed (nothing is cached),
// so the game reaches it from anywhere: GameManager's `Gold`, the level panel's `CurrentLevel`,
// counters of the ad placements. The scene binds the running store once when it is built; tests
// bind an in-memory store.
//
//   PlayerPrefs::Bind(&settings);
//   PlayerPrefs::SetInt("Gold", PlayerPrefs::GetInt("Gold", 0) + 10);
//
// Unbound (before the scene exists, or after it is gone): reads give the default and writes are
// dropped, so a stray call at shutdown cannot crash.
#include <string>
#include <string_view>

namespace engine {
class Settings;
}

namespace wordwheel {

class PlayerPrefs {
 public:
  static void Bind(engine::Settings* settings) { settings_ = settings; }
  static engine::Settings* Bound() { return settings_; }

  static int GetInt(std::string_view key, int default_value = 0);
  static float GetFloat(std::string_view key, float default_value = 0.0f);
  static std::string GetString(std::string_view key, std::string_view default_value = {});
  static bool HasKey(std::string_view key);

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

 private:
  static inline engine::Settings* settings_ = nullptr;
};

}  // namespace wordwheel
