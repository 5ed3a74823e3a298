#pragma once
// Application: the switches a game asks of the engine for the whole run. The front end provides
// one to the world and reads it: the window front end paces frames at target_frame_rate (-1: the
// display's rate) and takes one finger only when multi_touch_enabled is off. Headless runs keep
// their fixed step whatever is asked.
namespace engine {

struct Application {
  int target_frame_rate = -1;
  bool multi_touch_enabled = true;
};

}  // namespace engine
