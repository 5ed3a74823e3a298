#pragma once
// CalendarDate: one cell of the daily screen's calendar grid. The grid's first seven cells are the
// weekday headings; every later cell is a day cell that listens to DailyState::CheckCalendar.
//
// Check(start, finish, chosen): a cell whose index lies outside [start, finish) shows nothing; the
// others show day (index - start + 1), drawn at alpha 0.3 when it is later than today in today's
// month (such a cell takes no tap) and at 1 otherwise, tell the daily screen when they are the
// chosen day, show their stars (CheckStar) and add them to MonthStarCount.
//
// CheckStar(): a day without stars shows its number; with 1 to 3 stars it shows the stars instead
// (placed as a single, a pair or a diagonal of three). On today's cell the stars earned since the
// screen last showed today (DailyData::LastStarNum) pop from scale 0, one after another.
//
// Choose() (the cell's tap): chooses the cell when it shows a day at full alpha.
#include <array>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace wordwheel {

class CalendarDate : public engine::Component {
 public:
  static constexpr int kHeadingCells = 7;
  static constexpr float kFutureAlpha = 0.3f;
  static constexpr float kDayFontSize = 0.4f;  // the day number, in canvas units

  engine::Handle<engine::Text> Content;
  // The day's tile (optional): hidden outside the month.
  engine::Handle<engine::Image> Tile;
  std::array<engine::Handle<engine::GameObject>, 3> Stars;
  int ID = 0;
  int Day = -1;
  int StarNum = 0;

  // Called once by the layout after the cell's parts are set: the cell's index among its siblings.
  void Init(int id);
  void Check(int start, int finish, int chosen_day);
  void CheckStar();
  void Choose();

 private:
  // A cell outside the month is no tile and takes no tap.
  void ShowTile(bool shown);

  engine::Subscription calendar_;
};

}  // namespace wordwheel
