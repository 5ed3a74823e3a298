#include "src/scene/theme_layout.h"

#include <array>
#include <string>

#include "src/scene/dialog_parts.h"
#include "src/scene/paint.h"
#include "src/scene/scene_pictures.h"
#include "src/scene/themed_objects.h"
#include "src/scene/ui_builders.h"
#include "src/themes/theme_scene.h"
#include "src/themes/theme_tip_scene.h"

namespace wordwheel::scene {
namespace {

using engine::Vec2;

// Chooser: two columns clear of the edges on the narrowest screen (5.9 units at 9:19.5).
constexpr float kTitleY = 5.2f;
constexpr Vec2 kTitleSize{4.6f, 1.0f};
constexpr Vec2 kBackPos{-2.5f, 5.2f};
constexpr Vec2 kBackSize{0.9f, 0.9f};
constexpr Vec2 kTileSize{2.3f, 2.3f};
constexpr Vec2 kMarkerSize{2.65f, 2.65f};
constexpr std::array<Vec2, ThemeScene::kThemeCount> kTilePos = {{
    {-1.35f, 2.75f}, {1.35f, 2.75f}, {-1.35f, -0.35f}, {1.35f, -0.35f}, {0, -3.45f}}};
constexpr Vec2 kNameOffset{0, -1.5f};
constexpr Vec2 kNameSize{2.4f, 0.56f};
constexpr Vec2 kNameTextSize{1.8f, 0.46f};  // clear of the pill's round ends
const engine::Color kNamePlate{0, 0, 0, 0.35f};
const engine::Color kNamePlateTint{1, 1, 1, 0.8f};
// Inside the tile's rounded corners and its white rim.
constexpr Vec2 kLockSize{1.9f, 0.6f};
constexpr float kLockIconSize = 0.4f;
const engine::Color kLockPlate{0, 0, 0, 0.55f};
const engine::Color kMarkerPlain{1, 0.85f, 0.2f, 0.9f};

// Announcement.
constexpr Vec2 kTipBoardSize{5.4f, 5.6f};
constexpr Vec2 kIconPos{0, 0.75f};
constexpr Vec2 kIconSize{2.0f, 2.0f};
constexpr Vec2 kMessagePos{0, -0.75f};
constexpr Vec2 kMessageSize{4.6f, 0.9f};
constexpr Vec2 kGoPos{0, -1.95f};
constexpr Vec2 kGoSize{3.2f, 0.85f};

// A tile's lock label: a dark plate across the tile's foot, a lock and the chapter it opens in.
engine::GameObject& LockLabel(engine::GameObject& tile, int theme) {
  engine::Image& plate = MakeImage(tile, "UnlockTip", {0, -0.62f}, kLockSize, kLockPlate);
  plate.set_raycast_target(false);
  engine::Image& lock = MakeImage(plate.game_object(), "Lock", {-0.68f, 0}, {kLockIconSize, kLockIconSize});
  lock.set_raycast_target(false);
  SetPicture(lock, "Lock.png");
  // One line (a box too low for two), between the lock and the plate's right end.
  MakeText(plate.game_object(), "Text", {0.2f, 0}, {1.2f, 0.36f},
           "Chapter " + std::to_string(ThemeScene::UnlockChapter(theme)), 0.26f);
  return plate.game_object();
}

}  // namespace

void BuildThemeChooser(engine::GameObject& panel) {
  engine::Image& background = MakeBackground(panel, "BG", engine::Color::white());
  if (!FollowTheme(background).Img->sprite().valid) Paint(background, &Palette::screen);
  auto& chooser = panel.add_component<ThemeScene>();
  engine::Handle<ThemeScene> handle(chooser);
  Paint(MakeText(panel, "Title", {0, kTitleY}, kTitleSize, "Themes", 0.6f), &Palette::sky_ink);
  FollowTheme(MakeButton(panel, "Btn_Back", kBackPos, kBackSize, "", Call(handle, &ThemeScene::Close)));

  for (int theme = 1; theme <= ThemeScene::kThemeCount; ++theme) {
    const int i = theme - 1;
    auto choose = [handle, theme] {
      if (ThemeScene* s = handle.get()) theme == ThemeScene::kThemeCount ? s->ChooseLastTheme() : s->ChooseTheme(theme);
    };
    engine::Button& tile = MakeButton(panel, "Theme" + std::to_string(theme), kTilePos[i], kTileSize, "", choose);
    auto* picture = tile.game_object().get_component<engine::Image>();
    picture->set_preserve_aspect(false);
    SetPicture(*picture, "Theme" + std::to_string(theme) + "/Icon.png");
    // On a dark pill, so it reads over the light themes as over the dark ones.
    engine::Image& name_plate = MakeImage(tile.game_object(), "Name", kNameOffset, kNameSize, kNamePlate);
    name_plate.set_raycast_target(false);
    if (SetPicture(name_plate, "Toast.png")) name_plate.set_color(kNamePlateTint);
    MakeText(name_plate.game_object(), "Text", {0, 0}, kNameTextSize, std::string(ThemeScene::ThemeName(theme)), 0.3f);
    chooser.Tran_Theme[static_cast<std::size_t>(i)] = tile.game_object();
    if (theme >= 2) {
      chooser.Array_ThemeImg[static_cast<std::size_t>(i - 1)] = *picture;
      chooser.Array_UnlockTip[static_cast<std::size_t>(i - 1)] = LockLabel(tile.game_object(), theme);
    }
  }
  // Over the tiles, ringing the chosen one; it takes no touch, so the tile under it still does.
  engine::Image& marker = MakeImage(panel, "Choose", kTilePos[0], kMarkerSize, kMarkerPlain);
  marker.set_raycast_target(false);
  SetPicture(marker, "ThemeChoose.png");
  chooser.Choose = marker.game_object();
}

void BuildThemeTip(engine::GameObject& panel) {
  Dim(panel);
  auto& tip = panel.add_component<ThemeTipScene>();
  engine::Handle<ThemeTipScene> handle(tip);
  engine::GameObject& board = Board(panel, "Board", kTipBoardSize, "New Theme!");
  CloseButton(board, Call(handle, &ThemeTipScene::Close));
  engine::Image& icon = MakeImage(board, "ThemeIcon", kIconPos, kIconSize);
  icon.set_raycast_target(false);
  SetPicture(icon, "Theme2/Icon.png");
  Paint(BoardText(board, "Message", kMessagePos, kMessageSize, "You have unlocked a new theme. Try it now!",
                  0.3f),
        &Palette::soft_ink);
  PlateButton(board, "Go", kGoPos, kGoSize, "Try it", "Green", Call(handle, &ThemeTipScene::Go));
  tip.Tran_Board = board;
  tip.ThemeIcon = icon;
}

}  // namespace wordwheel::scene
