#include "src/scene/home_layout.h"

#include "engine/ui/animator.h"
#include "engine/ui/canvas_group.h"
#include "src/scene/ui_builders.h"
#include "src/screens/home_scene.h"

namespace wordwheel::scene {
namespace {

const engine::Color kSky{0.18f, 0.42f, 0.66f, 1};
const engine::Color kLight{1, 0.95f, 0.7f, 0.25f};
const engine::Color kPlay{0.33f, 0.75f, 0.33f, 1};
const engine::Color kDaily{0.95f, 0.6f, 0.2f, 1};
const engine::Color kSmall{0.25f, 0.3f, 0.5f, 1};

// Calls a HomeScene button handler if the panel still exists.
template <class Fn>
std::function<void()> OnHome(engine::Handle<HomeScene> home, Fn fn) {
  return [home, fn] {
    if (HomeScene* h = home.get()) (h->*fn)();
  };
}

}  // namespace

engine::Handle<HomeScene> BuildHome(engine::GameObject& panel) {
  auto& background = panel.create_child("Background").add_component<engine::Image>();
  background.game_object().transform().stretch_to_parent();
  background.set_color(kSky);
  background.set_raycast_target(false);

  engine::Image& light = MakeImage(panel, "Light", {0, 3.4f}, {7.0f, 7.0f}, kLight);
  light.set_raycast_target(false);
  MakeText(panel, "Title", {0, 3.4f}, {6.0f, 1.4f}, "WORDWHEEL", 0.9f);

  auto& home = panel.add_component<HomeScene>();
  engine::Handle<HomeScene> h(home);
  home.Tran_Light = light.game_object();

  engine::GameObject& buttons = MakeStretched(panel, "GameBtns");
  home.gameBtns = buttons.add_component<engine::CanvasGroup>();
  MakeButton(buttons, "Play", {0, -0.6f}, {3.6f, 1.2f}, "PLAY", OnHome(h, &HomeScene::Play));
  engine::Button& daily = MakeButton(buttons, "ToDailyScene", {0, -2.1f}, {3.6f, 1.0f}, "DAILY CHALLENGE",
                                     OnHome(h, &HomeScene::ToDailyScene));
  engine::GameObject& daily_object = daily.game_object();
  home.RedTipObj = MakeImage(daily_object, "RedTip", {1.7f, 0.45f}, {0.35f, 0.35f}, {0.9f, 0.1f, 0.1f, 1}).game_object();
  home.lockText = MakeText(daily_object, "LockText", {0, -0.7f}, {3.6f, 0.4f}, "LOCKED", 0.3f).game_object();
  MakeButton(buttons, "OpenSettings", {-2.4f, -4.6f}, {1.1f, 1.1f}, "SET", OnHome(h, &HomeScene::OpenSettings));
  MakeButton(buttons, "OpenShop", {2.4f, -4.6f}, {1.1f, 1.1f}, "SHOP", OnHome(h, &HomeScene::OpenShop));
  engine::Button& box = MakeButton(buttons, "OpenBox", {0, -4.4f}, {1.3f, 1.3f}, "", OnHome(h, &HomeScene::OpenBox));
  engine::GameObject& box_object = box.game_object();
  auto& animator = box_object.add_component<engine::Animator>();
  animator.add_state({"eggAni", engine::AnimationClip{}});
  animator.add_state({"eggCanGet", engine::AnimationClip{}});
  home.boxegg = animator;
  home.timeText = MakeText(box_object, "TimeText", {0, -0.9f}, {2.0f, 0.45f}, "", 0.32f);

  home.loading = MakeText(panel, "Loading", {0, -2.0f}, {4.0f, 0.6f}, "Loading...", 0.4f).game_object();

  engine::GameObject& tip = MakeRect(panel, "Tip", {0, 1.2f}, {6.0f, 0.9f});
  home.Tran_Tip = tip.add_component<engine::CanvasGroup>();
  auto& tip_back = tip.add_component<engine::Image>();
  tip_back.set_color({0, 0, 0, 0.7f});
  tip_back.set_raycast_target(false);
  home.Text_Tip = MakeText(tip, "Text_Tip", {0, 0}, {6.0f, 0.9f}, "", 0.4f);
  return h;
}

}  // namespace wordwheel::scene
