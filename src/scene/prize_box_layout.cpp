#include "src/scene/prize_box_layout.h"

#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/recycling_list.h"
#include "src/scene/dialog_parts.h"
#include "src/scene/landscape_fit.h"
#include "src/scene/paint.h"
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

// The bonus-word list: a count under the title, then three columns of word chips.
constexpr float kCountY = 2.15f;
constexpr engine::Vec2 kCountSize{4.6f, 0.5f};
constexpr float kCountFontSize = 0.28f;
constexpr float kWordListY = -0.7f;
constexpr engine::Vec2 kWordListSize{4.8f, 4.9f};
constexpr int kWordColumns = 3;
constexpr engine::Vec2 kWordCellSize{1.45f, 0.62f};
constexpr engine::Vec2 kWordLabelSize{1.15f, 0.46f};
constexpr float kWordFontSize = 0.3f;
constexpr float kWordSpacing = 0.12f;
constexpr engine::Vec2 kNoteSize{4.2f, 1.6f};
// The word list's well: the board's ink, faint.
const engine::Color kWordListShade{0.3f, 0.2f, 0.1f, 0.08f};
const engine::Color kChestPlain{1.0f, 0.45f, 0.5f, 1};  // where the art has no chest
// The ink of the coin count that floats up from the collect button.
const engine::Color kCoinCountInk{0.85f, 0.55f, 0.05f, 1};

// On a wide screen (landscape_fit.h) the list's board spreads over the screen: the title and the
// count at its top, the list under them in five columns, grown until its words are a finger high,
// and the close button in the corner.
constexpr LandscapeFit::Room kWideListBoardRoom{{0.09f, 0.015f}, {0.91f, 0.985f}};
constexpr int kWideWordColumns = 5;
constexpr engine::Vec2 kWideWordListSize{7.95f, 3.4f};
constexpr LandscapeFit::Room kListHeaderRoom{{0.1f, 0.76f}, {0.9f, 0.95f}};
constexpr LandscapeFit::Room kListRoom{{0.04f, 0.055f}, {0.96f, 0.745f}};
constexpr float kListMaxScale = 2.6f;
constexpr LandscapeFit::Room kListCloseRoom{{0.925f, 0.875f}, {0.995f, 1.005f}};
constexpr float kListCloseMaxScale = 2.3f;

void FitBonusWordsToWideScreens(engine::GameObject& panel, engine::GameObject& board) {
  auto& wide = panel.add_component<LandscapeFit>();
  engine::GameObject* view = board.find("LSR_Words");
  if (!view) return;
  engine::Handle<engine::GameObject> list(*view);
  wide.OnTurn([list](bool turned_wide) {
    engine::GameObject* v = list.get();
    if (!v) return;
    v->transform().set_size(turned_wide ? kWideWordListSize : kWordListSize);
    v->get_component<engine::RecyclingList>()->set_columns(turned_wide ? kWideWordColumns : kWordColumns);
  });
  wide.AddBoard(board, kWideListBoardRoom);
  const std::vector<engine::GameObject*> header{board.find("Title"), board.find("Text_Count")};
  wide.AddGroup("HeaderSide", header, LandscapeFit::BoxAround(header), kListHeaderRoom);
  wide.AddGroup("ListSide", {view}, {view->transform().anchored_position(), kWideWordListSize}, kListRoom,
                kListMaxScale);
  const std::vector<engine::GameObject*> close{board.find("Close")};
  wide.AddGroup("CloseCorner", close, LandscapeFit::BoxAround(close), kListCloseRoom, kListCloseMaxScale);
  wide.Refit();
}

}  // namespace

