#include "src/rewards/show_data.h"
#include "src/scene/panel_layouts.h"
#include "src/scene/scene_pictures.h"
#include "src/scene/ui_builders.h"
#include "src/screens/shop_scene.h"

namespace wordwheel::scene {

void BuildShop(engine::GameObject& panel) {
  auto& dim = panel.create_child("Mask").add_component<engine::Image>();
  dim.game_object().transform().stretch_to_parent();
  dim.set_color({0, 0, 0, 0.6f});
  // 5.4 wide: the board and everything on it stay clear of the edges on a 9:19.5 screen.
  engine::Image& board_image = MakeImage(panel, "Board", {0, 0.4f}, {5.4f, 4.6f}, {0.97f, 0.94f, 0.88f, 1});
  board_image.set_preserve_aspect(false);
  SetPicture(board_image, "Dialog/Board.png");
  engine::GameObject& board = board_image.game_object();
  MakeText(board, "Title", {0, 1.55f}, {4.6f, 0.8f}, "Shop", 0.55f).set_color({0.3f, 0.2f, 0.1f, 1});
  engine::Image& plate = MakeImage(board, "Plate", {0, 0.2f}, {3.6f, 1.0f}, {0.3f, 0.2f, 0.1f, 0.12f});
  plate.set_raycast_target(false);
  engine::Image& coin = MakeImage(board, "Coin", {-1.2f, 0.2f}, {0.8f, 0.8f}, {1.0f, 0.8f, 0.2f, 1});
  coin.set_raycast_target(false);
  SetPicture(coin, "Coin.png");
  engine::Text& gold = MakeText(board, "Text_Gold", {0.4f, 0.2f}, {2.4f, 0.8f}, "0", 0.55f);
  gold.set_color({0.3f, 0.2f, 0.1f, 1});
  MakeText(board, "Note", {0, -0.65f}, {4.6f, 0.5f}, "Find words and daily puzzles to earn more.", 0.22f)
      .set_color({0.45f, 0.35f, 0.3f, 1});

  auto& shop = panel.add_component<ShopScene>();
  shop.Tran_Board = board;
  shop.Text_Gold = gold;
  gold.game_object().add_component<ShowData>();
  engine::Handle<ShopScene> handle(shop);
  engine::Button& close = MakeButton(board, "Close", {0, -1.5f}, {2.6f, 0.9f}, "Close", [handle] {
    if (auto* s = handle.get()) s->Close();
  });
  SetDialogButtonPictures(close, "Red");
}

}  // namespace wordwheel::scene
