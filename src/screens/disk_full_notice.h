#pragma once
// DiskFullNotice: tells the player once, on the game's toast, when the device has no room left to
// save progress. The settings store keeps every change in memory and saves it once there is room
// (Settings::is_disk_full() says so while it lasts), but only the player can make that room, and a
// log line is not something a player reads. Told again only after a save has worked in between.
//
// Put it on any object that lives as long as the game (the scene puts it beside the toast).
#include "engine/core/component.h"

namespace wordwheel {

class DiskFullNotice : public engine::Component {
 public:
  static constexpr const char* kMessage = "Your device is full: your progress is kept until there is room";

 protected:
  void update() override;

 private:
  bool told_ = false;
};

}  // namespace wordwheel
