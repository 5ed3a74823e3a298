/*
 * Builds the reward dialogs: the coin spin with its three reels, two free-coin offers and a
 * free-hint offer. Each dims the panel, puts up a board with a ribbon title, adds its scene
 * component and hands that component the objects it works with. The coin dialogs also get a coin
 * flight, made of a counter, a coin template and a source on the board, which a RewardEffect ties
 * together and the scene component holds as RE. Button taps go through handles to the component,
 * so it has to be added before its buttons are made.
 */
#include "src/scene/reward_layouts.h"

#include <string>

#include "engine/ui/canvas_group.h"
#include "src/rewards/free_gold_tip_scene.h"
#include "src/rewards/free_tip_tip_scene.h"
#include "src/rewards/gold_reward_scene.h"
#include "src/rewards/my_curve.h"
#include "src/rewards/reel_row_fade.h"
#include "src/rewards/reward_effect.h"
#include "src/scene/paint.h"
#include "src/scene/scene_pictures.h"
#include "src/scene/themed_objects.h"
#include "src/scene/ui_builders.h"

namespace wordwheel::scene {
namespace {

const engine::Color kReelFrame{0.85f, 0.6f, 0.15f, 1};
const engine::Color kReelInside{0.22f, 0.13f, 0.1f, 1};
const engine::Color kDigit{1.0f, 0.86f, 0.3f, 1};
const engine::Color kLight{1, 0.78f, 0.3f, 0.9f};  // warm, so the turning light shows on the pale board

constexpr engine::Vec2 kSpinBoardSize{6.0f, 6.6f};
// Its top edge is at y 3.1, so the shared title at 3.3 sits 0.2 above it, while on the 6.6 high
// spin board it is centred on the edge.
constexpr engine::Vec2 kOfferBoardSize{6.0f, 6.2f};
constexpr engine::Vec2 kBoardPos{0, 0.3f};
constexpr engine::Vec2 kTitleSize{4.8f, 1.36f};
constexpr float kTitleY = 3.3f;  // on the board's top edge, as the level-clear titles sit
constexpr engine::Vec2 kButtonSize{2.6f, 0.9f};
// Fits the offer board: the button reaches 2.95 by 3.05, just inside the half size of 3.0 by 3.1.
constexpr engine::Vec2 kClosePos{2.6f, 2.7f};
constexpr float kCloseSize = 0.7f;

// The reels: three windows side by side, the ones reel on the right.
constexpr float kReelsY = 0.5f;
// A frame is 1.15 + 2 * 0.12 = 1.39 wide, so neighbours overlap by 0.04 and no gap shows between
// the reels. A larger step or a thinner border opens one.
constexpr float kReelStep = 1.35f;
constexpr engine::Vec2 kReelWindow{1.15f, 1.4f};
constexpr float kReelBorder = 0.12f;
constexpr float kDigitFont = 1.0f;

// The decorative coins under the reels, at their rest height 0.6 in their row.
constexpr float kCoinsRowY = -3.0f;
// The middle is left free for the prize text: that ends at x 1.2, and the inner coins begin at
// 1.75 - 0.275 = 1.475.
constexpr float kCoinXs[] = {-2.35f, -1.75f, 1.75f, 2.35f};
constexpr float kDecorCoinSize = 0.55f;

constexpr float kSpinButtonY = -1.45f;
// As high as the spin button, which is made later at the same spot and so covers this coin while
// it shows.
constexpr float kCoinSourceSize = 0.9f;

// The coin counter of the flight, just under the balance label of the home screen and the level
// (top right): that label shows the new balance at once, this one counts up to it.
constexpr engine::Vec2 kCounterAnchor{0.5f, 1.0f};
// Counted from the middle of the panel's top edge, so the counter keeps its distance from the top
// on screens of any height.
constexpr engine::Vec2 kCounterPos{1.5f, -1.25f};
constexpr engine::Vec2 kCounterSize{1.9f, 0.65f};
constexpr float kFlyingCoinSize = 0.55f;

void Dim(engine::GameObject& panel) {
  auto& dim = panel.create_child("Mask").add_component<engine::Image>();
  dim.game_object().transform().stretch_to_parent();
  Paint(dim, &Palette::veil);
}

engine::GameObject& Board(engine::GameObject& panel, engine::Vec2 size) {
  engine::Image& plate = MakeImage(panel, "Board", kBoardPos, size);
  plate.set_preserve_aspect(false);
  PictureOr(plate, "Dialog/Board.png", &Palette::board);
  return plate.game_object();
}

// The ribbon title on the board's top edge; plain text where the art has no ribbon.
engine::Image& Title(engine::GameObject& board, const char* picture, const char* text) {
  // Starts clear, so that a missing picture leaves no plain rectangle behind the fallback text.
  engine::Image& title = MakeImage(board, "Img_Title", {0, kTitleY}, kTitleSize, engine::Color::clear());
  title.set_raycast_target(false);
  title.set_preserve_aspect(true);
  // The text is made only when the picture could not be set; the image is returned in both cases,
  // so a caller can still keep hold of it.
  if (!SetPicture(title, picture))
    Paint(MakeText(title.game_object(), "Text", {0, 0}, kTitleSize, text, 0.5f), &Palette::ink);
  return title;
}

engine::Button& PlateButton(engine::GameObject& parent, std::string name, engine::Vec2 position,
                            std::string label, std::function<void()> on_click) {
  engine::Button& button =
      MakeButton(parent, std::move(name), position, kButtonSize, std::move(label), std::move(on_click));
  SetDialogButtonPictures(button, "Green");
  return button;
}

void CloseButton(engine::GameObject& board, std::function<void()> on_click) {
  engine::Button& close = MakeButton(board, "Close", kClosePos, {kCloseSize, kCloseSize}, "", std::move(on_click));
  if (auto* image = close.game_object().get_component<engine::Image>()) SetPicture(*image, "Dialog/Close.png");
}

// The coin flight of a dialog: the counter at the top of the screen, the coin template, and the
// source the coins spring from (made by the caller, on its board).
RewardEffect& CoinFlight(engine::GameObject& panel, engine::GameObject& source, engine::Text* source_label) {
  // The counter and the template hang on the panel, not on the board, so they do not depend on the
  // board's place or size. Both are made after the board and lie over it.
  engine::GameObject& counter = MakeRect(panel, "GoldCG", {0, 0}, kCounterSize);
  counter.transform().set_anchors(kCounterAnchor, kCounterAnchor);
  counter.transform().set_anchored_position(kCounterPos);
  auto& group = counter.add_component<engine::CanvasGroup>();
  // Present but unseen until the alpha is raised through GoldCG.
  group.set_alpha(0);
  engine::Image& plate = MakeImage(counter, "CoinBoard", {0, 0}, kCounterSize);
  plate.set_raycast_target(false);
  PictureOr(plate, "CoinBoard.png", &Palette::coin_plate);
  engine::Text& figure = MakeCoinFigure(counter);

  engine::GameObject& coin_template = MakeRect(panel, "CoinTemplate", {0, 0}, {kFlyingCoinSize, kFlyingCoinSize});
  engine::Image& coin = coin_template.add_component<engine::Image>();
  coin.set_raycast_target(false);
  PictureOr(coin, "Coin.png", &Palette::gold);
  coin_template.add_component<MyCurve>();
  // Inactive, or the template itself would show as a stray coin in the middle of the panel.
  coin_template.set_active(false);

  auto& effect = panel.add_component<RewardEffect>();
  effect.GoldCG = group;
  effect.Text_Gold = figure;
  effect.coinFactory = source;
  // The label is optional: the spin dialog passes its prize text, the offers pass null and leave
  // the field as it was.
  if (source_label) effect.coinFactoryText = *source_label;
  effect.coinTemplate = coin_template;
  return effect;
}

engine::GameObject& CoinSource(engine::GameObject& parent, engine::Vec2 position, float size) {
  engine::Image& source = MakeImage(parent, "CoinSource", position, {size, size});
  source.set_raycast_target(false);
  PictureOr(source, "Coin.png", &Palette::gold);
  return source.game_object();
}

template <class Panel>
std::function<void()> Call(engine::Handle<Panel> panel, void (Panel::*action)()) {
  // A tap that comes after the component is gone finds a null handle and is ignored.
  return [panel, action] {
    if (Panel* p = panel.get()) (p->*action)();
  };
}

void Reel(engine::GameObject& reels, GoldRewardScene& spin, int reel) {
  // Reel 0 lands at x 1.35, reel 1 at 0 and reel 2 at -1.35, so the digits read from right to left
  // by reel number.
  const float x = (1 - reel) * kReelStep;  // reel 0, the ones, on the right
  engine::Image& frame = MakeImage(reels, "Reel" + std::to_string(reel), {x, 0},
                                   {kReelWindow.x + 2 * kReelBorder, kReelWindow.y + 2 * kReelBorder}, kReelFrame);
  frame.set_raycast_target(false);
  engine::Image& window = MakeImage(frame.game_object(), "Window", {0, 0}, kReelWindow, kReelInside);
  window.set_raycast_target(false);
  // Each reel has two rows, numbered k and k + 3: reel 0 fills slots 0 and 3, reel 2 fills slots 2
  // and 5. Tran_Reward and Text_Reward therefore need six slots, and a row and its digit share one
  // index. Both rows start in the middle of the window, on top of each other.
  for (int k : {reel, reel + 3}) {
    engine::GameObject& row = MakeRect(window.game_object(), "Row" + std::to_string(k), {0, 0}, kReelWindow);
    engine::Text& digit = MakeText(row, "Text", {0, 0}, kReelWindow, "0", kDigitFont);
    digit.set_color(kDigit);
    row.add_component<ReelRowFade>().digit = digit;
    spin.Tran_Reward[static_cast<std::size_t>(k)] = row;
    spin.Text_Reward[static_cast<std::size_t>(k)] = digit;
  }
}

// Light, coin and amount of a free-coin dialog, then its lines, watch and close buttons.
template <class Offer>
Offer& CoinOffer(engine::GameObject& panel, const char* title_picture, const char* title_text,
                 const char* offer_line) {
  // Offer must have Watch and Close and the fields set at the end. The light is made before the
  // coin, so the 3.6 wide glow lies behind the 1.5 wide coin.
  Dim(panel);
  engine::GameObject& board = Board(panel, kOfferBoardSize);
  Title(board, title_picture, title_text);
  engine::Image& light = MakeImage(board, "Tran_Light", {0, 1.0f}, {3.6f, 3.6f});
  light.set_raycast_target(false);
  SetPicture(light, "Home/Light.png");
  light.set_color(kLight);
  engine::GameObject& source = CoinSource(board, {0, 1.0f}, 1.5f);
  engine::Text& amount = MakeText(board, "coinText", {0, -0.35f}, {3.0f, 0.9f}, "", 0.7f);
  Paint(amount, &Palette::ink);
  engine::GameObject& normal = MakeText(board, "normalText", {0, -1.2f}, {5.0f, 0.6f}, offer_line, 0.34f).game_object();
  Paint(*normal.get_component<engine::Text>(), &Palette::ink);
  // Takes the same place as the normal line, so only one of the two should be active at a time;
  // this one starts hidden and empty.
  engine::GameObject& doubled = MakeText(board, "doubleText", {0, -1.2f}, {5.0f, 0.6f}, "", 0.34f).game_object();
  Paint(*doubled.get_component<engine::Text>(), &Palette::ink);
  doubled.set_active(false);

  auto& offer = panel.add_component<Offer>();
  engine::Handle<Offer> h(offer);
  // Lambdas rather than Call: if Offer inherits Watch from a base class, &Offer::Watch has the
  // base's type, and Call could not deduce a single Panel from it and the handle. This form
  // compiles either way.
  engine::Button& watch = PlateButton(board, "Btn_Watch", {0, -2.2f}, "Watch", [h] {
    if (Offer* o = h.get()) o->Watch();
  });
  CloseButton(board, [h] {
    if (Offer* o = h.get()) o->Close();
  });
  offer.Tran_Board = board;
  offer.Tran_Light = light.game_object();
  offer.Btn_Watch = watch.game_object();
  offer.normalText = normal;
  offer.doubleText = doubled;
  offer.coinText = amount;
  offer.RE = CoinFlight(panel, source, nullptr);
  return offer;
}

}  // namespace

void BuildGoldReward(engine::GameObject& panel) {
  Dim(panel);
  engine::GameObject& board = Board(panel, kSpinBoardSize);
  engine::Image& title = Title(board, "Reward/LuckySpin.png", "Lucky Spin");
  engine::GameObject& note =
      MakeText(board, "DaiylTip", {0, 2.05f}, {5.0f, 0.55f}, "Your daily bonus is ready!", 0.34f).game_object();
  Paint(*note.get_component<engine::Text>(), &Palette::ink);

  // Added before the reels because Reel writes its rows and digits straight into the component.
  auto& spin = panel.add_component<GoldRewardScene>();
  engine::Handle<GoldRewardScene> h(spin);
  engine::GameObject& reels = MakeRect(board, "Reels", {0, kReelsY}, {4.2f, 1.7f});
  for (int reel = 0; reel < 3; ++reel) Reel(reels, spin, reel);

  engine::GameObject& coins = MakeRect(board, "Tran_Coins", {0, kCoinsRowY}, {5.4f, 0.1f});
  for (float x : kCoinXs) {
    engine::Image& coin =
        MakeImage(coins, "Coin", {x, GoldRewardScene::kCoinRestY}, {kDecorCoinSize, kDecorCoinSize});
    coin.set_raycast_target(false);
    PictureOr(coin, "Coin.png", &Palette::gold);
    // Appended from left to right, in the order of kCoinXs.
    spin.Tran_Coins.emplace_back(coin.game_object());
  }
  // Has to come before the spin button, which would otherwise lie under the coin.
  engine::GameObject& source = CoinSource(board, {0, kSpinButtonY}, kCoinSourceSize);
  // The button ends at y -1.45 - 0.45 = -1.9 and this text begins at -2.0, which leaves a gap of
  // 0.1.
  engine::Text& prize = MakeText(board, "Text_Prize", {0, kSpinButtonY - 0.85f}, {2.4f, 0.6f}, "", 0.45f);
  Paint(prize, &Palette::ink);
  engine::Button& button = PlateButton(board, "Btn_Spin", {0, kSpinButtonY}, "Spin", Call(h, &GoldRewardScene::Spin));

  spin.Tran_Board = board;
  spin.Img_Title = title;
  // The title starts with the lucky-spin ribbon; this second picture is handed over with the title
  // image so that the component can swap it in.
  spin.Sp_Daily = ScenePicture(panel, "Reward/DailyBonus.png");
  spin.DaiylTip = note;
  spin.Btn_Spin = button.game_object();
  // The prize text reaches the component only through the effect, as the label of the coin source.
  spin.RE = CoinFlight(panel, source, &prize);
}

void BuildFreeGoldTip(engine::GameObject& panel) {
  CoinOffer<FreeGoldTipScene>(panel, "Reward/FreeCoins.png", "Free Coins", "Watch a video to get free coins!");
}

void BuildClickGoldTip(engine::GameObject& panel) {
  // Same picture and title as the other coin offer; the component type and the line of text make
  // the difference.
  CoinOffer<ClickGoldTipScene>(panel, "Reward/FreeCoins.png", "Free Coins", "Tap the ad to get lots of coins!");
}

// Laid out like the coin offers but built separately, since it has no amount, no second line and
// no coin flight: the reward is a hint.
void BuildFreeTipTip(engine::GameObject& panel) {
  Dim(panel);
  engine::GameObject& board = Board(panel, kOfferBoardSize);
  Title(board, "Reward/FreeHint.png", "Free Hint");
  engine::Image& light = MakeImage(board, "Tran_Light", {0, 1.0f}, {3.6f, 3.6f});
  light.set_raycast_target(false);
  SetPicture(light, "Home/Light.png");
  light.set_color(kLight);
  // Centred on the light and made after it, so the glow surrounds the icon.
  engine::Image& hint = MakeImage(board, "Hint", {0, 1.0f}, {1.5f, 1.5f});
  hint.set_raycast_target(false);
  // The level's hint button: the bulb the player knows.
  if (!FollowTheme(hint, "Btn_Tip").Img->sprite().valid) Paint(hint, &Palette::gold);
  Paint(MakeText(board, "Line", {0, -0.8f}, {5.0f, 1.0f}, "Watch a video to get a free hint!", 0.36f),
        &Palette::ink);

  auto& offer = panel.add_component<FreeTipTipScene>();
  engine::Handle<FreeTipTipScene> h(offer);
  engine::Button& watch = PlateButton(board, "Btn_Watch", {0, -2.2f}, "Watch", Call(h, &FreeTipTipScene::Watch));
  CloseButton(board, Call(h, &FreeTipTipScene::Close));
  offer.Tran_Board = board;
  offer.Tran_Light = light.game_object();
  offer.Btn_Watch = watch.game_object();
}

}  // namespace wordwheel::scene
