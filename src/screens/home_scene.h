#pragma once
// HomeScene: the first panel. It holds the start gate (the home buttons wait for the remote
// "game_start" configuration, at most 30 one-second checks, before the game data is loaded), the
// play button, the daily challenge entry and its unlock rule, the twice-a-day gift box, the
// settings and store buttons, a toast, the turning light and the background music.
#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "src/screens/scene_ctrl.h"

namespace engine {
class Animator;
}

namespace wordwheel {

class HomeScene : public SceneCtrl {
 public:
  static inline HomeScene* instance = nullptr;
  static constexpr int kGateTicks = 30;
  static constexpr float kLightDegreesPerSec = 45.0f;

  // Set by the scene.
  engine::Handle<engine::GameObject> Tran_Light;
  engine::Handle<engine::Text> timeText;
  engine::Handle<engine::Animator> boxegg;
  engine::Handle<engine::CanvasGroup> gameBtns;
  engine::Handle<engine::GameObject> loading;
  engine::Handle<engine::GameObject> RedTipObj;
  engine::Handle<engine::GameObject> lockText;
  // The game's toast (toast.h), shared with every panel: ShowTip puts its messages there.
  engine::Handle<engine::CanvasGroup> Tran_Tip;
  engine::Handle<engine::Text> Text_Tip;

  // --- buttons ----------------------------------------------------------------------------------
  void Play();
  void ToDailyScene();
  void OpenSettings();
  void OpenShop();
  void OpenBox();

  void ShowTip(std::string_view text);
  static std::string TimeFormat(int seconds);
  // The next opening time of the gift box after `now`: today 12:00, today 18:00 or tomorrow 12:00.
  static engine::DateTime CheckNectTime(const engine::DateTime& now);
  engine::DateTime CheckNectTime() const;
  void CheckEggs();
  void SetBoxState();

  engine::DateTime OpenBoxTime() const { return openBox_; }
  bool GateOpen() const { return gate_open_; }

 protected:
  void awake() override;
  void start() override;
  void on_enable() override;
  void update() override;
  void on_destroy() override;

 private:
  void OnRepeatCheck();
  engine::DateTime Now() const;
  static std::string DailyLvKey(const engine::DateTime& today);

  engine::DateTime openBox_;
  int ticks_ = 0;
  bool gate_open_ = false;
  // The ad SDK's click notices: banner and interstitial taps are reported; video taps only heard.
  engine::Subscription bannerClick_;
  engine::Subscription interstitialClick_;
  engine::Subscription rewardClick_;
};

}  // namespace wordwheel
