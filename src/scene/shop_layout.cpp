#include "src/scene/panel_layouts.h"
#include "src/scene/ui_builders.h"
#include "src/screens/shop_scene.h"

namespace wordwheel::scene {

void BuildShop(engine::GameObject& panel) {
  auto& dim = panel.create_child("Mask").add_component<engine::Image>();
  dim.game_object().transform().stretch_to_parent();
  dim.set_color({0, 0, 0, 0.6f});
  engine::GameObject& board = MakeImage(panel, "Board", {0, 0.4f}, {6.0f, 4.4f}, {0.97f, 0.94f, 0.88f, 1}).game_object();
  MakeText(board, "Title", {0, 1.6f}, {5.0f, 0.8f}, "Shop", 0.5f).set_color({0.3f, 0.2f, 0.1f, 1});
  MakeImage(board, "Coin", {-1.0f, 0.2f}, {0.7f, 0.7f}, {1.0f, 0.8f, 0.2f, 1});
  engine::Text& gold = MakeText(board, "Text_Gold", {0.6f, 0.2f}, {2.4f, 0.8f}, "0", 0.5f);
  gold.set_color({0.3f, 0.2f, 0.1f, 1});

  auto& shop = panel.add_component<ShopScene>();
  shop.Tran_Board = board;
  shop.Text_Gold = gold;
  engine::Handle<ShopScene> handle(shop);
  MakeButton(board, "Close", {0, -1.5f}, {2.4f, 0.8f}, "Close", [handle] {
    if (auto* s = handle.get()) s->Close();
  });
}

}  // namespace wordwheel::scene
