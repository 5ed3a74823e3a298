#pragma once
// The main scene, as an editor would hold it: the game-state object, the panel manager, the timer
// service, audio and the picture table, and the main canvas with every panel as a direct child
// named as SceneName says. Building makes the whole tree inactive, sets every reference, then
// activates it once, so every creation hook sees a complete scene.
//
//   MainSceneRefs refs = BuildMainScene(world);   // world provides Log, LocalClock, Assets, ...
//   world.step(1 / 60.f);                           // start(): the home screen opens
//
// The world must provide engine::LocalClock and engine::Log; engine::Assets, engine::AudioMixer and
// engine::InputSystem are used when provided.
#include "engine/core/handle.h"
#include "engine/core/world.h"

namespace wordwheel {

class GameManager;
class SceneManager;
class HomeScene;

struct MainSceneRefs {
  engine::Handle<engine::GameObject> root;
  engine::Handle<engine::GameObject> canvas;
  engine::Handle<GameManager> game_manager;
  engine::Handle<SceneManager> scene_manager;
  engine::Handle<HomeScene> home;
};

MainSceneRefs BuildMainScene(engine::World& world);

}  // namespace wordwheel
