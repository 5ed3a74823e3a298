// Keyboard play on the level panel: letters, Backspace and Enter drive the very swipe the pointer
// drives (Letter::SetBo_Choose, ReleaseSwipe), so a typed word is judged exactly as a swiped one.
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "src/screens/level/game_scene.h"
#include "src/screens/level/letter.h"

namespace wordwheel {

bool GameScene::KeysAllowed() const {
  // Pointer and keyboard never fight: while a finger or the mouse is down, keys are not heard.
  if (auto* input = world().find_service<engine::InputSystem>(); input && input->pointer().held) return false;
  return Bo_Playing && !Bo_isReorder && !Letter::Bo_UpCD && game_object().active_in_hierarchy();
}

bool GameScene::TypeLetter(char letter) {
  if (!KeysAllowed()) return false;
  engine::GameObject* wheel = LettersGroup.get();
  if (!wheel) return false;
  const std::string wanted(1, letter);
  // The wheel's own order decides which copy of a repeated letter comes first.
  for (int i = 0; i < wheel->child_count(); ++i) {
    engine::GameObject& child = wheel->child(i);
    Letter* l = child.get_component<Letter>();
    if (!l || child.destroy_requested() || !child.active_in_hierarchy()) continue;
    if (l->Content != wanted || l->Bo_Choose()) continue;
    if (!bo_connect_words_) SetBo_ConnectWords(true);
    l->SetBo_Choose(true);
    return true;
  }
  return false;
}

bool GameScene::TypeBackspace() {
  if (!KeysAllowed() || !bo_connect_words_ || List_Btn_Letter.empty()) return false;
  if (Letter* last = List_Btn_Letter.back().get()) last->SetBo_Choose(false);
  // Backing up to nothing ends the word unjudged (an empty word is never judged).
  if (List_Btn_Letter.empty()) SetBo_ConnectWords(false);
  return true;
}

bool GameScene::TypeEnter() {
  if (!KeysAllowed() || !bo_connect_words_ || List_Btn_Letter.empty()) return false;
  ReleaseSwipe();
  return true;
}

}  // namespace wordwheel
