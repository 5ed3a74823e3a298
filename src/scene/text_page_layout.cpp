#include "src/scene/text_page_layout.h"

#include "engine/ui/image.h"
#include "engine/ui/recycling_list.h"
#include "src/scene/dialog_parts.h"
#include "src/scene/paint.h"
#include "src/scene/ui_builders.h"
#include "src/screens/text_page_scene.h"

namespace wordwheel::scene {
namespace {

// As tall as a 9:16 screen leaves room for, so a long page shows many lines at once.
constexpr engine::Vec2 kBoardSize{5.4f, 9.4f};
constexpr float kPageY = -0.45f;
constexpr engine::Vec2 kPageSize{4.9f, 7.9f};
constexpr float kPagePadding = 0.14f;
constexpr float kLineHeight = 0.36f;
// The page's well: the board's ink, faint, as the bonus-word list's.
const engine::Color kPageShade{0.3f, 0.2f, 0.1f, 0.08f};

struct PageOf {
  const char* title;
  const char* page;
};

PageOf PageFor(SceneName name) {
  return name == SceneName::Privacy ? PageOf{"Privacy", "privacy"} : PageOf{"Licences", "licences"};
}

}  // namespace

void BuildTextPage(engine::GameObject& panel, SceneName name) {
  Dim(panel);
  auto& page = panel.add_component<TextPageScene>();
  engine::Handle<TextPageScene> handle(page);
  const PageOf what = PageFor(name);
  engine::GameObject& board = Board(panel, "Board", kBoardSize, what.title);
  CloseButton(board, Call(handle, &TextPageScene::Close));

  // Started by the panel at each opening.
  engine::RecyclingList& lines = MakeScrollingList(board, "LSR_Lines", {0, kPageY}, kPageSize, kPageShade);
  const float column_width = kPageSize.x - 2 * kPagePadding;
  lines.set_cell_width(column_width);
  lines.set_cell_height(kLineHeight);
  lines.set_padding(kPagePadding, kPagePadding);

  // A line: its text left-aligned in the column; the panel sizes and indents it for each line.
  engine::GameObject& line = MakeRect(board, "Pref_Line", {0, 0}, {column_width, kLineHeight});
  engine::Text& text = BoardText(line, "Text", {0, 0}, {column_width, kLineHeight}, "", 0.22f);
  text.set_alignment(engine::Alignment::MiddleLeft);
  text.set_raycast_target(false);
  line.set_active(false);  // a template: the list shows copies of it

  page.Name = name;
  page.PageName = what.page;
  page.Column.width = column_width;
  page.Tran_Board = board;
  page.LSR_Lines = lines;
  page.Pref_Line = line;
}

}  // namespace wordwheel::scene
