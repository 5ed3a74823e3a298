// The swipe on the wheel: the chosen letters, the line that follows the finger, the word display,
// and the shuffle.
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/routine/routine_runner.h"
#include "engine/spline/spline.h"
#include "engine/tween/tweener.h"
#include "engine/ui/image.h"
#include "engine/ui/line_renderer.h"
#include "src/core/free_hint_offer.h"
#include "src/core/game_manager.h"
#include "src/screens/level/game_scene.h"
#include "src/screens/level/letter.h"
#include "src/core/util/sprite_manager.h"
#include "src/core/daily_state.h"
#include "src/screens/audio/audio_manager.h"
#include "src/screens/scene_manager.h"
#include "src/services/ads/reward_video_abt.h"
#include "src/services/analytics/zun_ga.h"
#include "src/services/analytics/event_names.h"

namespace wordwheel {
namespace {

// Keeps the swipe from its first letter to its judging. Chosen letters feed List_Btn_Letter,
// current_words_ and the control points; the display is redrawn whenever the word changes and the
// line on every late_update. ReleaseSwipe shows the mark at once and sets Letter::Bo_UpCD, and
// after a short wait EndSwipeLater has the word judged and everything cleared. A shuffle needs an
// empty word, and Bo_isReorder refuses a second one while the first still runs.
constexpr const char* kSplineName = "SplineOuter";
constexpr float kWheelTurnSec = 0.5f;
constexpr int kShuffleSound = 7;

}  // namespace

// Turning it off ends the swipe, and the order matters: CheckAnswer needs the word, the chosen
// letters and the filled display, so they are cleared only after it. The flag itself falls last,
// so everything called from here still sees the swipe as connected.
void GameScene::SetBo_ConnectWords(bool connected) {
  if (!connected) {
    if (GameScene* scene = instance) scene->CheckAnswer();
    // Relies on SetBo_Choose(false) to take the letter out of the list; without that the loop
    // would not end. A letter that no longer exists cannot do so and is erased here.
    while (!List_Btn_Letter.empty()) {
      Letter* first = List_Btn_Letter.front().get();
      if (!first) {
        List_Btn_Letter.erase(List_Btn_Letter.begin());
        continue;
      }
      first->SetBo_Choose(false);
    }
    SetCurrentWords("");
  }
  bo_connect_words_ = connected;
}

void GameScene::SetCurrentWords(std::string words) {
  current_words_ = std::move(words);
  if (GameScene* scene = instance) scene->CheckCurrentWords();
}

// Shows one picture per letter, reusing the pictures of earlier words. One byte counts as one
// letter. An empty word hides the display and also removes the mark and verdict of the last
// release.
void GameScene::CheckCurrentWords() {
  engine::Image* display = ConnectWordsImg.get();
  if (!display) return;
  const std::string& words = current_words_;
  if (words.empty()) {
    display->set_enabled(false);
    display->set_override_sprite({});
    display_mark_ = -1;
    ShowVerdict({});
    for (const auto& image : List_ConnectLetter)
      if (engine::Image* i = image.get()) i->game_object().set_active(false);
    return;
  }
  engine::Image* letter_template = Img_ConnectLetter.get();
  // Grows only when a word is longer than any before it: after a word of five letters, one of
  // three hides two pictures and one of six adds a single new one.
  while (letter_template && List_ConnectLetter.size() < words.size()) {
    engine::GameObject& copy =
        world().instantiate(letter_template->game_object(), &display->game_object(), false);
    List_ConnectLetter.emplace_back(copy.get_component<engine::Image>());
  }
  const int theme = GameManager::ThemeID();
  for (std::size_t i = 0; i < List_ConnectLetter.size(); ++i) {
    engine::Image* image = List_ConnectLetter[i].get();
    if (!image) continue;
    const bool used = i < words.size();
    if (used) image->set_sprite(SpriteManager::Load(SpriteManager::LettersKey(theme, words.substr(i, 1))));
    image->set_enabled(true);
    image->game_object().set_active(used);
  }
  display->set_enabled(true);
}

void GameScene::AddControlPoint(engine::Vec3 world_position) {
  control_points_.push_back(world_position);
  end_point_ = world_position;
}

void GameScene::RemoveLastControlPoint() {
  // The list can be empty already: ClearSwipeLine empties it during the pause after the release,
  // while the letters are still chosen.
  if (!control_points_.empty()) control_points_.pop_back();
}

// Bo_UpCD shuts out the keys and takes the line away until the word is judged, so the word that is
// marked here is the word that CheckAnswer gets.
void GameScene::ReleaseSwipe() {
  Letter::Bo_UpCD = true;
  CheckCurrentWordsImg();
  engine::start_routine(*this, EndSwipeLater());
}

engine::Routine GameScene::EndSwipeLater() {
  co_await engine::wait(kJudgeDelaySec);
  Letter::Bo_UpCD = false;
  SetBo_ConnectWords(false);
}

void GameScene::late_update() { UpdateSwipeLine(); }

// Builds the line anew on each call from the chosen letters plus one end point: three letters and
// a finger give four points. Once the swipe is released or ended, the line is cleared instead.
void GameScene::UpdateSwipeLine() {
  engine::LineRenderer* line = LR_Finger.get();
  if (!line) return;
  if (bo_connect_words_ && !Letter::Bo_UpCD) {
    // Looked up by name once and kept; the search is repeated only if the spline is gone.
    if (!swipe_spline_) {
      if (engine::GameObject* holder = game_object().find_descendant(kSplineName))
        swipe_spline_ = holder->get_component<engine::Spline>();
    }
    engine::Spline* spline = swipe_spline_.get();
    if (!spline) return;
    // The end follows the finger while it is down; a word spelled with keys ends at its last letter.
    auto* input = world().find_service<engine::InputSystem>();
    if (input && input->pointer().held) {
      const engine::Vec2 finger = input->pointer_world_position();
      end_point_ = engine::Vec3{finger.x, finger.y, kLineDepth};
    } else if (!control_points_.empty()) {
      end_point_ = control_points_.back();
    }
    spline->clear();
    for (const engine::Vec3& p : control_points_) spline->add_point(p);
    if (end_point_) spline->add_point(*end_point_);
    Points = spline->polyline();
    line->set_points(Points);
    return;
  }
  // The test keeps the clearing to the first call after the line was drawn.
  if (line->point_count() > 0) ClearSwipeLine();
}

void GameScene::ClearSwipeLine() {
  if (engine::LineRenderer* line = LR_Finger.get()) line->set_point_count(0);
  if (engine::Spline* spline = swipe_spline_.get()) spline->clear();
  control_points_.clear();
  end_point_.reset();
}

void GameScene::Reorder() {
  if (Bo_isReorder || !Bo_Playing || !current_words_.empty()) return;
  ZunGA::Event(DailyState::Bo_DailyChallenge ? events::ChallengePlay_Shuffle : events::Level_Shuffle);
  AudioManager::PlaySound(kShuffleSound, false);
  List_LetterPos.clear();
  // Set, like the emptied List_LetterPos, before Act_Reorder is raised, so whoever listens finds
  // the shuffle already begun.
  Bo_isReorder = true;
  engine::start_routine(*this, EndReorder());
  Act_Reorder.raise();
  if (engine::GameObject* wheel = LettersGroup.get()) {
    engine::Handle<engine::GameObject> handle(*wheel);
    engine::tweener_of(*wheel)
        .value(0.0f, 1.0f, kWheelTurnSec,
               [handle](float v) {
                 if (engine::GameObject* w = handle.get()) {
                   engine::Vec3 euler = w->transform().local_euler_angles();
                   // One full turn in 0.5 s: v = 0.25 gives -90 degrees, and v = 1 gives -360,
                   // which looks the same as the start. The other two angles are kept.
                   euler.z = v * -360.0f;
                   w->transform().set_local_euler_angles(euler);
                 }
               })
        .target(*wheel);
  }
  ++reorderCount;
  RewardVideoAbt& offer = RewardVideoAbt::Get("shuffle_video");
  // Compared for equality after the count went up: with a shuffleCount of 3 the third shuffle can
  // bring the offer, the fourth does not.
  if (reorderCount == offer.shuffleCount && offer.CheckTime() && SceneManager::instance) {
    FreeHintOffer::isReorder = true;
    SceneManager::instance->OpenScene(SceneName::FreeTipTip);
  }
}

// Holds the lock for kShuffleSec; until then another shuffle and the letter keys are refused.
engine::Routine GameScene::EndReorder() {
  co_await engine::wait(kShuffleSec);
  Bo_isReorder = false;
}

}  // namespace wordwheel
