#pragma once
// SuccessScene: the level-clear panel the level panel opens over itself when a level is won.
//
// Each showing picks its mode from DailyState::Bo_DailyChallenge:
//   chapter mode  records the cleared level ("Chapter" + c only grows), moves "CurrentLevel" on,
//                 unlocks the next chapter with its gift box, and on a tap builds the next level;
//   daily mode    counts the day's cleared puzzle, pays 20/30/40/60/80 coins for the first to
//                 fifth, and on a tap builds the next puzzle or, after the fifth, goes back to the
//                 daily screen.
// Both happen in on_enable (the panel manager's OpenScene(Success) activates it); chapter mode also
// shows the recap of the level (LevelRecap: the chapter's progress, the words, the coins) unless
// the gift is handed out. Continue() is the tap on the panel, bound by the layout. When the panel
// is switched off (end of its close fade) every per-showing state goes back to its start: tip
// "Tap to continue", gift closed and hidden, its coin text empty.
//
// The lucky spin reaches the gift through `instance`: it writes Text_ChapterReward, hides GiftObj,
// and sets Text_Tip back to "Tap to continue" when it is over.
#include <functional>
#include <string>

#include "engine/core/handle.h"
#include "engine/resources/sprite.h"
#include "engine/routine/routine.h"
#include "engine/ui/animation.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/core/util/pixels_per_unit.h"
#include "src/screens/level_recap.h"
#include "src/screens/scene_ctrl.h"

namespace wordwheel {

class SuccessScene : public SceneCtrl {
 public:
  static inline SuccessScene* instance = nullptr;

  static constexpr int kClearSound = 10;
  static constexpr float kPopSec = 0.5f;
  static constexpr float kPopDelaySec = 0.1f;
  // The gift's opening clip plays this long before the lucky spin opens.
  static constexpr float kGiftOpenSec = 0.5f;
  // Title height for a chapter clear or a daily result; 0 otherwise.
  static constexpr float kRaisedTitleY = 1.3f;
  // Coins of the first to fifth daily puzzle of a day.
  static int DailyCoins(int cleared_today);

  // --- set by the layout ------------------------------------------------------------------------
  engine::Handle<engine::GameObject> Title;
  engine::Handle<engine::Image> Img_Title;
  engine::Sprite Sp_Chapter;
  engine::Sprite Sp_Daily;
  engine::Handle<engine::GameObject> Tran_Tip;
  engine::Handle<engine::Text> Text_Tip;
  engine::Handle<engine::GameObject> ChapterGift;
  engine::Handle<engine::GameObject> GiftObj;
  engine::Handle<engine::Animation> Anim_Gift;  // clips "GiftAnim1" (appear), "GiftAnim2" (open)
  engine::Handle<engine::Text> Text_ChapterReward;
  engine::Handle<engine::GameObject> GoldTipObj;
  engine::Handle<engine::GameObject> DD;  // the day's progress block
  // Redraws the day's block once the cleared count has moved on. The block is the daily screen's
  // own kind; the layout, which builds both, connects its refresh here.
  std::function<void()> RefreshDD;
  engine::Handle<engine::Text> Text_Reward;
  // What the player did in the level, under the banner of a chapter-mode showing; the gift takes
  // its place when one is handed out.
  engine::Handle<LevelRecap> Recap;
  // Pixels of a picture per canvas unit, for sizing the title to its picture.
  float pixels_per_unit = kPixelsPerUnit;

  // --- state of the showing ---------------------------------------------------------------------
  int RewardGold = 0;
  bool Bo_OpenGift = false;
  bool ContinueClicked = false;

  // The tap on the panel.
  void Continue();
  bool IsDailyMode() const { return daily_mode_; }

 protected:
  void awake() override;
  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;

 private:
  void ShowDailyResult();
  void AdvanceChapter();
  void OpenChapterGift();
  void ShowRecap(const std::string& cleared_level);
  void SetTip(const std::string& text);
  void SetTitleY(float y);
  void Pop(engine::GameObject& object);
  engine::Routine OpenGift();

  bool daily_mode_ = false;
  bool chapter_cleared_ = false;  // this showing ends a chapter: the bigger fanfare
};

}  // namespace wordwheel
