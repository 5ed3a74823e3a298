#pragma once
// SpriteManager: the one table of pictures the game fetches by key ("Theme2/Letters/a.png").
//
// A component on a scene object of the main scene, holding two parallel lists as an editor would:
// `keys` and `sprites`. When it wakes it fills the class-wide table `Sprites` from them, a later
// duplicate key replacing an earlier one; if `keys` is shorter than `sprites`, filling stops at the
// end of `keys` (and a longer `keys` has no picture for its tail). The scene gives only `keys`: with
// `sprites` left empty, every key is looked up in the world's Assets, each the first time it is
// fetched (a start shows a few dozen of the several hundred packaged pictures, so reading every
// header up front was most of the work before the data loads). After its first fetch a key is one
// hash lookup and allocates nothing. A picture not yet fetched when its manager is destroyed reads
// as no picture from then on: the Assets may be gone with the world.
//
//   auto& table = object.add_component<SpriteManager>();
//   table.keys = {"Theme1/Letters/a.png", ...};           // before the object wakes
//   image.set_sprite(SpriteManager::Load(SpriteManager::LettersKey(GameManager::ThemeID(), "a")));
//
// Load(key) compares keys exactly (case-sensitive). It returns the stored picture, or an invalid
// Sprite (Sprite{}, shown as no picture) for a key that is not in the table — so callers can hand
// the result straight to an image. A key whose file was missing is stored as the invalid sprite
// Assets gave for it (and Assets logs the miss), which reads the same. The returned reference
// stays valid until the table is refilled. Main thread only, as Assets is.
//
// A manager that wakes refills the table (a new scene starts from its own lists).
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/resources/sprite.h"

namespace engine {
class Assets;
}

namespace wordwheel {

class SpriteManager : public engine::Component {
 public:
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  // A key's picture, or a key whose picture is to be read from the Assets on its first fetch.
  struct Entry {
    engine::Sprite sprite;
    bool read = false;
  };
  using Table = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;

  static inline SpriteManager* Instance = nullptr;
  static inline Table Sprites;
  // Where the unread entries of Sprites are read from; null when there are none to read.
  static inline engine::Assets* Source = nullptr;

  std::vector<std::string> keys;
  std::vector<engine::Sprite> sprites;

  static const engine::Sprite& Load(std::string_view key);

  // The keys the game forms; `letter` is lower-cased, theme and page numbers are decimal.
  static std::string LettersKey(int theme, std::string_view letter);   // Theme{0}/Letters/{1}.png
  static std::string Letters2Key(int theme, std::string_view letter);  // Theme{0}/Letters2/{1}.png
  static std::string HintedKey(int theme, std::string_view letter);    // Theme{0}/Hinted/{1}.png
  static std::string ThemeKey(int theme, std::string_view file);       // Theme{0}/{file}
  static std::string ExplanationKey(int page);                         // Explanation/{0}.png

 protected:
  void awake() override;
  void on_destroy() override;
};

}  // namespace wordwheel
