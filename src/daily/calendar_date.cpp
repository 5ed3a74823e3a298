/*
 * Fills one cell of the month grid and keeps it in step with the month on show. Init subscribes a
 * day cell to CheckCalendar; a raise of that event runs Check, which sets Day, reports the chosen
 * cell to DailyScene and lets CheckStar draw the number or the stars. The cells add their stars to
 * the shared MonthStarCount, so the raiser must zero it before the raise and read it after.
 */
#include "src/daily/calendar_date.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweener.h"
#include "engine/ui/button.h"
#include "src/core/calendar_names.h"
#include "src/daily/daily_data.h"
#include "src/daily/daily_scene.h"

namespace wordwheel {
namespace {

constexpr float kStarPopSec = 0.5f;
constexpr float kStarDelaySec = 0.2f;
constexpr float kStarStepSec = 0.1f;

// The stars' places in the cell by how many show, in canvas units (a cell is about 0.9 wide).
constexpr engine::Vec3 kOneStar[1] = {{0, 0, 0}};
constexpr engine::Vec3 kTwoStars[2] = {{-0.16f, 0.08f, 0}, {0.16f, -0.08f, 0}};
constexpr engine::Vec3 kThreeStars[3] = {{-0.24f, 0.14f, 0}, {0, 0, 0}, {0.24f, -0.14f, 0}};

bool IsTodaysMonth(const engine::DateTime& today) {
  return DailyState::CurrentDT.month() == today.month();
}

}  // namespace

void CalendarDate::Init(int id) {
  ID = id;
  engine::Text* text = Content.get();
  // Headings return before the subscription, so a raise never reaches them.
  if (ID < kHeadingCells) {
    if (text) text->set_text(std::string(WeekdayName(ID)));
    return;
  }
  if (text) text->set_font_size(kDayFontSize);
  // The handler looks the cell up through a handle at each raise, so a cell that is gone is
  // skipped.
  engine::Handle<CalendarDate> self(*this);
  calendar_ = DailyState::CheckCalendar.subscribe([self](int start, int finish, int chosen) {
    if (CalendarDate* cell = self.get()) cell->Check(start, finish, chosen);
  });
}

void CalendarDate::ShowTile(bool shown) {
  if (engine::Image* tile = Tile.get()) tile->set_enabled(shown);
  if (auto* button = game_object().get_component<engine::Button>()) button->set_enabled(shown);
}

void CalendarDate::Check(int start, int finish, int chosen_day) {
  engine::Text* text = Content.get();
  // With start 10 and finish 40, cell 12 shows day 12 - 10 + 1 = 3, while cells 9 and 40 go blank.
  if (ID < start || ID >= finish) {
    if (text) text->set_text("");
    for (auto& star : Stars)
      if (engine::GameObject* s = star.get()) s->set_active(false);
    ShowTile(false);
    Day = -1;
    return;
  }
  ShowTile(true);
  const int d = ID - start + 1;
  const engine::DateTime today = world().service<engine::LocalClock>().now();
  if (text) text->set_alpha(d > today.day() && IsTodaysMonth(today) ? kFutureAlpha : 1.0f);
  // Day must be set before the calls below: CheckChooseDay copies it to ChooseDay, and CheckStar
  // looks up the stars by it.
  Day = d;
  if (d == chosen_day && DailyScene::instance) DailyScene::instance->CheckChooseDay(this);
  CheckStar();
  if (StarNum > 0) DailyState::MonthStarCount += StarNum;
}

void CalendarDate::CheckStar() {
  for (auto& star : Stars)
    if (engine::GameObject* s = star.get()) s->set_active(false);
  engine::Text* text = Content.get();
  // A space, not an empty string, because Choose() refuses a cell with empty text and a day with
  // stars must stay selectable.
  if (text) text->set_text(" ");
  StarNum = DailyState::StarsOn(DailyState::CalendarYear, DailyState::CalendarMonth, Day);
  const engine::Vec3* places = nullptr;
  switch (StarNum) {
    case 0:
      if (text) text->set_text(std::to_string(Day));
      return;
    case 1: places = kOneStar; break;
    case 2: places = kTwoStars; break;
    case 3: places = kThreeStars; break;
    default: return;  // a damaged count: the cell stays blank
  }
  for (int k = 0; k < StarNum; ++k) {
    if (engine::GameObject* s = Stars[static_cast<std::size_t>(k)].get()) {
      s->transform().set_local_position(places[k]);
      s->transform().set_local_scale({1, 1, 1});
      s->set_active(true);
    }
  }
  const engine::DateTime today = world().service<engine::LocalClock>().now();
  if (!IsTodaysMonth(today) || DailyState::CurrentDT.day() != Day) return;
  auto* tweens = world().find_service<engine::Tweener>();
  // With 1 star last shown and 3 earned, k takes 1 and 2: they pop after 0.3 s and 0.4 s, while
  // star 0 stands at full scale.
  for (int k = DailyData::LastStarNum(today); k < StarNum; ++k) {
    engine::GameObject* s = k >= 0 ? Stars[static_cast<std::size_t>(k)].get() : nullptr;
    if (!s || !tweens) continue;
    tweens->kill_tweens_of(*s, false);
    s->transform().set_local_scale({0, 0, 0});
    tweens->scale_to(*s, 1.0f, kStarPopSec)
        .ease(engine::Ease::OutBack)
        .delay(kStarDelaySec + kStarStepSec * static_cast<float>(k))
        .unscaled();
  }
}

void CalendarDate::Choose() {
  const engine::Text* text = Content.get();
  // The exact comparison holds because Check sets the alpha to the literal 1.0f or to
  // kFutureAlpha.
  if (!text || text->text().empty() || text->alpha() != 1.0f) return;
  if (DailyScene::instance) DailyScene::instance->CheckChooseDay(this);
}

}  // namespace wordwheel
