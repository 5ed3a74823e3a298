/*
 * Turns key presses into actions on whatever is on top of the screen. While enabled, the component
 * holds a subscription to the keyboard; a press goes to OnKey, which reads the last entry of
 * SceneManager::SceneList and then drives the level panel or clicks a button of the dialog above
 * it. Escape is settled first, Enter on a dialog second, and the other keys count only with the
 * level on top.
 */
#include "src/screens/keyboard_play.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/input/keyboard.h"
#include "engine/ui/button.h"
#include "src/screens/dialog_keys.h"
#include "src/screens/level/game_scene.h"
#include "src/screens/scene_manager.h"

namespace wordwheel {
namespace {

// On these, Escape and Enter look for no dialog button to click.
bool IsScreen(SceneName name) {
  return name == SceneName::Game || name == SceneName::Home || name == SceneName::Daily ||
         name == SceneName::Chapter;
}

// The level's hint button, pressed as a finger would press it (its price, the store when coins
// run short).
void PressHint(GameScene& level) {
  // A button hidden by itself or by a parent is left alone, so the key can't press what a finger
  // couldn't reach.
  if (engine::Button* hint = level.Btn_Tip.get(); hint && hint->game_object().active_in_hierarchy())
    hint->click();
}

}  // namespace

void KeyboardPlay::on_enable() {
  if (auto* keyboard = world().find_service<engine::Keyboard>())
    keys_ = keyboard->key_pressed.subscribe([this](const engine::KeyPress& key) { OnKey(key); });
}

// Assigning an empty subscription drops the old one, whose lambda holds `this`.
void KeyboardPlay::on_disable() { keys_ = {}; }

void KeyboardPlay::OnKey(const engine::KeyPress& key) {
  if (auto* input = world().find_service<engine::InputSystem>(); input && input->pointer().held) return;
  SceneManager* manager = SceneManager::instance;
  if (!manager || SceneManager::SceneList.empty()) return;
  const SceneName top = SceneManager::SceneList.back();
  // Null for any other top entry, and also when Game is on top without an instance; the letter
  // keys then do nothing.
  GameScene* level = top == SceneName::Game ? GameScene::instance : nullptr;

  if (key.code == engine::KeyCode::Escape) {
    if (level) {
      // A word half typed is put back first, unjudged, as a pointer would never leave one behind.
      while (level->TypeBackspace()) {
      }
      level->OpenMenu();
    } else if (!IsScreen(top)) {
      if (SceneCtrl* dialog = manager->Panel(top))
        if (engine::Button* close = EscapeButton(dialog->game_object())) close->click();
    }
    return;
  }
  if (key.code == engine::KeyCode::Enter && !level && !IsScreen(top)) {
    if (SceneCtrl* dialog = manager->Panel(top))
      if (engine::Button* answer = EnterButton(dialog->game_object())) answer->click();
    return;
  }
  if (!level) return;
  switch (key.code) {
    case engine::KeyCode::Letter: level->TypeLetter(key.letter); break;
    case engine::KeyCode::Backspace: level->TypeBackspace(); break;
    case engine::KeyCode::Enter: level->TypeEnter(); break;
    case engine::KeyCode::Space: level->Reorder(); break;
    case engine::KeyCode::Question: PressHint(*level); break;
    // Escape has already returned above.
    case engine::KeyCode::Escape: break;
  }
}

}  // namespace wordwheel