void BuildPrizeBox(engine::GameObject& panel) {
  Dim(panel);
  auto& box = panel.add_component<ExtraWordsScene>();
  engine::Handle<ExtraWordsScene> handle(box);
  engine::GameObject& board = Board(panel, "Board", kBoardSize, "Prize Box");
  engine::Button& close = CloseButton(board, Call(handle, &ExtraWordsScene::Close));

  engine::Image& chest = MakeImage(board, "Chest", {0, kChestY}, kChestSize, kChestPlain);
  chest.set_raycast_target(false);
  SetPicture(chest, "Gift.png");

  engine::Image& track = MakeImage(board, "ProgressBar", {0, kBarY}, kBarSize);
  track.set_preserve_aspect(false);
  track.set_raycast_target(false);
  PictureOr(track, "Bar/Track.png", &Palette::shade_track);
  engine::Image& fill = MakeImage(track.game_object(), "Img_Progress", {0, 0}, kBarSize);
  fill.set_preserve_aspect(false);
  fill.set_raycast_target(false);
  PictureOr(fill, "Bar/Fill.png", &Palette::gold_fill);
  fill.set_type(engine::ImageType::Filled);
  fill.set_fill_method(engine::FillMethod::Horizontal);
  fill.set_fill_origin(engine::OriginHorizontal::Left);
  fill.set_fill_amount(0);
  engine::Text& progress = MakeText(track.game_object(), "Text_Progress", {0, 0}, kBarSize, "0/10", 0.36f);
  Paint(progress, &Palette::ink);

  Paint(BoardText(board, "Note", {0, kNoteY}, {4.8f, 0.5f}, "10 extra words earn 30 coins", 0.26f),
        &Palette::soft_ink);

  engine::Button& collect = PlateButton(board, "Btn_Collect", {0, kCollectY}, kCollectSize, "Collect", "Green",
                                        Call(handle, &ExtraWordsScene::GetReward));
  auto* collect_image = collect.game_object().get_component<engine::Image>();

  engine::GameObject& holder = MakeRect(board, "CoinFloat", {0, kCoinHolderY}, {0.1f, 0.1f});
  engine::GameObject& coin_label = MakeRect(holder, "GetGold", {0, ExtraWordsScene::kCoinStartY}, {1.8f, 0.7f});
  auto& coin_group = coin_label.add_component<engine::CanvasGroup>();
  coin_group.set_alpha(0);
  coin_group.set_blocks_raycasts(false);
  engine::Image& coin = MakeImage(coin_label, "Coin", {-0.45f, 0}, {0.6f, 0.6f});
  coin.set_raycast_target(false);
  PictureOr(coin, "Coin.png", &Palette::gold);
  engine::Text& coin_text = MakeText(coin_label, "Text_GoldNum", {0.35f, 0}, {1.0f, 0.7f}, "30", 0.5f);
  coin_text.set_color(kCoinCountInk);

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
  box.Btn_Close = close.game_object();
}

void BuildBonusWords(engine::GameObject& panel) {
  Dim(panel);
  auto& list = panel.add_component<BonuswordsScene>();
  engine::Handle<BonuswordsScene> handle(list);
  // As big as the prize box it opens over (before the dialog scale of a narrow screen shrinks it),
  // so the list takes the prize box's place.
  engine::GameObject& board = Board(panel, "Board", kBoardSize, "Bonus Words");
  CloseButton(board, Call(handle, &BonuswordsScene::Close));
  engine::Text& count = BoardText(board, "Text_Count", {0, kCountY}, kCountSize, "", kCountFontSize);
  Paint(count, &Palette::soft_ink);

  // A faint viewport, so a drag that starts between words still scrolls; started by the panel at
  // each opening.
  engine::RecyclingList& words =
      MakeScrollingList(board, "LSR_Words", {0, kWordListY}, kWordListSize, kWordListShade);
  engine::GameObject& view = words.game_object();
  words.set_columns(kWordColumns);
  words.set_cell_width(kWordCellSize.x);
  words.set_cell_height(kWordCellSize.y);
  words.set_spacing(kWordSpacing);
  words.set_column_spacing(kWordSpacing);
  words.set_padding(kWordSpacing, kWordSpacing);

  // A word is a button (its tap opens the meaning card); its label keeps clear of the plate's rim.
  engine::Button& cell = PlateButton(board, "Pref_Word", {0, 0}, kWordCellSize, "WORD", "Blue", {});
  engine::GameObject& label = *cell.game_object().find_descendant("Text");
  label.transform().set_size(kWordLabelSize);
  label.get_component<engine::Text>()->set_font_size(kWordFontSize);
  cell.game_object().set_active(false);  // a template: the list shows copies of it

  engine::Text& note =
      BoardText(view, "EmptyNote", {0, 0}, kNoteSize,
                "No bonus words found yet.\nSpell words that are not on the board to find them.", 0.26f);
  Paint(note, &Palette::soft_ink);

  list.Tran_Board = board;
  list.LSR_Words = words;
  list.Pref_Word = cell.game_object();
  list.Text_Count = count;
  list.EmptyNote = note.game_object();
  FitBonusWordsToWideScreens(panel, board);
}

}  // namespace wordwheel::scene
