/*
 * Builds the daily challenge's objects: the calendar screen, a dialog that explains the challenge,
 * the block with a day's stars and progress, and the legend of scores. BuildDaily adds the
 * DailyScene first; its helpers then store what they make in that component's fields, while taps
 * go the other way, through a handle to the component's methods. Positions are fixed ones for an
 * upright screen. Once the controls exist, ScreenFit gets the panel's direct children and
 * LandscapeFit finds the controls by name, in three groups.
 */
#include "src/scene/daily_layout.h"

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/linear_layout_group.h"
#include "engine/ui/text.h"
#include "src/daily/calendar_date.h"
#include "src/daily/daily_data.h"
#include "src/daily/daily_scene.h"
#include "src/daily/daily_tip_scene.h"
#include "src/scene/dialog_parts.h"
#include "src/scene/paint.h"
#include "src/scene/scene_pictures.h"
#include "src/scene/landscape_fit.h"
#include "src/scene/screen_fit.h"
#include "src/scene/themed_objects.h"
#include "src/scene/ui_builders.h"
#include "src/screens/level/daily_score_tip.h"

namespace wordwheel::scene {
namespace {

using engine::Vec2;

// The chosen day's marker.
const engine::Color kMarker{0.98f, 0.75f, 0.25f, 0.85f};
// A day's tile: its picture, faint.
const engine::Color kTile{1, 1, 1, 0.45f};
// The legend stands on a faint dark plate, so it reads over every theme's background.
const engine::Color kLegendBacking{1, 1, 1, 0.35f};
// From a legend row's right end to the right edge of its points.
constexpr float kPointsInset = 0.25f;
// Bronze, silver and gold: each its own star (untinted).
struct BadgeLook {
  const char* picture;
  engine::Color tint;
};
constexpr Vec2 kBadgeFigurePlateSize{0.72f, 0.34f};
// Indexed together with kNames and DailyState::kBadgeStars in Badges, so all three must keep the
// same order.
const BadgeLook kBadgeLooks[3] = {{"Medal/Bronze.png", {1, 1, 1, 1}},
                                  {"Medal/Silver.png", {1, 1, 1, 1}},
                                  {"Medal/Gold.png", {1, 1, 1, 1}}};

// Top bar.
constexpr float kTopY = 5.85f;
constexpr Vec2 kTopButtonSize{0.8f, 0.8f};
// Month row and calendar: 7 columns; a heading row and 6 week rows (the longest month starting on
// a Saturday ends in cell 43 of 49).
constexpr float kMonthY = 4.85f;
constexpr float kArrowX = 2.7f;
constexpr Vec2 kCalendarPos{0, 1.25f};
constexpr Vec2 kCalendarSize{6.8f, 5.9f};
// Seven columns take 6.3 of the board's 6.8 units. Seven rows, the first centred at kCellTopY,
// reach from 2.84 down to -2.62, inside the board's 2.95 either way. A larger cell needs a larger
// board.
constexpr Vec2 kCellSize{0.9f, 0.78f};
constexpr int kColumns = 7;
constexpr int kCells = 49;
constexpr float kCellTopY = 2.45f;  // centre of the heading row, in the calendar board
constexpr float kStarSize = 0.34f;
// Badges and their tip.
constexpr float kBadgeY = -2.45f;
constexpr float kBadgeStepX = 1.9f;
constexpr Vec2 kBadgeSize{1.1f, 1.1f};
// At 0.6 tall the tip's foot is at -1.9, level with the badges' top edge (-2.45 + 0.55).
constexpr float kBadgeTipY = -1.6f;
constexpr Vec2 kBadgeTipSize{1.7f, 0.6f};
// Progress block and play.
constexpr Vec2 kBlockPos{0, -4.05f};
constexpr Vec2 kBlockSize{6.4f, 1.7f};
constexpr Vec2 kPlayPos{0, -5.55f};
constexpr Vec2 kPlaySize{3.2f, 0.95f};

// Turns a function on DailyScene into a button callback. The handle is resolved at each tap, so a
// tap that comes after the component is gone does nothing.
template <class Fn>
std::function<void()> OnDaily(engine::Handle<DailyScene> daily, Fn fn) {
  return [daily, fn] {
    if (DailyScene* d = daily.get()) fn(*d);
  };
}

void Background(engine::GameObject& panel) {
  engine::Image& background = MakeBackground(panel, "Background", engine::Color::white());
  // Dimmed, so the calendar stands out from every theme's sky.
  const bool drawn = FollowTheme(background, "BG").Img->sprite().valid;
  // The colour depends on what the theme supplied: a tint over its picture, or a plain fill where
  // there is none. That is why the sprite is checked before painting.
  Paint(background, drawn ? &Palette::screen_dim : &Palette::screen);
}

// A backing that is only looked at: it takes no raycasts, and without a kept aspect its picture
// fills shapes as different as the calendar (6.8 by 5.9) and the day's block (6.4 by 1.7).
engine::Image& Plate(engine::GameObject& parent, std::string name, Vec2 position, Vec2 size) {
  engine::Image& plate = MakeImage(parent, std::move(name), position, size);
  plate.set_raycast_target(false);
  plate.set_preserve_aspect(false);
  PictureOr(plate, "Dialog/Board.png", &Palette::paper);
  return plate;
}

engine::Image& Star(engine::GameObject& parent, std::string name, Vec2 position, float size, const char* key) {
  engine::Image& star = MakeImage(parent, std::move(name), position, {size, size});
  star.set_raycast_target(false);
  PictureOr(star, key, &Palette::gold);
  return star;
}

// The marker is made before the grid, so it lies behind the tiles and numbers. The grid has the
// board's size and centre, which lets a cell's position in the grid serve for the marker in the
// board too.
void Calendar(engine::GameObject& panel, DailyScene& daily) {
  engine::GameObject& board = Plate(panel, "Calendar", kCalendarPos, kCalendarSize).game_object();
  engine::Image& marker = MakeImage(board, "Tran_Choose", {0, 0}, {kCellSize.x * 0.92f, kCellSize.y * 0.96f}, kMarker);
  marker.set_raycast_target(false);
  daily.Tran_Choose = marker.game_object();
  engine::GameObject& grid = MakeRect(board, "Grid", {0, 0}, kCalendarSize);
  const float left_x = -kCellSize.x * (kColumns - 1) / 2.0f;
  for (int id = 0; id < kCells; ++id) {
    // Columns run left to right around the centre, rows downwards. left_x is -2.7, so cell 10
    // (column 3, row 1) stands at x = -2.7 + 3 * 0.9 = 0 and y = 2.45 - 0.78 = 1.67.
    const Vec2 at{left_x + kCellSize.x * static_cast<float>(id % kColumns),
                  kCellTopY - kCellSize.y * static_cast<float>(id / kColumns)};
    engine::GameObject& object = MakeRect(grid, "Cell" + std::to_string(id), at, kCellSize);
    auto& cell = object.add_component<CalendarDate>();
    // Heading cells get neither tile nor button: their Tile stays unset and a tap on them chooses
    // nothing.
    if (id >= CalendarDate::kHeadingCells) {
      // A day cell: a faint tile that takes the tap, drawn only inside the month.
      engine::Image& tile = object.add_component<engine::Image>();
      tile.set_preserve_aspect(false);
      FollowTheme(tile, "Empty");
      tile.set_color(kTile);
      cell.Tile = tile;
      engine::Handle<CalendarDate> h(cell);
      object.add_component<engine::Button>().on_click().add_listener([h] {
        if (CalendarDate* c = h.get()) c->Choose();
      });
    }
    engine::Text& text = MakeText(object, "Content", {0, 0}, kCellSize, "", 0.3f);
    Paint(text, id < CalendarDate::kHeadingCells ? &Palette::heading_ink : &Palette::ink);
    cell.Content = text;
    for (std::size_t k = 0; k < cell.Stars.size(); ++k) {
      engine::Image& star = Star(object, "Star" + std::to_string(k + 1), {0, 0}, kStarSize, "Star.png");
      // The stars start hidden and all at the cell's centre; which of them show, and where, is not
      // settled here.
      star.game_object().set_active(false);
      cell.Stars[k] = star.game_object();
    }
    // Comes last, so that Init finds Content, Stars and, for a day, Tile already set.
    cell.Init(id);
  }
}

void Badges(engine::GameObject& panel, DailyScene& daily, engine::Handle<DailyScene> h) {
  // Object names such as "MedalBronze" are put together from these, and FitToWideScreens looks
  // them up again: change both places together.
  static constexpr const char* kNames[3] = {"Bronze", "Silver", "Gold"};
  for (int i = 0; i < 3; ++i) {
    // The middle badge stands at x = 0 and the others 1.9 to each side. ClickMedal counts badges
    // from 1, the arrays here from 0.
    engine::Button& badge = MakeButton(panel, std::string("Medal") + kNames[i],
                                       {kBadgeStepX * static_cast<float>(i - 1), kBadgeY}, kBadgeSize, "",
                                       OnDaily(h, [i](DailyScene& d) { d.ClickMedal(i + 1); }));
    engine::Image& image = *badge.game_object().get_component<engine::Image>();
    image.set_color(kBadgeLooks[i].tint);
    SetPicture(image, kBadgeLooks[i].picture);
    // The figure on a dark pill of its own: it reads on a lit medal and on a dark one alike (a
    // medal not won yet is half seen over the screen).
    engine::Image& plate = MakeImage(badge.game_object(), "StarsPlate", {0, -0.04f}, kBadgeFigurePlateSize);
    plate.set_raycast_target(false);
    plate.set_preserve_aspect(false);
    SetPicture(plate, "SkyTag.png");
    MakeText(plate.game_object(), "Stars", {0, 0}, {0.5f, 0.3f}, std::to_string(DailyState::kBadgeStars[i]), 0.24f);
    daily.Img_Medals[static_cast<std::size_t>(i)] = image;
  }
  engine::Image& tip = MakeImage(panel, "Tran_MedalTip", {0, kBadgeTipY}, kBadgeTipSize);
  tip.set_raycast_target(false);
  PictureOr(tip, "Toast.png", &Palette::paper);
  // Clear of the pill's round ends.
  daily.Text_MedalTip = MakeText(tip.game_object(), "Text", {0, 0}, {kBadgeTipSize.x - kBadgeTipSize.y, kBadgeTipSize.y}, "0/25", 0.32f);
  daily.Text_MedalTip->set_color(engine::Color::white());
  // Scaled to nothing rather than deactivated: the tip is there but unseen until its scale is
  // raised.
  tip.game_object().transform().set_local_scale({0, 0, 0});
  daily.Tran_MedalTip = tip.game_object();
}

}  // namespace

// Lays the block out from `size`, around the plate's centre: name on the left, stars on the right,
// bar below. Distances from the top are fixed, and the bar's foot lies 1.21 under it, so a block
// must be taller than that. At 6.4 by 1.7, `top` is 0.85, the name and stars stand at y = 0.4 and
// the bar at -0.2.
DailyData& BuildDailyBlock(engine::GameObject& parent, Vec2 position, Vec2 size) {
  engine::GameObject& block = Plate(parent, "DD", position, size).game_object();
  auto& data = block.add_component<DailyData>();
  const float top = size.y / 2;
  // The day's name keeps clear of the plate's left edge, room a grown text needs.
  constexpr float kDayLeftInset = 0.35f, kDayRightInset = 0.1f;
  // The unequal insets move the centre right by half their difference. At a width of 6.4 the text
  // is 2.75 wide around x = -1.475, from -2.85 to -0.1.
  data.Text_ChooseDay = MakeText(block, "Text_ChooseDay", {-size.x / 4 + (kDayLeftInset - kDayRightInset) / 2, top - 0.45f},
                                 {size.x / 2 - kDayLeftInset - kDayRightInset, 0.55f}, "", 0.36f);
  Paint(*data.Text_ChooseDay, &Palette::ink);
  for (std::size_t i = 0; i < 3; ++i) {
    const Vec2 at{size.x / 4 + 0.65f * (static_cast<float>(i) - 1), top - 0.45f};
    // The grey star is made first, so the gold one at the same spot covers it when shown.
    data.StarObj2[i] = Star(block, "Empty" + std::to_string(i + 1), at, 0.55f, "Star_Gray.png").game_object();
    data.StarObj1[i] = Star(block, "Star" + std::to_string(i + 1), at, 0.55f, "Star.png").game_object();
  }
  const Vec2 bar_size{size.x - 0.8f, 0.32f};
  engine::Image& track = MakeImage(block, "Track", {0, top - 1.05f}, bar_size);
  track.set_raycast_target(false);
  track.set_preserve_aspect(false);
  PictureOr(track, "Bar/Track.png", &Palette::track);
  engine::Image& fill = MakeImage(track.game_object(), "DailyLvProgress", {0, 0}, bar_size);
  fill.set_raycast_target(false);
  fill.set_preserve_aspect(false);
  PictureOr(fill, "Bar/Fill.png", &Palette::fill);
  // A filled image uncovers its picture from one side, so progress changes the amount and not the
  // rectangle. It starts at 0, an empty bar.
  fill.set_type(engine::ImageType::Filled);
  fill.set_fill_method(engine::FillMethod::Horizontal);
  fill.set_fill_amount(0);
  data.DailyLvProgress = fill;
  return data;
}

// On a wide screen (landscape_fit.h): the calendar fills the left half, its cells grown for a
// finger; the header and the month above the badges, the day's progress and Play on the right.
constexpr LandscapeFit::Box kCalendarBox{kCalendarPos, kCalendarSize};
// Rooms are fractions of the screen, counted from its lower left corner.
constexpr LandscapeFit::Room kCalendarRoom{{0, 0.01f}, {0.5f, 0.99f}};
// From the month's arrows up to the top buttons.
constexpr LandscapeFit::Box kHeaderBox{{0, 5.35f}, {7.2f, 1.9f}};
// The header's box runs from 4.4 to 6.3, just past the arrows' foot (4.45) and the top buttons'
// upper edge (6.25). Moving kMonthY or kTopY means moving the box as well.
constexpr LandscapeFit::Room kHeaderRoom{{0.5f, 0.72f}, {1, 1}};
// From Play's foot up to the badges' tip.
constexpr LandscapeFit::Box kTodayBox{{0, -3.65f}, {6.8f, 4.9f}};
// Its top, 0.72, is where the header's room begins, so the two share the right half without
// overlapping. The box, from -6.1 to -1.2, holds Play's foot at -6.025 and the tip's top at -1.3.
constexpr LandscapeFit::Room kTodayRoom{{0.5f, 0}, {1, 0.72f}};

// Finds the controls by name, so it has to run after they are made, and a control that is renamed
// or added must be changed here too. The background is not listed, so no group takes it.
void FitToWideScreens(engine::GameObject& panel) {
  auto controls = [&](std::initializer_list<const char*> names) {
    std::vector<engine::GameObject*> found;
    for (const char* name : names) found.push_back(panel.find(name));
    return found;
  };
  auto& wide = panel.add_component<LandscapeFit>();
  wide.AddGroup("CalendarSide", controls({"Calendar"}), kCalendarBox, kCalendarRoom);
  wide.AddGroup("HeaderSide", controls({"Close", "Title", "Help", "LeftArrow", "RightArrow", "Text_Month"}),
                kHeaderBox, kHeaderRoom);
  wide.AddGroup("TodaySide",
                controls({"MedalBronze", "MedalSilver", "MedalGold", "Tran_MedalTip", "DD", "Btn_Play", "Btn_Solved"}),
                kTodayBox, kTodayRoom);
  wide.Refit();
}

// The order of the steps matters. The background comes first, to lie behind the rest; DailyScene
// is added before the controls, whose callbacks need its handle; the fitting comes after the last
// control.
void BuildDaily(engine::GameObject& panel) {
  Background(panel);
  auto& daily = panel.add_component<DailyScene>();
  engine::Handle<DailyScene> h(daily);
  auto& fit = panel.add_component<ScreenFit>();

  engine::Button& close = MakeButton(panel, "Close", {-2.9f, kTopY}, kTopButtonSize, "",
                                     OnDaily(h, [](DailyScene& d) { d.Close(); }));
  SetPicture(*close.game_object().get_component<engine::Image>(), "Dialog/Close.png");
  MakeText(panel, "Title", {0, kTopY}, {4.4f, 0.8f}, "Daily Challenge", 0.5f);
  engine::Button& help = MakeButton(panel, "Help", {2.9f, kTopY}, kTopButtonSize, "?",
                                    OnDaily(h, [](DailyScene& d) { d.Help(); }));
  FollowTheme(help, "Btn_Round");

  engine::Button& left = MakeButton(panel, "LeftArrow", {-kArrowX, kMonthY}, {0.8f, 0.8f}, "",
                                    OnDaily(h, [](DailyScene& d) { d.LeftArrow(); }));
  SetPicture(*left.game_object().get_component<engine::Image>(), "Arrow_Left.png");
  daily.Img_LR = *left.game_object().get_component<engine::Image>();
  engine::Button& right = MakeButton(panel, "RightArrow", {kArrowX, kMonthY}, {0.8f, 0.8f}, "",
                                     OnDaily(h, [](DailyScene& d) { d.RightArrow(); }));
  SetPicture(*right.game_object().get_component<engine::Image>(), "Arrow_Right.png");
  daily.Img_RR = *right.game_object().get_component<engine::Image>();
  daily.Text_Month = MakeText(panel, "Text_Month", {0, kMonthY}, {4.2f, 0.8f}, "", 0.55f);

  Calendar(panel, daily);
  // Made after the calendar, so the badges' tip, which reaches up to -1.3, is drawn over the
  // calendar's foot at -1.7.
  Badges(panel, daily, h);
  daily.DD = BuildDailyBlock(panel, kBlockPos, kBlockSize);

  engine::Button& play = PlateButton(panel, "Btn_Play", kPlayPos, kPlaySize, "Play", "Green",
                                     OnDaily(h, [](DailyScene& d) { d.Play(); }));
  daily.Btn_Play = play.game_object();
  daily.Sp_Play = ScenePicture(panel, "Dialog/Button_Grey.png");
  // Has exactly Play's position and size, so either can stand in the other's place. Despite its
  // name it is a plain picture that takes no raycasts, and it starts hidden.
  engine::Image& solved = MakeImage(panel, "Btn_Solved", kPlayPos, kPlaySize);
  solved.set_raycast_target(false);
  PictureOr(solved, "Toast.png", &Palette::paper);
  Paint(MakeText(solved.game_object(), "Text", {0, 0}, kPlaySize, "Solved!", 0.42f), &Palette::fill);
  solved.game_object().set_active(false);
  daily.Btn_Solved = solved.game_object();

  // Registers the direct children that are anchored to a point. One whose anchors differ stretches
  // with the panel and is passed over; cells, stars and labels follow their parents. A child made
  // after this loop would not be fitted.
  for (int i = 0; i < panel.child_count(); ++i) {
    engine::GameObject& child = panel.child(i);
    const engine::Transform& t = child.transform();
    const engine::RectData& r = t.rect_data();
    if (t.has_rect() && r.anchor_min == r.anchor_max) fit.AddControl(child);
  }
  fit.Refit();
  FitToWideScreens(panel);
}

void BuildDailyTip(engine::GameObject& panel) {
  // Made before the board, so the dimming lies behind it.
  Dim(panel);
  auto& tip = panel.add_component<DailyTipScene>();
  engine::Handle<DailyTipScene> h(tip);
  engine::GameObject& board = Board(panel, "Board", {5.4f, 5.6f}, "Daily Challenge");
  CloseButton(board, Call(h, &DailyTipScene::Close));
  BoardText(board, "Text", {0, 0.55f}, {4.6f, 2.0f},
            "Five new puzzles every day! Score points with every word to earn stars and badges.", 0.32f);
  Star(board, "Star", {0, -0.85f}, 0.8f, "Star.png");
  PlateButton(board, "Go", {0, -1.95f}, {3.0f, 0.85f}, "Go", "Green", Call(h, &DailyTipScene::Go));
  tip.Tran_Board = board;
}

// `position` is the centre and `size` the extent of the three rows together; the backing reaches
// 0.15 past them at each side and 0.05 above and below. The backing is what is returned, so hiding
// it hides the rows as well.
engine::GameObject& BuildDailyLegend(engine::GameObject& parent, Vec2 position, Vec2 size) {
  constexpr float kBackingPadX = 0.15f, kBackingPadY = 0.05f;
  engine::Image& backing = MakeImage(parent, "DailyLegend", position,
                                     {size.x + 2 * kBackingPadX, size.y + 2 * kBackingPadY}, kLegendBacking);
  backing.set_raycast_target(false);
  backing.set_preserve_aspect(false);
  SetPicture(backing, "Toast.png");
  engine::GameObject& legend = backing.game_object();
  // The rows stand in a column from the top and the box holds the rows shown: a puzzle without
  // words as short as the last row's shows a shorter box, not an empty strip.
  legend.transform().set_pivot({0.5f, 1});
  // With the pivot at the top, the position has to name the top edge. For position.y = 2 and
  // size.y = 0.9 that is 2 + 0.45 + 0.05 = 2.5, the same top a centred box would have; a box with
  // fewer rows then shrinks from its foot.
  legend.transform().set_anchored_position({position.x, position.y + size.y / 2 + kBackingPadY});
  auto& column = legend.add_component<engine::VerticalLayoutGroup>();
  column.set_padding({kBackingPadX, kBackingPadX, kBackingPadY, kBackingPadY});
  column.set_child_force_expand_width(false);
  column.set_child_force_expand_height(false);
  column.set_child_alignment(engine::Alignment::UpperCenter);
  legend.add_component<engine::ContentSizeFitter>().set_vertical_fit(engine::FitMode::PreferredSize);
  constexpr int kRows = 3;
  const float row_h = size.y / kRows;
  // Letter squares stay within 80% of the row's height and never exceed 0.24: rows of 0.2 get
  // squares of 0.16.
  const float box = std::min(0.24f, row_h * 0.8f);
  for (int row = 0; row < kRows; ++row) {
    engine::GameObject& line =
        MakeRect(legend, "Row" + std::to_string(row), {0, size.y / 2 - row_h * (static_cast<float>(row) + 0.5f)},
                 {size.x, row_h});
    auto& tip = line.add_component<DailyScoreTip>();
    // Rows count from 0 at the top; the ID is what tells one DailyScoreTip from another.
    tip.ID = row;
    for (std::size_t j = 0; j < tip.LettersObj.size(); ++j) {
      // Squares stand 1.15 of their width apart, the first starting a tenth of a square inside the
      // row. With squares of 0.24 in a row 4 wide, the centres are at -1.856, -1.58 and so on.
      engine::Image& letter =
          MakeImage(line, "Letter" + std::to_string(j),
                    {-size.x / 2 + box * 0.6f + box * 1.15f * static_cast<float>(j), 0}, {box, box});
      letter.set_raycast_target(false);
      if (!FollowTheme(letter, "Empty").Img->sprite().valid) Paint(letter, &Palette::paper);
      tip.LettersObj[j] = letter.game_object();
    }
    // Clear of the backing's round right end.
    engine::Text& points =
        MakeText(line, "Text_Points", {size.x / 2 - 0.8f - kPointsInset, 0}, {1.6f, row_h}, "", row_h * 0.6f);
    // Aligned right, so points of different lengths end on one line, kPointsInset short of the
    // row's end.
    points.set_alignment(engine::Alignment::MiddleRight);
    tip.Text_Points = points;
  }
  return legend;
}

}  // namespace wordwheel::scene
