/*
 * Lays out two dialogs: the prize box with its progress bar, collect button and floating coin
 * label, and the bonus-word list. Each builder adds its scene component first, so that button
 * callbacks can hold a handle to it, then creates the widgets. The prize box finishes by passing
 * the widgets its scene works with to ExtraWordsScene; the progress text and fill amount set here
 * are starting values.
 */
#include "src/scene/prize_box_layout.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "src/scene/dialog_parts.h"
#include "src/scene/scene_pictures.h"
#include "src/scene/ui_builders.h"
#include "src/screens/bonuswords_scene.h"
#include "src/screens/extra_words_scene.h"

namespace wordwheel::scene {
namespace {

constexpr engine::Vec2 kBoardSize{5.4f, 7.0f};
constexpr engine::Vec2 kChestSize{1.8f, 1.8f};
constexpr engine::Vec2 kBarSize{4.4f, 0.55f};
constexpr engine::Vec2 kCollectSize{3.2f, 0.95f};
// Two of these at x -1.25 and 1.25 leave a gap of 0.2 and end at 2.4, inside the board's half
// width of 2.7.
constexpr engine::Vec2 kSmallButtonSize{2.3f, 0.8f};
constexpr float kSmallLabelFontSize = 0.27f;
constexpr float kChestY = 1.5f;
constexpr float kBarY = 0.2f;
constexpr float kNoteY = -0.45f;
constexpr float kCollectY = -1.4f;
constexpr float kBottomRowY = -2.6f;
// The coin label floats from local y -3.6 to -3 (ExtraWordsScene); its holder puts that on the
// collect button, rising above it.
constexpr float kCoinHolderY = kCollectY - ExtraWordsScene::kCoinStartY;

constexpr engine::Vec2 kListBoardSize{5.4f, 5.6f};

}  // namespace

void BuildPrizeBox(engine::GameObject& panel) {
  Dim(panel);
  auto& box = panel.add_component<ExtraWordsScene>();
  engine::Handle<ExtraWordsScene> handle(box);
  engine::GameObject& board = Board(panel, "Board", kBoardSize, "Prize Box");
  CloseButton(board, Call(handle, &ExtraWordsScene::Close));

  engine::Image& chest = MakeImage(board, "Chest", {0, kChestY}, kChestSize, {1.0f, 0.45f, 0.5f, 1});
  chest.set_raycast_target(false);
  SetPicture(chest, "Gift.png");

  engine::Image& track = MakeImage(board, "ProgressBar", {0, kBarY}, kBarSize, {0, 0, 0, 0.25f});
  // The bar pictures must fill the 4.4 by 0.55 box whatever their own shape; track and fill share
  // that size so they coincide.
  track.set_preserve_aspect(false);
  track.set_raycast_target(false);
  SetPicture(track, "Bar/Track.png");
  engine::Image& fill = MakeImage(track.game_object(), "Img_Progress", {0, 0}, kBarSize, {1.0f, 0.77f, 0.24f, 1});
  fill.set_preserve_aspect(false);
  fill.set_raycast_target(false);
  SetPicture(fill, "Bar/Fill.png");
  // The fill keeps its full size and is revealed from the left by its fill amount, from 0 for
  // empty to 1 for full. A count of 4 out of 10 would be 0.4.
  fill.set_type(engine::ImageType::Filled);
  fill.set_fill_method(engine::FillMethod::Horizontal);
  fill.set_fill_origin(engine::OriginHorizontal::Left);
  fill.set_fill_amount(0);
  engine::Text& progress = MakeText(track.game_object(), "Text_Progress", {0, 0}, kBarSize, "0/10", 0.36f);

  BoardText(board, "Note", {0, kNoteY}, {4.8f, 0.5f}, "10 extra words earn 30 coins", 0.26f)
      .set_color(kDialogSoftInk);

  engine::Button& collect = PlateButton(board, "Btn_Collect", {0, kCollectY}, kCollectSize, "Collect", "Green",
                                        Call(handle, &ExtraWordsScene::GetReward));
  auto* collect_image = collect.game_object().get_component<engine::Image>();

  // With kCoinStartY at -3.6 the holder sits at -1.4 + 3.6 = 2.2, so the label starts at 2.2 - 3.6
  // = -1.4 on the board, the height of the collect button, and is at -0.8 when its local y reaches
  // -3.
  engine::GameObject& holder = MakeRect(board, "CoinFloat", {0, kCoinHolderY}, {0.1f, 0.1f});
  engine::GameObject& coin_label = MakeRect(holder, "GetGold", {0, ExtraWordsScene::kCoinStartY}, {1.8f, 0.7f});
  auto& coin_group = coin_label.add_component<engine::CanvasGroup>();
  // Hidden by alpha while the object stays active. Blocking is off because the label lies over the
  // collect button and would otherwise take its taps.
  coin_group.set_alpha(0);
  coin_group.set_blocks_raycasts(false);
  engine::Image& coin = MakeImage(coin_label, "Coin", {-0.45f, 0}, {0.6f, 0.6f}, {1.0f, 0.8f, 0.2f, 1});
  coin.set_raycast_target(false);
  SetPicture(coin, "Coin.png");
  engine::Text& coin_text = MakeText(coin_label, "Text_GoldNum", {0.35f, 0}, {1.0f, 0.7f}, "30", 0.5f);
  coin_text.set_color({0.85f, 0.55f, 0.05f, 1});

  // PlateButton takes no font size here, so it is set afterwards on each label, found by the name
  // Text.
  for (engine::Button* button :
       {&PlateButton(board, "Help", {-1.25f, kBottomRowY}, kSmallButtonSize, "How to play", "Blue",
                     Call(handle, &ExtraWordsScene::Help)),
        &PlateButton(board, "BonusWords", {1.25f, kBottomRowY}, kSmallButtonSize, "Bonus words", "Blue",
                     Call(handle, &ExtraWordsScene::OpenBonousWordPanel))})
    button->game_object().find_descendant("Text")->get_component<engine::Text>()->set_font_size(kSmallLabelFontSize);
  // Only levels with bonus-word lists show this entry; this game's never do.
  engine::GameObject& open_list = MakeRect(board, "openExtraWoed", {0, kBottomRowY}, kSmallButtonSize);
  open_list.set_active(false);

  box.Text_Progress = progress;
  box.Img_Progress = fill;
  if (collect_image) box.Img_Collect = *collect_image;
  box.Sp_Collect = ScenePicture(board, "Dialog/Button_Grey.png");
  box.Btn_Collect = collect;
  box.GetGoldCG = coin_group;
  box.Text_GoldNum = coin_text;
  box.openExtraWoed = open_list;
}

// The list area holds a fixed text, not entries, and takes no taps. The cross and OK both call
// Close. On this board, 5.6 high, the area ends at -1.6 and OK starts at -1.8.
void BuildBonusWords(engine::GameObject& panel) {
  Dim(panel);
  auto& list = panel.add_component<BonuswordsScene>();
  engine::Handle<BonuswordsScene> handle(list);
  engine::GameObject& board = Board(panel, "Board", kListBoardSize, "Bonus Words");
  CloseButton(board, Call(handle, &BonuswordsScene::Close));
  engine::Image& area = MakeImage(board, "List", {0, 0.1f}, {4.6f, 3.4f}, {0.3f, 0.2f, 0.1f, 0.08f});
  area.set_preserve_aspect(false);
  area.set_raycast_target(false);
  BoardText(area.game_object(), "Empty", {0, 0}, {4.2f, 1.6f},
            "Levels with bonus words list them here.\nThe words you find in this game go to the Prize Box.", 0.24f)
      .set_color(kDialogSoftInk);
  PlateButton(board, "OK", {0, -2.2f}, {2.4f, 0.8f}, "OK", "Green", Call(handle, &BonuswordsScene::Close));
  list.Tran_Board = board;
}

}  // namespace wordwheel::scene
