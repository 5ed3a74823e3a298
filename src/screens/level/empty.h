#pragma once
// Empty: one cell of an answer row. Its own image is the cell's background; the letter image
// Img_Word is made when the letter is first shown, by a hint (half transparent, 0.9) or by the
// found word (in full, with a pop). A reward cell carries a star, drawn behind the letter, that
// pays 5 coins when the word is found, even when a hint hid it earlier.
//
//   cell.Set("a", /*reward=*/true);   // background and star; the letter stays hidden
//   cell.ShowTip();                     // hint
//   cell.ShowAnswer();                  // the word was found
//
// While active the cell follows the theme (GameManager::CheckTheme) and hides its hint animation
// each time it becomes active.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"

namespace engine {
class Image;
class ParticleSystem;
class GameObject;
}  // namespace engine

namespace wordwheel {

class Empty : public engine::Component {
 public:
  // A hinted letter is drawn in full, to be read: its own picture (the letter underlined, on the
  // bare cell) is what tells it from a found one, not a fade.
  static constexpr float kTipAlpha = 1.0f;

  // --- set by the layout ----------------------------------------------------------------------
  // Templates of the letter (an image, off), of the star burst and of the hint animation, shared
  // by every cell. A board holds a hundred cells or more, none shows its letter when it is laid
  // out and few are ever hinted, so a cell makes its own copies only when it first needs them and
  // a new cell is a bare background: copying a board stays cheap.
  static inline engine::Handle<engine::GameObject> Pref_Word;
  static inline engine::Handle<engine::GameObject> Pref_EfStar;
  static inline engine::Handle<engine::GameObject> Pref_Anim;
  // The letter's size in the cell: a tile's ("Letters2"), and the wheel's letters' that theme 1
  // shows on the board, whose pictures hold more room around the letter (0 keeps the template's).
  static inline engine::Vec2 TileSize{};
  static inline engine::Vec2 WheelLetterSize{};

  // --- made on first use (empty until then) ---------------------------------------------------
  // The letter: the last child of the cell when it is made, over the star and the hint halo.
  engine::Handle<engine::Image> Img_Word;
  std::optional<engine::Handle<engine::ParticleSystem>> Ef_Star;
  std::optional<engine::Handle<engine::GameObject>> Anim;  // the hint animation; plays while shown

  // --- state ----------------------------------------------------------------------------------
  std::string Answer;
  bool Bo_Reward = false;
  std::optional<engine::Handle<engine::Image>> Img_star;  // made by Set on a reward cell

  void Set(std::string_view letter, bool reward);
  // The same in theme `theme` (GameManager::ThemeID), for a caller setting many cells at once.
  void Set(std::string_view letter, bool reward, int theme);
  void CheckTheme();
  void ShowTip();
  void ShowAnswer();
  // The letter shown at once, as a found row has it, without the effects of finding it (no coin,
  // no points, no burst): a board laid out again with what the player found before.
  void ShowFoundLetter();

  // The letter is on show (hinted or found).
  bool IsShown() const;
  // The letter is on show by a hint, its word not found yet.
  bool IsHinted() const { return hinted_ && IsShown(); }
  bool HasStar() const;

 protected:
  void on_enable() override;
  void on_disable() override;

 private:
  // The letter image, made from Pref_Word on first use; null without a template.
  engine::Image* WordImage();
  engine::GameObject& AnimObject();
  engine::ParticleSystem* StarEffect();
  engine::Image* StarImage() const;
  engine::GameObject* ShownAnim() const;

  engine::Subscription theme_changed_;
  bool hinted_ = false;
};

}  // namespace wordwheel
