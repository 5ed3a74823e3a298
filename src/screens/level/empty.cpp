/*
 * Draws one board cell and takes its letter from hidden to hinted or found. Set paints the
 * background and adds the star; ShowTip, ShowAnswer and ShowFoundLetter get the letter image from
 * WordImage, set hinted_ and then call CheckTheme, which picks picture and size by that flag.
 * Whether a letter counts as shown rests on its image being enabled. Star, burst and halo live in
 * optional handles, so a cell that never needed them holds none.
 */
#include "src/screens/level/empty.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tweener.h"
#include "engine/ui/animation.h"
#include "engine/ui/image.h"
#include "engine/ui/particle_system.h"
#include "src/core/game_manager.h"
#include "src/screens/level/game_scene.h"
#include "src/core/util/sprite_manager.h"
#include "src/core/daily_state.h"

namespace wordwheel {
namespace {

constexpr const char* kStarKey = "Empty_Star.png";
constexpr const char* kHaloKey = "Hint.png";

// The two cell backgrounds of the current theme; a board asks for them a hundred times in a row.
const engine::Sprite& Background(int theme, bool reward) {
  struct Cache {
    int theme = -1;
    engine::Sprite normal, reward;
    const SpriteManager::Table* table = nullptr;
    std::size_t table_size = 0;
  };
  // Shared by all cells and good for one theme at a time. The returned reference points into it,
  // so a later call with another theme changes what it refers to: use it at once.
  static Cache cache;
  // A new picture table (a new scene) or a new theme looks the pictures up again.
  if (cache.theme != theme || cache.table != &SpriteManager::Sprites ||
      cache.table_size != SpriteManager::Sprites.size()) {
    cache.theme = theme;
    cache.normal = SpriteManager::Load(SpriteManager::ThemeKey(theme, "Empty.png"));
    cache.reward = SpriteManager::Load(SpriteManager::ThemeKey(theme, "Empty_Reward.png"));
    cache.table = &SpriteManager::Sprites;
    // Taken after both loads, so that anything they add to the table doesn't look like a change on
    // the next call.
    cache.table_size = SpriteManager::Sprites.size();
  }
  return reward ? cache.reward : cache.normal;
}

std::string LetterKey(std::string_view letter, bool hinted) {
  const int theme = GameManager::ThemeID();
  // Tested before the theme, so theme 1 also uses the hinted picture.
  if (hinted) return SpriteManager::HintedKey(theme, letter);
  // Theme 1's board letters are the wheel's; the other themes have a second set for the board.
  return theme == 1 ? SpriteManager::LettersKey(theme, letter) : SpriteManager::Letters2Key(theme, letter);
}

}  // namespace

void Empty::Set(std::string_view letter, bool reward) { Set(letter, reward, GameManager::ThemeID()); }

void Empty::Set(std::string_view letter, bool reward, int theme) {
  Bo_Reward = reward;
  Answer = std::string(letter);
  hinted_ = false;
  engine::Image* background = game_object().get_component<engine::Image>();
  if (background) background->set_sprite(Background(theme, reward));
  if (reward) {
    if (engine::GameObject* word = Pref_Word.get()) {
      // The star is a copy of the letter template with another picture. The template's image is
      // off, hence the set_enabled further down.
      engine::GameObject& star = world().instantiate(*word, &game_object(), false);
      star.set_name("Star");
      star.transform().set_local_position({0, 0, 0});
      star.set_as_first_sibling();
      engine::Image* star_image = star.get_component<engine::Image>();
      star_image->set_sprite(SpriteManager::Load(kStarKey));
      if (GameScene* scene = GameScene::instance) star_image->set_native_size(scene->pixels_per_unit);
      star_image->set_enabled(true);
      Img_star.emplace(star_image);
    }
  }
  // Hides the letter of a cell that already has one; a new cell has no letter image yet.
  if (engine::Image* word = Img_Word.get()) word->set_enabled(false);
}

// Runs on a theme change and from the three methods that show the letter. Those must set hinted_
// first, because both the picture and the size depend on it.
void Empty::CheckTheme() {
  if (engine::Image* word = Img_Word.get()) {
    word->set_sprite(SpriteManager::Load(LetterKey(Answer, hinted_)));
    // A hinted letter's picture is a tile's size in every theme (theme 1's found letters are the
    // wheel's).
    const engine::Vec2 size = GameManager::ThemeID() == 1 && !hinted_ ? WheelLetterSize : TileSize;
    if (size.x > 0 && size.y > 0) word->game_object().transform().set_size(size);
  }
  if (engine::Image* background = game_object().get_component<engine::Image>())
    background->set_sprite(Background(GameManager::ThemeID(), Bo_Reward));
}

bool Empty::IsShown() const {
  const engine::Image* word = Img_Word.get();
  return word && word->enabled();
}

// Returns the star even while its object is inactive; HasStar is the test for one that can be
// seen.
engine::Image* Empty::StarImage() const { return Img_star ? Img_star->get() : nullptr; }

engine::GameObject* Empty::ShownAnim() const { return Anim ? Anim->get() : nullptr; }

bool Empty::HasStar() const {
  const engine::Image* star = StarImage();
  return star && star->game_object().active_self();
}

// Makes a copy only while the handle gives null, so repeated calls share one letter image.
engine::Image* Empty::WordImage() {
  if (engine::Image* word = Img_Word.get()) return word;
  engine::GameObject* source = Pref_Word.get();
  if (!source) return nullptr;
  engine::Image* word = world().instantiate(*source, &game_object(), false).get_component<engine::Image>();
  Img_Word = word;
  return word;
}

void Empty::ShowTip() {
  if (engine::Image* star = StarImage()) star->game_object().set_active(false);
  engine::Image* word = WordImage();
  if (!word) return;
  engine::GameObject& letter = word->game_object();
  hinted_ = true;
  word->set_color({1, 1, 1, kTipAlpha});
  // Scaled to nothing before the image is enabled, so the letter never flashes at full size ahead
  // of the tween.
  letter.transform().set_local_scale({0, 0, 0});
  CheckTheme();
  word->set_enabled(true);
  // The callback runs 0.3 seconds later, when the cell or the letter may be gone, so it holds
  // handles and checks each of them.
  engine::Handle<Empty> self(*this);
  engine::Handle<engine::GameObject> letter_handle(letter);
  engine::Tweener& tweens = engine::tweener_of(letter);
  // The letter grows from 0 to 1.2, then settles at 0.9 in another 0.1 seconds, a little smaller
  // than a found letter, which ends at 1.0. Outside the daily challenge the halo appears between
  // the two steps.
  engine::scale_to(letter, 1.2f, 0.3f)
      .ease(engine::Ease::OutCubic)
      .on_complete([self, letter_handle, &tweens] {
        Empty* cell = self.get();
        if (cell && !DailyState::Bo_DailyChallenge) {
          engine::GameObject& anim = cell->AnimObject();
          anim.set_active(true);
          if (auto* clip = anim.get_component<engine::Animation>()) clip->play();
        }
        if (engine::GameObject* l = letter_handle.get())
          tweens.scale_to(*l, 0.9f, 0.1f).ease(engine::Ease::OutBack);
      });
}

void Empty::ShowAnswer() {
  GameScene* scene = GameScene::instance;
  const engine::Vec3 here = transform().position();
  // Asks whether the star exists, not whether it can be seen: ShowTip only deactivates it, so a
  // hinted reward cell still gets its gold effect here.
  if (engine::Image* star = StarImage()) {
    star->game_object().set_active(false);
    if (scene) scene->GetGoldEffect(here);
  }
  if (DailyState::Bo_DailyChallenge && scene) scene->AddScoreEffect(here);
  engine::Image* word = WordImage();
  if (!word) return;
  engine::GameObject& letter = word->game_object();
  hinted_ = false;
  word->set_color(engine::Color::white());
  letter.transform().set_local_scale({0, 0, 0});
  CheckTheme();
  word->set_enabled(true);
  // A hint may still be animating this letter, and its scaling would fight with the pop below.
  // This must stay ahead of the sequence, or it would stop that one as well.
  engine::kill_tweens_of(letter);
  if (engine::ParticleSystem* effect = StarEffect()) effect->play();
  if (engine::GameObject* anim = ShownAnim()) anim->set_active(false);
  engine::Tweener& tweens = engine::tweener_of(letter);
  // The letter jumps to 0.3 in 0.05 seconds, rests there for 0.07, swells to 1.4 in 0.25, then
  // drops to 0.9 and returns to 1.0 in 0.1 each: 0.57 seconds in all.
  tweens.sequence()
      .append(tweens.scale_to(letter, 0.3f, 0.05f).ease(engine::Ease::OutQuart))
      .append(tweens.scale_to(letter, 0.3f, 0.07f).ease(engine::Ease::OutQuart))
      .append(tweens.scale_to(letter, 1.4f, 0.25f).ease(engine::Ease::OutQuart))
      .append(tweens.scale_to(letter, 0.9f, 0.1f))
      .append(tweens.scale_to(letter, 1.0f, 0.1f));
}

void Empty::ShowFoundLetter() {
  if (engine::Image* star = StarImage()) star->game_object().set_active(false);
  engine::Image* word = WordImage();
  if (!word) return;
  // A running tween would overwrite the scale of 1 set below.
  engine::kill_tweens_of(word->game_object());
  hinted_ = false;
  word->set_color(engine::Color::white());
  word->game_object().transform().set_local_scale({1, 1, 1});
  CheckTheme();
  word->set_enabled(true);
  if (engine::GameObject* anim = ShownAnim()) anim->set_active(false);
}

// Gives the hint halo, making it on first use. Without a template it makes a bare child named
// "Anim", so the caller gets an object in either case.
engine::GameObject& Empty::AnimObject() {
  if (engine::GameObject* anim = ShownAnim()) return *anim;
  engine::GameObject* source = Pref_Anim.get();
  engine::GameObject& anim =
      source ? world().instantiate(*source, &game_object(), false) : game_object().create_child("Anim");
  // Behind the letter (and the star): the halo frames the hinted letter, never covers it.
  anim.set_as_first_sibling();
  // In the theme of now, not of the template (the theme may have changed since the scene loaded).
  if (engine::Image* halo = anim.get_component<engine::Image>())
    halo->set_sprite(SpriteManager::Load(SpriteManager::ThemeKey(GameManager::ThemeID(), kHaloKey)));
  // Handed over inactive; ShowTip switches it on and plays its clip.
  anim.set_active(false);
  Anim.emplace(anim);
  return anim;
}

// Reuses the burst made earlier, if it still exists. Null without a template, so the caller must
// check before playing it.
engine::ParticleSystem* Empty::StarEffect() {
  if (Ef_Star)
    if (engine::ParticleSystem* effect = Ef_Star->get()) return effect;
  engine::GameObject* source = Pref_EfStar.get();
  if (!source) return nullptr;
  engine::GameObject& holder = world().instantiate(*source, &game_object(), false);
  holder.set_active(true);
  engine::ParticleSystem* effect = holder.get_component<engine::ParticleSystem>();
  Ef_Star.emplace(effect);
  return effect;
}

void Empty::on_enable() {
  theme_changed_ = GameManager::CheckTheme.subscribe([this] { CheckTheme(); });
  if (engine::GameObject* anim = ShownAnim()) anim->set_active(false);
}

// The lambda holds `this`, so the subscription must not outlive the cell's active time.
void Empty::on_disable() { theme_changed_.reset(); }

}  // namespace wordwheel
