#pragma once
// The daily challenge screen as a player past chapter 8 reaches it from the home screen, on a
// date the test picks: what its calendar cells, badges, progress block and buttons show.
#include <string>

#include "engine/core/date_time.h"
#include "src/daily/calendar_date.h"
#include "src/daily/daily_scene.h"
#include "tests/src/screens/panel_fixture.h"

namespace wordwheel::testing {

class DailyFixture : public PanelFixture {
 protected:
  ~DailyFixture() override { DailyScene::Bo_DailyChallenge = false; }

  // Starts on `today` 10:00 and taps the home screen's Daily button; `seen_help` says whether the
  // daily help has opened on an earlier visit.
  void OpenDaily(engine::DateTime today, bool seen_help = true) {
    clock.set(today.date().add_seconds(10 * 3600));
    PastTeaching();
    settings.set_int("Chapter8", 1);
    if (seen_help) settings.set_int("DailyHelp", 0);
    abtest.configs["game_start"] = R"({"open": 1})";
    Start();
    RunSeconds(1.5);
    TapAndWait("Home/GameBtns/ToDailyScene", 1.0);
  }
  DailyScene& daily() { return *DailyScene::instance; }

  // The calendar cell of `day` in the month the screen shows.
  std::string CellOf(int day) {
    const int first = engine::DateTime::from_fields(DailyScene::CalendarYear, DailyScene::CalendarMonth, 1).day_of_week();
    return "Daily/Calendar/Grid/Cell" + std::to_string(CalendarDate::kHeadingCells + first + day - 1);
  }
  CalendarDate& Cell(int day) { return *Find(CellOf(day))->get_component<CalendarDate>(); }
  float CellAlpha(int day) { return Cell(day).Content->alpha(); }
  float Scale(const std::string& path) { return Find(path)->transform().local_scale().x; }
  void StoreStars(int year, int month, int day, int stars) {
    settings.set_int(DailyScene::DateKey("DailyStarNum", year, month, day), stars);
  }
};

}  // namespace wordwheel::testing
