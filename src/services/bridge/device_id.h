#pragma once
// DeviceId: the device's unique identifier as the game reports it (analytics `U` and player id,
// ReYun "who" and "deviceid", the ad SDK's account). It is an install id — 32 random lower-case
// hex digits made at the first start and kept in the stored settings under "InstallId" — never a
// hardware fingerprint, so it goes with the install and tells nothing about the machine.
//
//   std::string u = DeviceId::Get();   // the same text on every later call and start
//
// The scene's NativeBridgeHost binds the world's random source and makes the id when the scene
// is created. Unbound, the id is drawn from the operating system's random device.
#include <string>

namespace engine {
class Random;
}

namespace wordwheel {

class DeviceId {
 public:
  static constexpr const char* kKey = "InstallId";

  static std::string Get();
  static void BindRandom(engine::Random* random) { random_ = random; }

 private:
  static inline engine::Random* random_ = nullptr;
};

}  // namespace wordwheel
