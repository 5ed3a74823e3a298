/*
 * Swings the object's rotation around its resting angles in an endless chain of tweens, each
 * started when the one before completes. Enabling records the resting angles and starts the chain;
 * disabling cuts it and puts those angles back, so the next enable does not record a half-swung
 * pose. A tap hides the object, then asks the scene manager for the prompt.
 */
#include "src/screens/ocean_item.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/tween/tweener.h"
#include "src/core/access_settings.h"
#include "src/screens/scene_manager.h"

namespace wordwheel {

engine::Vec3 OceanItem::ShakeOffset(float t, float direction_deg) {
  constexpr float kPi = 3.14159265f;
  const float fade = 1.0f - t;
  // Makes 10 * 2 = 20 full swings. Halfway through, the peak has shrunk from 10 to 5 degrees, and
  // the offset is about zero at both ends, so consecutive shakes join without a jump.
  const float swing = std::sin(2 * kPi * kVibrato * kShakeSec * t) * kStrengthDeg * fade;
  // The swing turns about z mostly; the random direction tips part of it into x and y.
  const float tilt = direction_deg * kPi / 180.0f;
  return {swing * std::sin(tilt) * 0.5f, swing * std::sin(tilt) * 0.5f, swing * std::cos(tilt)};
}

void OceanItem::on_enable() {
  rest_ = transform().local_euler_angles();
  Shake();
}

void OceanItem::on_disable() {
  // Killed without completing, so on_complete does not run and start another shake.
  if (auto* tweens = world().find_service<engine::Tweener>()) tweens->kill_tweens_of(game_object(), false);
  transform().set_local_euler_angles(rest_);
}

void OceanItem::Shake() {
  auto* tweens = world().find_service<engine::Tweener>();
  if (!tweens) return;
  static engine::Random fallback;
  engine::Random* random = world().find_service<engine::Random>();
  direction_deg_ = (random ? *random : fallback).range(-kRandomnessDeg, kRandomnessDeg);
  // The callbacks hold a handle, not `this`, and check it before touching the item.
  engine::Handle<OceanItem> self(*this);
  tweens
      ->value(
          0.0f, 1.0f, kShakeSec,
          [self](float t) {
            if (OceanItem* item = self.get())
              // With reduced motion it waits, still, through the same shakes.
              item->transform().set_local_euler_angles(
                  AccessSettings::ReduceMotion() ? item->rest_ : item->rest_ + ShakeOffset(t, item->direction_deg_));
          })
      .ease(engine::Ease::Linear)
      .target(game_object())
      .on_complete([self] {
        if (OceanItem* item = self.get(); item && item->is_live()) item->Shake();
      });
}

void OceanItem::Click() {
  game_object().set_active(false);
  if (SceneManager::instance) SceneManager::instance->OpenScene(SceneName::OceanTip);
}

}  // namespace wordwheel
