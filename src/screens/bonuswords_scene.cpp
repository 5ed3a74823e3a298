/*
 * Fills a recycling list with upper-cased bonus words each time the panel is enabled. The list
 * asks for cells through three callbacks: SpawnCell supplies one, FillCell writes the word for an
 * index and shows it, and DespawnCell hides it and keeps it in spare_cells_ for the next
 * SpawnCell. The count text, the note and the list are each skipped when their handle is empty.
 */
#include "src/screens/bonuswords_scene.h"

#include <algorithm>
#include <cctype>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "src/core/found_bonus_words.h"
#include "src/core/util/loop_scroll_manager.h"
#include "src/screens/audio/audio_manager.h"
#include "src/screens/meaning_card_scene.h"
#include "src/screens/scene_manager.h"

namespace wordwheel {
namespace {

engine::Text* LabelOf(engine::GameObject& cell) {
  engine::GameObject* label = cell.find_descendant("Text");
  return label ? label->get_component<engine::Text>() : nullptr;
}

std::string Upper(std::string word) {
  std::transform(word.begin(), word.end(), word.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return word;
}

}  // namespace

std::string BonuswordsScene::CountText(int count) {
  if (count <= 0) return {};
  return "You have found " + std::to_string(count) + (count == 1 ? " bonus word" : " bonus words");
}

void BonuswordsScene::on_enable() {
  const int count = FoundBonusWords::Count();
  if (engine::Text* text = Text_Count.get()) text->set_text(CountText(count));
  if (engine::GameObject* note = EmptyNote.get()) note->set_active(count == 0);
  engine::RecyclingList* list = LSR_Words.get();
  if (!list) return;
  // The callbacks are handed to the list, so they hold a handle rather than a bare `this`.
  engine::Handle<BonuswordsScene> self(*this);
  LoopScrollManager::Start(
      list, count,
      [self](engine::GameObject& cell, int index) {
        if (BonuswordsScene* s = self.get()) s->FillCell(cell, index);
      },
      [self](engine::GameObject& cell, int) {
        if (BonuswordsScene* s = self.get()) s->DespawnCell(cell);
      },
      [self](int) -> engine::GameObject& { return self.get()->SpawnCell(); }, {});
  list->refill(0);
}

engine::GameObject& BonuswordsScene::SpawnCell() {
  // Spares are taken from the back; a handle whose cell has been destroyed is dropped and the next
  // one tried.
  while (!spare_cells_.empty()) {
    engine::Handle<engine::GameObject> spare = spare_cells_.back();
    spare_cells_.pop_back();
    if (engine::GameObject* cell = spare.get()) return *cell;
  }
  engine::GameObject& cell = Pref_Word ? world().instantiate(*Pref_Word.get()) : world().create("Word");
  if (auto* button = cell.get_component<engine::Button>()) {
    // The listener is added only when a cell is made, so reuse never stacks a second one. It reads
    // the label at tap time, and a reused cell therefore opens the word it shows now.
    engine::Handle<engine::GameObject> handle(cell);
    button->on_click().add_listener([handle] {
      engine::GameObject* c = handle.get();
      engine::Text* label = c ? LabelOf(*c) : nullptr;
      if (label && !label->text().empty()) MeaningCardScene::ShowWord(label->text());
    });
  }
  return cell;
}

void BonuswordsScene::FillCell(engine::GameObject& cell, int index) {
  if (engine::Text* label = LabelOf(cell)) label->set_text(Upper(FoundBonusWords::NewestFirst(index)));
  // A spare comes back hidden from DespawnCell, so it has to be switched on here.
  cell.set_active(true);
}

void BonuswordsScene::DespawnCell(engine::GameObject& cell) {
  cell.set_active(false);
  spare_cells_.emplace_back(cell);
}

void BonuswordsScene::Close() {
  AudioManager::PlaySound(kCloseSound, false);
  if (SceneManager::instance) SceneManager::instance->CloseScene(SceneName::Bonuswords);
}

}  // namespace wordwheel
