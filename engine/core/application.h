#pragma once
// Application: the switches a game asks of the engine for the whole run. The front end provides
// one to the world and reads it: the window front end paces frames at target_frame_rate (-1: the
// display's rate) and takes one finger only when multi_touch_enabled is off. Headless runs keep
// their fixed step whatever is asked.
//
// `platform` is what the game runs on, set by the front end before the scene is built: the
// desktop window and headless runs are Other; a phone build says Android or IPhonePlayer; Editor
// is a desktop run that stands in for the editor's play mode. Tests set it to drive phone paths.
namespace engine {

enum class RuntimePlatform { Other, Editor, Android, IPhonePlayer };

struct Application {
  int target_frame_rate = -1;
  bool multi_touch_enabled = true;
  RuntimePlatform platform = RuntimePlatform::Other;
};

}  // namespace engine
