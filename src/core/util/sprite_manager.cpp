/*
 * Fills a class-wide picture table when a component wakes and answers lookups from it, with the
 * key builders forming the strings it is searched by. Entries start either complete, from sprites,
 * or unread, to be resolved through Source by Load(). The last manager to wake owns the shared
 * state, as recorded in Instance.
 */
#include "src/core/util/sprite_manager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/world.h"
#include "engine/resources/assets.h"

namespace wordwheel {

namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  // std::tolower is undefined for negative values other than EOF, and a plain char above 127 can
  // be negative, hence the unsigned char.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

}  // namespace

void SpriteManager::awake() {
  Instance = this;
  Sprites.clear();
  Source = nullptr;
  if (sprites.empty()) {
    // Only the keys: each picture is read when first fetched.
    engine::Assets* assets = keys.empty() ? nullptr : world().find_service<engine::Assets>();
    if (!assets) return;
    Source = assets;
    Sprites.reserve(keys.size());
    for (const std::string& key : keys) Sprites.insert_or_assign(key, Entry{});
    return;
  }
  const std::size_t count = std::min(keys.size(), sprites.size());
  Sprites.reserve(count);
  for (std::size_t i = 0; i < count; ++i) Sprites.insert_or_assign(keys[i], Entry{sprites[i], true});
}

void SpriteManager::on_destroy() {
  // If a newer manager has woken, Source belongs to it, and clearing it would leave its unread
  // keys without pictures.
  if (Instance != this) return;
  Instance = nullptr;
  Source = nullptr;
}

const engine::Sprite& SpriteManager::Load(std::string_view key) {
  static const engine::Sprite kNone;
  auto it = Sprites.find(key);
  if (it == Sprites.end()) return kNone;
  Entry& entry = it->second;
  if (!entry.read) {
    if (!Source) return kNone;
    entry.sprite = Source->sprite(it->first);
    entry.read = true;
  }
  return entry.sprite;
}

std::string SpriteManager::LettersKey(int theme, std::string_view letter) {
  return "Theme" + std::to_string(theme) + "/Letters/" + Lower(letter) + ".png";
}

std::string SpriteManager::Letters2Key(int theme, std::string_view letter) {
  return "Theme" + std::to_string(theme) + "/Letters2/" + Lower(letter) + ".png";
}

std::string SpriteManager::HintedKey(int theme, std::string_view letter) {
  return "Theme" + std::to_string(theme) + "/Hinted/" + Lower(letter) + ".png";
}

std::string SpriteManager::ThemeKey(int theme, std::string_view file) {
  // file keeps its case, unlike the letters above, so it must match the table's key exactly.
  return "Theme" + std::to_string(theme) + "/" + std::string(file);
}

std::string SpriteManager::ExplanationKey(int page) { return "Explanation/" + std::to_string(page) + ".png"; }

}  // namespace wordwheel
