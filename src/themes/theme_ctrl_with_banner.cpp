/*
 * Redraws a themed picture and places it from one of two position tables. Banner events switch the
 * table and call Check, which the base class's redraws share, so both paths end in the same
 * placement.
 */
#include "src/themes/theme_ctrl_with_banner.h"

#include <string>

#include "engine/core/game_object.h"
#include "src/services/ads/ad_sdk.h"
#include "src/services/analytics/log_system.h"

namespace wordwheel {

void ThemeCtrlWithBanner::awake() {
  ThemedComponent::awake();
  current = Table::ThemePos;
  banner_shown_ =
      AdSdk::BannerShown.subscribe([this](const std::string&, const std::string&) { OnBanner(true); });
  banner_removed_ =
      AdSdk::BannerRemoved.subscribe([this](const std::string&, const std::string&) { OnBanner(false); });
}

void ThemeCtrlWithBanner::OnBanner(bool shown) {
  // Without a child the logged name is empty.
  const std::string child = game_object().child_count() > 0 ? game_object().child(0).name() : std::string();
  LogSystem::Log((shown ? "BannerShow:" : "BannerRemove+") + child);
  current = shown ? Table::ThemePosHasBanner : Table::ThemePos;
  Check();
}

const std::vector<engine::Vec3>& ThemeCtrlWithBanner::CurrentTable() const {
  return current == Table::ThemePosHasBanner ? ThemePosHasBanner : ThemePos;
}

void ThemeCtrlWithBanner::Check() {
  const int n = DrawLook(/*native_size=*/true, setBtnSprite);
  const std::vector<engine::Vec3>& table = CurrentTable();
  // The picture is already redrawn here; only the move is skipped.
  if (table.size() < static_cast<std::size_t>(n)) return;
  const engine::Vec3 p = table[n - 1];
  transform().set_anchored_position({p.x, p.y});
  // Read back after anchoring, so that writing z keeps the x and y the anchored position has just
  // produced.
  engine::Vec3 local = transform().local_position();
  local.z = p.z;
  transform().set_local_position(local);
}

}  // namespace wordwheel
