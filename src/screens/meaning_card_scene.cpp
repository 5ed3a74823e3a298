/*
 * Looks a word up and puts the answer on the meaning card. The static ShowWord reaches the card
 * through the scene manager and fills it before opening it, so the texts are already set when the
 * panel appears. Fill keeps a lower-case copy as the lookup key and displays an upper-case one;
 * the book is made on the first fill and reused by later ones.
 */
#include "src/screens/meaning_card_scene.h"

#include <algorithm>
#include <cctype>

#include "engine/core/world.h"
#include "engine/resources/assets.h"
#include "engine/ui/text.h"
#include "src/screens/audio/audio_manager.h"
#include "src/screens/scene_manager.h"

namespace wordwheel {

void MeaningCardScene::ShowWord(std::string_view word) {
  SceneManager* manager = SceneManager::instance;
  if (!manager) return;
  auto* card = manager->PanelAs<MeaningCardScene>(SceneName::MeaningCard);
  if (!card) return;
  card->Fill(word);
  AudioManager::PlaySound(kOpenSound, false);
  manager->OpenScene(SceneName::MeaningCard);
}

void MeaningCardScene::Close() {
  AudioManager::PlaySound(kCloseSound, false);
  if (SceneManager::instance) SceneManager::instance->CloseScene(SceneName::MeaningCard);
}

void MeaningCardScene::Fill(std::string_view word) {
  if (!book_) {
    engine::Assets* assets = world().find_service<engine::Assets>();
    book_.emplace([assets](std::string_view name) -> std::optional<std::string> {
      return assets ? assets->load_text(name) : std::nullopt;
    });
  }
  word_.assign(word);
  // The lambda takes unsigned char because std::tolower is undefined for negative char values.
  std::transform(word_.begin(), word_.end(), word_.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  std::string shown = word_;
  std::transform(shown.begin(), shown.end(), shown.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  if (engine::Text* t = Text_Word.get()) t->set_text(shown);

  const std::optional<Meaning> meaning = book_->Find(word_);
  std::string kind, senses;
  if (meaning) {
    kind = meaning->part_of_speech;
    // For "lasses", a noun with lemma "lass", this gives "noun, a form of lass".
    if (meaning->lemma != meaning->word) kind += ", a form of " + meaning->lemma;
    for (std::size_t i = 0; i < meaning->senses.size(); ++i) {
      if (i > 0) senses += "\n";
      // A single sense stands without a number; two become "1. " and "2. " on separate lines.
      if (meaning->senses.size() > 1) senses += std::to_string(i + 1) + ". ";
      senses += meaning->senses[i];
    }
  } else {
    senses = std::string(kNoMeaning);
  }
  // Set even when empty, so a word without a meaning clears the kind left by the word before.
  if (engine::Text* t = Text_Kind.get()) t->set_text(kind);
  if (engine::Text* t = Text_Senses.get()) t->set_text(senses);
}

}  // namespace wordwheel
