#include "src/scene/level_layout.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/resources/assets.h"
#include "engine/spline/spline.h"
#include "engine/ui/animation.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/line_renderer.h"
#include "engine/ui/linear_layout_group.h"
#include "engine/ui/particle_system.h"
#include "engine/ui/scroll_rect.h"
#include "src/core/game_manager.h"
#include "src/core/util/pixels_per_unit.h"
#include "src/core/util/sprite_manager.h"
#include "src/rewards/show_data.h"
#include "src/scene/board_room_fit.h"
#include "src/scene/daily_layout.h"
#include "src/scene/guide_layout.h"
#include "src/scene/landscape_fit.h"
#include "src/scene/paint.h"
#include "src/scene/palette.h"
#include "src/scene/screen_fit.h"
#include "src/scene/themed_objects.h"
#include "src/scene/ui_builders.h"
#include "src/screens/level/empty.h"
#include "src/screens/level/empty_answer.h"
#include "src/screens/level/game_scene.h"
#include "src/screens/level/letter.h"
#include "src/themes/theme_ctrl_with_banner.h"

namespace wordwheel::scene {
namespace {

using engine::Vec2;
using engine::Vec3;

// Top bar.
constexpr float kTopY = 5.95f;
constexpr Vec2 kMenuPos{-3.0f, kTopY};
constexpr Vec2 kTitlePos{-1.0f, kTopY};
// As wide as the room between the menu button and the coin counter: "LEVEL 100" keeps its full size.
constexpr Vec2 kTitleSize{2.9f, 0.7f};
constexpr Vec2 kCoinBoardPos{1.5f, kTopY};
constexpr Vec2 kCoinBoardSize{1.9f, 0.65f};
constexpr Vec2 kStorePos{3.0f, kTopY};
constexpr Vec2 kTopButtonSize{0.8f, 0.8f};
// Daily score bar, where the score particles fly to.
constexpr Vec2 kScoreBarPos{0, 5.3f};
constexpr Vec2 kScoreBarSize{4.5f, 0.4f};
// Board and daily list.
constexpr Vec2 kBoardPos{0, 2.45f};
// The room the board fills: the panel's width less a margin, from the daily score bar down to the
// combo.
constexpr Vec2 kBoardSize{7.0f, 4.9f};
constexpr float kBoardMarginX = 0.2f;
// A board grows to fill its room, but its cells no larger than this (a board of two or three
// short rows would turn into giant tiles).
constexpr float kBoardMaxCellUnits = 0.9f;
// The found words of a daily puzzle fill the board's room below the points legend.
constexpr Vec2 kDailyListPos{0, 1.85f};
constexpr Vec2 kDailyListSize{6.0f, 3.4f};
// The points legend under the score bar, relative to the bar: one row per word length.
constexpr Vec2 kLegendOffset{0, -0.95f};
constexpr Vec2 kLegendSize{4.6f, 1.15f};
constexpr float kRowSpacing = 0.15f;
constexpr float kCellSpacing = 0.1f;
constexpr float kCellSize = 1.0f;
// The found tile covers its cell: on a big board every unit of the letter counts. Theme 1 shows the
// wheel's letters on the board, whose pictures have more room around the letter than a tile's:
// drawn larger, their letters stand as tall as a tile's.
constexpr float kCellLetterSize = 1.0f;
constexpr float kCellWheelLetterSize = 1.34f;
// Combo, word display and toast.
constexpr Vec2 kComboPos{0, -0.15f};
constexpr Vec2 kComboBoardSize{3.2f, 1.0f};
constexpr Vec2 kDisplayPos{0, -0.9f};
constexpr float kDisplayLetterSize = 0.6f;
// The verdict's plate over the display, as wide as its words and its margins.
constexpr Vec2 kVerdictSize{2.6f, 0.44f};
constexpr Vec2 kVerdictTextSize{2.1f, 0.38f};
constexpr float kVerdictPadX = 0.3f;
constexpr float kVerdictPadY = 0.03f;
constexpr float kVerdictGap = 0.04f;
constexpr Vec2 kToastPos{0, 0.5f};
// Tall enough for two lines; the text keeps clear of the pill's round ends.
constexpr Vec2 kToastSize{6.8f, 1.1f};
constexpr Vec2 kToastTextSize{kToastSize.x - kToastSize.y, 0.9f};
// Wheel and the buttons beside it.
constexpr Vec2 kWheelPos{0, -3.4f};
constexpr Vec2 kWheelSize{4.9f, 4.9f};  // the art's 490 pixels
// A bottom banner covers about a unit of the screen's foot; the wheel's lower edge stays above it.
constexpr float kWheelPosWithBannerY = -2.95f;
constexpr std::size_t kThemeCount = 5;
constexpr Vec2 kLetterSize{1.1f, 1.1f};
constexpr Vec2 kSelectSize{1.0f, 1.0f};
constexpr float kLineWidth = 0.24f;
constexpr int kLineSamples = 6;
constexpr Vec2 kShufflePos{-3.0f, -2.2f};
constexpr Vec2 kPrizeBoxPos{-3.0f, -4.7f};
// The glow behind a prize box that can be collected: larger than the button, yet inside the screen
// on the narrowest shape the button sits at.
constexpr Vec2 kPrizeBoxLightSize{1.2f, 1.2f};
constexpr Vec2 kHintPos{3.0f, -2.2f};
constexpr Vec2 kFreeCoinsPos{3.0f, -4.7f};
constexpr Vec2 kSideButtonSize{0.95f, 0.95f};
constexpr Vec2 kPricePlateSize{0.85f, 0.34f};
constexpr Vec2 kTipBubblePos{1.9f, -1.25f};
constexpr Vec2 kTipBubbleSize{3.0f, 0.62f};
// One line, clear of the pill's round ends and of its top and bottom.
constexpr Vec2 kTipBubbleTextSize{2.5f, 0.5f};

// The glow behind a prize box that can be collected, over its star picture.
const engine::Color kLight{1.0f, 0.9f, 0.4f, 0.5f};
// The sparks of a found cell and of the score, and of a letter.
constexpr engine::Color kSpark = engine::Color::hex(0xFFE27A);
constexpr engine::Color kLetterSpark = engine::Color::hex(0xFFF3B0);
const engine::Color kInvisible{1, 1, 1, 0};

// A packaged picture by key; an invalid one (drawn as nothing) when it is not packaged.
engine::Sprite Picture(engine::GameObject& panel, const std::string& key) {
  engine::World* world = panel.world();
  engine::Assets* assets = world ? world->find_service<engine::Assets>() : nullptr;
  return assets ? assets->sprite(key) : engine::Sprite{key};
}

std::string Themed(const std::string& file) { return SpriteManager::ThemeKey(GameManager::ThemeID(), file); }

engine::Image& PictureImage(engine::GameObject& parent, std::string name, Vec2 position, Vec2 size,
                            engine::Sprite sprite, bool takes_touches = false) {
  engine::Image& image = MakeImage(parent, std::move(name), position, size);
  image.set_sprite(std::move(sprite));
  image.set_raycast_target(takes_touches);
  return image;
}

engine::Animation& AddClip(engine::GameObject& object, engine::AnimationClip clip) {
  auto& anim = object.add_component<engine::Animation>();
  anim.set_play_automatically(false);
  anim.set_default_clip(clip.name());
  anim.add_clip(std::move(clip));
  return anim;
}

engine::AnimationClip PopClip(std::string name, float peak) {
  engine::AnimationClip pop(std::move(name));
  pop.add_scale_track("", {{0, {1, 1, 1}}, {0.12f, {peak, peak, 1}}, {0.3f, {1, 1, 1}}});
  return pop;
}

engine::ParticleSystem& AddBurst(engine::GameObject& parent, std::string name, int count,
                                 engine::Color color) {
  engine::GameObject& holder = MakeRect(parent, std::move(name), {0, 0}, {0.1f, 0.1f});
  auto& effect = holder.add_component<engine::ParticleSystem>();
  effect.play_on_awake = false;
  effect.looping = false;
  effect.duration_sec = 0.5f;
  effect.rate_over_time = 0;
  effect.bursts = {{0, count}};
  effect.start_lifetime_sec = {0.3f, 0.5f};
  effect.start_speed = {1.0f, 2.0f};
  effect.start_size = {0.08f, 0.16f};
  effect.spread_angle_deg = 180;
  effect.start_color = color;
  effect.color_over_lifetime = true;
  effect.end_color = {color.r, color.g, color.b, 0};
  return effect;
}

template <class Fn>
std::function<void()> OnLevel(engine::Handle<GameScene> level, Fn fn) {
  return [level, fn] {
    if (GameScene* g = level.get()) fn(*g);
  };
}

// --- templates --------------------------------------------------------------------------------

engine::GameObject& CellTemplate(engine::GameObject& templates) {
  engine::GameObject& anim = MakeRect(templates, "Anim", {0, 0}, {1.15f, 1.15f});
  auto& ring = anim.add_component<engine::Image>();
  ring.set_sprite(Picture(templates, Themed("Hint.png")));
  ring.set_raycast_target(false);
  engine::AnimationClip pulse("Hint", engine::WrapMode::Loop);
  pulse.add_scale_track("", {{0, {1, 1, 1}}, {0.4f, {1.1f, 1.1f, 1}}, {0.8f, {1, 1, 1}}});
  AddClip(anim, std::move(pulse));
  anim.set_active(false);
  engine::ParticleSystem& burst = AddBurst(templates, "Ef_Star", 8, kSpark);
  burst.game_object().set_active(false);

  // Sized by its rectangle: the row lays its cells out at the size they have.
  engine::GameObject& cell = MakeRect(templates, "Empty", {0, 0}, {kCellSize, kCellSize});
  cell.set_active(false);
  // The cell takes the tap that opens the meaning card of a found row (EmptyAnswer).
  cell.add_component<engine::Image>();
  cell.add_component<Empty>();
  // The letter a cell shows once hinted or found, and a reward cell's star.
  engine::Image& word = PictureImage(templates, "Word", {0, 0}, {kCellLetterSize, kCellLetterSize}, {});
  word.set_enabled(false);
  Empty::Pref_Word = word.game_object();
  Empty::TileSize = {kCellLetterSize, kCellLetterSize};
  Empty::WheelLetterSize = {kCellWheelLetterSize, kCellWheelLetterSize};
  Empty::Pref_Anim = anim;
  Empty::Pref_EfStar = burst.game_object();
  return cell;
}

engine::GameObject& RowTemplate(engine::GameObject& templates, engine::GameObject& cell) {
  engine::GameObject& row = MakeRect(templates, "EmptyAnswer", {0, 0}, {kCellSize, kCellSize});
  row.set_active(false);
  auto& cells = row.add_component<engine::HorizontalLayoutGroup>();
  cells.set_spacing(kCellSpacing);
  cells.set_child_force_expand_width(false);
  cells.set_child_force_expand_height(false);
  cells.set_child_alignment(engine::Alignment::MiddleCenter);
  row.add_component<EmptyAnswer>().Pref_Empty = cell;
  return row;
}

engine::GameObject& LetterTemplate(engine::GameObject& templates) {
  engine::GameObject& object = MakeRect(templates, "Letter", {0, 0}, kLetterSize);
  object.set_active(false);
  // The tile takes the touch (the build sizes it to the letter's touch circle); it draws nothing
  // itself, and the picture on it takes none of its own.
  object.add_component<engine::Image>().set_color(kInvisible);
  // The chosen disc lies behind the letter and shows only while the letter is chosen.
  engine::Image& disc =
      PictureImage(object, "Img_Select", {0, 0}, kSelectSize, Picture(templates, Themed("Select.png")));
  disc.set_enabled(false);
  engine::Image& picture = PictureImage(object, "Img_Latter", {0, 0}, kLetterSize, {});
  picture.set_raycast_target(false);
  engine::AnimationClip shake("Shake");
  shake.add_track("", engine::AnimatedProperty::RotationZ,
                  {{0, 0}, {0.06f, 14}, {0.12f, -14}, {0.18f, 9}, {0.24f, -9}, {0.3f, 0}});
  auto& letter = object.add_component<Letter>();
  letter.Img_Latter = picture;
  letter.Img_Select = disc;
  letter.ShakeAnim = AddClip(picture.game_object(), std::move(shake));
  engine::ParticleSystem& burst = AddBurst(templates, "LetterStar", 12, kLetterSpark);
  burst.game_object().set_active(false);
  Letter::Pref_EfStar = burst.game_object();
  return object;
}

// --- parts of the panel -------------------------------------------------------------------------

void TopBar(engine::GameObject& panel, GameScene& level, engine::Handle<GameScene> h) {
  FollowTheme(
      MakeButton(panel, "Btn_Menu", kMenuPos, kTopButtonSize, "", OnLevel(h, [](GameScene& g) { g.OpenMenu(); })));
  level.Text_CurrentLevel = MakeText(panel, "Text_CurrentLevel", kTitlePos, kTitleSize, "", 0.45f);
  Paint(*level.Text_CurrentLevel, &Palette::sky_ink);
  engine::Image& board =
      PictureImage(panel, "CoinBoard", kCoinBoardPos, kCoinBoardSize, Picture(panel, "CoinBoard.png"));
  engine::Image& coin =
      PictureImage(board.game_object(), "Tran_Gold", {-0.65f, 0}, {0.55f, 0.55f}, Picture(panel, "Coin.png"));
  level.Tran_Gold = coin.game_object();
  engine::Text& gold = MakeCoinFigure(board.game_object());
  gold.game_object().add_component<ShowData>();
  level.Text_Gold = gold;
  FollowTheme(
      MakeButton(panel, "Btn_Store", kStorePos, kTopButtonSize, "", OnLevel(h, [](GameScene& g) { g.OpenShop(); })));
}

void DailyScoreBar(engine::GameObject& panel, GameScene& level) {
  engine::Image& track =
      PictureImage(panel, "DailyScoreObj", kScoreBarPos, kScoreBarSize, Picture(panel, "Bar/Track.png"));
  engine::Image& fill = PictureImage(track.game_object(), "Img_DailyScore", {0, 0}, kScoreBarSize,
                                     Picture(panel, "Bar/Fill.png"));
  fill.set_type(engine::ImageType::Filled);
  fill.set_fill_method(engine::FillMethod::Horizontal);
  fill.set_fill_origin(engine::OriginHorizontal::Left);
  fill.set_fill_amount(0);
  level.Img_DailyScore = fill;
  level.Text_DailyScore =
      MakeText(track.game_object(), "Text_DailyScore", {0, 0}, kScoreBarSize, "0/0", 0.3f);
  Paint(*level.Text_DailyScore, &Palette::ink);
  level.DailyScoreObj = track.game_object();
  level.DailyLegend = BuildDailyLegend(track.game_object(), kLegendOffset, kLegendSize);
  track.game_object().set_active(false);
}

void Board(engine::GameObject& panel, GameScene& level) {
  engine::GameObject& area = MakeRect(panel, "Board", kBoardPos, kBoardSize);
  engine::GameObject& group = MakeRect(area, "HAnswerGroup", {0, 0}, {0, 0});
  auto& columns = group.add_component<engine::HorizontalLayoutGroup>();
  columns.set_child_control_width(true);
  columns.set_child_control_height(true);
  columns.set_child_force_expand_width(false);
  columns.set_child_force_expand_height(false);
  columns.set_child_alignment(engine::Alignment::UpperCenter);
  // Sized by the level panel when the rows stand (a fitter would measure the board every frame).
  group.transform().set_local_scale({0, 0, 0});
  level.HAnswerGroup = columns;
  auto& room = area.add_component<BoardRoomFit>();
  room.board = group;
  room.room_height_units = kBoardSize.y;
  room.margin_units = kBoardMarginX;
  room.max_cell_units = kBoardMaxCellUnits;
  room.cell_units = kCellSize;
  for (int i = 0; i < 3; ++i) {
    engine::GameObject& column = MakeRect(group, "AnswerGroup" + std::to_string(i), {0, 0}, {0, 0});
    // Rows keep the size of their cells.
    auto& stack = column.add_component<engine::VerticalLayoutGroup>();
    stack.set_spacing(kRowSpacing);
    stack.set_child_force_expand_width(false);
    stack.set_child_force_expand_height(false);
    stack.set_child_alignment(engine::Alignment::UpperLeft);
    column.set_active(false);
    level.Array_AnswerGroup[static_cast<std::size_t>(i)] = column;
  }

  engine::GameObject& view = MakeRect(panel, "SR_Answers", kDailyListPos, kDailyListSize);
  auto& scroll = view.add_component<engine::ScrollRect>();
  scroll.set_horizontal(false);
  engine::GameObject& list = view.create_child("AnswerGroup");
  list.transform().set_anchors({0.5f, 1}, {0.5f, 1});
  list.transform().set_pivot({0.5f, 1});
  list.transform().set_size({0, 0});
  auto& rows = list.add_component<engine::VerticalLayoutGroup>();
  rows.set_child_force_expand_width(false);
  rows.set_child_force_expand_height(false);
  rows.set_child_alignment(engine::Alignment::UpperCenter);
  auto& list_fitter = list.add_component<engine::ContentSizeFitter>();
  list_fitter.set_horizontal_fit(engine::FitMode::PreferredSize);
  list_fitter.set_vertical_fit(engine::FitMode::PreferredSize);
  scroll.set_content(&list);
  level.AnswerGroup = rows;
  level.SR_Answers = scroll;
}

void WordDisplay(engine::GameObject& panel, GameScene& level, engine::GameObject& templates) {
  engine::Image& board =
      PictureImage(panel, "Img_ComboBoard", kComboPos, kComboBoardSize, Picture(panel, "Combo/Board.png"));
  board.set_enabled(false);
  level.Img_ComboBoard = board;
  engine::Image& combo = PictureImage(panel, "Img_Combo", kComboPos, {3.0f, 0.8f}, {});
  combo.set_color(kInvisible);
  engine::AnimationClip show("ComboIn");
  show.add_track("", engine::AnimatedProperty::GraphicAlpha, {{0, 0}, {0.1f, 1}, {0.9f, 1}, {1.2f, 0}});
  show.add_scale_track("", {{0, {0.4f, 0.4f, 1}}, {0.15f, {1.15f, 1.15f, 1}}, {0.3f, {1, 1, 1}}});
  level.ComboAnim = AddClip(combo.game_object(), std::move(show));
  // The pop is about the size the screen fit gave the picture, not the design size.
  level.ComboAnim->set_scale_relative_to_rest(true);
  level.Img_Combo = combo;
  for (int i = 0; i < 4; ++i) {
    level.Sp_Combo[static_cast<std::size_t>(i)] = Picture(panel, "Combo/" + std::to_string(i + 1) + ".png");
    for (std::size_t theme = 0; theme < level.ConnectBoardSp.size(); ++theme)
      level.ConnectBoardSp[theme][static_cast<std::size_t>(i)] = Picture(
          panel, SpriteManager::ThemeKey(static_cast<int>(theme) + 1, "Connect/" + std::to_string(i) + ".png"));
  }

  engine::Image& display =
      PictureImage(panel, "ConnectWordsImg", kDisplayPos, {0.5f, 0.75f}, Picture(panel, Themed("Connect/Board.png")));
  auto& letters = display.game_object().add_component<engine::HorizontalLayoutGroup>();
  letters.set_padding({0.15f, 0.15f, 0.075f, 0.075f});
  letters.set_child_control_width(true);
  letters.set_child_control_height(true);
  letters.set_child_force_expand_width(false);
  letters.set_child_force_expand_height(false);
  letters.set_child_alignment(engine::Alignment::MiddleCenter);
  // The marks (new, no word, again, extra) lie over it as override pictures.
  FollowTheme(display, "Connect/Board");
  display.game_object().add_component<engine::ContentSizeFitter>().set_horizontal_fit(
      engine::FitMode::PreferredSize);
  display.set_enabled(false);
  level.ConnectWordsImg = display;
  // The verdict rides on the display, above its top edge, out of its row of letters (and flies
  // with it into the prize box).
  engine::Image& verdict = PictureImage(display.game_object(), "Verdict", {0, 0}, kVerdictSize,
                                        Picture(panel, "SkyTag.png"));
  verdict.game_object().add_component<engine::LayoutElement>().set_ignore_layout(true);
  verdict.transform().set_anchors({0.5f, 1}, {0.5f, 1});
  verdict.transform().set_pivot({0.5f, 0});
  verdict.transform().set_anchored_position({0, kVerdictGap});
  verdict.set_preserve_aspect(false);
  // As wide as its words and a margin: a narrow pill round a tick, a wide one round "already found".
  auto& verdict_row = verdict.game_object().add_component<engine::HorizontalLayoutGroup>();
  verdict_row.set_padding({kVerdictPadX, kVerdictPadX, kVerdictPadY, kVerdictPadY});
  verdict_row.set_child_control_width(true);
  verdict_row.set_child_control_height(true);
  verdict_row.set_child_force_expand_width(false);
  verdict_row.set_child_force_expand_height(true);
  verdict_row.set_child_alignment(engine::Alignment::MiddleCenter);
  verdict.game_object().add_component<engine::ContentSizeFitter>().set_horizontal_fit(
      engine::FitMode::PreferredSize);
  level.Text_Verdict = MakeText(verdict.game_object(), "Text_Verdict", {0, 0}, kVerdictTextSize, "", 0.28f);
  verdict.game_object().set_active(false);
  engine::Image& letter =
      PictureImage(templates, "ConnectLetter", {0, 0}, {kDisplayLetterSize, kDisplayLetterSize}, {});
  auto& letter_size = letter.game_object().add_component<engine::LayoutElement>();
  letter_size.set_preferred_width(kDisplayLetterSize);
  letter_size.set_preferred_height(kDisplayLetterSize);
  letter.game_object().set_active(false);
  level.Img_ConnectLetter = letter;

  engine::GameObject& toast = MakeRect(panel, "Tran_Tip", kToastPos, kToastSize);
  toast.add_component<engine::CanvasGroup>().set_alpha(0);
  toast.get_component<engine::CanvasGroup>()->set_blocks_raycasts(false);
  PictureImage(toast, "Back", {0, 0}, kToastSize, Picture(panel, "Toast.png"));
  level.Text_Tip = MakeText(toast, "Text_Tip", {0, 0}, kToastTextSize, "", 0.3f);
  level.Tran_Tip = toast;
}

void Wheel(engine::GameObject& panel, GameScene& level, engine::Handle<GameScene> h) {
  engine::Image& wheel =
      PictureImage(panel, "Wheel", kWheelPos, kWheelSize, Picture(panel, Themed("Wheel.png")));
  // The wheel rises clear of a banner along the bottom edge; its art is drawn at its size.
  auto& themed_wheel = wheel.game_object().add_component<ThemeCtrlWithBanner>();
  themed_wheel.ThemePos.assign(kThemeCount, {kWheelPos.x, kWheelPos.y, 0});
  themed_wheel.ThemePosHasBanner.assign(kThemeCount, {kWheelPos.x, kWheelPosWithBannerY, 0});
  engine::GameObject& line = MakeStretched(wheel.game_object(), "LR_Finger");
  auto& renderer = line.add_component<engine::LineRenderer>();
  renderer.set_width(kLineWidth);
  // The level draws the line in its theme's colour itself.
  for (std::size_t i = 0; i < level.LineColorOfTheme.size(); ++i)
    level.LineColorOfTheme[i] = PaletteOf(static_cast<int>(i) + 1).swipe_line;
  level.LR_Finger = renderer;
  wheel.game_object()
      .create_child("SplineOuter")
      .add_component<engine::Spline>()
      .set_samples_per_segment(kLineSamples);
  level.LettersGroup = MakeRect(wheel.game_object(), "LettersGroup", {0, 0}, {0.1f, 0.1f});

  auto themed_button = [&](std::string name, Vec2 pos, std::function<void()> click) -> engine::Button& {
    engine::Button& button = MakeButton(panel, name, pos, kSideButtonSize, "", std::move(click));
    FollowTheme(button);
    return button;
  };
  themed_button("Btn_Shuffle", kShufflePos, OnLevel(h, [](GameScene& g) { g.Reorder(); }));
  engine::Image& light =
      PictureImage(panel, "Tran_ExtraWordsLight", kPrizeBoxPos, kPrizeBoxLightSize, Picture(panel, "Star.png"));
  light.set_color(kLight);
  light.game_object().set_active(false);
  level.Tran_ExtraWordsLight = light.game_object();
  themed_button("Btn_Gift", kPrizeBoxPos, OnLevel(h, [](GameScene& g) { g.OpenPrizeBox(); }));
  engine::Button& hint = themed_button("Btn_Tip", kHintPos, OnLevel(h, [](GameScene& g) { g.Tip(false); }));
  // The price on a plate of its own: it hangs below the button, over whatever the sky is there.
  engine::Image& price_plate = PictureImage(hint.game_object(), "PricePlate", {0, -0.58f}, kPricePlateSize,
                                            Picture(panel, "SkyTag.png"));
  price_plate.set_preserve_aspect(false);
  MakeText(price_plate.game_object(), "Price", {0, 0}, {0.7f, 0.3f}, std::to_string(GameScene::kHintPrice), 0.24f);
  level.Btn_Tip = hint;
  level.TipAnim = AddClip(hint.game_object(), PopClip("TipPop", 1.2f));
  level.TipAnim->set_scale_relative_to_rest(true);
  engine::Button& coins = MakeButton(panel, "Btn_FreeCoins", kFreeCoinsPos, kSideButtonSize, "",
                                     OnLevel(h, [](GameScene& g) { g.OpenFreeGold(); }));
  FollowTheme(coins);
  PictureImage(coins.game_object(), "Coin", {0, 0}, {0.55f, 0.55f}, Picture(panel, "Coin.png"));

  engine::Image& bubble =
      PictureImage(panel, "DailyTipObj", kTipBubblePos, kTipBubbleSize, Picture(panel, "Toast.png"));
  MakeText(bubble.game_object(), "Text", {0, 0}, kTipBubbleTextSize, "Stuck? Try a hint!", 0.24f);
  bubble.game_object().set_active(false);
  level.DailyTipObj = bubble.game_object();

  level.FlyPathStart = MakeRect(panel, "FlyPathStart", kDisplayPos, {0.1f, 0.1f});
  level.FlyPathEnd = MakeRect(panel, "FlyPathEnd", kPrizeBoxPos, {0.1f, 0.1f});
}

// Every control with a place of its own fits the panel's width (screen_fit.h), but for the board,
// which fills its room (board_room_fit.h); layers stretched over the whole panel (background, coin
// flights) follow it by themselves.
void FitToScreen(engine::GameObject& panel) {
  auto& fit = panel.add_component<ScreenFit>();
  for (int i = 0; i < panel.child_count(); ++i) {
    engine::GameObject& child = panel.child(i);
    const engine::Transform& t = child.transform();
    const engine::RectData& r = t.rect_data();
    if (!t.has_rect() || r.anchor_min != r.anchor_max) continue;
    if (child.get_component<BoardRoomFit>()) continue;  // the board fits its room by itself
    fit.AddControl(child);
  }
  fit.Refit();
}

// On a wide screen (landscape_fit.h): the header above the board on the left, the board under it,
// the wheel with its buttons and the word display on the right, and the toast over the board.
constexpr LandscapeFit::Box kTopBarBox{{0, kTopY}, {7.2f, 0.85f}};
constexpr LandscapeFit::Room kTopBarRoom{{0, 0.855f}, {0.5f, 1}};
// From the foot of the board's room up to the daily score bar's top.
constexpr LandscapeFit::Box kBoardSideBox{{0, 2.75f}, {7.2f, 5.5f}};
constexpr LandscapeFit::Room kBoardSideRoom{{0, 0.01f}, {0.5f, 0.855f}};
// From the wheel's foot up to the combo's top; as wide as the side buttons.
constexpr LandscapeFit::Box kWheelSideBox{{0, -2.75f}, {7.2f, 6.2f}};
constexpr LandscapeFit::Room kWheelSideRoom{{0.5f, 0.01f}, {1, 0.99f}};
constexpr LandscapeFit::Box kToastBox{kToastPos, kToastSize};
constexpr LandscapeFit::Room kToastRoom{{0, 0.35f}, {0.5f, 0.65f}};
constexpr float kToastMaxScale = 1.5f;

void FitToWideScreens(engine::GameObject& panel) {
  auto controls = [&](std::initializer_list<const char*> names) {
    std::vector<engine::GameObject*> found;
    for (const char* name : names) found.push_back(panel.find(name));
    return found;
  };
  auto& wide = panel.add_component<LandscapeFit>();
  wide.AddGroup("TopBar", controls({"Btn_Menu", "Text_CurrentLevel", "CoinBoard", "Btn_Store"}), kTopBarBox,
                kTopBarRoom);
  wide.AddGroup("BoardSide", controls({"DailyScoreObj", "Board", "SR_Answers"}), kBoardSideBox, kBoardSideRoom);
  wide.AddGroup("WheelSide",
                controls({"Img_ComboBoard", "Img_Combo", "ConnectWordsImg", "Wheel", "Btn_Shuffle",
                          "Tran_ExtraWordsLight", "Btn_Gift", "Btn_Tip", "Btn_FreeCoins", "DailyTipObj",
                          "FlyPathStart", "FlyPathEnd"}),
                kWheelSideBox, kWheelSideRoom);
  wide.AddGroup("ToastSide", controls({"Tran_Tip"}), kToastBox, kToastRoom, kToastMaxScale);
  wide.Refit();
}

}  // namespace

engine::Handle<GameScene> BuildLevel(engine::GameObject& panel) {
  // The background takes the touches that miss everything else.
  FollowTheme(MakeBackground(panel, "BG", engine::Color::white()));
  auto& level = panel.add_component<GameScene>();
  engine::Handle<GameScene> h(level);
  level.pixels_per_unit = kPixelsPerUnit;

  engine::GameObject& templates = panel.create_child("Templates");
  templates.set_active(false);
  engine::GameObject& cell = CellTemplate(templates);
  level.Pref_EA = RowTemplate(templates, cell);
  level.Pref_Letter = LetterTemplate(templates);
  engine::GameObject& score = MakeRect(templates, "ScoreEffect", {0, 0}, {0.1f, 0.1f});
  score.set_active(false);
  auto& sparkle = score.add_component<engine::ParticleSystem>();
  sparkle.play_on_awake = false;
  sparkle.rate_over_time = 40;
  sparkle.start_lifetime_sec = {0.2f, 0.3f};
  sparkle.start_speed = {0.2f, 0.5f};
  sparkle.start_size = {0.1f, 0.15f};
  sparkle.start_color = kSpark;
  sparkle.simulation_space = engine::SimulationSpace::World;
  level.Tran_ScoreEffect = score;

  TopBar(panel, level, h);
  DailyScoreBar(panel, level);
  Board(panel, level);
  WordDisplay(panel, level, templates);
  Wheel(panel, level, h);
  level.Tran_GoldEffect = MakeStretched(panel, "Tran_GoldEffect");
  BuildGuide(panel);
  FitToScreen(panel);
  FitToWideScreens(panel);
  return h;
}

}  // namespace wordwheel::scene
