#include "src/screens/keyboard_play.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/input/keyboard.h"
#include "engine/ui/button.h"
#include "src/screens/level/game_scene.h"
#include "src/screens/scene_manager.h"

namespace wordwheel {
namespace {

bool IsScreen(SceneName name) {
  return name == SceneName::Game || name == SceneName::Home || name == SceneName::Daily ||
         name == SceneName::Chapter;
}

// The close button a player can see on a dialog: an active object named "Close" with a Button.
engine::Button* VisibleCloseButton(engine::GameObject& object) {
  if (!object.active_in_hierarchy()) return nullptr;
  if (object.name() == "Close")
    if (auto* button = object.get_component<engine::Button>()) return button;
  for (int i = 0; i < object.child_count(); ++i)
    if (engine::Button* found = VisibleCloseButton(object.child(i))) return found;
  return nullptr;
}

}  // namespace

void KeyboardPlay::on_enable() {
  if (auto* keyboard = world().find_service<engine::Keyboard>())
    keys_ = keyboard->key_pressed.subscribe([this](const engine::KeyPress& key) { OnKey(key); });
}

void KeyboardPlay::on_disable() { keys_ = {}; }

void KeyboardPlay::OnKey(const engine::KeyPress& key) {
  if (auto* input = world().find_service<engine::InputSystem>(); input && input->pointer().held) return;
  SceneManager* manager = SceneManager::instance;
  if (!manager || SceneManager::SceneList.empty()) return;
  const SceneName top = SceneManager::SceneList.back();
  GameScene* level = top == SceneName::Game ? GameScene::instance : nullptr;

  if (key.code == engine::KeyCode::Escape) {
    if (level) {
      // A word half typed is put back first, unjudged, as a pointer would never leave one behind.
      while (level->TypeBackspace()) {
      }
      level->OpenMenu();
    } else if (!IsScreen(top)) {
      if (SceneCtrl* dialog = manager->Panel(top)) {
        if (engine::Button* close = VisibleCloseButton(dialog->game_object()))
          close->click();
        else if (auto* whole = dialog->game_object().get_component<engine::Button>())
          whole->click();  // a dialog that is one tap target (the meaning card)
      }
    }
    return;
  }
  if (!level) return;
  switch (key.code) {
    case engine::KeyCode::Letter: level->TypeLetter(key.letter); break;
    case engine::KeyCode::Backspace: level->TypeBackspace(); break;
    case engine::KeyCode::Enter: level->TypeEnter(); break;
    case engine::KeyCode::Space: level->Reorder(); break;
    case engine::KeyCode::Escape: break;
  }
}

}  // namespace wordwheel
