#include "src/scene/pause_menu_layout.h"

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/linear_layout_group.h"
#include "src/scene/dialog_parts.h"
#include "src/scene/paint.h"
#include "src/scene/scene_pictures.h"
#include "src/scene/ui_builders.h"
#include "src/screens/menu_scene.h"

namespace wordwheel::scene {
namespace {

constexpr engine::Vec2 kBoardSize{5.4f, 7.0f};
constexpr engine::Vec2 kWideButton{4.4f, 0.9f};
constexpr engine::Vec2 kHalfButton{2.1f, 0.85f};
constexpr float kLeftX = -1.15f;
constexpr float kRightX = 1.15f;
constexpr float kResumeY = 1.75f;
constexpr float kRow1Y = 0.6f;
constexpr float kRow2Y = -0.45f;
constexpr float kRecommendY = -2.0f;
constexpr float kLockSize = 0.6f;
// The board's column: the part every play shows (title to the second row of buttons), then the
// daily suggestion where it shows, then the foot; the board is as tall as what it holds.
constexpr float kHeadHeight = kBoardSize.y / 2 - (kRow2Y - kHalfButton.y / 2);
constexpr float kRecommendHeight = 1.6f;
constexpr float kRecommendGap = 0.3f;
constexpr float kFootHeight = 0.6f;

// Keeps `child` where it is from the board's top edge, out of the board's column.
void PinToTop(engine::GameObject& child, float board_h) {
  engine::Transform& t = child.transform();
  const engine::Vec2 at = t.anchored_position();
  t.set_anchors({0.5f, 1}, {0.5f, 1});
  t.set_anchored_position({at.x, at.y - board_h / 2});
  child.add_component<engine::LayoutElement>().set_ignore_layout(true);
}

}  // namespace

void BuildPauseMenu(engine::GameObject& panel) {
  Dim(panel);
  auto& menu = panel.add_component<MenuScene>();
  engine::Handle<MenuScene> handle(menu);
  engine::GameObject& board = Board(panel, "Board", kBoardSize, "Paused");
  CloseButton(board, Call(handle, &MenuScene::Close));

  PlateButton(board, "Resume", {0, kResumeY}, kWideButton, "Resume", "Green", Call(handle, &MenuScene::Resume));
  PlateButton(board, "Home", {kLeftX, kRow1Y}, kHalfButton, "Home", "Blue", Call(handle, &MenuScene::Home));
  // One of the two shows: the chapter map in chapter play, the way back to the calendar in daily play.
  engine::Button& chapter = PlateButton(board, "Btn_Chapter", {kRightX, kRow1Y}, kHalfButton, "Chapters", "Blue",
                                        Call(handle, &MenuScene::OpenChapter));
  engine::Button& back_to_daily = PlateButton(board, "Btn_Daily", {kRightX, kRow1Y}, kHalfButton, "Challenge",
                                              "Blue", Call(handle, &MenuScene::ChangeToDaily));
  PlateButton(board, "Themes", {kLeftX, kRow2Y}, kHalfButton, "Themes", "Blue", Call(handle, &MenuScene::OpenTheme));
  PlateButton(board, "Settings", {kRightX, kRow2Y}, kHalfButton, "Settings", "Blue",
              Call(handle, &MenuScene::OpenSettings));

  // Chapter play suggests the daily challenge, locked until chapter 8 is reached.
  engine::GameObject& recommend = MakeRect(board, "RecommendObj", {0, kRecommendY}, {4.6f, kRecommendHeight});
  Paint(BoardText(recommend, "Caption", {0, 0.55f}, {4.4f, 0.45f}, "Try today's puzzles", 0.26f),
        &Palette::soft_ink);
  engine::Button& daily = PlateButton(recommend, "dailyBtn", {0, -0.2f}, kWideButton, "Daily Challenge", "Green",
                                      Call(handle, &MenuScene::ChangeToDaily));
  // While locked the button takes no tap, but a tap on it still says when it opens.
  engine::Image& lock =
      MakeImage(daily.game_object(), "locked", {-kWideButton.x / 2 + 0.45f, 0.02f}, {kLockSize, kLockSize});
  lock.set_raycast_target(false);
  SetPicture(lock, "Lock.png");
  // The label moves right of the lock.
  engine::GameObject* label = daily.game_object().find_descendant("Text");
  label->transform().set_anchored_position({0.35f, 0});
  label->transform().set_size({kWideButton.x - 1.0f, kWideButton.y});
  engine::SpriteState looks = daily.sprite_state();
  looks.disabled = ScenePicture(board, "Dialog/Button_Grey.png");
  daily.set_sprite_state(std::move(looks));

  for (int i = 0; i < board.child_count(); ++i)
    if (&board.child(i) != &recommend) PinToTop(board.child(i), kBoardSize.y);
  // The head keeps the pinned part's room at the column's top.
  engine::GameObject& head = MakeRect(board, "Head", {0, 0}, {kBoardSize.x, kHeadHeight});
  head.set_sibling_index(0);
  auto& column = board.add_component<engine::VerticalLayoutGroup>();
  column.set_spacing(kRecommendGap);
  column.set_padding({0, 0, 0, kFootHeight});
  column.set_child_force_expand_width(false);
  column.set_child_force_expand_height(false);
  column.set_child_alignment(engine::Alignment::UpperCenter);
  board.add_component<engine::ContentSizeFitter>().set_vertical_fit(engine::FitMode::PreferredSize);

  menu.Tran_Board = board;
  menu.Btn_Chapter = chapter.game_object();
  menu.Btn_Daily = back_to_daily.game_object();
  menu.dailyBtn = daily;
  menu.locked = lock.game_object();
  menu.RecommendObj = recommend;
}

}  // namespace wordwheel::scene
