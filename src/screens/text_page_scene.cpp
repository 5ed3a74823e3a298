/*
 * Turns a stored text into measured lines once, then feeds them to a recycling list through fill,
 * despawn and spawn callbacks. Cells leaving the list go inactive onto a spare stack, which
 * spawning empties before it makes new ones. Layout comes before the list starts, because the list
 * is given the line count.
 */
#include "src/screens/text_page_scene.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/resources/assets.h"
#include "engine/ui/text.h"
#include "engine/ui/text_measurer.h"
#include "src/core/util/loop_scroll_manager.h"
#include "src/screens/audio/audio_manager.h"
#include "src/screens/scene_manager.h"

namespace wordwheel {
namespace {

engine::Text* LineLabelOf(engine::GameObject& cell) {
  engine::GameObject* label = cell.find_descendant("Text");
  return label ? label->get_component<engine::Text>() : nullptr;
}

}  // namespace

void TextPageScene::on_enable() {
  if (!laid_out_) LayOut();
  engine::RecyclingList* list = LSR_Lines.get();
  if (!list) return;
  // Fill and despawn look the panel up through this handle on each call, so they do nothing once
  // it is gone.
  engine::Handle<TextPageScene> self(*this);
  LoopScrollManager::Start(
      list, static_cast<int>(lines_.size()),
      [self](engine::GameObject& cell, int index) {
        if (TextPageScene* s = self.get()) s->FillCell(cell, index);
      },
      [self](engine::GameObject& cell, int) {
        if (TextPageScene* s = self.get()) s->DespawnCell(cell);
      },
      [self](int) -> engine::GameObject& { return self.get()->SpawnCell(); }, {});
  list->refill(0);
}

void TextPageScene::LayOut() {
  // Set before loading, so a missing page is not looked for again at the next opening.
  laid_out_ = true;
  auto* assets = world().find_service<engine::Assets>();
  std::optional<std::string> text = assets ? assets->load_text(PageName) : std::nullopt;
  std::vector<PageBlock> blocks;
  if (text) {
    blocks = ParsePageText(*text);
  } else {
    if (auto* log = world().find_service<engine::Log>())
      log->warning("TextPageScene = no page data/" + PageName + ".txt in the assets");
    blocks = {{PageStyle::Body, 0, kMissingPage}};
  }
  lines_ = LayOutPage(blocks, Column, world().find_service<engine::TextMeasurer>());
}

engine::GameObject& TextPageScene::SpawnCell() {
  // A spare may have been destroyed since it was put away; its handle then yields null and the
  // next one is tried.
  while (!spare_cells_.empty()) {
    engine::Handle<engine::GameObject> spare = spare_cells_.back();
    spare_cells_.pop_back();
    if (engine::GameObject* cell = spare.get()) return *cell;
  }
  return Pref_Line ? world().instantiate(*Pref_Line.get()) : world().create("Line");
}

void TextPageScene::FillCell(engine::GameObject& cell, int index) {
  // A reused cell arrives inactive, still carrying another line's text, font and box.
  cell.set_active(true);
  engine::Text* label = LineLabelOf(cell);
  if (!label || index < 0 || index >= static_cast<int>(lines_.size())) return;
  const PageLine& line = lines_[static_cast<std::size_t>(index)];
  label->set_text(line.text);
  label->set_font_size(Column.FontSize(line.style));
  label->set_font(Column.Font(line.style));
  // The label's box: the line's width, from its indent to the column's right edge.
  engine::Transform& t = label->game_object().transform();
  const float width = Column.LineWidth(line.indent_steps);
  t.set_size({width, t.size().y});
  engine::Vec3 at = t.local_position();
  at.x = (Column.width - width) / 2;
  t.set_local_position(at);
}

void TextPageScene::DespawnCell(engine::GameObject& cell) {
  cell.set_active(false);
  spare_cells_.emplace_back(cell);
}

void TextPageScene::Close() {
  AudioManager::PlaySound(kCloseSound, false);
  if (SceneManager::instance) SceneManager::instance->CloseScene(Name);
}

}  // namespace wordwheel
