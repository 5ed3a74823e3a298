/*
 * Redraws the picture, then uses the theme number DrawLook returns, counted from 1, to pick the
 * position.
 */
#include "src/themes/theme_ctrl.h"

#include "engine/core/game_object.h"

namespace wordwheel {

void ThemeCtrl::Check() {
  const int n = DrawLook(needSetNativeSize, setBtnSprite, ArtName);
  if (ThemePos.size() >= static_cast<std::size_t>(n)) transform().set_local_position(ThemePos[n - 1]);
}

}  // namespace wordwheel
