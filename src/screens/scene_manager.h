#pragma once
// SceneManager: the only way to show or hide a panel.
//
// It keeps the open panels in opening order (SceneList, newest last), stands each newer panel 2
// units nearer the camera and just below the touch-blocking overlay, blocks touches for 0.2 s
// after every open, and changes between the major screens (Home, Game, Daily, Chapter) behind the
// change animation: ChangeTo closes everything, opens the new screen, then runs the caller's action.
//
//   SceneManager::instance->ChangeTo(SceneName::Game, [] { GameScene::instance->Build(id); });
//   SceneManager::instance->OpenScene(SceneName::Settings);   // a dialog over the current screen
//
// Set-up: one component whose object is made with the scene; its awake() registers every panel
// (a direct child of MainCanvas named as in SceneName) and builds the overlay. A missing panel is
// logged as an error naming it; its slot stays empty and opening it does nothing.
#include <array>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"
#include "src/screens/scene_ctrl.h"
#include "src/screens/scene_name.h"

namespace engine {
class Animation;
}

namespace wordwheel {

class SceneManager : public engine::Component {
 public:
  static inline SceneManager* instance = nullptr;
  static constexpr float kChangeActionDelaySec = 0.5f;
  static constexpr float kChangeSoundDelaySec = 0.33f;
  static constexpr float kOpenBlockSec = 0.2f;
  static constexpr int kChangeSound = 13;

  // Set by the scene before the object becomes active.
  engine::Handle<engine::Animation> ChangeAnim;
  engine::Handle<engine::GameObject> MainCanvas;

  std::array<engine::Handle<SceneCtrl>, kSceneSlotCount> Scenes;
  engine::Handle<engine::GameObject> ForbidClickObj;
  static inline std::vector<SceneName> SceneList;

  void OpenScene(SceneName name);
  void CloseScene(SceneName name);
  void ChangeTo(SceneName name, std::function<void()> action = {});
  void CloseAll();
  void ForbidClick(bool on);
  engine::Routine CantClick(float seconds);

  static SceneName CurrentScene();
  static SceneName LastScene();

  // The panel in a slot, or null for an empty slot.
  SceneCtrl* Panel(SceneName name) const;
  template <class T>
  T* PanelAs(SceneName name) const {
    return dynamic_cast<T*>(Panel(name));
  }

 protected:
  void awake() override;
  void on_destroy() override;

 private:
  engine::Routine IE_ChangeScene(SceneName name, std::function<void()> action);
};

}  // namespace wordwheel
