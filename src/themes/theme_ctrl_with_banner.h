#pragma once
// ThemeCtrlWithBanner: a themed picture that also steps aside while a banner ad is on screen (the
// level panel's wheel rises above a bottom banner).
//
// It draws like ThemeCtrl (picture by the object's name, ".png" then ".jpg"; with setBtnSprite the
// button's pressed and disabled looks), always sizes the rectangle to the picture, and places the
// object by anchored position from one of two tables: `ThemePos` without a banner,
// `ThemePosHasBanner` while one is shown, a row per theme. `current` names the table in use; a
// table shorter than the theme number leaves the object where it is.
//
// From its creation to its destruction it follows AdSdk::BannerShown and AdSdk::BannerRemoved
// (active or not, so it is in the right place when next shown), logging "BannerShow:" or
// "BannerRemove+" with the name of its first child; while active it also follows
// GameManager::CheckTheme, and every activation redraws it.
#include <vector>

#include "engine/core/math.h"
#include "src/themes/themed_component.h"

namespace wordwheel {

class ThemeCtrlWithBanner : public ThemedComponent {
 public:
  enum class Table { ThemePos, ThemePosHasBanner };

  std::vector<engine::Vec3> ThemePos;
  std::vector<engine::Vec3> ThemePosHasBanner;
  Table current = Table::ThemePos;
  bool setBtnSprite = false;

  void Check() override;

 protected:
  void awake() override;

 private:
  void OnBanner(bool shown);
  const std::vector<engine::Vec3>& CurrentTable() const;

  engine::Subscription banner_shown_;
  engine::Subscription banner_removed_;
};

}  // namespace wordwheel
