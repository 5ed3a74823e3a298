#include "src/scene/home_layout.h"

#include <string>
#include <string_view>

#include "engine/ui/animator.h"
#include "engine/ui/canvas_group.h"
#include "src/core/daily_state.h"
#include "src/rewards/easter_controller.h"
#include "src/rewards/finder_anim.h"
#include "src/rewards/show_data.h"
#include "src/scene/landscape_fit.h"
#include "src/scene/paint.h"
#include "src/scene/scene_pictures.h"
#include "src/scene/screen_fit.h"
#include "src/scene/themed_objects.h"
#include "src/scene/ui_builders.h"
#include "src/screens/home_scene.h"

namespace wordwheel::scene {
namespace {

// Where the art has no light, no red dot.
const engine::Color kLightPlain{1, 0.95f, 0.7f, 0.25f};
const engine::Color kRedDotPlain{0.9f, 0.1f, 0.1f, 1};

// Calls a HomeScene button handler if the panel still exists.
template <class Fn>
std::function<void()> OnHome(engine::Handle<HomeScene> home, Fn fn) {
  return [home, fn] {
    // The handler is a member function pointer, called only while the handle still finds the
    // screen.
    if (HomeScene* h = home.get()) (h->*fn)();
  };
}

// The title's tiles: the logo picture (620 x 300) cut into its letters, in the same places.
constexpr engine::Vec2 kLogoSize{5.4f, 2.6f};
constexpr float kLogoUnitsPerPixel = 5.4f / 620.0f;
constexpr float kTilePixels = 130.0f;
constexpr engine::Vec2 kEasterTitlePos{0, 1.75f};
constexpr engine::Vec2 kEasterTitleSize{4.4f, 1.25f};
constexpr engine::Vec2 kCoinBoardPos{1.5f, -0.45f};
constexpr engine::Vec2 kCoinBoardSize{1.9f, 0.65f};
// The dark pills under the daily button's lock note and the gift box's time.
constexpr engine::Vec2 kNotePlateSize{4.0f, 0.5f};
constexpr engine::Vec2 kTimePlateSize{2.2f, 0.5f};

// Row first, then position in the row, both from 0: the D of WORD is "Home/Tile03.png".
std::string TileKey(int row, int i) { return "Home/Tile" + std::to_string(row) + std::to_string(i) + ".png"; }

void TitleTiles(engine::GameObject& title, FinderAnim& letters) {
  const char* rows[2] = {"WORD", "WHEEL"};
  // Letters are 104 pixels wide and 114 apart, while the tile pictures are 130, so neighbouring
  // slots overlap by 16 pixels.
  constexpr float kTile = 104, kGap = 10;
  for (int r = 0; r < 2; ++r) {
    const float count = static_cast<float>(std::string_view(rows[r]).size());
    // The gap after the last letter is taken off again: WORD is 4 * 114 - 10 = 446 pixels and
    // WHEEL is 560. Each row is centred on pixel 310, so W of WORD has its centre at 310 - 223 +
    // 52 = 139.
    const float width = count * (kTile + kGap) - kGap;
    for (int i = 0; i < static_cast<int>(count); ++i) {
      // Tile centres in the logo's pixels (its drawing), then in the title's units.
      const float cx = 310 - width / 2 + static_cast<float>(i) * (kTile + kGap) + kTile / 2;
      const float cy = 20 + static_cast<float>(r) * 140 + kTile / 2 + 3;
      // Pixels count down from the top and units up from the middle, hence 150 - cy. The first
      // tile, at pixel (139, 75), lands at about (-1.49, 0.65). The slot holds this place while
      // the letter inside it is free to move.
      engine::GameObject& slot = MakeRect(title, "Slot" + std::to_string(r) + std::to_string(i),
                                          {(cx - 310) * kLogoUnitsPerPixel, (150 - cy) * kLogoUnitsPerPixel},
                                          {kTilePixels * kLogoUnitsPerPixel, kTilePixels * kLogoUnitsPerPixel});
      engine::Image& tile = MakeImage(slot, "Letter", {0, 0}, slot.transform().size());
      tile.set_raycast_target(false);
      if (!SetPicture(tile, TileKey(r, i))) {
        // Only the image is switched off. The object stays active because the fallback letter is
        // its child and has to move with it.
        tile.set_enabled(false);
        MakeText(tile.game_object(), "Text", {0, 0}, slot.transform().size(), std::string(1, rows[r][i]), 0.9f);
      }
      // Added row by row, so WORD fills indices 0 to 3 and WHEEL 4 to 8.
      letters.Array_Letter.emplace_back(tile.game_object());
    }
  }
}

// On a wide screen (landscape_fit.h): the title on the left, Play, Daily and the gift box on the
// right, the balance above them and the small buttons in the bottom corners, each grown for a
// finger.
constexpr LandscapeFit::Box kTitleBox{{0, 3.5f}, {5.6f, 2.8f}};
constexpr LandscapeFit::Room kTitleRoom{{0.02f, 0.1f}, {0.5f, 0.9f}};
// The balance, its top 0.45 units under the design panel's top edge.
constexpr LandscapeFit::Box kCoinsBox{{kCoinBoardPos.x, 6.4f + kCoinBoardPos.y}, {2.0f, 0.75f}};
constexpr LandscapeFit::Room kCoinsRoom{{0.75f, 0.88f}, {1, 1}};
// Play's top down to the gift box's countdown.
constexpr LandscapeFit::Box kMiddleBox{{0, -2.9f}, {3.8f, 5.7f}};
constexpr LandscapeFit::Room kMiddleRoom{{0.5f, 0.04f}, {0.98f, 0.9f}};
constexpr float kMiddleMaxScale = 1.6f;
// A corner button's place on the design panel, 0.95 and 1.6 units in from its corner.
constexpr LandscapeFit::Box kSettingsBox{{-2.65f, -4.8f}, {1.2f, 1.2f}};
constexpr LandscapeFit::Room kSettingsRoom{{0, 0}, {0.1f, 0.25f}};
constexpr LandscapeFit::Box kShopBox{{2.65f, -4.8f}, {1.2f, 1.2f}};
constexpr LandscapeFit::Room kShopRoom{{0.9f, 0}, {1, 0.25f}};
constexpr float kCornerMaxScale = 1.6f;

void FitToWideScreens(engine::GameObject& panel) {
  engine::GameObject* buttons = panel.find("GameBtns");
  auto of_buttons = [&](const char* name) { return buttons ? buttons->find(name) : nullptr; };
  auto& wide = panel.add_component<LandscapeFit>();
  wide.AddGroup("TitleSide", {panel.find("Light"), panel.find("Title"), panel.find("EasterTitle")}, kTitleBox,
                kTitleRoom);
  wide.AddGroup("CoinCorner", {panel.find("CoinBoard")}, kCoinsBox, kCoinsRoom);
  wide.AddGroup("Middle", {of_buttons("Play"), of_buttons("ToDailyScene"), of_buttons("OpenBox")}, kMiddleBox,
                kMiddleRoom, kMiddleMaxScale);
  wide.AddGroup("SettingsCorner", {of_buttons("OpenSettings")}, kSettingsBox, kSettingsRoom, kCornerMaxScale);
  wide.AddGroup("ShopCorner", {of_buttons("OpenShop")}, kShopBox, kShopRoom, kCornerMaxScale);
  wide.Refit();
}

}  // namespace

engine::Handle<HomeScene> BuildHome(engine::GameObject& panel) {
  engine::Image& background = MakeBackground(panel, "BG", engine::Color::white());
  background.set_raycast_target(false);
  if (!FollowTheme(background).Img->sprite().valid) Paint(background, &Palette::sky);

  engine::Image& light = MakeImage(panel, "Light", {0, 3.5f}, {7.0f, 7.0f}, kLightPlain);
  light.set_raycast_target(false);
  SetPicture(light, "Home/Light.png");
  engine::Text& title = MakeText(panel, "Title", {0, 3.5f}, {5.6f, 1.4f}, "WORDWHEEL", 0.9f);
  // The title is letter tiles, each bobbing on its own (plain letters where the art has no tiles).
  auto& letters = title.game_object().add_component<FinderAnim>();
  title.set_enabled(false);
  title.game_object().transform().set_size(kLogoSize);
  TitleTiles(title.game_object(), letters);
  engine::Image& easter =
      MakeImage(panel, "EasterTitle", kEasterTitlePos, kEasterTitleSize, engine::Color::clear());
  easter.set_raycast_target(false);
  easter.set_preserve_aspect(true);
  if (!SetPicture(easter, "Home/EasterTitle.png"))
    MakeText(easter.game_object(), "Text", {0, 0}, kEasterTitleSize, "Happy Easter", 0.5f);
  auto& season = panel.add_component<EasterController>();
  season.titleFinderAnim = letters;
  season.easterTitle = easter.game_object();
  easter.game_object().set_active(false);

  // The balance, top right, as in the level.
  engine::Image& coins = MakeImage(panel, "CoinBoard", {0, 0}, kCoinBoardSize);
  coins.game_object().transform().set_anchors({0.5f, 1}, {0.5f, 1});
  coins.game_object().transform().set_anchored_position(kCoinBoardPos);
  coins.set_raycast_target(false);
  PictureOr(coins, "CoinBoard.png", &Palette::coin_plate);
  MakeCoinFigure(coins.game_object()).game_object().add_component<ShowData>();

  auto& home = panel.add_component<HomeScene>();
  engine::Handle<HomeScene> h(home);
  home.Tran_Light = light.game_object();

  engine::GameObject& buttons = MakeStretched(panel, "GameBtns");
  home.gameBtns = buttons.add_component<engine::CanvasGroup>();
  engine::Button& play = MakeButton(buttons, "Play", {0, -0.6f}, {3.6f, 1.2f}, "PLAY", OnHome(h, &HomeScene::Play));
  FollowTheme(play);
  engine::Button& daily = MakeButton(buttons, "ToDailyScene", {0, -2.1f}, {3.6f, 1.2f}, "DAILY", OnHome(h, &HomeScene::ToDailyScene));
  FollowTheme(daily);
  if (auto* label = daily.game_object().get_component_in_children<engine::Text>(/*include_inactive=*/true))
    Paint(*label, &Palette::light_plate_ink);
  engine::GameObject& daily_object = daily.game_object();
  engine::Image& red_tip = MakeImage(daily_object, "RedTip", {1.55f, 0.45f}, {0.4f, 0.4f}, kRedDotPlain);
  red_tip.set_raycast_target(false);
  SetPicture(red_tip, "Home/RedDot.png");
  home.RedTipObj = red_tip.game_object();
  // Says when it opens, by the same numbers the lock is kept by.
  // On a dark pill of its own: it lies on the sky, light or dark as the theme has it.
  engine::Image& lock_plate = MakeImage(daily_object, "LockPlate", {0, -0.88f}, kNotePlateSize);
  lock_plate.set_raycast_target(false);
  lock_plate.set_preserve_aspect(false);
  SetPicture(lock_plate, "SkyTag.png");
  MakeText(lock_plate.game_object(), "LockText", {0, 0}, {3.4f, 0.38f}, DailyState::LockedMessage(), 0.28f);
  home.lockText = lock_plate.game_object();
  // The small buttons sit in the bottom corners, so wide and narrow screens keep them clear of the box.
  engine::Button& settings = MakeButton(buttons, "OpenSettings", {0, 0}, {1.1f, 1.1f}, "", OnHome(h, &HomeScene::OpenSettings));
  settings.game_object().transform().set_anchors({0, 0}, {0, 0});
  settings.game_object().transform().set_anchored_position({0.95f, 1.6f});
  FollowTheme(settings);
  engine::Button& shop = MakeButton(buttons, "OpenShop", {0, 0}, {1.1f, 1.1f}, "", OnHome(h, &HomeScene::OpenShop));
  shop.game_object().transform().set_anchors({1, 0}, {1, 0});
  shop.game_object().transform().set_anchored_position({-0.95f, 1.6f});
  FollowTheme(shop);
  engine::Button& box = MakeButton(buttons, "OpenBox", {0, -4.4f}, {1.4f, 1.4f}, "", OnHome(h, &HomeScene::OpenBox));
  FollowTheme(box);
  engine::GameObject& box_object = box.game_object();
  auto& animator = box_object.add_component<engine::Animator>();
  animator.add_state({"eggAni", engine::AnimationClip{}});
  animator.add_state({"eggCanGet", engine::AnimationClip{}});
  home.boxegg = animator;
  engine::Image& time_plate = MakeImage(box_object, "TimePlate", {0, -0.92f}, kTimePlateSize);
  time_plate.set_raycast_target(false);
  time_plate.set_preserve_aspect(false);
  SetPicture(time_plate, "SkyTag.png");
  home.timeText = MakeText(time_plate.game_object(), "TimeText", {0, 0}, {1.7f, 0.4f}, "", 0.3f);

  home.loading = MakeText(panel, "Loading", {0, -2.0f}, {4.0f, 0.6f}, "Loading...", 0.4f).game_object();

  // The wide pieces shrink to narrow screens and windows; the buttons are narrow enough, and the
  // small ones keep to their corners.
  auto& fit = panel.add_component<ScreenFit>();
  for (engine::GameObject* wide : {&light.game_object(), &title.game_object()}) fit.AddControl(*wide);
  fit.Refit();
  FitToWideScreens(panel);
  return h;
}

}  // namespace wordwheel::scene
