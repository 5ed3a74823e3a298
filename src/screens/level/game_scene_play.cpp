// Hints, the coins and points of found words, the win, and the level's buttons.
#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/routine/routine_runner.h"
#include "engine/tween/tweener.h"
#include "engine/ui/animation.h"
#include "engine/ui/image.h"
#include "engine/ui/particle_system.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "src/core/game_manager.h"
#include "src/core/shown_gold.h"
#include "src/screens/level/empty_answer.h"
#include "src/screens/level/game_scene.h"
#include "src/screens/level/level_announcements.h"
#include "src/core/util/player_prefs.h"
#include "src/core/util/saturating.h"
#include "src/screens/level/daily_score_tip.h"
#include "src/core/daily_state.h"
#include "src/screens/audio/audio_manager.h"
#include "src/screens/scene_manager.h"
#include "src/services/ads/reward_video_abt.h"
#include "src/services/analytics/zun_ga.h"
#include "src/services/analytics/event_names.h"

namespace wordwheel {
namespace {

// Spends and pays out coins, shows the daily points, and ends the level. Rewards are booked first
// and shown afterwards: coins are added to the purse at once and held back from the counters until
// the flying coin lands, and the daily bar is redrawn from DailyState when its particle arrives.
// CheckSuccess starts Win once the goal is met, and Win clears Bo_Playing, which stops hints and
// further wins. The button methods share one shape: ask CanUseButtons, play the click, open a
// panel.
constexpr int kSoundHint = 2;
constexpr int kSoundButton = 5;
constexpr float kCoinPopSec = 0.5f;
constexpr float kCoinWaitSec = 0.2f;
constexpr float kCoinFlySec = 0.5f;
constexpr float kScoreFlySec = 0.5f;
const engine::Vec3 kScoreBarLocal{0, 5.3f, -0.1f};
constexpr float kScrollSec = 0.2f;
constexpr int kScrollFromAnswers = 4;
constexpr const char* kFlyingCoinName = "FlyingCoin";
constexpr const char* kRateUsLevel = "3_3";

// The coins of a flying reward coin, paid already and held back from the counters until it lands.
class HeldCoins : public engine::Component {
 public:
  // 0 means that nothing is held.
  ShownGold::HoldId hold = 0;
  // Runs twice for a coin that lands, at the landing and again from on_destroy. Setting hold to 0
  // keeps the second call from giving back the same id again.
  void Release() {
    ShownGold::Release(hold);
    hold = 0;
  }

