#pragma once
// DailyData: the progress block of the chosen day, on the daily screen and on the level-clear
// panel: the date ("May 4"), three filled stars over three empty ones and the bar of cleared
// puzzles (fill 0, 0.09, 0.31, 0.53, 0.76, 1 for 0..5 cleared).
//
// Check() refreshes it. On the daily screen, showing today, the stars earned since the screen last
// showed today pop in (the filled star grows as the empty one shrinks) and the count shown is then
// stored as "LastStarNum"; anywhere else every star is simply set.
#include <array>

#include "engine/core/component.h"
#include "engine/core/date_time.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace wordwheel {

class DailyData : public engine::Component {
 public:
  engine::Handle<engine::Text> Text_ChooseDay;
  std::array<engine::Handle<engine::GameObject>, 3> StarObj1;
  std::array<engine::Handle<engine::GameObject>, 3> StarObj2;
  engine::Handle<engine::Image> DailyLvProgress;

  // The stored "LastStarNum" while the daily screen is the current panel and shows today;
  // otherwise the chosen date's stars, so that nothing animates.
  static int LastStarNum(const engine::DateTime& today);
  static void SetLastStarNum(int stars);

  void Check();
};

}  // namespace wordwheel
