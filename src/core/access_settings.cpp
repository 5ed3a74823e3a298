/*
 * Answers how large the texts and the board's letters are drawn and whether motion is reduced,
 * asking PlayerPrefs at each call instead of keeping a copy. Both scale getters index their tables
 * with TextSize(), which has already replaced a bad stored size. The one value held in memory is
 * the device's motion wish.
 */
#include "src/core/access_settings.h"

#include <array>

#include "src/core/util/player_prefs.h"

namespace wordwheel {
namespace {

constexpr const char* kTextSizeKey = "TextSize";
constexpr const char* kReduceMotionKey = "ReduceMotion";
constexpr std::array<std::string_view, AccessSettings::kTextSizeCount> kTextSizeNames = {"Normal", "Large",
                                                                                          "Larger"};
constexpr std::array<float, AccessSettings::kTextSizeCount> kTextScales = {1.0f, 1.25f, 1.5f};
// A board of 16 answers on a 6.1" phone shows its letters about 2.1 mm tall at Normal; Large
// brings them past 3 mm.
constexpr std::array<float, AccessSettings::kTextSizeCount> kBoardScales = {1.0f, 1.5f, 1.75f};

// Falls back to Normal, not to the nearest size: 7 gives 0, not 2.
int Valid(int size) { return size >= 0 && size < AccessSettings::kTextSizeCount ? size : AccessSettings::kNormal; }

}  // namespace

int AccessSettings::TextSize() { return Valid(PlayerPrefs::GetInt(kTextSizeKey, kNormal)); }

void AccessSettings::SetTextSize(int size) {
  PlayerPrefs::SetInt(kTextSizeKey, Valid(size));
  Changed.raise();
}

std::string_view AccessSettings::TextSizeName(int size) { return kTextSizeNames[static_cast<std::size_t>(Valid(size))]; }

float AccessSettings::TextScale() { return kTextScales[static_cast<std::size_t>(TextSize())]; }

float AccessSettings::BoardScale() { return kBoardScales[static_cast<std::size_t>(TextSize())]; }

bool AccessSettings::ReduceMotion() {
  // The key's presence marks a choice, so a stored 0 overrides a device that wants less motion.
  if (!PlayerPrefs::HasKey(kReduceMotionKey)) return device_reduces_motion_;
  return PlayerPrefs::GetInt(kReduceMotionKey, 0) == 1;
}

void AccessSettings::SetReduceMotion(bool on) {
  PlayerPrefs::SetInt(kReduceMotionKey, on ? 1 : 0);
  Changed.raise();
}

void AccessSettings::SetDeviceReducesMotion(bool on) {
  // Repeating the same wish raises nothing.
  if (device_reduces_motion_ == on) return;
  device_reduces_motion_ = on;
  Changed.raise();
}

}  // namespace wordwheel
