#include "src/scene/panel_layouts.h"

#include <algorithm>
#include <vector>

#include "src/scene/chapter_layout.h"
#include "src/scene/daily_layout.h"
#include "src/scene/how_to_play_layout.h"
#include "src/scene/landscape_fit.h"
#include "src/scene/level_layout.h"
#include "src/scene/meaning_card_layout.h"
#include "src/scene/paint.h"
#include "src/scene/pause_menu_layout.h"
#include "src/scene/prize_box_layout.h"
#include "src/scene/rate_us_layout.h"
#include "src/scene/reward_layouts.h"
#include "src/scene/scene_pictures.h"
#include "src/scene/settings_layout.h"
#include "src/scene/success_layout.h"
#include "src/scene/text_page_layout.h"
#include "src/scene/theme_layout.h"
#include "src/scene/themed_objects.h"
#include "src/scene/ui_builders.h"
#include "src/screens/scene_ctrl.h"
#include "src/screens/titled_panel.h"
#include "src/screens/shop_scene.h"

namespace wordwheel::scene {
namespace {

constexpr engine::Vec2 kBoardSize{5.4f, 4.4f};  // clear of the edges at 9:19.5

engine::GameObject& DialogBoard(engine::GameObject& panel, std::string title) {
  auto& dim = panel.create_child("Mask").add_component<engine::Image>();
  dim.game_object().transform().stretch_to_parent();
  Paint(dim, &Palette::veil);
  engine::Image& board = MakeImage(panel, "Board", {0, 0.4f}, kBoardSize);
  PictureOr(board, "Dialog/Board.png", &Palette::board);
  Paint(MakeText(board.game_object(), "Title", {0, 1.6f}, {4.6f, 0.8f}, std::move(title), 0.5f),
        &Palette::ink);
  return board.game_object();
}

void FullScreen(engine::GameObject& panel, std::string title) {
  engine::Image& background = MakeBackground(panel, "BG", engine::Color::white());
  FollowTheme(background);
  // Tinted darker than the home screen's, so a titled screen reads as a screen of its own.
  Paint(background, background.sprite().valid ? &Palette::screen_dim : &Palette::screen);
  MakeText(panel, "Title", {0, 5.2f}, {5.4f, 1.0f}, std::move(title), 0.6f);
}

}  // namespace

bool IsDialog(SceneName name) {
  switch (name) {
    case SceneName::Menu:
    case SceneName::Settings:
    case SceneName::Explanation:
    case SceneName::Bonuswords:
    case SceneName::GoldReward:
    case SceneName::FreeGoldTip:
    case SceneName::FreeTipTip:
    case SceneName::ClickGoldTip:
    case SceneName::ThemeTip:
    case SceneName::DailyTip:
    case SceneName::RateUs:
    case SceneName::OceanTip:
    case SceneName::MeaningCard:
    case SceneName::Licences:
    case SceneName::Privacy:
      return true;
    default:
      return false;
  }
}

namespace {

// A dialog's board, with what sticks out of it (a ribbon, a close button), fills the height of a
// wide screen, grown for a finger; its close button, alone in its corner, and the page arrows at
// its sides grow further where the board is too tall to grow as much (landscape_fit.h).
constexpr float kDialogMaxScale = 2.2f;
// Of the screen's height, above and below; the lucky spin's ribbon takes its art's own size when it
// opens (the daily bonus's is larger than the box it is built in), so it keeps more.
constexpr float kDialogMargin = 0.02f;
constexpr float kLuckySpinMargin = 0.04f;

// Buttons of a dialog with room enough around them on its board to grow for a finger: the
// settings' switches, their rows further apart than a finger is wide, and the buttons under them.
std::vector<const char*> ButtonsWithRoomAround(SceneName name) {
  switch (name) {
    case SceneName::Settings:
      return {"MusicSlider", "SoundSlider", "NotificationSwitch", "ReduceMotionSwitch", "OpenExplanation"};
    case SceneName::ExtraWords:
      return {"Help", "BonusWords"};
    default:
      return {};
  }
}

// Buttons side by side in a row of a dialog, with room above and below: they grow taller alone.
std::vector<const char*> ButtonsInARow(SceneName name) {
  if (name == SceneName::Settings)
    return {"TextSizeNormal", "TextSizeLarge", "TextSizeLarger", "PrivacyPolicy", "OpenLicences"};
  return {};
}

// The buttons in a full screen's top corners, which grow for a finger on a wide screen where the
// screen itself stays as designed (its list or grid fills the screen's height already).
std::vector<const char*> CornerButtons(SceneName name) {
  switch (name) {
    case SceneName::Chapter:
      return {"Back", "Home"};
    case SceneName::Theme:
      return {"Btn_Back"};
    default:
      return {};
  }
}

void GrowCornersOnWideScreens(engine::GameObject& panel, SceneName name) {
  const std::vector<const char*> corners = CornerButtons(name);
  if (corners.empty()) return;
  auto& fit = panel.add_component<LandscapeFit>();
  for (const char* corner : corners)
    if (engine::GameObject* button = panel.find_descendant(corner)) fit.AddFingerTarget(*button);
  fit.Refit();
}

void FitDialogToWideScreens(engine::GameObject& panel, SceneName name) {
  if (panel.get_component<LandscapeFit>()) return;  // its layout arranges it on a wide screen itself
  // A dialog's board, or the board a panel shows the same way (the prize box).
  const auto* dialog = panel.get_component<DialogCtrl>();
  engine::GameObject* board = dialog ? dialog->Tran_Board.get() : panel.find("Board");
  if (!board) return;
  const engine::Transform& t = board->transform();
  engine::Vec2 low = t.anchored_position() - t.size() * 0.5f, high = t.anchored_position() + t.size() * 0.5f;
  for (int i = 0; i < board->child_count(); ++i) {
    const engine::Transform& c = board->child(i).transform();
    const engine::RectData& r = c.rect_data();
    if (!c.has_rect() || r.anchor_min != r.anchor_max) continue;
    const engine::Vec2 at = t.anchored_position() + c.local_position().xy();
    low = {std::min(low.x, at.x - c.size().x * 0.5f), std::min(low.y, at.y - c.size().y * 0.5f)};
    high = {std::max(high.x, at.x + c.size().x * 0.5f), std::max(high.y, at.y + c.size().y * 0.5f)};
  }
  const float margin = name == SceneName::GoldReward ? kLuckySpinMargin : kDialogMargin;
  // The settings' board takes another shape of its own on a wide screen.
  const LandscapeFit::Box box = name == SceneName::Settings ? SettingsBoxOnWideScreens(t.anchored_position())
                                                            : LandscapeFit::Box{(low + high) * 0.5f, high - low};
  LandscapeFit* fit = FitWholeToLandscape(panel, box, kDialogMaxScale, margin);
  if (!fit) return;
  for (const char* alone : {"Close", "LeftArrow", "RightArrow"})
    if (engine::GameObject* button = board->find(alone)) fit->AddFingerTarget(*button);
  for (const char* roomy : ButtonsWithRoomAround(name))
    if (engine::GameObject* button = board->find_descendant(roomy)) fit->AddFingerTarget(*button);
  for (const char* in_a_row : ButtonsInARow(name))
    if (engine::GameObject* button = board->find_descendant(in_a_row)) fit->AddFingerTarget(*button, true);
}

// The level clear's ribbon (higher at a chapter's end), card or gift and its "Tap to ..." line on a
// wide screen.
constexpr LandscapeFit::Box kLevelClearBox{{0, 0.65f}, {6.4f, 8.4f}};

void BuildNamedPanel(engine::GameObject& panel, SceneName name);

}  // namespace

void BuildPanel(engine::GameObject& panel, SceneName name) {
  BuildNamedPanel(panel, name);
  if (name == SceneName::Success)
    FitWholeToLandscape(panel, kLevelClearBox);
  else
    FitDialogToWideScreens(panel, name);
  GrowCornersOnWideScreens(panel, name);
}

namespace {

void BuildNamedPanel(engine::GameObject& panel, SceneName name) {
  const std::string title(SceneObjectName(name));
  switch (name) {
    case SceneName::Game:
      BuildLevel(panel);
      return;
    case SceneName::Chapter:
      BuildChapter(panel);
      return;
    case SceneName::Shop:
      BuildShop(panel);
      return;
    case SceneName::Success:
      BuildSuccess(panel);
      return;
    case SceneName::RateUs:
      BuildRateUs(panel);
      return;
    case SceneName::ExtraWords:
      BuildPrizeBox(panel);
      return;
    case SceneName::Bonuswords:
      BuildBonusWords(panel);
      return;
    case SceneName::Menu:
      BuildPauseMenu(panel);
      return;
    case SceneName::Settings:
      BuildSettings(panel);
      return;
    case SceneName::Explanation:
      BuildHowToPlay(panel);
      return;
    case SceneName::OceanTip:
      BuildOceanTip(panel);
      return;
    case SceneName::Theme:
      BuildThemeChooser(panel);
      return;
    case SceneName::ThemeTip:
      BuildThemeTip(panel);
      return;
    case SceneName::GoldReward:
      BuildGoldReward(panel);
      return;
    case SceneName::FreeGoldTip:
      BuildFreeGoldTip(panel);
      return;
    case SceneName::ClickGoldTip:
      BuildClickGoldTip(panel);
      return;
    case SceneName::FreeTipTip:
      BuildFreeTipTip(panel);
      return;
    case SceneName::Daily:
      BuildDaily(panel);
      return;
    case SceneName::DailyTip:
      BuildDailyTip(panel);
      return;
    case SceneName::MeaningCard:
      BuildMeaningCard(panel);
      return;
    case SceneName::Licences:
    case SceneName::Privacy:
      BuildTextPage(panel, name);
      return;
    default:
      break;
  }
  if (IsDialog(name)) {
    engine::GameObject& board = DialogBoard(panel, title);
    panel.add_component<TitledDialog>(name).Tran_Board = board;
  } else {
    FullScreen(panel, title);
    panel.add_component<TitledPanel>(name);
  }
}

}  // namespace

}  // namespace wordwheel::scene
