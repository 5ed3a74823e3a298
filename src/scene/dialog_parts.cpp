/*
 * Builds the shared pieces of a dialog as child objects of the panel or board passed in. Dim goes
 * first, because later children draw over earlier ones and the veil has to lie behind the board.
 * Board then returns the plate's own object, so whatever is added to it is placed from the board's
 * centre.
 */
#include "src/scene/dialog_parts.h"

#include "engine/ui/image.h"
#include "src/scene/paint.h"
#include "src/scene/scene_pictures.h"
#include "src/scene/ui_builders.h"

namespace wordwheel::scene {
namespace {

constexpr float kBoardY = 0.4f;
constexpr float kTitleFromTop = 0.6f;
constexpr float kTitleFontSize = 0.5f;
// Low enough that a title grown for a larger text size keeps clear of the board's top edge.
constexpr float kTitleBoxHeight = 0.7f;
constexpr float kCloseSize = 0.7f;
constexpr float kCloseInset = 0.4f;

}  // namespace

void Dim(engine::GameObject& panel) {
  auto& veil = panel.create_child("Mask").add_component<engine::Image>();
  veil.game_object().transform().stretch_to_parent();
  Paint(veil, &Palette::veil);
}

engine::GameObject& Board(engine::GameObject& panel, std::string name, engine::Vec2 size, std::string title) {
  engine::Image& plate = MakeImage(panel, std::move(name), {0, kBoardY}, size);
  // Lets the one board picture stretch to whatever proportions a dialog asks for.
  plate.set_preserve_aspect(false);
  PictureOr(plate, "Dialog/Board.png", &Palette::board);
  engine::GameObject& board = plate.game_object();
  // The title is centred, so its width gives up a close button's width on both sides. On a 5.4 by
  // 6.4 board it sits at y 2.6 and is 3.8 wide, ending at x 1.9, just short of the close button's
  // left edge at 1.95.
  BoardText(board, "Title", {0, size.y / 2 - kTitleFromTop}, {size.x - 2 * kCloseSize - 0.2f, kTitleBoxHeight},
            std::move(title), kTitleFontSize);
  return board;
}

engine::Button& PlateButton(engine::GameObject& parent, std::string name, engine::Vec2 position, engine::Vec2 size,
                            std::string label, const char* colour, std::function<void()> on_click) {
  engine::Button& button = MakeButton(parent, std::move(name), position, size, std::move(label), std::move(on_click));
  if (auto* image = button.game_object().get_component<engine::Image>()) image->set_preserve_aspect(false);
  SetDialogButtonPictures(button, colour);
  return button;
}

engine::Button& CloseButton(engine::GameObject& board, std::function<void()> on_click) {
  // The corner is worked out from the board's current size, so the board must already have its
  // final size.
  const engine::Vec2 size = board.transform().size();
  const engine::Vec2 at{size.x / 2 - kCloseInset, size.y / 2 - kCloseInset};
  engine::Button& close = MakeButton(board, "Close", at, {kCloseSize, kCloseSize}, "", std::move(on_click));
  if (auto* image = close.game_object().get_component<engine::Image>()) SetPicture(*image, "Dialog/Close.png");
  return close;
}

engine::Text& BoardText(engine::GameObject& parent, std::string name, engine::Vec2 position, engine::Vec2 size,
                        std::string text, float font_size) {
  engine::Text& label = MakeText(parent, std::move(name), position, size, std::move(text), font_size);
  Paint(label, &Palette::ink);
  return label;
}

}  // namespace wordwheel::scene
