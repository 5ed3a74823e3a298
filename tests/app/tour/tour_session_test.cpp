// Views of the tour staged one after another in one process, as the tour and its layout test do:
// each fresh game must stand on the shipped data alone, not on what earlier sessions loaded.
#include "app/tour/tour_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <ostream>

#include "app/tour/tour_views.h"
#include "src/core/data_manager.h"
#include "src/core/level_in_play.h"
#include "src/screens/level/game_scene.h"

namespace app {
namespace {

struct TableSizes {
  std::size_t levels = 0, daily_levels = 0, extra_words = 0, chapters = 0;
  static TableSizes now() {
    return {wordwheel::DataManager::List_GameData().size(), wordwheel::DataManager::List_DailyGameData().size(),
            wordwheel::DataManager::Arry_ExtraWords().size(), wordwheel::DataManager::LvCount().size()};
  }
  bool operator==(const TableSizes&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const TableSizes& t) {
    return out << t.levels << " levels, " << t.daily_levels << " daily, " << t.extra_words << " extra words, "
               << t.chapters << " chapters";
  }
};

TEST(TourSession, ViewsStagedOneAfterAnotherEachLoadTheLevelDataOnceAndLeaveNothingBehind) {
  const TourView& level = *std::find_if(tour_views().begin(), tour_views().end(),
                                        [](const TourView& v) { return v.name == "level"; });
  TableSizes first;
  for (int session = 0; session < 3; ++session) {
    engine::Log log;
    {
      TourSession staged(log, 1, kTourShapes[0]);
      level.stage(staged.player());
      const TableSizes loaded = TableSizes::now();
      ASSERT_GT(loaded.levels, 0u) << "the level view opens the gate, which loads the data";
      if (session == 0) first = loaded;
      EXPECT_EQ(loaded, first) << "session " << session;
    }
    EXPECT_EQ(TableSizes::now(), TableSizes{}) << "a session over leaves its tables behind";
  }
}

TEST(TourSession, TheBigBoardViewPlaysALevelOfSixteenAnswersEvenAsTheFirstViewOfTheProcess) {
  // Its level is picked from the level data, which a fresh game has only once its gate opened.
  const TourView& big = *std::find_if(tour_views().begin(), tour_views().end(),
                                      [](const TourView& v) { return v.name == "big-board"; });
  engine::Log log;
  TourSession staged(log, 1, kTourShapes[0]);
  big.stage(staged.player());
  const wordwheel::GameData* level = wordwheel::DataManager::GetGameData(wordwheel::LevelInPlay::CurrentLevel());
  ASSERT_NE(level, nullptr) << wordwheel::LevelInPlay::CurrentLevel();
  EXPECT_GE(level->Answers.size(), 16u) << level->LvID;
}

TEST(TourSession, NoPanelOfAnEarlierSessionIsReachedOnceItsSessionHasEnded) {
  // The views in the tour's order, each in a session of its own: the prize-box view tells the
  // panel of the level in play about the saved words before it opens its own level, and once
  // reached a freed panel of an earlier session that way (the sanitizer build caught it).
  engine::Log log;
  for (const TourView& view : tour_views()) {
    {
      TourSession staged(log, 1, kTourShapes[0]);
      view.stage(staged.player());
    }
    EXPECT_EQ(wordwheel::GameScene::instance, nullptr) << "after the view " << view.name;
    if (view.name == "prize-box") break;
  }
}

}  // namespace
}  // namespace app
