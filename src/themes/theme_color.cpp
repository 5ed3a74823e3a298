/*
 * Recolours a graphic when the theme number differs from the last one applied, carrying any fade
 * across as a ratio of alphas.
 */
#include "src/themes/theme_color.h"

#include "engine/core/game_object.h"
#include "src/core/game_manager.h"

namespace wordwheel {

void ThemeColor::awake() {
  if (!Target) Target = game_object().get_component<engine::Graphic>();
}

void ThemeColor::on_enable() {
  Check();
  theme_changed_ = GameManager::CheckTheme.subscribe([this] { Check(); });
}

void ThemeColor::on_disable() { theme_changed_.reset(); }

void ThemeColor::Check() {
  const int theme = GameManager::ThemeID();
  engine::Graphic* graphic = Target.get();
  // Returning before coloured_theme_ is updated lets a later call try again once a target or a
  // long enough table exists.
  if (theme == coloured_theme_ || !graphic || ColorOfTheme.size() < static_cast<std::size_t>(theme)) return;
  const engine::Color next = ColorOfTheme[static_cast<std::size_t>(theme - 1)];
  float alpha = next.a;
  // With old alpha 0.8, new 0.6 and the graphic faded to 0.4, the result is 0.4 / 0.8 * 0.6 = 0.3.
  if (coloured_theme_ > 0 && ColorOfTheme.size() >= static_cast<std::size_t>(coloured_theme_)) {
    const float before = ColorOfTheme[static_cast<std::size_t>(coloured_theme_ - 1)].a;
    // An unchanged alpha is kept as it stands, so that a fade is not rounded off by the sum below.
    if (next.a == before)
      alpha = graphic->alpha();
    else if (before > 0)
      alpha = graphic->alpha() / before * next.a;
  }
  graphic->set_color({next.r, next.g, next.b, alpha});
  coloured_theme_ = theme;
}

void ThemeColor::Apply() {
  coloured_theme_ = 0;
  Check();
}

}  // namespace wordwheel
