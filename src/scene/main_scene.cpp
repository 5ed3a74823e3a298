#include "src/scene/main_scene.h"

#include "engine/input/input_system.h"
#include "engine/resources/assets.h"
#include "engine/ui/animation.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "src/core/game_manager.h"
#include "src/screens/level/game_scene.h"
#include "src/core/util/sprite_manager.h"
#include "src/core/util/timer_manager.h"
#include "src/scene/ads_analytics_layout.h"
#include "src/scene/consent_layout.h"
#include "src/scene/home_layout.h"
#include "src/scene/panel_layouts.h"
#include "src/scene/reader_text_scale.h"
#include "src/scene/toast_layout.h"
#include "src/scene/zun_sdk_layout.h"
#include "src/screens/audio/audio_manager.h"
#include "src/screens/game_start_sequence.h"
#include "src/screens/home_scene.h"
#include "src/screens/keyboard_play.h"
#include "src/screens/scene_manager.h"
#include "src/screens/disk_full_notice.h"
#include "src/screens/toast.h"
#include "src/services/ui/screen_helper.h"

namespace wordwheel {
namespace {

constexpr float kCanvasHeightUnits = 12.8f;

engine::Vec2 screen_size_px(engine::World& world) {
  if (auto* input = world.find_service<engine::InputSystem>()) return input->camera().screen_size_px();
  return {1080, 1920};
}

}  // namespace

MainSceneRefs BuildMainScene(engine::World& world) {
  MainSceneRefs refs;
  // Everything is built inactive and switched on at the end, as a scene loads: creation hooks
  // then find every reference set.
  engine::GameObject& root = world.create("MainScene");
  root.set_active(false);
  refs.root = root;

  scene::BuildZunSdk(root);
  scene::BuildAdsAndAnalytics(root);
  root.create_child("TimerManager").add_component<TimerManager>();
  root.create_child("AudioManager").add_component<AudioManager>();
  // The picture table holds whatever art is packaged: real art replaces the files, not a list.
  if (auto* assets = world.find_service<engine::Assets>())
    root.create_child("SpriteManager").add_component<SpriteManager>().keys = assets->picture_keys();

  const engine::Vec2 screen = screen_size_px(world);
  engine::GameObject& canvas = root.create_child("Canvas");
  canvas.transform().use_rect();
  canvas.transform().set_size({kCanvasHeightUnits * screen.x / screen.y, kCanvasHeightUnits});
  canvas.add_component<engine::Canvas>();
  // Sized above already, so the layouts below can place by it; the helper sets the dialog scale
  // and follows the screen when its size changes.
  canvas.add_component<ScreenHelper>();
  canvas.add_component<scene::ReaderTextScale>();
  refs.canvas = canvas;
  scene::RegisterGDPRDialog(canvas);

  // Panels in slot order, each a direct child of the canvas, closed until opened.
  for (int slot = 0; slot < kSceneSlotCount; ++slot) {
    const SceneName name = static_cast<SceneName>(slot);
    if (SceneObjectName(slot).empty()) continue;
    engine::GameObject& panel = canvas.create_child(std::string(SceneObjectName(slot)));
    panel.transform().stretch_to_parent();
    panel.add_component<engine::CanvasGroup>();
    panel.set_active(false);
    if (name == SceneName::Home)
      refs.home = scene::BuildHome(panel);
    else
      scene::BuildPanel(panel, name);
  }

  engine::GameObject& change = canvas.create_child("ChangeAnim");
  change.transform().stretch_to_parent();
  auto& change_anim = change.add_component<engine::Animation>();
  // Over every panel; the home screen's messages use it too.
  Toast& toast = scene::BuildToast(canvas);
  toast.game_object().add_component<DiskFullNotice>();
  if (HomeScene* home = refs.home.get()) {
    home->Tran_Tip = toast.Tran_Tip;
    home->Text_Tip = toast.Text_Tip;
  }

  engine::GameObject& managers = root.create_child("SceneManager");
  auto& scenes = managers.add_component<SceneManager>();
  scenes.MainCanvas = canvas;
  scenes.ChangeAnim = change_anim;
  refs.scene_manager = scenes;
  managers.add_component<KeyboardPlay>();

  engine::GameObject& game = root.create_child("GameManager");
  refs.game_manager = game.add_component<GameManager>();
  game.add_component<GameStartSequence>();

  root.set_active(true);
  return refs;
}

}  // namespace wordwheel
