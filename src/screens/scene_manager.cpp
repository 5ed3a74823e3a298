/*
 * Keeps one ordered list of open screens and turns each open, close or change into steps on that
 * list, on the matching panel and on a touch-blocking overlay. awake fills the slot table that
 * Panel reads, so it has to run before the other calls can show anything. The list is static and
 * outlives the component, while the timed steps run as routines on it. A name goes on the list
 * even when its slot is empty, so the list tells what was asked for, not what is visible.
 */
#include "src/screens/scene_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/routine/routine_runner.h"
#include "engine/ui/animation.h"
#include "engine/ui/announcer.h"
#include "engine/ui/image.h"
#include "src/core/util/pixels_per_unit.h"
#include "src/screens/audio/audio_manager.h"
#include "src/screens/dialog_keys.h"

namespace wordwheel {

void SceneManager::awake() {
  instance = this;
  // The list is static, so names left from an earlier manager would otherwise still count as open.
  SceneList.clear();
  engine::GameObject* canvas = MainCanvas.get();
  engine::Log* log = world().find_service<engine::Log>();
  for (int slot = 0; slot < kSceneSlotCount; ++slot) {
    const std::string_view name = SceneObjectName(slot);
    Scenes[static_cast<std::size_t>(slot)] = nullptr;
    // Slots without a panel, such as 11 and 17, are skipped here so that they log no error.
    if (name.empty() || !canvas) continue;
    engine::GameObject* panel = canvas->find(name);
    SceneCtrl* ctrl = panel ? panel->get_component<SceneCtrl>() : nullptr;
    if (ctrl) {
      Scenes[static_cast<std::size_t>(slot)] = ctrl;
    } else if (log) {
      log->error("SceneManager = no panel '" + std::string(name) + "' under the main canvas");
    }
  }
  if (!canvas) return;

  // The overlay: invisible (every channel 0) but it takes hits. It is stretched over the canvas,
  // which is the screen, so it still covers all of it after the window changes size.
  engine::GameObject& overlay = canvas->create_child("ForbidClick");
  auto& image = overlay.add_component<engine::Image>();
  image.set_color({0, 0, 0, 0});
  overlay.transform().stretch_to_parent();
  overlay.set_as_last_sibling();
  engine::Vec3 p = overlay.transform().local_position();
  overlay.transform().set_local_position({p.x, p.y, -9.5f});
  overlay.set_active(false);
  ForbidClickObj = overlay;
}

void SceneManager::on_destroy() {
  // A newer manager may already have taken the pointer; only the current one clears it.
  if (instance == this) instance = nullptr;
}

SceneCtrl* SceneManager::Panel(SceneName name) const {
  const int slot = static_cast<int>(name);
  // SceneName::none is 27, equal to the slot count, so it ends here as null.
  if (slot < 0 || slot >= kSceneSlotCount) return nullptr;
  return Scenes[static_cast<std::size_t>(slot)].get();
}

void SceneManager::OpenScene(SceneName name) {
  SceneCtrl* panel = Panel(name);
  SceneList.push_back(name);
  if (!panel) return;
  engine::GameObject& object = panel->game_object();
  engine::Vec3 p = object.transform().position();
  // The name is already on the list, so the first panel gets z 0, the second -2, the third -4.
  object.transform().set_position({p.x, p.y, 2.0f - 2.0f * static_cast<float>(SceneList.size())});
  // The overlay is the last child, at child_count - 1; one less puts the panel directly beneath
  // it.
  if (engine::GameObject* canvas = MainCanvas.get()) object.set_sibling_index(canvas->child_count() - 2);
  engine::start_routine(*this, CantClick(kOpenBlockSec));
  panel->OpenScene();
  // A player who does not see the screen is told what came up and which keys answer it.
  if (auto* announcer = world().find_service<engine::Announcer>())
    if (const std::string said = DialogAnnouncement(name, object); !said.empty()) announcer->announce(said);
}

void SceneManager::CloseScene(SceneName name) {
  auto it = std::find(SceneList.begin(), SceneList.end(), name);
  if (it == SceneList.end()) return;
  if (SceneCtrl* panel = Panel(name)) panel->CloseScene();
  // The panel's close may have changed the list; remove the first entry still there.
  it = std::find(SceneList.begin(), SceneList.end(), name);
  if (it != SceneList.end()) SceneList.erase(it);
}

void SceneManager::CloseAll() {
  // Works on a copy because a panel's close can open another one, as the shop's does, and growing
  // the list would invalidate the loop.
  const std::vector<SceneName> open = SceneList;
  for (SceneName name : open)
    if (SceneCtrl* panel = Panel(name)) panel->CloseScene();
  SceneList.clear();
}

void SceneManager::ChangeTo(SceneName name, std::function<void()> action) {
  engine::start_routine(*this, IE_ChangeScene(name, std::move(action)));
}

// Both parameters are taken by value so that they live in the routine across its waits. The swap
// comes 0.5 s after the animation starts and the sound 0.33 s later; the action runs once the new
// panel is open.
engine::Routine SceneManager::IE_ChangeScene(SceneName name, std::function<void()> action) {
  if (engine::Animation* anim = ChangeAnim.get()) anim->play();
  co_await engine::wait(kChangeActionDelaySec);
  CloseAll();
  OpenScene(name);
  if (action) action();
  co_await engine::wait(kChangeSoundDelaySec);
  AudioManager::PlaySound(kChangeSound, false);
}

void SceneManager::ForbidClick(bool on) {
  if (engine::GameObject* overlay = ForbidClickObj.get()) overlay->set_active(on);
}

engine::Routine SceneManager::CantClick(float seconds) {
  ForbidClick(true);
  co_await engine::wait(seconds);
  ForbidClick(false);
}

SceneName SceneManager::CurrentScene() { return SceneList.empty() ? SceneName::none : SceneList.back(); }

SceneName SceneManager::LastScene() {
  return SceneList.size() < 2 ? SceneName::none : SceneList[SceneList.size() - 2];
}

}  // namespace wordwheel
