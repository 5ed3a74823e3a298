#pragma once
// AccessSettings: the reader's settings beside the audio switches — how big the texts and the
// board's letters are drawn, and whether the game keeps its motion down — stored and read afresh
// like every other setting.
//
//   "TextSize"      int, 0 Normal, 1 Large, 2 Larger; default 0 (a value outside reads Normal)
//   "ReduceMotion"  int, 1 on, 0 off; absent until the player chooses, and then the device's
//                   wish holds (a browser's prefers-reduced-motion, told by the page)
//
// Each setter stores, then raises Changed, so what draws by them follows at once. Reduced motion
// changes how things move, never when the game acts or what it pays.
#include <string_view>

#include "engine/core/event.h"

namespace wordwheel {

class AccessSettings {
 public:
  static constexpr int kNormal = 0;
  static constexpr int kLarge = 1;
  static constexpr int kLarger = 2;
  static constexpr int kTextSizeCount = 3;

  static int TextSize();
  static void SetTextSize(int size);
  // "Normal", "Large", "Larger".
  static std::string_view TextSizeName(int size);
  // How much larger than laid out the texts are drawn at the stored size: 1, 1.25, 1.5.
  static float TextScale();
  // How much larger the board's cells may be drawn: the board's letters grow more than the texts
  // (they are what a reader must make out at a glance).
  static float BoardScale();

  static bool ReduceMotion();
  static void SetReduceMotion(bool on);
  // The device's wish, for as long as the player has not chosen; false until told.
  static void SetDeviceReducesMotion(bool on);
  static bool DeviceReducesMotion() { return device_reduces_motion_; }

  static inline engine::Event<> Changed;

  static void ResetForTests() { device_reduces_motion_ = false; }

 private:
  static inline bool device_reduces_motion_ = false;
};

}  // namespace wordwheel
