/*
 * Redraws the progress block of the chosen day. Check() puts the star pairs back to their unearned
 * look, sets or pops the earned ones by comparing the day's count with LastStarNum, then sets the
 * bar. The stored "LastStarNum" is shared with the calendar cell, so a cell that is to pop its new
 * stars must read it before Check() stores the new count.
 */
#include "src/daily/daily_data.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweener.h"
#include "src/core/daily_state.h"
#include "src/core/util/player_prefs.h"
#include "src/core/calendar_names.h"
#include "src/screens/scene_manager.h"

namespace wordwheel {
namespace {

constexpr float kStarPopSec = 0.5f;
constexpr float kEmptyShrinkSec = 0.2f;

bool ShowsTodayOnTheDailyScreen(const engine::DateTime& today) {
  return SceneManager::CurrentScene() == SceneName::Daily && DailyState::CalendarMonth == today.month() &&
         DailyState::ChooseDay == today.day();
}

}  // namespace

int DailyData::LastStarNum(const engine::DateTime& today) {
  return ShowsTodayOnTheDailyScreen(today) ? PlayerPrefs::GetInt("LastStarNum", 0) : DailyState::StarNum();
}

void DailyData::SetLastStarNum(int stars) { PlayerPrefs::SetInt("LastStarNum", stars); }

void DailyData::Check() {
  const engine::DateTime today = world().service<engine::LocalClock>().now();
  if (engine::Text* text = Text_ChooseDay.get())
    text->set_text(std::string(MonthName(DailyState::CalendarMonth)) + " " + std::to_string(DailyState::ChooseDay));
  auto* tweens = world().find_service<engine::Tweener>();
  // The reset covers all the pairs, since the loop further down touches just the earned ones and a
  // day shown before may have had more.
  for (std::size_t i = 0; i < StarObj1.size(); ++i) {
    for (auto* star : {StarObj1[i].get(), StarObj2[i].get()}) {
      if (star && tweens) tweens->kill_tweens_of(*star, false);
    }
    if (engine::GameObject* filled = StarObj1[i].get()) filled->transform().set_local_scale({0, 0, 0});
    if (engine::GameObject* empty = StarObj2[i].get()) empty->transform().set_local_scale({1, 1, 1});
  }
  const int stars = DailyState::StarNum();
  const bool today_shown = DailyState::CalendarMonth == today.month() && DailyState::ChooseDay == today.day();
  const int last = LastStarNum(today);
  // The second bound keeps a count above the number of pairs from indexing past the arrays.
  for (int i = 0; i < stars && i < static_cast<int>(StarObj1.size()); ++i) {
    engine::GameObject* filled = StarObj1[static_cast<std::size_t>(i)].get();
    engine::GameObject* empty = StarObj2[static_cast<std::size_t>(i)].get();
    // With last 1 and 3 stars, pair 0 is set at once; pair 1 shrinks its empty star from 0.2 s...
    // and grows its filled one from 0.3 s; pair 2 follows 0.1 s later. Off the daily screen last
    // equals stars, so this test fails for each earned star.
    if (today_shown && last < i + 1 && tweens) {
      const float step = 0.1f * static_cast<float>(i);
      if (filled) tweens->scale_to(*filled, 1.0f, kStarPopSec).ease(engine::Ease::OutBack).delay(0.2f + step).unscaled();
      if (empty) tweens->scale_to(*empty, 0.0f, kEmptyShrinkSec).ease(engine::Ease::InBack).delay(0.1f + step).unscaled();
    } else {
      if (filled) filled->transform().set_local_scale({1, 1, 1});
      if (empty) empty->transform().set_local_scale({0, 0, 0});
    }
  }
  const float fill = DailyState::ProgressFill(DailyState::DailyLv());
  // A negative fill leaves the bar as it was.
  if (engine::Image* bar = DailyLvProgress.get(); bar && fill >= 0) bar->set_fill_amount(fill);
  // Stored after the loop has used the old count, so the next refresh finds nothing new to pop.
  if (ShowsTodayOnTheDailyScreen(today)) SetLastStarNum(stars);
}

}  // namespace wordwheel
