/*
 * Exchanges saved extra words for coins. The stored count is the one source of truth:
 * CheckProgress redraws the button, text and bar from it on opening and again after GetReward has
 * lowered it. Tweens on the bar and the coin label are killed before new ones start, so that two
 * never write the same value.
 */
#include "src/screens/extra_words_scene.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/tween/tweener.h"
#include "src/core/game_manager.h"
#include "src/screens/level/game_scene.h"
#include "src/core/util/player_prefs.h"
#include "src/screens/audio/audio_manager.h"
#include "src/screens/panel_tweens.h"
#include "src/screens/scene_manager.h"
#include "src/services/analytics/zun_ga.h"
#include "src/services/analytics/event_names.h"

namespace wordwheel {
namespace {

constexpr int kTapSound = 0;
constexpr int kCloseSound = 1;

void Open(SceneName name) {
  if (SceneManager::instance) SceneManager::instance->OpenScene(name);
}

}  // namespace

int ExtraWordsScene::CurrentNum() { return PlayerPrefs::GetInt(kCountKey, 0); }

void ExtraWordsScene::SetCurrentNum(int count) {
  PlayerPrefs::SetInt(kCountKey, count);
  if (GameScene* level = GameScene::instance) level->RefreshExtraWordsLight();
}

void ExtraWordsScene::on_enable() {
  // This game's levels carry no bonus-word lists, so the list's entry stays hidden.
  if (auto* o = openExtraWoed.get()) o->set_active(false);
  if (auto* bar = Img_Progress.get()) {
    // A fill left running from the last opening would write over the zero set next.
    engine::kill_tweens_of(*bar);
    bar->set_fill_amount(0);
  }
  CheckProgress();
}

void ExtraWordsScene::on_disable() {
  if (auto* coin = GetGoldCG.get()) {
    // The label's move is tied to the object and its fade to the canvas group, so both targets are
    // killed. Alpha 0 keeps a half-faded label from showing at the next opening.
    engine::kill_tweens_of(coin->game_object());
    engine::kill_tweens_of(*coin);
    coin->set_alpha(0);
  }
}

void ExtraWordsScene::late_update() {
  if (engine::GameObject* close = Btn_Close.get())
    close->set_active(SceneManager::CurrentScene() == SceneName::ExtraWords);
}

void ExtraWordsScene::CheckProgress() {
  const int n = CurrentNum();
  const bool can_collect = n >= TargetNum;
  if (auto* image = Img_Collect.get()) {
    // The picture itself changes, not the override, which the button's pressed look owns.
    if (!has_default_collect_) {
      // Taken before the first set_sprite and only once; a later call could find Sp_Collect in the
      // image and keep that as the usable look.
      default_collect_ = image->sprite();
      has_default_collect_ = true;
    }
    image->set_sprite(can_collect ? default_collect_ : Sp_Collect);
  }
  if (auto* button = Btn_Collect.get()) button->set_interactable(can_collect);
  if (auto* text = Text_Progress.get()) text->set_text(std::to_string(n) + "/" + std::to_string(TargetNum));
  if (auto* bar = Img_Progress.get()) {
    // A collection during the opening fill replaces that fill rather than racing it.
    engine::kill_tweens_of(*bar);
    // The tween holds a handle, not a pointer: if the bar goes away in mid-fill, reads give 0 and
    // writes do nothing.
    engine::Handle<engine::Image> handle(*bar);
    // 7 words fill the bar to 0.7 and 23 stop at 1. The fill starts from the present amount, so
    // collecting at 12 words slides a full bar down to 0.2.
    const float to = std::min(1.0f, static_cast<float>(n) / TargetNum);
    engine::tweener_of(bar->game_object())
        .value([handle] { return handle ? handle->fill_amount() : 0.0f; },
               [handle](float v) {
                 if (auto* b = handle.get()) b->set_fill_amount(v);
               },
               to, kProgressSec)
        .target(*bar)
        .unscaled();
  }
  if (auto* text = Text_GoldNum.get()) text->set_text(std::to_string(kRewardCoins));
}

// Pays one reward a call: 23 words become 13 and 30 coins, and the button stays usable for
// another. The count is checked here again, whatever state the button is in.
void ExtraWordsScene::GetReward() {
  const int n = CurrentNum();
  if (n < TargetNum) return;
  ZunGA::Event(events::PrizeBox_CoLLect);
  AudioManager::PlaySound(kTapSound, false);
  if (auto* coin = GetGoldCG.get()) {
    engine::GameObject& label = coin->game_object();
    engine::kill_tweens_of(label);
    engine::kill_tweens_of(*coin);
    engine::Vec3 at = label.transform().local_position();
    // An earlier float left the label at kCoinEndY, so it is put back to the start before rising
    // again.
    at.y = kCoinStartY;
    label.transform().set_local_position(at);
    coin->set_alpha(1);
    PanelTweens::Fade(*coin, 0, kCoinFloatSec, {}, kCoinDelaySec);
    engine::local_move_y_to(label, kCoinEndY, kCoinFloatSec).delay(kCoinDelaySec).unscaled();
  }
  // Must be stored before CheckProgress, which reads the count afresh.
  SetCurrentNum(n - TargetNum);
  GameManager::SetGold(GameManager::Gold() + kRewardCoins);
  CheckProgress();
}

void ExtraWordsScene::Close() {
  ZunGA::Event(events::PrizeBox_CloseX);
  AudioManager::PlaySound(kCloseSound, false);
  if (SceneManager::instance) SceneManager::instance->CloseScene(SceneName::ExtraWords);
}

void ExtraWordsScene::Help() {
  ZunGA::Event(events::PrizeBox_Help);
  AudioManager::PlaySound(kTapSound, false);
  Open(SceneName::Explanation);
}

void ExtraWordsScene::OpenBonousWordPanel() { Open(SceneName::Bonuswords); }

}  // namespace wordwheel
