#pragma once
// SceneName: the panels of the main canvas. Each value's panel object is a direct child of the main
// canvas named exactly as the value; the values index the panel manager's array and are stored or
// sent nowhere. Values 11, 17, 21 and 22 have no panel; `none` is also the number of slots.
#include <array>
#include <string_view>

namespace wordwheel {

enum class SceneName {
  Game = 0,
  Home = 1,
  Daily = 2,
  Success = 3,
  Menu = 4,
  Chapter = 5,
  Shop = 6,
  Settings = 7,
  Theme = 8,
  ExtraWords = 9,
  GoldReward = 10,
  Explanation = 12,
  FreeGoldTip = 13,
  FreeTipTip = 14,
  ThemeTip = 15,
  DailyTip = 16,
  RateUs = 18,
  Bonuswords = 19,
  ClickGoldTip = 20,
  MeaningCard = 23,
  OceanTip = 24,
  Licences = 25,
  Privacy = 26,
  none = 27,
};

inline constexpr int kSceneSlotCount = static_cast<int>(SceneName::none);

// The panel object's name for a slot, or empty for a slot without a panel.
constexpr std::string_view SceneObjectName(int slot) {
  constexpr std::array<std::string_view, kSceneSlotCount + 1> names = {
      "Game",        "Home",      "Daily",      "Success",  "Menu",     "Chapter",    "Shop",
      "Settings",    "Theme",     "ExtraWords", "GoldReward", "",       "Explanation", "FreeGoldTip",
      "FreeTipTip",  "ThemeTip",  "DailyTip",   "",         "RateUs",   "Bonuswords", "ClickGoldTip",
      "",            "",          "MeaningCard", "OceanTip", "Licences",   "Privacy",  "none"};
  return slot >= 0 && slot <= kSceneSlotCount ? names[static_cast<std::size_t>(slot)] : std::string_view{};
}

constexpr std::string_view SceneObjectName(SceneName name) { return SceneObjectName(static_cast<int>(name)); }

}  // namespace wordwheel
