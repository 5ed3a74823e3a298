/*
 * Shows a new player how to swipe by sliding a finger picture over the wheel letters of an unfound
 * word. Releasing the pointer starts a repeating timer and pressing it stops the timer and hides
 * the finger. Each tick runs CheckGuide, which turns the word into wheel positions for GuidePath;
 * the slide's completion leads to FadeOut, whose own completion hides the object. The rows and the
 * letter map are static members of GameScene, so the board must have filled them before a tick can
 * show anything.
 */
#include "src/screens/level/guide.h"

#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/tween/tweener.h"
#include "engine/ui/image.h"
#include "src/screens/level/empty_answer.h"
#include "src/screens/level/game_scene.h"
#include "src/screens/level/letter.h"
#include "src/core/util/player_prefs.h"
#include "src/core/util/timer_manager.h"

namespace wordwheel {

// A player with nothing stored reads as 0 and is guided; a stored 6 ends it.
bool Guide::IsActive() { return PlayerPrefs::GetInt("Chapter2", 0) <= kLastGuidedChapter2; }

void Guide::awake() {
  instance = this;
  if (engine::GameObject* finger = guide.get()) finger->set_active(false);
}

void Guide::on_destroy() {
  // Another guide may have taken over the static pointer since, and it must not be cleared for
  // that one.
  if (instance == this) instance = nullptr;
}

void Guide::update() {
  const auto* input = world().find_service<engine::InputSystem>();
  if (!input) return;
  const engine::PointerState& pointer = input->pointer();
  // A tap within one frame is a press and a release: the count starts afresh from it.
  if (pointer.went_down) CloseGuide();
  if (pointer.went_up) StartGuide();
}

void Guide::StartGuide() {
  // Progress is tested when the timer starts, not at its ticks.
  if (!IsActive()) return;
  TimerManager::AddTimerRepeat(kTimerName, kIdleSec, TimerManagerHandler(*this, [this] { CheckGuide(); }));
}

void Guide::CloseGuide() {
  TimerManager::Destroy(kTimerName);
  // Hidden directly, without waiting for the fade-out's callback, which would otherwise be the one
  // to do it.
  if (engine::GameObject* finger = guide.get()) finger->set_active(false);
  guide1.kill(false);
  guide1 = {};
  guide2.kill(false);
  guide2 = {};
}

void Guide::CheckGuide() {
  if (!game_object().active_in_hierarchy()) return;
  const EmptyAnswer* row = nullptr;
  // Stops at the first handle that still resolves; dead handles are passed over.
  for (const engine::Handle<EmptyAnswer>& unfound : GameScene::List_EmptyAnswer)
    if ((row = unfound.get())) break;
  if (!row) return;
  // A doubled letter is the same wheel letter twice. A letter the wheel's map lacks (the map is
  // empty once the guide has ended) shows nothing rather than a path over part of the word.
  std::vector<engine::Vec3> points;
  for (std::size_t i = 0; i < row->Answer.size(); ++i) {
    auto it = GameScene::dic_Btn_Letter.find(std::string_view(row->Answer).substr(i, 1));
    const Letter* letter = it != GameScene::dic_Btn_Letter.end() ? it->second.get() : nullptr;
    if (!letter) return;
    points.push_back(letter->game_object().transform().position());
  }
  GuidePath(std::move(points));
}

void Guide::GuidePath(std::vector<engine::Vec3> points) {
  engine::GameObject* finger = guide.get();
  if (!finger || points.empty()) return;
  // An earlier fade-out left running would switch the finger off in the middle of the new slide.
  guide1.kill(false);
  guide2.kill(false);
  guide2 = {};
  finger->set_active(true);
  if (engine::Image* image = FingerImage()) {
    engine::kill_tweens_of(*image, false);
    image->set_alpha(0);
    engine::fade_to(*image, 1.0f, kFadeSec);
  }
  finger->transform().set_position(points.front());
  // Worked out before the points are moved into the tween. Three letters take 1.5 s; ten take 5 s,
  // as long as the timer's period, so with a longer word the next tick would restart the slide
  // before its end.
  const float slide_sec = static_cast<float>(points.size()) * kSecPerLetter;
  guide1 = engine::path_move(*finger, std::move(points), slide_sec, kPathResolution)
               .on_complete([self = engine::Handle<Guide>(this)] {
                 if (Guide* g = self.get()) g->FadeOut();
               });
}

void Guide::FadeOut() {
  guide1 = {};
  engine::Image* image = FingerImage();
  if (!image) return;
  guide2 = engine::fade_to(*image, 0.0f, kFadeSec).on_complete([self = engine::Handle<Guide>(this)] {
    Guide* g = self.get();
    if (!g) return;
    g->guide2 = {};
    if (engine::GameObject* finger = g->guide.get()) finger->set_active(false);
  });
}

bool Guide::IsShowing() const {
  // Reads the finger's own flag, so this can be true while a parent is inactive.
  const engine::GameObject* finger = guide.get();
  return finger && finger->active_self();
}

engine::Image* Guide::FingerImage() const {
  const engine::GameObject* finger = guide.get();
  if (!finger) return nullptr;
  if (auto* image = finger->get_component<engine::Image>()) return image;
  return finger->get_component_in_children<engine::Image>(true);
}

}  // namespace wordwheel
