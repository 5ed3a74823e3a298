#pragma once
// DailyScoreTip: one row of the points legend on the level panel in daily play. The row stands for
// words of (letters of the level - ID) letters: it shows that many of its six letter boxes and the
// points such a word scores ("+35 Points"); a length without points leaves the text as it was. A
// row for words shorter than the puzzle's shortest answer (GameData::MinLength) hides itself.
// It refreshes each time it is shown and when the level panel builds a puzzle (Refresh).
#include <array>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"

namespace wordwheel {

class DailyScoreTip : public engine::Component {
 public:
  int ID = 0;
  std::array<engine::Handle<engine::GameObject>, 6> LettersObj;
  engine::Handle<engine::Text> Text_Points;
  int LettersCount = 0;

  void Refresh();

 protected:
  void on_enable() override { Refresh(); }
};

}  // namespace wordwheel
