#pragma once
// Application: the switches a game asks of the engine for the whole run. The front end provides
// one to the world and reads it: the window front end paces frames at target_frame_rate (-1: the
// display's rate) and takes one finger only when multi_touch_enabled is off. Headless runs keep
// their fixed step whatever is asked.
//
// `platform` is what the game runs on, set by the front end before the scene is built: the
// desktop window and headless runs are Other; a phone build says Android or IPhonePlayer; Editor
// is a desktop run that stands in for the editor's play mode. Tests set it to drive phone paths.
// `version`, `device_name` and `device_type` describe the build and the machine for reports the
// player sends (a feedback mail); the front end fills in what it knows. `persistent_data_path` is
// the folder a game may write its own files to (empty: nowhere).
#include <string>

namespace engine {

enum class RuntimePlatform { Other, Editor, Android, IPhonePlayer };
enum class DeviceType { Unknown, Handheld, Console, Desktop };

// The name a report shows for a device type ("Handheld" for a phone).
inline const char* to_string(DeviceType type) {
  switch (type) {
    case DeviceType::Handheld: return "Handheld";
    case DeviceType::Console: return "Console";
    case DeviceType::Desktop: return "Desktop";
    default: return "Unknown";
  }
}

struct Application {
  int target_frame_rate = -1;
  bool multi_touch_enabled = true;
  RuntimePlatform platform = RuntimePlatform::Other;
  std::string version = "1.0";
  std::string device_name{};
  DeviceType device_type = DeviceType::Desktop;
  std::string persistent_data_path{};
};

}  // namespace engine
