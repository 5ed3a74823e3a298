#include <algorithm>
#include <string>
#include <vector>

#include "src/rewards/show_data.h"
#include "src/scene/landscape_fit.h"
#include "src/scene/paint.h"
#include "src/scene/panel_layouts.h"
#include "src/scene/scene_pictures.h"
#include "src/scene/ui_builders.h"
#include "src/screens/shop_scene.h"
#include "src/services/app_config.h"

namespace wordwheel::scene {
namespace {

// The balance's plate: the board's ink, faint.
const engine::Color kBalancePlate{0.3f, 0.2f, 0.1f, 0.12f};
const engine::Color kPackRowPlain{1.0f, 0.93f, 0.75f, 1};  // where the art has no row
// 5.4 wide: the board and everything on it stay clear of the edges on a 9:19.5 screen.
constexpr float kBoardWidth = 5.4f;
// Leaves 0.35 free on each side of the board.
constexpr float kInnerWidth = 4.7f;
// As many pack rows as the board holds on the shortest screen at the dialog scale.
constexpr int kMostPackRows = 5;
constexpr float kRowHeight = 0.95f;
constexpr float kRowGap = 0.12f;

// Places the board's parts top to bottom; `y` is the top of the next part, in board units.
struct Column {
  float y;
  // Returns the centre of a part and moves y past it and its gap: from y = 5, Take(0.8, 0.15)
  // returns 4.6 and leaves y at 4.05.
  float Take(float height, float gap_after) {
    const float centre = y - height / 2;
    y -= height + gap_after;
    return centre;
  }
};

// On a wide screen (landscape_fit.h) the board spreads over the screen's middle: the title, the
// balance and "Free coins" on its left, the message and Close under them, the packs in a column on
// its right, their Buy buttons grown for a finger.
constexpr LandscapeFit::Room kWideStoreRoom{{0.1f, 0.02f}, {0.9f, 0.98f}};
constexpr LandscapeFit::Room kStoreHeaderRoom{{0.03f, 0.45f}, {0.43f, 0.96f}};
constexpr LandscapeFit::Room kStoreFooterRoom{{0.03f, 0.05f}, {0.43f, 0.4f}};
constexpr LandscapeFit::Room kPacksRoom{{0.45f, 0.04f}, {0.94f, 0.96f}};
constexpr float kPacksMaxScale = 2.3f;

void FitStoreToWideScreens(engine::GameObject& panel, engine::GameObject& board, int rows) {
  auto controls = [&](std::vector<std::string> names) {
    std::vector<engine::GameObject*> found;
    for (const std::string& name : names) found.push_back(board.find(name));
    return found;
  };
  std::vector<std::string> pack_names;
  for (int i = 0; i < rows; ++i) pack_names.push_back("Pack" + std::to_string(i + 1));
  auto& wide = panel.add_component<LandscapeFit>();
  wide.AddBoard(board, kWideStoreRoom);
  const auto header = controls({"Title", "Plate", "Coin", "Text_Gold", "FreeCoins"});
  wide.AddGroup("HeaderSide", header, LandscapeFit::BoxAround(header), kStoreHeaderRoom);
  const auto footer = controls({"Text_Message", "Close"});
  wide.AddGroup("FooterSide", footer, LandscapeFit::BoxAround(footer), kStoreFooterRoom);
  const auto packs = controls(pack_names);
  wide.AddGroup("PacksSide", packs, LandscapeFit::BoxAround(packs), kPacksRoom, kPacksMaxScale);
  wide.Refit();
}

}  // namespace

void BuildShop(engine::GameObject& panel) {
  auto& dim = panel.create_child("Mask").add_component<engine::Image>();
  dim.game_object().transform().stretch_to_parent();
  Paint(dim, &Palette::veil);

  const int rows = std::min(kMostPackRows, static_cast<int>(AppConfig::Get().coin_packs.size()));
  const float packs_height = rows > 0 ? rows * kRowHeight + (rows - 1) * kRowGap : 0;
  const float height =
      0.35f + 0.8f + 0.15f + 0.9f + 0.18f + 0.85f + 0.25f + packs_height + 0.1f + 0.5f + 0.1f + 0.9f + 0.35f;
  engine::Image& board_image = MakeImage(panel, "Board", {0, 0.2f}, {kBoardWidth, height});
  board_image.set_preserve_aspect(false);
  PictureOr(board_image, "Dialog/Board.png", &Palette::board);
  engine::GameObject& board = board_image.game_object();
  auto& shop = panel.add_component<ShopScene>();
  shop.Tran_Board = board;
  engine::Handle<ShopScene> handle(shop);

  Column column{height / 2 - 0.35f};
  Paint(MakeText(board, "Title", {0, column.Take(0.8f, 0.15f)}, {4.6f, 0.8f}, "Store", 0.55f), &Palette::ink);

  const float balance_y = column.Take(0.9f, 0.18f);
  engine::Image& plate = MakeImage(board, "Plate", {0, balance_y}, {3.6f, 0.9f}, kBalancePlate);
  plate.set_raycast_target(false);
  engine::Image& coin = MakeImage(board, "Coin", {-1.2f, balance_y}, {0.75f, 0.75f});
  coin.set_raycast_target(false);
  PictureOr(coin, "Coin.png", &Palette::gold);
  shop.Text_Gold = MakeText(board, "Text_Gold", {0.4f, balance_y}, {2.4f, 0.8f}, "0", 0.52f);
  Paint(*shop.Text_Gold.get(), &Palette::ink);
  shop.Text_Gold.get()->game_object().add_component<ShowData>();

  engine::Button& free =
      MakeButton(board, "FreeCoins", {0, column.Take(0.85f, 0.25f)}, {3.6f, 0.85f}, "Free coins", [handle] {
        if (auto* s = handle.get()) s->FreeCoins();
      });
  SetDialogButtonPictures(free, "Blue");

  const auto& packs = AppConfig::Get().coin_packs;
  for (int i = 0; i < rows; ++i) {
    const CoinPack& pack = packs[static_cast<std::size_t>(i)];
    const float y = column.Take(kRowHeight, i + 1 < rows ? kRowGap : 0.1f);
    engine::Image& row =
        MakeImage(board, "Pack" + std::to_string(i + 1), {0, y}, {kInnerWidth, kRowHeight}, kPackRowPlain);
    row.set_preserve_aspect(false);
    row.set_raycast_target(false);
    SetPicture(row, "Shop/Row.png");
    engine::GameObject& r = row.game_object();
    engine::Image& heap = MakeImage(r, "Coins", {-1.85f, 0}, {0.8f, 0.66f});
    heap.set_raycast_target(false);
    PictureOr(heap, "Shop/Coins.png", &Palette::gold);
    engine::Text& coins =
        MakeText(r, "Text_Coins", {-0.25f, 0}, {2.2f, 0.6f}, ShopScene::CoinsLabel(pack.coins), 0.32f);
    coins.set_alignment(engine::Alignment::MiddleLeft);
    Paint(coins, &Palette::ink);
    engine::Button& price = MakeButton(r, "Buy", {1.6f, 0}, {1.35f, 0.7f}, "", [handle, i] {
      if (auto* s = handle.get()) s->Buy(i);
    });
    SetDialogButtonPictures(price, "Green");
    // Clear of the plate's round ends, as a button's label is (ui_builders.h): the room a grown
    // text needs.
    engine::Text& price_text =
        MakeText(price.game_object(), "Text_Price", {0, 0.03f}, {0.93f, 0.6f}, pack.price, 0.3f);
    shop.List_Pack.push_back({r, coins, price_text});
  }

  engine::Text& message =
      MakeText(board, "Text_Message", {0, column.Take(0.5f, 0.1f)}, {kInnerWidth, 0.5f}, "", 0.21f);
  Paint(message, &Palette::soft_ink);
  shop.Text_Message = message;
  engine::Button& close =
      MakeButton(board, "Close", {0, column.Take(0.9f, 0)}, {2.6f, 0.9f}, "Close", [handle] {
        if (auto* s = handle.get()) s->Close();
      });
  SetDialogButtonPictures(close, "Red");
  FitStoreToWideScreens(panel, board, rows);
}

}  // namespace wordwheel::scene
