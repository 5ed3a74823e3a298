#include "src/screens/success_scene.h"

#include <charconv>
#include <limits>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/routine/routine_runner.h"
#include "engine/tween/tweener.h"
#include "src/core/data_manager.h"
#include "src/core/game_manager.h"
#include "src/screens/level/game_scene.h"
#include "src/core/level_id.h"
#include "src/core/level_progress.h"
#include "src/core/owed_spin.h"
#include "src/core/util/player_prefs.h"
#include "src/core/util/saturating.h"
#include "src/core/daily_state.h"
#include "src/screens/level/daily_puzzle_build.h"
#include "src/screens/audio/audio_manager.h"
#include "src/screens/audio/captions.h"
#include "src/screens/toast.h"
#include "src/screens/scene_manager.h"
#include "src/services/ads/banner_abt.h"
#include "src/services/ads/insert_abt.h"
#include "src/services/analytics/zun_ga.h"
#include "src/services/ui/date_setting.h"
#include "src/services/ui/screen_helper.h"
#include "src/services/analytics/event_names.h"

namespace wordwheel {
namespace {

constexpr int kDailyPuzzlesPerDay = 5;
constexpr int kLastPlainChapter = 3;  // no level-clear ads up to this chapter

// The value under this key is the next level of that chapter, or 0 while it is locked: "Chapter3"
// holding 5 means level 4 is the highest cleared there. Plain "Chapter" is a separate key for the
// highest chapter reached.
std::string ChapterKey(int chapter) { return "Chapter" + std::to_string(chapter); }

// Levels of `chapter` from the chapter table. A chapter the table does not know is never counted
// as cleared, so a short table lets play go on level by level instead of replaying one level.
int LevelsOfChapter(int chapter) {
  const auto& counts = DataManager::LvCount();
  if (chapter < 1 || chapter > static_cast<int>(counts.size())) return std::numeric_limits<int>::max();
  return counts[static_cast<std::size_t>(chapter - 1)];
}

int ChapterCount() { return static_cast<int>(DataManager::LvCount().size()); }

void Open(SceneName name) {
  if (SceneManager::instance) SceneManager::instance->OpenScene(name);
}

}  // namespace

// Takes a count from 1 while PuzzleCoins takes an index from 0: the day's third puzzle asks for
// index 2.
int SuccessScene::DailyCoins(int cleared_today) {
  return DailyState::PuzzleCoins(cleared_today - 1);
}

void SuccessScene::awake() { instance = this; }

void SuccessScene::on_destroy() {
  // Another panel may have taken over instance since, and its pointer must survive this one's end.
  if (instance == this) instance = nullptr;
}

void SuccessScene::on_enable() {
  ZunGA::T09();
  if (auto* title = Img_Title.get()) title->set_override_sprite({});
  daily_mode_ = DailyState::Bo_DailyChallenge;
  chapter_cleared_ = false;
  // The win is recorded below, in this frame: the board of the won level is not kept past it.
  LevelProgress::Clear();
  if (daily_mode_) {
    ShowDailyResult();
  } else {
    SetTitleY(0);
    if (auto* dd = DD.get()) dd->set_active(false);
    const std::string cleared = GameScene::CurrentLevel();
    AdvanceChapter();
    ShowRecap(cleared);
  }
  AudioManager::PlaySound(chapter_cleared_ ? AudioManager::kChapterClear : kClearSound, false);
  if (Captions::Needed())
    Toast::Say(daily_mode_       ? Captions::kPuzzleCleared
               : chapter_cleared_ ? Captions::kChapterCleared
                                  : Captions::kLevelCleared);
  if (auto* title = Img_Title.get()) title->set_native_size(pixels_per_unit);
  if (auto* tip = Tran_Tip.get()) Pop(*tip);
}

void SuccessScene::on_disable() {
  SetTip("Tap to continue");
  Bo_OpenGift = false;
  if (auto* gift = GiftObj.get()) gift->set_active(true);
  if (auto* box = ChapterGift.get()) box->set_active(false);
  // Any spin of this showing (the one after 1_3 as well) wrote its prize here: the next gift shows
  // nothing until its own spin has drawn one.
  if (auto* prize = Text_ChapterReward.get()) prize->set_text("");
  if (auto* coin_tip = GoldTipObj.get()) {
    coin_tip->set_active(false);
    if (auto* group = coin_tip->get_component<engine::CanvasGroup>()) group->set_alpha(1);
  }
  ContinueClicked = false;
}

void SuccessScene::ShowDailyResult() {
  SetTitleY(kRaisedTitleY);
  if (auto* recap = Recap.get()) recap->game_object().set_active(false);
  const int cleared = SaturatingAdd(DailyState::DailyLv(), 1);
  DailyState::SetDailyLv(cleared);
  RewardGold = DailyCoins(cleared);
  GameManager::AddGold(RewardGold);
  ZunGA::T0G(events::Daily_Challenge_reward + std::to_string(cleared), RewardGold, 0);
  if (auto* reward = Text_Reward.get()) reward->set_text("+ " + std::to_string(RewardGold));
  if (auto* dd = DD.get()) {
    dd->set_active(true);
    if (RefreshDD) RefreshDD();
    Pop(*dd);
  }
  if (cleared >= kDailyPuzzlesPerDay)
    if (auto* title = Img_Title.get()) title->set_override_sprite(Sp_Daily);
}

void SuccessScene::AdvanceChapter() {
  const std::optional<LevelId> current = ParseLevelId(GameScene::CurrentLevel());
  if (!current) return;
  int chapter = current->chapter;
  const int level = current->level;
  if (chapter == 1 && level == 3 && !PlayerPrefs::HasKey("DailyReward")) {
    // Stored as the spin opens, so a replay of 1_3 the same day brings no second spin; the
    // day's roll-over removes it.
    PlayerPrefs::SetInt("DailyReward", 1);
    // Owed in the same commit as the key that makes it unrepeatable: a quit before the payout
    // brings the spin back at the next start instead of losing it.
    OwedSpin::Chapter().Owe();
    SetTip("");
    Open(SceneName::GoldReward);
  }
  if (chapter == 17 && level == 1 && PlayerPrefs::GetInt("OceanTip", 0) == 0) Open(SceneName::OceanTip);

  int next = SaturatingAdd(level, 1);
  if (PlayerPrefs::GetInt(ChapterKey(chapter), 0) < next) PlayerPrefs::SetInt(ChapterKey(chapter), next);
  if (next > LevelsOfChapter(chapter)) {
    chapter_cleared_ = true;
    if (auto* title = Img_Title.get()) title->set_override_sprite(Sp_Chapter);
    SetTitleY(kRaisedTitleY);
    chapter = SaturatingAdd(chapter, 1);
    if (PlayerPrefs::GetInt(ChapterKey(chapter), 0) <= 0) {
      PlayerPrefs::SetInt(ChapterKey(chapter), 1);
      // The unlock makes this gift unrepeatable, so the spin it holds is owed from now on.
      OwedSpin::Chapter().Owe();
      OpenChapterGift();
    }
    // After the last chapter "CurrentLevel" stays, so its last level is played again.
    if (chapter > ChapterCount()) return;
    if (PlayerPrefs::GetInt("Chapter", 1) < chapter) PlayerPrefs::SetInt("Chapter", chapter);
    next = 1;
  }
  GameScene::SetCurrentLevel(std::to_string(chapter) + "_" + std::to_string(next));
}

void SuccessScene::ShowRecap(const std::string& cleared_level) {
  LevelRecap* recap = Recap.get();
  if (!recap) return;
  const std::optional<LevelId> cleared = ParseLevelId(cleared_level);
  const bool shown = cleared && !Bo_OpenGift;
  recap->game_object().set_active(shown);
  if (!shown) return;
  LevelRecapData data;
  data.chapter = cleared->chapter;
  const int levels = LevelsOfChapter(cleared->chapter);
  data.levels = levels == std::numeric_limits<int>::max() ? 0 : levels;
  data.cleared = PlayerPrefs::GetInt(ChapterKey(cleared->chapter), 1) - 1;
  // What the level panel counted, when the level it played is the one cleared (a caller that
  // opens this panel with no level played gets the progress alone).
  if (GameScene::BuildLvid == cleared_level) {
    if (const auto& level = GameScene::CurrentGameData; level && level->LvID == cleared_level)
      data.answers.assign(level->Answers.begin(), level->Answers.end());
    data.bonus_words = GameScene::BonusWordsFound;
    data.coins = GameScene::CoinsEarned;
  }
  recap->Show(data);
  Pop(recap->game_object());
}

void SuccessScene::OpenChapterGift() {
  Bo_OpenGift = true;
  SetTip("Tap to open");
  if (auto* box = ChapterGift.get()) {
    box->set_active(true);
    Pop(*box);
  }
  if (auto* anim = Anim_Gift.get()) anim->play("GiftAnim1");
}

void SuccessScene::Continue() {
  if (auto* anim = Anim_Gift.get(); anim && anim->is_playing("GiftAnim2")) return;
  if (daily_mode_) {
    ZunGA::Event(events::ChallengePlayCL_TapToContinue);
    if (DailyState::DailyLv() >= kDailyPuzzlesPerDay) {
      if (SceneManager::instance) SceneManager::instance->ChangeTo(SceneName::Daily);
    } else if (!ContinueClicked) {
      ContinueClicked = true;
      BuildDailyPuzzle();
      if (SceneManager::instance) SceneManager::instance->CloseScene(SceneName::Success);
    }
  } else {
    if (Bo_OpenGift) {
      ZunGA::Event(events::ChapterCL_OpenBox);
      engine::start_routine(*this, OpenGift());
    } else {
      const std::string next = GameScene::PlayableCurrentLevel(world().find_service<engine::Log>());
      ZunGA::Event(!next.empty() && next.back() == '1' ? events::ChapterCL_Continue : events::LevelCL_TapToContinue);
      if (!ContinueClicked) {
        ContinueClicked = true;
        if (GameScene::instance) GameScene::instance->Build(next);
        if (SceneManager::instance) SceneManager::instance->CloseScene(SceneName::Success);
      }
    }
    Bo_OpenGift = false;
    SetTip("");
  }
  if (PlayerPrefs::GetInt("Chapter", 1) > kLastPlainChapter && !GameManager::Bo_NoAdv()) {
    InsertAbt::Get("levelclear_int").CheckAndShow("LevelClear_inAD");
    BannerAbt::Get("menu_banner").CheckAndShow();
  }
}

engine::Routine SuccessScene::OpenGift() {
  if (auto* anim = Anim_Gift.get()) anim->play("GiftAnim2");
  co_await engine::wait(kGiftOpenSec);
  Open(SceneName::GoldReward);
}

void SuccessScene::SetTip(const std::string& text) {
  if (auto* tip = Text_Tip.get()) tip->set_text(text);
}

void SuccessScene::SetTitleY(float y) {
  if (auto* title = Title.get()) DateSetting::SetLocalPositionY(title->transform(), y);
}

void SuccessScene::Pop(engine::GameObject& object) {
  // Starts from nothing so that the object stays invisible during the delay; it reaches full size
  // 0.6 seconds after the call, and a changed time scale does not slow it.
  object.transform().set_local_scale({0, 0, 0});
  engine::scale_to(object, ScreenHelper::size, kPopSec)
      .ease(engine::Ease::OutBack)
      .delay(kPopDelaySec)
      .unscaled();
}

}  // namespace wordwheel