 protected:
  // Covers a coin destroyed before it lands, for instance with its scene; without this its coins
  // would stay held back from the counters.
  void on_destroy() override { Release(); }
};

}  // namespace

// --- hints ------------------------------------------------------------------------------------

void GameScene::Tip(bool isFree) {
  if (List_EmptyAnswer.empty() || !Bo_Playing) return;
  const bool daily = DailyState::Bo_DailyChallenge;
  ZunGA::Event(daily ? events::ChallengePlay_Hint : events::Level_Hint);
  if (GameManager::Gold() >= kHintPrice || isFree) {
    PlayerPrefs::SetInt("TipCount", SaturatingAdd(PlayerPrefs::GetInt("TipCount", 0), 1));
    if (engine::Animation* anim = TipAnim.get()) {
      anim->stop();
      anim->play();
    }
    // A free hint goes the same way with a cost of 0, so neither the purse nor LevelHintCoins
    // changes.
    const int cost = isFree ? 0 : kHintPrice;
    GameManager::SpendGold(cost);
    ZunGA::T0G(daily ? events::DailyChallenge_HintConsume : events::Game_HintConsume, kHintPrice, 1);
    ZunGA::LevelHintCoins += cost;
    ZunGA::T0U(BuildLvid, "0");
    AudioManager::PlaySound(kSoundHint, false);
    if (daily)
      if (engine::GameObject* bubble = DailyTipObj.get()) bubble->set_active(false);
    if (EmptyAnswer* row = List_EmptyAnswer.front().get()) row->ShowTip();
    return;
  }
  ZunGA::Event(events::Hint_ToShop);
  ZunGA::T0C(daily ? events::DailyChallenge_HintButton : events::Game_HintButton);
  AudioManager::PlaySound(kSoundButton, false);
  if (b_firstFreeTip) b_TipOpen = true;
  if (SceneManager::instance) SceneManager::instance->OpenScene(SceneName::Shop);
}

// Only for the daily challenge and from four answers on; with three the list stays where it is.
// The tween reads its starting position from the list itself, so it runs on from wherever the
// player has scrolled, down to 0, which is the bottom.
void GameScene::ScrollAnswersDown() {
  if (!DailyState::Bo_DailyChallenge || !CurrentGameData) return;
  if (static_cast<int>(CurrentGameData->Answers.size()) < kScrollFromAnswers) return;
  engine::ScrollRect* scroll = SR_Answers.get();
  if (!scroll) return;
  engine::Handle<engine::ScrollRect> handle(*scroll);
  // The handle is checked at every step, as the list may be destroyed during the scroll.
  engine::tweener_of(scroll->game_object())
      .value([handle] { return handle ? handle->vertical_normalized_position() : 0.0f; },
             [handle](float v) {
               if (engine::ScrollRect* s = handle.get()) s->set_vertical_normalized_position(v);
             },
             0.0f, kScrollSec)
      .target(*scroll);
}

// --- coins and points -------------------------------------------------------------------------

void GameScene::GetGoldEffect(engine::Vec3 position) {
  CoinsEarned = SaturatingAdd(CoinsEarned, kCoinsPerStar);
  engine::GameObject* coin_template = Tran_Gold.get();
  engine::GameObject* parent = Tran_GoldEffect.get();
  // With nothing to fly, the coins are paid and no hold is taken, since no coin would be there to
  // release it.
  if (!coin_template || !parent) {
    GameManager::AddGold(kCoinsPerStar);
    return;
  }
  // Paid at once, as the reward word's key is stored at once: a quit while the coin flies keeps
  // its coins. The counters count them in when the coin lands (or is gone, whichever way).
  GameManager::AddGold(kCoinsPerStar);
  engine::GameObject& coin = world().instantiate(*coin_template, position, parent);
  coin.set_name(kFlyingCoinName);
  // The hold belongs to the coin, so it ends with the coin at the latest. It is taken in the same
  // call as the payment, with no wait between them.
  coin.add_component<HeldCoins>().hold = ShownGold::Hold(kCoinsPerStar);
  coin.transform().set_local_scale({0, 0, 0});
  engine::Handle<engine::GameObject> handle(coin);
  // The template is also the destination: the coin flies to where Tran_Gold stands when the pop
  // has ended.
  engine::Handle<engine::GameObject> counter(*coin_template);
  engine::Tweener& tweens = engine::tweener_of(coin);
  tweens.scale_to(coin, 1.0f, kCoinPopSec)
      .ease(engine::Ease::OutBack)
      .on_complete([handle, counter, &tweens] {
        engine::GameObject* c = handle.get();
        engine::GameObject* target = counter.get();
        if (!c || !target) return;
        tweens.move_to(*c, target->transform().position(), kCoinFlySec)
            .delay(kCoinWaitSec)
            .on_complete([handle] {
              if (engine::GameObject* arrived = handle.get()) {
                // Counted in as it lands, not at the end of the frame.
                if (auto* held = arrived->get_component<HeldCoins>()) held->Release();
                arrived->world()->destroy(*arrived);
              }
            });
      });
}

// Goes by name because the score particles of AddScoreEffect share this parent. A coin that has
// landed but is still waiting to be removed no longer counts.
int GameScene::FlyingCoinCount() const {
  engine::GameObject* parent = Tran_GoldEffect.get();
  if (!parent) return 0;
  int count = 0;
  for (int i = 0; i < parent->child_count(); ++i) {
    const engine::GameObject& child = parent->child(i);
    count += child.name() == kFlyingCoinName && !child.destroy_requested() ? 1 : 0;
  }
  return count;
}

// Only the display waits for the particle. CheckDailyScore reads the total at the landing, not an
// amount carried by the particle, so with several in flight the first to land already shows the
// newest score.
void GameScene::AddScoreEffect(engine::Vec3 position) {
  engine::GameObject* particle_template = Tran_ScoreEffect.get();
  engine::GameObject* parent = Tran_GoldEffect.get();
  // Without the effect the bar is brought up to date at once.
  if (!particle_template || !parent) {
    CheckDailyScore();
    return;
  }
  engine::GameObject& particle =
      world().instantiate(*particle_template, engine::Vec3{position.x, position.y, -0.1f}, parent);
  particle.set_active(true);
  if (auto* effect = particle.get_component<engine::ParticleSystem>()) effect->play();
  engine::Handle<engine::GameObject> handle(particle);
  engine::Handle<GameScene> self(*this);
  // Two separate handles, because the scene and the particle can go independently: the bar is
  // refreshed only if the scene is still there.
  engine::local_move_to(particle, kScoreBarLocal, kScoreFlySec).on_complete([handle, self] {
    if (GameScene* scene = self.get()) scene->CheckDailyScore();
    if (engine::GameObject* arrived = handle.get()) arrived->world()->destroy(*arrived);
  });
}

// Draws the score without changing it, and never shows more than the target: 45 of 60 gives
// "45/60" and a bar at 0.75, while 70 of 60 gives "60/60" and a full bar. A target of 0 counts as
// reached, which also avoids the division by zero.
void GameScene::CheckDailyScore() {
  const int score = DailyState::DailyScore;
  const int target = DailyState::DailyTargetScore();
  if (engine::Text* text = Text_DailyScore.get())
    text->set_text(std::to_string(std::min(score, target)) + "/" + std::to_string(target));
  if (engine::Image* fill = Img_DailyScore.get())
    fill->set_fill_amount(target > 0 ? std::min(1.0f, static_cast<float>(score) / static_cast<float>(target))
                                     : 1.0f);
}

// The score is set to 0 before CheckDailyScore, or the bar would open with the points of the round
// before.
void GameScene::DailyInit() {
  DailyState::DailyScore = 0;
  if (engine::GameObject* legend = DailyLegend.get())
    for (int i = 0; i < legend->child_count(); ++i)
      if (auto* row = legend->child(i).get_component<DailyScoreTip>()) row->Refresh();
  if (engine::GameObject* bubble = DailyTipObj.get()) bubble->set_active(true);
  CheckDailyScore();
}

// --- the win ------------------------------------------------------------------------------------

void GameScene::CheckSuccess() {
  const bool won = DailyState::Bo_DailyChallenge ? DailyState::DailyScore >= DailyState::DailyTargetScore()
                                                 : List_EmptyAnswer.empty();
  if (won && Bo_Playing) engine::start_routine(*this, Win());
}

// Runs in two waits: the finished board stays for kWinBoardSec, then the board is cleared, and
// after kWinPanelSec the success panel opens. Keys, hints and shuffles are refused from the start
// because Bo_Playing is already false.
engine::Routine GameScene::Win() {
  ZunGA::FinishLevel(BuildLvid);
  announcements::Say(*this, announcements::LevelCleared(SpokenLevelInPlay()));
  Bo_Playing = false;
  // Copied before the waits, so the test for kRateUsLevel at the end still looks at the level that
  // was won if BuildLvid changes meanwhile.
  const std::string won_level = BuildLvid;
  co_await engine::wait(kWinBoardSec);
  GameRecovery.raise();
  EndCombo();
  // Rows may still be listed here after a daily win, as that one needs only the points.
  List_Btn_Letter.clear();
  List_EmptyAnswer.clear();
  co_await engine::wait(kWinPanelSec);
  SceneManager* scenes = SceneManager::instance;
  if (!scenes) co_return;
  // Opened first; the rating panel follows it only after level 3_3 of the normal game, and only
  // while "RateUs" is still 0.
  scenes->OpenScene(SceneName::Success);
  if (!DailyState::Bo_DailyChallenge && won_level == kRateUsLevel && PlayerPrefs::GetInt("RateUs", 0) == 0)
    scenes->OpenScene(SceneName::RateUs);
}

// --- buttons ------------------------------------------------------------------------------------

void GameScene::OpenMenu() {
  if (!CanUseButtons()) return;
  ZunGA::Event(DailyState::Bo_DailyChallenge ? events::ChallengePlay_SettingButton : events::Level_SettingButton);
  AudioManager::PlaySound(kSoundButton, false);
  if (SceneManager::instance) SceneManager::instance->OpenScene(SceneName::Menu);
}

void GameScene::OpenShop() {
  if (!CanUseButtons()) return;
  ZunGA::Event(DailyState::Bo_DailyChallenge ? events::ChallengePlay_Shop : events::Level_Shop);
  ZunGA::T0C(events::Game_ShopButton);
  AudioManager::PlaySound(kSoundButton, false);
  if (SceneManager::instance) SceneManager::instance->OpenScene(SceneName::Shop);
}

void GameScene::OpenPrizeBox() {
  if (!CanUseButtons()) return;
  ZunGA::Event(events::Level_PrizeBox);
  AudioManager::PlaySound(kSoundButton, false);
  if (SceneManager::instance) SceneManager::instance->OpenScene(SceneName::ExtraWords);
}

// When the offer's CheckTime refuses, the player gets a toast instead of a panel. Otherwise
// ifShowDownload chooses which of two panels opens.
void GameScene::OpenFreeGold() {
  if (!CanUseButtons()) return;
  AudioManager::PlaySound(kSoundButton, false);
  RewardVideoAbt& offer = RewardVideoAbt::Get("freecoin_video");
  if (!offer.CheckTime()) {
    ShowTip(kTipNoFreeCoins);
    return;
  }
  if (SceneManager::instance)
    SceneManager::instance->OpenScene(offer.ifShowDownload == 1 ? SceneName::ClickGoldTip
                                                                : SceneName::FreeGoldTip);
}

}  // namespace wordwheel
