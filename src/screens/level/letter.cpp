/*
 * Turns the pointer events of one wheel letter into changes of the swipe that the letters share
 * through GameScene's static members. Presses and slides go through SetBo_Choose, which runs
 * Choose or Unchoose only when the letter's place in List_Btn_Letter really has to change; those
 * two keep the list, the spelled word and the control points in step. Entry i of the list owns
 * character i of the word, so Content is expected to be one character long. The pictures are
 * derived from the list, so CheckTheme has to run after the list has changed.
 */
#include "src/screens/level/letter.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tweener.h"
#include "engine/ui/camera.h"
#include "engine/ui/animation.h"
#include "engine/ui/image.h"
#include "engine/ui/particle_system.h"
#include "src/core/access_settings.h"
#include "src/core/game_manager.h"
#include "src/screens/audio/audio_manager.h"
#include "src/screens/level/game_scene.h"
#include "src/core/util/sprite_manager.h"

namespace wordwheel {
namespace {

constexpr const char* kChosenLettersFolder = "Letters_On/";
constexpr const char* kSelectFile = "Select.png";

}  // namespace

void Letter::Set(std::string_view letter) {
  Content = std::string(letter);
  // Content must be stored first, as both picture paths are built from it.
  CheckTheme();
}

void Letter::CheckTheme() {
  const int theme = GameManager::ThemeID();
  const bool chosen = IsListed();
  if (engine::Image* image = Img_Latter.get())
    image->set_sprite(SpriteManager::Load(chosen ? kChosenLettersFolder + Content + ".png"
                                                 : SpriteManager::LettersKey(theme, Content)));
  if (engine::Image* disc = Img_Select.get()) {
    disc->set_sprite(SpriteManager::Load(SpriteManager::ThemeKey(theme, kSelectFile)));
    disc->set_enabled(chosen);
  }
}

// Compares handles by the object they point to, so two wheel letters with the same Content stay
// distinct entries.
bool Letter::IsListed() const {
  const auto& chosen_letters = GameScene::List_Btn_Letter;
  return std::any_of(chosen_letters.begin(), chosen_letters.end(),
                     [this](const engine::Handle<Letter>& l) { return l.get() == this; });
}

void Letter::Shake() {
  // With reduced motion the letter dims and comes back over the shake's time instead of swinging.
  constexpr float kDimAlpha = 0.35f;
  constexpr float kDimSec = 0.15f;
  if (AccessSettings::ReduceMotion()) {
    engine::Image* picture = Img_Latter.get();
    if (!picture) return;
    engine::kill_tweens_of(*picture);
    // A dim cut off halfway would leave its alpha behind, and the yoyo returns to the alpha it
    // starts from; two loops of 0.15 s then go from 1 to 0.35 and back in 0.3 s.
    picture->set_alpha(1);
    engine::fade_to(*picture, kDimAlpha, kDimSec).loops(2, engine::LoopType::Yoyo);
    return;
  }
  engine::Animation* anim = ShakeAnim.get();
  if (!anim) return;
  // Stopping first makes a second refusal in quick succession swing again from the start.
  anim->stop();
  anim->play();
}

// The list decides whether anything happens and bo_choose_ only follows it, so choosing a chosen
// letter or refreshing a plain one adds no duplicate and removes nothing. `listed` is read before
// the change, which is why it can still tell afterwards whether the pictures need a refresh.
void Letter::SetBo_Choose(bool chosen) {
  const bool listed = IsListed();
  if (chosen && !listed) Choose();
  if (!chosen && listed) Unchoose();
  bo_choose_ = chosen;
  if (chosen != listed) CheckTheme();
}

void Letter::Choose() {
  engine::GameObject& self = game_object();
  // A pop-in still running would keep pulling the scale towards 1 against the chosen scale.
  engine::kill_tweens_of(self);
  engine::scale_to(self, kChosenScale, kChooseSec);
  GameScene::List_Btn_Letter.emplace_back(this);
  if (GameScene* scene = GameScene::instance) scene->AddControlPoint(transform().position());
  GameScene::SetCurrentWords(GameScene::CurrentWords() + Content);
  // Each letter a step up the scale: the word is heard growing.
  AudioManager::PlaySound(AudioManager::LetterNote(static_cast<int>(GameScene::List_Btn_Letter.size())), false);
}

void Letter::Unchoose() {
  // Expects the letter to be in the list, which SetBo_Choose has checked: `at` is erased without a
  // test for end().
  engine::GameObject& self = game_object();
  engine::kill_tweens_of(self);
  transform().set_local_scale(engine::Vec3::one());
  auto& chosen_letters = GameScene::List_Btn_Letter;
  const auto at = std::find_if(chosen_letters.begin(), chosen_letters.end(),
                               [this](const engine::Handle<Letter>& l) { return l.get() == this; });
  // With three letters chosen, sliding back removes index 2, and 2 + 1 equals the size, so a note
  // is due. Clearing from the front removes index 0 of 3, then 0 of 2, in silence; the last
  // removal, 0 of 1, also matches but leaves the list empty, so it is silent too.
  const std::size_t index = static_cast<std::size_t>(at - chosen_letters.begin());
  // Sliding back lets go of the swipe's last letter; the end of a swipe clears them from the first.
  const bool slid_back = index + 1 == chosen_letters.size();
  // The index was taken before the list entry is erased, so it still points at this letter's own
  // character: removing index 0 of "cat" leaves "at".
  std::string words = GameScene::CurrentWords();
  if (index < words.size()) words.erase(index, 1);
  chosen_letters.erase(at);
  if (GameScene* scene = GameScene::instance) scene->RemoveLastControlPoint();
  GameScene::SetCurrentWords(std::move(words));
  // Back down to the note of the letter the swipe now ends on.
  if (slid_back && !chosen_letters.empty())
    AudioManager::PlaySound(AudioManager::LetterNote(static_cast<int>(chosen_letters.size())), false);
}

bool Letter::IsRaycastLocationValid() const { return GameScene::Bo_Playing && !GameScene::Bo_isReorder; }

void Letter::SetTouchRadius(float radius_units) {
  // A negative radius counts as 0, which switches the circle test off and leaves the rectangle at
  // its present size. A radius of 60 gives a square of 120 by 120.
  touch_radius_units_ = std::max(radius_units, 0.0f);
  if (touch_radius_units_ > 0)
    transform().set_size({2 * touch_radius_units_, 2 * touch_radius_units_});
}

bool Letter::InTouchCircle(engine::Vec2 world_point) const {
  if (touch_radius_units_ <= 0) return true;
  const engine::Transform& t = transform();
  // The rectangle's middle is used, not the transform's origin, so the circle stays centred on the
  // letter wherever its pivot lies.
  const engine::Vec2 centre_local = t.has_rect() ? (t.rect_min() + t.rect_max()) * 0.5f : engine::Vec2{};
  const engine::Vec2 centre = t.transform_point({centre_local.x, centre_local.y, 0}).xy();
  // The parent's units in the world: the wheel may be scaled to fit the screen.
  float world_per_unit = 1;
  if (const engine::GameObject* parent = game_object().parent()) {
    const engine::Transform& p = parent->transform();
    // Measures how long one parent unit along x is in the world, so the parent is expected to be
    // scaled alike on both axes. If that length is 0.8, a radius of 100 reaches 80 world units.
    // The letter's own scale does not enter the radius.
    world_per_unit = (p.transform_point({1, 0, 0}) - p.transform_point({0, 0, 0})).xy().length();
  }
  return (world_point - centre).length() <= touch_radius_units_ * world_per_unit;
}

bool Letter::is_raycast_location_valid(engine::Vec2 screen_px, const engine::Camera& camera) const {
  return IsRaycastLocationValid() && InTouchCircle(camera.screen_to_world(screen_px));
}

void Letter::on_pointer_down(const engine::PointerEvent&) {
  GameScene::SetBo_ConnectWords(true);
  SetBo_Choose(true);
}

void Letter::on_pointer_enter(const engine::PointerEvent&) {
  // Without a swipe under way, a pointer merely passing over the wheel chooses nothing.
  if (!GameScene::Bo_ConnectWords() || Bo_UpCD) return;
  if (!bo_choose_) {
    SetBo_Choose(true);
    return;
  }
  const auto& chosen_letters = GameScene::List_Btn_Letter;
  // With A, B, C chosen, entering B finds it at index 1 of 3 and gives up C; entering A does
  // nothing. The size test comes first because size() - 2 is unsigned and would wrap round for a
  // shorter list.
  if (chosen_letters.size() >= 2 && chosen_letters[chosen_letters.size() - 2].get() == this)
    if (Letter* last = chosen_letters.back().get()) last->SetBo_Choose(false);
}

void Letter::on_pointer_up(const engine::PointerEvent&) {
  if (GameScene* scene = GameScene::instance) scene->ReleaseSwipe();
}

// Every subscribed letter adds its place to the shared list when the shuffle is announced, and
// draws one only on reaching the centre 0.3 s later, when all places are in. Each drawn place is
// erased, so no two letters get the same one, though a letter may draw its own again.
void Letter::Reorder() {
  GameScene::List_LetterPos.push_back(transform().local_position());
  engine::GameObject& self = game_object();
  engine::Handle<engine::GameObject> handle(self);
  engine::Tweener& tweens = engine::tweener_of(self);
  tweens.local_move_to(self, {0, 0, 0}, kToCentreSec).on_complete([handle, &tweens] {
    // The letter may have been destroyed during the move, so the handle is looked up again here
    // and at each step of the spin.
    engine::GameObject* letter = handle.get();
    auto& places = GameScene::List_LetterPos;
    if (!letter || places.empty()) return;
    engine::Random& chance = GameScene::instance ? GameScene::instance->Chance() : GameScene::SharedChance();
    const std::size_t pick = static_cast<std::size_t>(chance.range(0, static_cast<int>(places.size())));
    tweens.local_move_to(*letter, places[pick], kToPlaceSec).ease(engine::Ease::OutQuad);
    places.erase(places.begin() + static_cast<std::ptrdiff_t>(pick));
  });
  // The turn is measured from the starting angle, not added up step by step. OutBack carries v
  // past 1 and back, so the letter turns slightly more than 360 degrees and settles at z0 - 360,
  // the orientation it began with. At 0.8 s the spin outlasts the two moves, which take 0.45 s
  // together.
  const float z0 = transform().local_euler_angles().z;
  tweens
      .value(0.0f, 1.0f, kSpinSec,
             [handle, z0](float v) {
               if (engine::GameObject* letter = handle.get()) {
                 engine::Vec3 euler = letter->transform().local_euler_angles();
                 euler.z = z0 + v * -360.0f;
                 letter->transform().set_local_euler_angles(euler);
               }
             })
      .ease(engine::Ease::OutBack)
      .ease_overshoot(kSpinOvershoot)
      .target(self);
}

void Letter::Recovery() {
  // Unsubscribing first means a second teardown during the 0.5 s shrink cannot start another burst
  // or restart the shrink.
  recovery_.reset();
  if (engine::GameObject* burst = Pref_EfStar.get()) {
    engine::GameObject& effect = world().instantiate(*burst, &game_object(), false);
    effect.set_active(true);
    if (auto* stars = effect.get_component<engine::ParticleSystem>()) stars->play();
  }
  engine::GameObject& self = game_object();
  engine::Handle<engine::GameObject> handle(self);
  // Ends a pop-in or choose tween that would work against the shrink; the object is destroyed only
  // once the shrink completes.
  engine::kill_tweens_of(self);
  engine::scale_to(self, 0.0f, kAppearSec).ease(engine::Ease::InBack).on_complete([handle] {
    if (engine::GameObject* letter = handle.get()) letter->world()->destroy(*letter);
  });
}

void Letter::on_enable() {
  recovery_ = GameScene::GameRecovery.subscribe([this] { Recovery(); });
  reorder_ = GameScene::Act_Reorder.subscribe([this] { Reorder(); });
  theme_changed_ = GameManager::CheckTheme.subscribe([this] { CheckTheme(); });
  engine::GameObject& self = game_object();
  // Starting from 0 each time lets a letter that is activated again pop in as a new one does.
  self.transform().set_local_scale({0, 0, 0});
  engine::scale_to(self, 1.0f, kAppearSec).ease(engine::Ease::OutBack);
}

// Dropping the subscriptions keeps an inactive letter from adding its place to a shuffle;
// on_enable makes them anew.
void Letter::on_disable() {
  recovery_.reset();
  reorder_.reset();
  theme_changed_.reset();
}

}  // namespace wordwheel
