#pragma once
// DailyScene: the daily challenge screen (panel Daily), a full-screen panel reached from the home
// screen, the pause menu and the level clear after a day's fifth puzzle. It shows one month as a
// calendar with the stars of each day, the chosen day's progress block (DailyData), the month's
// three badges and a play button for today's next puzzle. The class-wide daily state it reads is
// DailyState's (core), which every name here reaches as DailyScene's.
//
// The month is built at the first activation (today's month, today chosen) and by the arrows; a
// later visit reopens the month last shown with the chosen cell and the block refreshed, so stars
// earned since then pop in once. The first visit of an installation also opens how-to-play.
//
//   button        event                  sound  effect
//   Play          "Challenge_Play"       0      today's next puzzle on the level panel; nothing for
//                                               another day or a solved one
//   LeftArrow     "Challenge_PreMonth"   0      one month back, at most three (then dimmed, silent)
//   RightArrow    "Challenge_FollMonth"  0      one month on, up to the current month
//   Help          "Challenge_Help"       5      opens how-to-play over the screen
//   Close         "Challenge_CloseX"     1      back to the home screen
//   ClickMedal(n) "Challenge_BrozenBadge" / "Challenge_SilverBadge" / "Challenge_GoldBadge", 0:
//                 the badge's tip ("33/50") pops over it for half a second
// A month back or on keeps the day of the month, cut to the last day of a shorter month.
#include <array>
#include <string>

#include "engine/core/handle.h"
#include "engine/resources/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/core/daily_state.h"
#include "src/screens/scene_ctrl.h"

namespace engine {
class Random;
}

namespace wordwheel {

class CalendarDate;
class DailyData;

class DailyScene : public SceneCtrl, public DailyState {
 public:
  static constexpr int kOldestPage = -3;
  static constexpr float kDimArrowAlpha = 0.5f;
  static constexpr float kDarkBadgeAlpha = 0.5f;
  static constexpr float kTipPopSec = 0.2f;
  static constexpr float kTipHoldSec = 0.5f;

  static inline DailyScene* instance = nullptr;
  // The calendar cell of the chosen day; empty until a day was first chosen.
  static inline engine::Handle<CalendarDate> CD;

  engine::Handle<DailyData> DD;
  engine::Handle<engine::GameObject> Tran_Choose;
  engine::Handle<engine::GameObject> Tran_MedalTip;
  engine::Handle<engine::Text> Text_Month;
  engine::Handle<engine::Text> Text_MedalTip;
  engine::Handle<engine::Image> Img_LR;
  engine::Handle<engine::Image> Img_RR;
  std::array<engine::Handle<engine::Image>, 3> Img_Medals;
  engine::Handle<engine::GameObject> Btn_Play;
  engine::Handle<engine::GameObject> Btn_Solved;
  engine::Sprite Sp_Play;
  int Page = 0;

  void CheckCalendarData(const engine::DateTime& date);
  void CheckChooseDay(CalendarDate* cell);
  void CheckMedal();
  void Play();
  void LeftArrow();
  void RightArrow();
  void Help();
  void Close();
  void ClickMedal(int level);

  // Today's puzzle numbers, drawn on first read (DailyState::PuzzleNumber).
  int Lv1ID() const;
  int Lv2ID() const;
  int Lv3ID() const;
  int Lv4ID() const;
  int Lv5ID() const;

  // Builds the chosen day's next puzzle on the level panel (BuildDailyPuzzle, which the level-clear
  // panel's continue calls too). Nothing is built past the fifth; a gap in the table is drawn again.
  static void BuildDailyGame();

 protected:
  void awake() override;
  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;

 private:
  engine::DateTime Today() const;
  bool ShowsTodaysMonth() const;
  void HideMedalTip();
  engine::Random& Dice() const;

  bool activated_ = false;
};

}  // namespace wordwheel
