/*
 * Builds the meaning card's dimmed panel, its board and its texts, then hands the board and the
 * three texts that vary to the MeaningCardScene it adds, whose Close every tap runs.
 */
#include "src/scene/meaning_card_layout.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/scene/dialog_parts.h"
#include "src/scene/paint.h"
#include "src/scene/ui_builders.h"
#include "src/screens/meaning_card_scene.h"

namespace wordwheel::scene {
namespace {

constexpr engine::Vec2 kBoardSize{5.4f, 4.2f};
constexpr engine::Vec2 kKindPos{0, 0.95f};
constexpr engine::Vec2 kKindSize{4.6f, 0.5f};
constexpr float kKindFontSize = 0.3f;
constexpr engine::Vec2 kSensesPos{0, -0.55f};
constexpr engine::Vec2 kSensesSize{4.6f, 2.3f};
constexpr float kSensesFontSize = 0.3f;
constexpr engine::Vec2 kHintPos{0, -1.85f};
constexpr engine::Vec2 kHintSize{4.6f, 0.35f};
constexpr float kHintFontSize = 0.22f;
const engine::Color kKindInk{0.55f, 0.33f, 0.12f, 1};

}  // namespace

void BuildMeaningCard(engine::GameObject& panel) {
  Dim(panel);
  auto& card = panel.add_component<MeaningCardScene>();
  engine::Handle<MeaningCardScene> handle(card);
  const std::function<void()> close = Call(handle, &MeaningCardScene::Close);

  // The whole card is one tap target: a tap on the board or beside it closes it.
  panel.add_component<engine::Button>().on_click().add_listener(close);
  engine::GameObject& board = Board(panel, "Board", kBoardSize, "");

  // In an ink of its own rather than the board's.
  engine::Text& kind = MakeText(board, "Text_Kind", kKindPos, kKindSize, "", kKindFontSize);
  // A fixed colour holds here because the text comes from MakeText: BoardText would attach a
  // ThemeColor, which puts the role's colour back when the theme changes.
  kind.set_color(kKindInk);
  kind.set_alignment(engine::Alignment::MiddleCenter);
  engine::Text& senses = BoardText(board, "Text_Senses", kSensesPos, kSensesSize, "", kSensesFontSize);
  senses.set_alignment(engine::Alignment::MiddleCenter);
  engine::Text& hint = BoardText(board, "Hint", kHintPos, kHintSize, "Tap to close", kHintFontSize);
  // BoardText has already painted this with ink; painting again changes the role on the same
  // ThemeColor, so no second one competes with it.
  Paint(hint, &Palette::soft_ink);
  hint.set_alignment(engine::Alignment::MiddleCenter);

  card.Tran_Board = board;
  // Board makes the title itself, so it is looked up by name; without a child called "Title",
  // Text_Word is left as it was.
  if (engine::GameObject* title = board.find("Title")) card.Text_Word = title->get_component<engine::Text>();
  card.Text_Kind = kind;
  card.Text_Senses = senses;
}

}  // namespace wordwheel::scene
