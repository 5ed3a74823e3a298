#include "src/scene/pause_menu_layout.h"

#include "engine/ui/image.h"
#include "src/scene/dialog_parts.h"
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
  engine::GameObject& recommend = MakeRect(board, "RecommendObj", {0, kRecommendY}, {4.6f, 1.6f});
  BoardText(recommend, "Caption", {0, 0.55f}, {4.4f, 0.45f}, "Try today's puzzles", 0.26f).set_color(kDialogSoftInk);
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

  menu.Tran_Board = board;
  menu.Btn_Chapter = chapter.game_object();
  menu.Btn_Daily = back_to_daily.game_object();
  menu.dailyBtn = daily;
  menu.locked = lock.game_object();
  menu.RecommendObj = recommend;
}

}  // namespace wordwheel::scene
