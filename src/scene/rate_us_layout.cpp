/*
 * Builds the two review dialogs in code: a veil over the panel, a titled board, and buttons whose
 * taps reach the panel's scene component through a handle. The component is added first because
 * the button callbacks need that handle, and its fields are filled last, once the objects they
 * point to exist. The rating panel stacks three boards in the same place and starts with the first
 * one active; the component gets all three, so it can change which one shows.
 */
#include "src/scene/rate_us_layout.h"

#include <string>

#include "src/scene/paint.h"
#include "src/scene/scene_pictures.h"
#include "src/scene/ui_builders.h"
#include "src/screens/ocean_tip_scene.h"
#include "src/screens/rate_us_scene.h"

namespace wordwheel::scene {
namespace {

// Where the art has no stars.
const engine::Color kStarOff{0.8f, 0.76f, 0.68f, 1};
const engine::Color kStarOn{1.0f, 0.78f, 0.15f, 1};
constexpr engine::Vec2 kBoardSize{6.0f, 4.8f};
constexpr engine::Vec2 kButtonSize{2.4f, 0.8f};
// The button's outer edges come to 2.6 + 0.35 = 2.95 and 2.0 + 0.35 = 2.35, which is 0.05 inside
// the board's half size of 3.0 by 2.4. Move it along with kBoardSize.
constexpr engine::Vec2 kClosePos{2.6f, 2.0f};
constexpr float kCloseSize = 0.7f;
// Centred, the title ends at x 2.2, just short of the close button's left edge at 2.25.
constexpr engine::Vec2 kTitleSize{4.4f, 0.8f};
constexpr float kStarSize = 0.8f;
constexpr float kStarStep = 1.0f;

// Must run before the boards are made: later children lie over earlier ones, so the veil stays
// beneath them.
void Dim(engine::GameObject& panel) {
  auto& dim = panel.create_child("Mask").add_component<engine::Image>();
  dim.game_object().transform().stretch_to_parent();
  Paint(dim, &Palette::veil);
}

engine::GameObject& Board(engine::GameObject& panel, const char* name, const char* title) {
  engine::Image& plate = MakeImage(panel, name, {0, 0.4f}, kBoardSize);
  // Lets the plate picture stretch to the full board size whatever its own proportions.
  plate.set_preserve_aspect(false);
  PictureOr(plate, "Dialog/Board.png", &Palette::board);
  engine::GameObject& board = plate.game_object();
  // Clear of the close button in the board's corner.
  Paint(MakeText(board, "Title", {0, 1.8f}, kTitleSize, title, 0.45f), &Palette::ink);
  return board;
}

// A labelled dialog button on its coloured plate (see SetDialogButtonPictures).
engine::Button& PlateButton(engine::GameObject& parent, std::string name, engine::Vec2 position,
                            std::string label, const char* colour, std::function<void()> on_click) {
  engine::Button& button =
      MakeButton(parent, std::move(name), position, kButtonSize, std::move(label), std::move(on_click));
  SetDialogButtonPictures(button, colour);
  return button;
}

// The round close button in a board's top right corner: its picture is its cross.
void CloseButton(engine::GameObject& board, std::function<void()> on_click) {
  engine::Button& close =
      MakeButton(board, "Close", kClosePos, {kCloseSize, kCloseSize}, "", std::move(on_click));
  if (auto* image = close.game_object().get_component<engine::Image>())
    SetPicture(*image, "Dialog/Close.png");
}

template <class Panel>
std::function<void()> Call(engine::Handle<Panel> panel, void (Panel::*action)()) {
  // Captures the handle, not a reference, so a tap that arrives after the component is gone finds
  // null and does nothing.
  return [panel, action] {
    if (Panel* p = panel.get()) (p->*action)();
  };
}

}  // namespace

void BuildRateUs(engine::GameObject& panel) {
  Dim(panel);
  auto& rate = panel.add_component<RateUsScene>();
  engine::Handle<RateUsScene> handle(rate);

  engine::GameObject& o1 = Board(panel, "o1", "Enjoying Wordwheel?");
  engine::GameObject& backgrounds = MakeRect(o1, "StarsBG", {0, 0.5f}, {5.0f, 1.0f});
  // Same place and size as the background row and made after it, so star i here covers background
  // i exactly.
  engine::GameObject& lit = MakeRect(o1, "Stars", {0, 0.5f}, {5.0f, 1.0f});
  for (int i = 0; i < 5; ++i) {
    // Centres the five stars: i = 0 lands at x -2, i = 2 at 0 and i = 4 at 2.
    const engine::Vec2 at{(i - 2) * kStarStep, 0};
    engine::Image& unlit =
        MakeImage(backgrounds, "StarBG" + std::to_string(i), at, {kStarSize, kStarSize}, kStarOff);
    SetPicture(unlit, "Star_Gray.png");
    engine::GameObject& background = unlit.game_object();
    // The index is captured by value, so each star keeps its own number, counted from 0.
    background.add_component<engine::Button>().on_click().add_listener([handle, i] {
      if (RateUsScene* r = handle.get()) r->SelectStar(i);
    });
    // The lit star lies over its background and lets the tap through to it.
    engine::Image& lit_star = MakeImage(lit, "Star" + std::to_string(i), at, {kStarSize, kStarSize}, kStarOn);
    lit_star.set_raycast_target(false);
    SetPicture(lit_star, "Star.png");
  }
  engine::GameObject& ani = MakeText(o1, "ani", {0, -0.4f}, {5.0f, 0.5f}, "Tap a star!", 0.3f).game_object();
  Paint(*ani.get_component<engine::Text>(), &Palette::ink);
  engine::Button& submit =
      PlateButton(o1, "Submit", {0, -1.5f}, "Submit", "Green", Call(handle, &RateUsScene::Submit1));
  CloseButton(o1, Call(handle, &RateUsScene::Close));

  engine::GameObject& o2 = Board(panel, "o2", "Thank you!");
  engine::Text& rate_text = MakeText(o2, "rateText", {0, 0.4f}, {5.4f, 1.2f}, "", 0.35f);
  Paint(rate_text, &Palette::ink);
  PlateButton(o2, "Rate", {1.3f, -1.5f}, "Rate", "Green", Call(handle, &RateUsScene::RateUS));
  // This board has no corner cross; Later is its way out and calls the same Close as the first
  // board's cross.
  PlateButton(o2, "Later", {-1.3f, -1.5f}, "Later", "Grey", Call(handle, &RateUsScene::Close));
  o2.set_active(false);

  engine::GameObject& o3 = Board(panel, "o3", "Help us do better");
  Paint(MakeText(o3, "Ask", {0, 0.4f}, {5.4f, 1.2f}, "Tell us what would make the game more fun.", 0.3f),
        &Palette::ink);
  PlateButton(o3, "Mail", {1.3f, -1.5f}, "Write", "Blue", Call(handle, &RateUsScene::CallMail));
  PlateButton(o3, "Later", {-1.3f, -1.5f}, "Later", "Grey", Call(handle, &RateUsScene::Close));
  o3.set_active(false);

  // The first board fills two fields, Tran_Board and o1.
  rate.Tran_Board = o1;
  rate.o1 = o1;
  rate.o2 = o2;
  rate.o3 = o3;
  rate.rateBtn = submit;
  rate.rateText = rate_text;
  rate.ani = ani;
}

void BuildOceanTip(engine::GameObject& panel) {
  Dim(panel);
  auto& tip = panel.add_component<OceanTipScene>();
  engine::Handle<OceanTipScene> handle(tip);
  engine::GameObject& board = Board(panel, "Board", "Love the game?");
  Paint(MakeText(board, "Ask", {0, 0.4f}, {5.4f, 1.2f}, "A few words on the store help us a lot.", 0.3f),
        &Palette::ink);
  PlateButton(board, "Go", {1.3f, -1.5f}, "Review", "Green", Call(handle, &OceanTipScene::Go));
  PlateButton(board, "Close", {-1.3f, -1.5f}, "Later", "Grey", Call(handle, &OceanTipScene::Close));
  tip.Tran_Board = board;
}

}  // namespace wordwheel::scene
