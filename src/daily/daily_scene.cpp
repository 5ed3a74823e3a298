/*
 * Runs the daily screen around the shared state of DailyState. CheckCalendarData sets the month
 * and raises CheckCalendar; the cells answer by drawing themselves, adding up MonthStarCount and
 * passing the chosen cell to CheckChooseDay, which updates the buttons, the marker and the
 * progress block. The arrows move Page and call CheckCalendarData again, while a tap on a cell
 * goes straight to CheckChooseDay. The day cells must have subscribed before the first activation,
 * or that month is raised without them.
 */
#include "src/daily/daily_scene.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/tween/tweener.h"
#include "src/core/util/player_prefs.h"
#include "src/daily/calendar_date.h"
#include "src/core/calendar_names.h"
#include "src/daily/daily_data.h"
#include "src/screens/audio/audio_manager.h"
#include "src/screens/level/daily_puzzle_build.h"
#include "src/screens/scene_manager.h"
#include "src/services/analytics/zun_ga.h"
#include "src/services/analytics/event_names.h"

namespace wordwheel {
namespace {

constexpr int kTapSound = 0;
constexpr int kCloseSound = 1;
constexpr int kDialogSound = 5;

// A badge's tap event and the stars a month needs for it: a month with 33 stars lights the first
// of the three and leaves the other two dark.
struct Badge {
  const char* event;
  int stars;
};
constexpr Badge kBadges[3] = {{events::Challenge_BrozenBadge, 25}, {events::Challenge_SilverBadge, 50},
                              {events::Challenge_GoldBadge, 80}};

// A fallback for a world without a random service (never the game's own scene).
engine::Random& FallbackDice() {
  static engine::Random dice;
  return dice;
}

}  // namespace

void DailyScene::awake() { instance = this; }

void DailyScene::on_destroy() {
  // Clears the pointer just when it still names this screen, so a newer instance that took over in
  // awake() stays registered.
  if (instance == this) instance = nullptr;
}

engine::DateTime DailyScene::Today() const { return world().service<engine::LocalClock>().now(); }

engine::Random& DailyScene::Dice() const {
  engine::Random* random = world().find_service<engine::Random>();
  return random ? *random : FallbackDice();
}

bool DailyScene::ShowsTodaysMonth() const {
  const engine::DateTime today = Today();
  return CurrentDT.month() == today.month() && CurrentDT.year() == today.year();
}

void DailyScene::on_enable() {
  if (CalendarDate* cell = CD.get()) {
    // CheckStar must come before CheckChooseDay: the latter refreshes the progress block, which
    // overwrites "LastStarNum", and the cell would then find no new stars to pop.
    cell->CheckStar();
    CheckChooseDay(cell);
  }
  if (activated_) return;
  activated_ = true;
  CheckCalendarData(Today());
  // The key's presence is the flag, so the stored value 0 does not matter.
  if (!PlayerPrefs::HasKey("DailyHelp")) {
    Help();
    PlayerPrefs::SetInt("DailyHelp", 0);
  }
}

void DailyScene::on_disable() { HideMedalTip(); }

// Ends a running pop before setting the scale, since a live tween would go on changing it.
// ClickMedal relies on this to start again from scale 0.
void DailyScene::HideMedalTip() {
  engine::GameObject* tip = Tran_MedalTip.get();
  if (!tip) return;
  if (auto* tweens = world().find_service<engine::Tweener>()) tweens->kill_tweens_of(*tip, false);
  tip->transform().set_local_scale({0, 0, 0});
}

void DailyScene::CheckCalendarData(const engine::DateTime& date) {
  // The shared date is set before the raise because the cells read CurrentDT, CalendarYear and
  // CalendarMonth while they handle it.
  CurrentDT = date;
  CalendarYear = date.year();
  CalendarMonth = date.month();
  const int first_weekday = engine::DateTime::from_fields(CalendarYear, CalendarMonth, 1).day_of_week();
  const int days = engine::DateTime::days_in_month(CalendarYear, CalendarMonth);
  if (engine::Text* month = Text_Month.get()) month->set_text(std::string(MonthName(CalendarMonth)));
  MonthStarCount = 0;
  // For a 30-day month whose first day has weekday number 3, start is 3 + 7 = 10 and the raised
  // end is 40, so cells 10 to 39 hold the days.
  const int start = first_weekday + CalendarDate::kHeadingCells;
  CheckCalendar.raise(start, start + days, date.day());
  // Must follow the raise, which has by then summed the month's stars from zero.
  CheckMedal();
  // Page is already the new one here, as the arrows change it before they call this method.
  if (engine::Image* right = Img_RR.get()) right->set_alpha(Page == 0 ? kDimArrowAlpha : 1.0f);
  if (engine::Image* left = Img_LR.get()) left->set_alpha(Page == kOldestPage ? kDimArrowAlpha : 1.0f);
}

void DailyScene::CheckMedal() {
  for (std::size_t i = 0; i < Img_Medals.size(); ++i)
    if (engine::Image* medal = Img_Medals[i].get())
      medal->set_alpha(MonthStarCount >= kBadges[i].stars ? 1.0f : kDarkBadgeAlpha);
}

void DailyScene::CheckChooseDay(CalendarDate* cell) {
  if (!cell) return;
  CD = engine::Handle<CalendarDate>(*cell);
  // Set before the block's Check() below, which reads ChooseDay for its date and its stars.
  ChooseDay = cell->Day;
  const int cleared = DailyLv();
  const bool can_play = cleared < kPuzzlesPerDay;
  if (engine::GameObject* play = Btn_Play.get()) {
    play->set_active(can_play);
    if (auto* image = play->get_component<engine::Image>()) {
      const bool today = ShowsTodaysMonth() && ChooseDay == Today().day();
      // Today's button gets an empty override and another day's gets Sp_Play; Play() ignores a tap
      // on the latter.
      image->set_override_sprite(today ? engine::Sprite{} : Sp_Play);
    }
  }
  if (engine::GameObject* solved = Btn_Solved.get()) solved->set_active(!can_play);
  // World positions are used, so the marker and the cell need not share a parent.
  if (engine::GameObject* marker = Tran_Choose.get())
    marker->transform().set_position(cell->game_object().transform().position());
  if (DailyData* block = DD.get()) block->Check();
}

void DailyScene::Play() {
  // Both refusals come before the event and the sound, so a refused tap leaves no trace.
  if (DailyLv() >= kPuzzlesPerDay) return;
  if (!ShowsTodaysMonth() || ChooseDay != Today().day()) return;
  ZunGA::Event(events::Challenge_Play);
  AudioManager::PlaySound(kTapSound, false);
  // The free-coin dialog reads this flag to choose its placement name.
  Bo_DailyChallenge = true;
  if (SceneManager::instance) SceneManager::instance->ChangeTo(SceneName::Game, [] { BuildDailyGame(); });
}

void DailyScene::BuildDailyGame() { BuildDailyPuzzle(); }

// The slots count from 0, so Lv1ID reads slot 0 and Lv5ID slot 4.
int DailyScene::Lv1ID() const { return PuzzleNumber(0, Dice()); }
int DailyScene::Lv2ID() const { return PuzzleNumber(1, Dice()); }
int DailyScene::Lv3ID() const { return PuzzleNumber(2, Dice()); }
int DailyScene::Lv4ID() const { return PuzzleNumber(3, Dice()); }
int DailyScene::Lv5ID() const { return PuzzleNumber(4, Dice()); }

void DailyScene::LeftArrow() {
  if (Page <= kOldestPage) return;
  ZunGA::Event(events::Challenge_PreMonth);
  AudioManager::PlaySound(kTapSound, false);
  --Page;
  // Steps from CurrentDT, which keeps a shortened day: 31 May goes back to 30 April, and the right
  // arrow then leads to 30 May.
  CheckCalendarData(CurrentDT.add_months(-1));
}

void DailyScene::RightArrow() {
  if (Page >= 0) return;
  ZunGA::Event(events::Challenge_FollMonth);
  AudioManager::PlaySound(kTapSound, false);
  ++Page;
  CheckCalendarData(CurrentDT.add_months(1));
}

// Also called by on_enable on the first visit, so the event and the sound occur then too.
void DailyScene::Help() {
  ZunGA::Event(events::Challenge_Help);
  AudioManager::PlaySound(kDialogSound, false);
  if (SceneManager::instance) SceneManager::instance->OpenScene(SceneName::Explanation);
}

void DailyScene::Close() {
  ZunGA::Event(events::Challenge_CloseX);
  AudioManager::PlaySound(kCloseSound, false);
  if (SceneManager::instance) SceneManager::instance->ChangeTo(SceneName::Home);
}

void DailyScene::ClickMedal(int level) {
  if (level < 1 || level > 3) return;
  AudioManager::PlaySound(kTapSound, false);
  HideMedalTip();
  engine::GameObject* tip = Tran_MedalTip.get();
  const Badge& badge = kBadges[level - 1];
  if (engine::Image* medal = Img_Medals[static_cast<std::size_t>(level - 1)].get(); tip && medal) {
    // The tip takes just the badge's x and keeps its own height and depth.
    engine::Vec3 at = tip->transform().position();
    at.x = medal->game_object().transform().position().x;
    tip->transform().set_position(at);
  }
  ZunGA::Event(badge.event);
  if (engine::Text* text = Text_MedalTip.get())
    text->set_text(std::to_string(std::min(MonthStarCount, badge.stars)) + "/" + std::to_string(badge.stars));
  auto* tweens = world().find_service<engine::Tweener>();
  if (!tip || !tweens) return;
  engine::Handle<engine::GameObject> held(*tip);
  // The tip grows for 0.2 s; on completion a second tween waits 0.5 s and shrinks it for 0.2 s.
  // The handle is looked up again then, as the tip may be gone.
  tweens->scale_to(*tip, 1.0f, kTipPopSec).ease(engine::Ease::OutBack).unscaled().on_complete([held, tweens] {
    if (engine::GameObject* t = held.get())
      tweens->scale_to(*t, 0.0f, kTipPopSec).ease(engine::Ease::InBack).delay(kTipHoldSec).unscaled();
  });
}

}  // namespace wordwheel
