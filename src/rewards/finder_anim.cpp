/*
 * Drives the endless bob of the title letters. Enabling starts it and listens for changes of the
 * access settings; disabling drops that subscription before it ends the tweens, so a later change
 * cannot start the letters again.
 */
#include "src/rewards/finder_anim.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweener.h"
#include "src/core/access_settings.h"

namespace wordwheel {

void FinderAnim::on_enable() {
  Start();
  access_changed_ = AccessSettings::Changed.subscribe([this] {
    // Other access settings raise the same event; comparing with still_ keeps them from restarting
    // the bob.
    if (AccessSettings::ReduceMotion() != still_) Start();
  });
}

void FinderAnim::Start() {
  const bool still = still_ = AccessSettings::ReduceMotion();
  for (std::size_t i = 0; i < Array_Letter.size(); ++i) {
    engine::GameObject* letter = Array_Letter[i].get();
    if (!letter) continue;
    // Start() can run again while letters move, so old tweens end before new ones begin.
    engine::kill_tweens_of(*letter);
    engine::Vec3 p = letter->transform().local_position();
    p.y = still ? 0.0f : kLowY;
    letter->transform().set_local_position(p);
    if (still) continue;
    engine::local_move_y_to(*letter, 0.0f, kBobSec)
        .delay(static_cast<float>(i) * time)
        .loops(-1, engine::LoopType::Yoyo);
  }
}

void FinderAnim::on_disable() {
  access_changed_.reset();
  Stop();
}

void FinderAnim::Stop() {
  for (auto& handle : Array_Letter)
    if (engine::GameObject* letter = handle.get()) engine::kill_tweens_of(*letter);
}

}  // namespace wordwheel
