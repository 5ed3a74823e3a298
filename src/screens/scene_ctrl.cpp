/*
 * Fades panels through their canvas group and scales dialog boards along with the fade.
 * DialogCtrl::OpenScene repeats the base opening instead of calling it, so a change to the fade-in
 * has to be made in both, while its CloseScene adds a shrink and hands over to the base.
 * popped_scale_ carries the scale chosen at opening to late_update, which follows later screen
 * changes.
 */
#include "src/screens/scene_ctrl.h"

#include "engine/core/game_object.h"
#include "src/screens/panel_tweens.h"
#include "src/services/ui/screen_helper.h"

namespace wordwheel {

engine::CanvasGroup& SceneCtrl::CG() {
  if (engine::CanvasGroup* cg = cg_.get()) return *cg;
  engine::CanvasGroup* cg = game_object().get_component<engine::CanvasGroup>();
  if (!cg) cg = &game_object().add_component<engine::CanvasGroup>();
  cg_ = cg;
  return *cg;
}

void SceneCtrl::OpenScene() {
  engine::CanvasGroup& cg = CG();
  // A panel closed and reopened in one step, as by ChangeTo to the screen already open, still has
  // its closing fade here; left running, that would end by switching the panel off.
  PanelTweens::Kill(cg, false);
  cg.set_alpha(0);
  game_object().set_active(true);
  PanelTweens::Fade(cg, 1.0f, kFadeSec);
}

void SceneCtrl::CloseScene() {
  engine::Handle<engine::GameObject> panel(game_object());
  // The object is switched off only when the fade ends, and the callback goes through a handle
  // because the panel may be gone by then.
  PanelTweens::Fade(CG(), 0.0f, kFadeSec, [panel] {
    if (auto* p = panel.get()) p->set_active(false);
  });
}

bool SceneCtrl::IsRaycastLocationValid(engine::Vec2, const engine::Camera&) const {
  // CG() adds the group on first use; a panel asked before that has none and counts as opaque.
  const engine::CanvasGroup* cg = cg_.get() ? cg_.get() : game_object().get_component<engine::CanvasGroup>();
  return !cg || cg->alpha() == 1.0f;
}

void DialogCtrl::OpenScene() {
  engine::GameObject* board = Tran_Board.get();
  if (board) board->transform().set_local_scale({0, 0, 0});
  engine::CanvasGroup& cg = CG();
  PanelTweens::Kill(cg, false);
  cg.set_alpha(0);
  game_object().set_active(true);
  PanelTweens::Fade(cg, 1.0f, kFadeSec);
  if (board) {
    const float s = ScreenHelper::size.x;
    popped_scale_ = s;
    engine::scale_to(*board, engine::Vec3{s, s, s}, kFadeSec).ease(engine::Ease::OutBack).unscaled();
  }
}

// Popped to 1.0 with the screen now asking for 0.8: a board at 1.0 is set to 0.8, one at 0.6 in
// mid-pop is left for a later frame.
void DialogCtrl::late_update() {
  engine::GameObject* board = Tran_Board.get();
  const float s = ScreenHelper::size.x;
  if (!board || s == popped_scale_) return;
  // Only a board at rest at the old scale: one popping or closing finishes its own tween first.
  if (board->transform().local_scale().x != popped_scale_) return;
  board->transform().set_local_scale({s, s, s});
  popped_scale_ = s;
}

void DialogCtrl::CloseScene() {
  if (engine::GameObject* board = Tran_Board.get())
    engine::scale_to(*board, 0.0f, kFadeSec).ease(engine::Ease::InBack).unscaled();
  SceneCtrl::CloseScene();
}

}  // namespace wordwheel
