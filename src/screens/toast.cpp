/*
 * Runs one pill through a chain of fades, the end of the fade-in starting the delayed fade-out.
 * The pill's alpha doubles as the showing state, which decides whether each late update restacks
 * the toast.
 */
#include "src/screens/toast.h"

#include <string>

#include "engine/core/game_object.h"
#include "src/screens/panel_tweens.h"
#include "src/screens/scene_manager.h"

namespace wordwheel {

void Toast::awake() {
  instance = this;
  if (auto* pill = Tran_Tip.get()) pill->set_alpha(0);
}

void Toast::on_destroy() {
  // A toast that has since taken over the pointer keeps it.
  if (instance == this) instance = nullptr;
}

void Toast::Say(std::string_view text) {
  if (instance) instance->Show(text);
}

void Toast::Show(std::string_view text) {
  engine::CanvasGroup* pill = Tran_Tip.get();
  if (!pill) return;
  PanelTweens::Kill(*pill, false);
  if (auto* label = Text_Tip.get()) label->set_text(std::string(text));
  // Called here because alpha is still 0 at this point, so late_update would not yet lift the
  // pill.
  KeepOverPanels();
  pill->set_alpha(0);
  PanelTweens::Fade(*pill, 1.0f, kFadeInSec, [handle = Tran_Tip] {
    if (auto* p = handle.get()) PanelTweens::Fade(*p, 0.0f, kFadeOutSec, {}, kHoldSec);
  });
}

void Toast::Hide() {
  engine::CanvasGroup* pill = Tran_Tip.get();
  if (!pill) return;
  PanelTweens::Kill(*pill, false);
  pill->set_alpha(0);
}

bool Toast::IsShowing() const {
  const engine::CanvasGroup* pill = Tran_Tip.get();
  return pill && pill->alpha() > 0;
}

void Toast::late_update() {
  if (IsShowing()) KeepOverPanels();
}

void Toast::KeepOverPanels() {
  engine::GameObject& self = game_object();
  engine::GameObject* canvas = self.parent();
  if (!canvas) return;
  const int top = canvas->child_count() - 1;
  const engine::GameObject* overlay = SceneManager::instance ? SceneManager::instance->ForbidClickObj.get() : nullptr;
  const bool overlay_on_top = overlay && overlay->parent() == canvas && overlay->sibling_index() == top;
  // With five children and the overlay last at index 4, the toast goes to 3; without the overlay
  // there, to 4.
  const int wanted = overlay_on_top ? top - 1 : top;
  if (self.sibling_index() != wanted) self.set_sibling_index(wanted);
}

}  // namespace wordwheel
