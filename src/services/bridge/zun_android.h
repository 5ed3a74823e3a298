#pragma once
// ZunAndroid: the maker's general Android helpers ("com.zun.sdk.ZunAndroid"). The component makes
// the class handle when it is created; the operations are static and do nothing off Android
// (loads answer their type's zero value, or "" for text).
#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace wordwheel {

class ZunAndroid : public engine::Component {
 public:
  static void NativeShare(std::string_view image_path);
  static void QuitDialog();
  static std::string GetMetaID(std::string_view key);

  static void SaveData(std::string_view key, std::string_view value);
  // Keeps a literal text from being taken for the bool form.
  static void SaveData(std::string_view key, const char* value) { SaveData(key, std::string_view(value)); }
  static void SaveData(std::string_view key, int value);
  static void SaveData(std::string_view key, float value);
  static void SaveData(std::string_view key, bool value);
  static std::string LoadDataString(std::string_view key);
  static int LoadDataInt(std::string_view key);
  static float LoadDataFloat(std::string_view key);
  static bool LoadDataBoolean(std::string_view key);

 protected:
  void awake() override;
};

}  // namespace wordwheel
