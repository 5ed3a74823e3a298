/*
 * Plays the game by queueing pointer steps and sending at most one of them per frame. While steps
 * are waiting nothing new is decided; once the queue is empty, decide() looks at the panels first
 * and swipes a word only when none of them wants a tap. Wins are noticed separately, before any
 * step is sent, by comparing the playing flag with its value one frame earlier. A win restarts the
 * give-up clock, and an end set by finish_soon() stops all further steps until its frame comes.
 */
#include "app/autoplay_bot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/pointer_handlers.h"
#include "src/daily/daily_scene.h"
#include "src/screens/level/empty_answer.h"
#include "src/screens/level/game_scene.h"
#include "src/screens/level/letter.h"
#include "src/screens/scene_ctrl.h"

namespace app {
namespace {

// Time here is a count of before_frame() calls times this step, so it has to equal the step of the
// frame loop that drives the bot.
constexpr float kStepSec = 1.0f / 60.0f;
// A steady finger: about 12 cm a second on a phone, where the screen's height is 12.8 units.
constexpr float kFingerSpeedUnitsPerSec = 10.0f;
constexpr int kFramesHeldBeforeRelease = 3;
constexpr int kFramesAfterWord = 30;    // the judgement comes 0.12 s after the release; rows fill after
constexpr int kFramesBetweenTaps = 45;  // panels fade and pop in before their buttons take taps
constexpr int kTapsBeforeGivingWay = 8;

// Buttons that move on or close, best first. Nothing here spends coins or leaves the game: the
// offers are closed without watching, the lucky spin is spun (it pays and closes itself).
const char* const kWaysOn[] = {"Continue", "Close",   "Later", "Resume", "OK",   "Ok",  "Yes",     "Agree",
                               "Accept",   "Claim",   "Collect", "Next", "Play", "No",  "Btn_Spin"};

bool is_live_button(const engine::GameObject& object) {
  auto* button = object.get_component<engine::Button>();
  return object.active_in_hierarchy() && button && button->is_interactable();
}

// The panel takes a tap anywhere: a button over all of it, or a panel that closes on a click.
bool takes_taps_itself(const engine::GameObject& panel) {
  if (is_live_button(panel)) return true;
  for (const engine::Component* c : panel.get_components<engine::Component>())
    if (c->is_live() && dynamic_cast<const engine::PointerClickHandler*>(c)) return true;
  return false;
}

// Searches depth first, the object itself before its children. A match that cannot take a tap does
// not end the search, so a live button of the same name further on is still found; null when there
// is none.
engine::GameObject* find_button_named(engine::GameObject& root, const std::string& name) {
  if (root.name() == name && is_live_button(root)) return &root;
  for (int i = 0; i < root.child_count(); ++i)
    if (engine::GameObject* found = find_button_named(root.child(i), name)) return found;
  return nullptr;
}

// The home screen's gift box shows "Tap!" under it once its waiting time has passed.
bool gift_ready(engine::GameObject& box) {
  engine::GameObject* label = box.find_descendant("TimeText");
  auto* text = label ? label->get_component<engine::Text>() : nullptr;
  return text && text->text() == "Tap!";
}

}  // namespace

// Only the presence of WW_AUTOPLAY_TRACE counts: setting it to 0 turns the trace on as well.
AutoplayBot::AutoplayBot(SceneServices& services, int levels, bool daily)
    : services_(services), levels_(levels), daily_(daily), trace_(std::getenv("WW_AUTOPLAY_TRACE") != nullptr) {
  services_.log().log("autoplay = playing " + std::to_string(levels) + (daily ? " daily puzzles" : " levels"));
}

// Sets the end about 120 frames ahead (2 s at 1/60 s). A second call would move the end further
// back.
void AutoplayBot::finish_soon() { finish_at_frame_ = frame_ + static_cast<long>(kLingerSec / kStepSec); }

void AutoplayBot::before_frame() {
  ++frame_;
  if (finished_) return;
  // Has to come before the two checks below: a win seen on this frame must set the end or restart
  // the give-up clock before either is tested.
  watch_for_wins();
  // From here on queued steps stay unplayed, and the give-up test is out of reach, so a run that
  // is only lingering cannot end with the stuck exit code.
  if (finish_at_frame_ >= 0) {
    if (frame_ >= finish_at_frame_) finished_ = true;
    return;
  }
  if (static_cast<float>(frame_ - last_progress_frame_) * kStepSec > kGiveUpSec) {
    services_.log().error("autoplay = no level won for " + std::to_string(static_cast<int>(kGiveUpSec)) +
                          " s: giving up after " + std::to_string(won_) + " of " + std::to_string(levels_));
    finished_ = true;
    exit_code_ = kAutoplayStuckExitCode;
    return;
  }
  if (steps_.empty()) decide();
  // decide() leaves the queue empty when it has just ended the run, and front() on an empty deque
  // is undefined.
  if (steps_.empty()) return;
  const PointerStep step = steps_.front();
  steps_.pop_front();
  switch (step.kind) {
    case PointerStep::Press: services_.pointer().press(step.position_px); break;
    case PointerStep::Move: services_.pointer().move_to(step.position_px); break;
    case PointerStep::Release: services_.pointer().release_at(step.position_px); break;
    case PointerStep::Wait: break;
  }
}

// Works on the edges of the playing flag: the rising edge records which level or puzzle began, the
// falling edge decides whether it was won.
void AutoplayBot::watch_for_wins() {
  const bool playing = wordwheel::GameScene::Bo_Playing;
  if (playing && !was_playing_) {
    // Kept from the start of play, because the test and the log line at the end must speak of the
    // puzzle that was played, whatever the game's statics hold by then.
    playing_level_ = wordwheel::GameScene::BuildLvid;
    playing_target_ = daily_ ? wordwheel::DailyScene::DailyTargetScore() : 0;
    playing_daily_index_ = daily_ ? wordwheel::DailyScene::DailyLv() : -1;
  }
  // A chapter level is won with its board full, a daily puzzle at its target score.
  const bool won = daily_ ? playing_target_ > 0 && wordwheel::DailyScene::DailyScore >= playing_target_
                          : wordwheel::GameScene::List_EmptyAnswer.empty();
  // Play also stops when a level is left unfinished, so the flag's fall alone is no win. A daily
  // target of 0 is ruled out above, since a score of 0 would already reach it.
  if (!playing && was_playing_ && won) {
    ++won_;
    last_progress_frame_ = frame_;
    last_tapped_.clear();
    services_.log().log("autoplay = won level " + playing_level_ + " (" + std::to_string(won_) + " of " +
                        std::to_string(levels_) + ")");
    // A day's fifth puzzle in daily play is seen through to the daily screen it leads back to.
    const bool day_done = daily_ && playing_daily_index_ == wordwheel::DailyScene::kPuzzlesPerDay - 1;
    // With index 4 of 0 to 4 the end is left to on_daily_screen(), which finds the count reached
    // once that screen is up.
    if (won_ >= levels_ && !day_done) finish_soon();
  }
  was_playing_ = playing;
}

void AutoplayBot::wait_frames(int frames) {
  for (int i = 0; i < frames; ++i) steps_.push_back({PointerStep::Wait, {}});
}

// The middle of the rectangle is used because an object's origin need not lie there: a rectangle
// from (0,0) to (200,100) is tapped at its local point (100,50). Without a rectangle the origin
// itself serves.
engine::Vec2 AutoplayBot::screen_point_of(const engine::GameObject& object) const {
  const engine::Transform& t = object.transform();
  const engine::Vec2 centre_local = t.has_rect() ? (t.rect_min() + t.rect_max()) * 0.5f : engine::Vec2{};
  const engine::Vec3 world = t.transform_point({centre_local.x, centre_local.y, 0});
  return services_.input().camera().world_to_screen(world.xy());
}

void AutoplayBot::trace(const std::string& what) const {
  if (!trace_) return;
  char when[32];
  std::snprintf(when, sizeof when, " (%.2f s)", static_cast<double>(frame_) * kStepSec);
  services_.log().log("autoplay = " + what + when);
}

// The point is worked out now and used for both press and release on consecutive frames, so a
// target that moves in between is not followed.
void AutoplayBot::tap(const engine::GameObject& target) {
  const engine::Vec2 at = screen_point_of(target);
  trace("tap " + target.name() + " at " + std::to_string(static_cast<int>(at.x)) + "," + std::to_string(static_cast<int>(at.y)));
  steps_.push_back({PointerStep::Press, at});
  steps_.push_back({PointerStep::Release, at});
  same_tap_count_ = target.name() == last_tapped_ ? same_tap_count_ + 1 : 0;
  last_tapped_ = target.name();
  wait_frames(kFramesBetweenTaps);
}

// Cuts each stretch between two points into equal moves no longer than the finger's reach in one
// frame. At 150 pixels a unit that reach is 10 * 150 / 60 = 25 px, so a stretch of 240 px takes 10
// moves of 24 px. Two equal points still get one move.
void AutoplayBot::slide_through(const std::vector<engine::Vec2>& points_px) {
  if (points_px.empty()) return;
  const float px_per_frame = kFingerSpeedUnitsPerSec * services_.input().camera().pixels_per_unit() * kStepSec;
  steps_.push_back({PointerStep::Press, points_px.front()});
  for (std::size_t i = 1; i < points_px.size(); ++i) {
    const engine::Vec2 from = points_px[i - 1], to = points_px[i];
    const float length_px = (to - from).length();
    const int frames = px_per_frame > 0 ? std::max(1, static_cast<int>(std::ceil(length_px / px_per_frame))) : 1;
    // Counting f from 1 to frames leaves out the start, where the pointer already is, and makes
    // the last move land exactly on the next point.
    for (int f = 1; f <= frames; ++f)
      steps_.push_back({PointerStep::Move, from + (to - from) * (static_cast<float>(f) / static_cast<float>(frames))});
  }
  wait_frames(kFramesHeldBeforeRelease);
  steps_.push_back({PointerStep::Release, points_px.back()});
}

// Queues one swipe for the first unfound row the wheel can spell. False means nothing was queued,
// either because the game is busy or because no row qualifies, and the caller then has to wait.
bool AutoplayBot::play_a_word() {
  wordwheel::GameScene* scene = wordwheel::GameScene::instance;
  if (!scene || !wordwheel::GameScene::Bo_Playing || wordwheel::Letter::Bo_UpCD ||
      wordwheel::GameScene::Bo_ConnectWords() || wordwheel::GameScene::Bo_isReorder)
    return false;
  engine::GameObject* wheel = scene->LettersGroup.get();
  if (!wheel) return false;
  std::vector<wordwheel::Letter*> letters = wheel->get_components_in_children<wordwheel::Letter>();
  for (const auto& row_handle : wordwheel::GameScene::List_EmptyAnswer) {
    const wordwheel::EmptyAnswer* row = row_handle.get();
    if (!row || row->IsFound()) continue;
    std::vector<const wordwheel::Letter*> path;
    std::set<const wordwheel::Letter*> used;
    for (char c : row->Answer) {
      const std::string wanted(1, c);
      auto it = std::find_if(letters.begin(), letters.end(), [&](const wordwheel::Letter* l) {
        // The used set makes a doubled letter take two different wheel letters; matching by
        // content alone would pick the same object twice.
        return l->Content == wanted && !used.count(l);
      });
      if (it == letters.end()) break;
      used.insert(*it);
      path.push_back(*it);
    }
    if (path.size() != row->Answer.size() || path.empty()) {  // a row the wheel cannot spell
      trace("cannot spell " + row->Answer + " with " + std::to_string(letters.size()) + " letters");
      continue;
    }
    trace("swipe " + row->Answer);
    // Playing a word breaks a run of taps, so the next panel starts with a fresh count.
    last_tapped_.clear();
    std::vector<engine::Vec2> centres_px;
    for (const wordwheel::Letter* letter : path) centres_px.push_back(screen_point_of(letter->game_object()));
    slide_through(centres_px);
    wait_frames(kFramesAfterWord);
    return true;
  }
  return false;
}

// Returns true when the top panel has been dealt with, even if only by waiting, and false when the
// level is on top or no panel is active. Children are walked from last to first, the later ones
// being taken as lying above; the first active one with a SceneCtrl decides alone.
bool AutoplayBot::tap_through(engine::GameObject& canvas) {
  for (int i = canvas.child_count() - 1; i >= 0; --i) {
    engine::GameObject& panel = canvas.child(i);
    if (!panel.active_in_hierarchy() || !panel.get_component<wordwheel::SceneCtrl>()) continue;
    if (panel.name() == "Game") return false;  // the level itself: played, not tapped
    if (daily_ && panel.name() == "Home") return on_home_for_daily(panel);
    if (daily_ && panel.name() == "Daily") return on_daily_screen(panel);
    if (panel.name() == "Home") {
      // A player collects the daily bonus when the gift box says so, then plays.
      if (engine::GameObject* box = find_button_named(panel, "OpenBox"); box && gift_ready(*box)) tap(*box);
      else if (engine::GameObject* play = find_button_named(panel, "Play")) tap(*play);
      else wait_frames(kFramesBetweenTaps);
      return true;
    }
    // A button that will not take the tap (still fading in) is tried again a little later; one that
    // keeps taking it without effect gives way to the next choice.
    const bool tapped_in_vain = last_tapped_ == panel.name() && same_tap_count_ >= kTapsBeforeGivingWay;
    // The first tap counts as 0, so the ninth in a row brings the count to 8 and rules the panel
    // out. Tapping a button of another name resets the count, which gives the panel its turn
    // again.
    if (takes_taps_itself(panel) && !tapped_in_vain) {
      tap(panel);
      return true;
    }
    // Names are the outer loop, so the order of kWaysOn wins over the order in the tree: a live
    // Continue is taken before a Close that stands earlier in the panel.
    for (const char* name : kWaysOn)
      if (engine::GameObject* button = find_button_named(panel, name)) {
        tap(*button);
        return true;
      }
    trace("waiting on " + panel.name());
    wait_frames(kFramesBetweenTaps);
    return true;
  }
  return false;
}

bool AutoplayBot::on_home_for_daily(engine::GameObject& home) {
  engine::GameObject* daily = find_button_named(home, "ToDailyScene");
  if (!daily) {
    wait_frames(kFramesBetweenTaps);  // the buttons are still coming in
    return true;
  }
  if (engine::GameObject* lock = daily->find_descendant("LockText"); lock && lock->active_in_hierarchy()) {
    services_.log().error("autoplay = the daily challenge is still locked: it opens once chapter 8 is reached");
    finished_ = true;
    exit_code_ = kAutoplayStuckExitCode;
    return true;
  }
  tap(*daily);
  return true;
}

bool AutoplayBot::on_daily_screen(engine::GameObject& daily) {
  // Comes before the search for Btn_Play, otherwise the bot would start another puzzle after the
  // last one asked for.
  if (won_ >= levels_) {
    services_.log().log("autoplay = back on the daily screen after " + std::to_string(won_) + " daily puzzles");
    finish_soon();
    return true;
  }
  if (engine::GameObject* play = find_button_named(daily, "Btn_Play")) {
    tap(*play);
    return true;
  }
  // Reached only without a live play button. The run ends here with exit code 0 even when fewer
  // puzzles were won than asked for.
  if (engine::GameObject* solved = daily.find_descendant("Btn_Solved"); solved && solved->active_in_hierarchy()) {
    services_.log().log("autoplay = today's five daily puzzles are solved: stopping after " + std::to_string(won_) +
                        " of " + std::to_string(levels_));
    finish_soon();
    return true;
  }
  wait_frames(kFramesBetweenTaps);
  return true;
}

// Panels go first, so a dialog lying over a running level is cleared before the next swipe.
void AutoplayBot::decide() {
  wordwheel::GameScene* scene = wordwheel::GameScene::instance;
  engine::GameObject* canvas = scene ? scene->game_object().parent() : nullptr;
  if (!canvas) return wait_frames(kFramesBetweenTaps);
  if (tap_through(*canvas)) return;
  // A short wait of 5 frames, since the game is usually just settling a word or the wheel and is
  // asked again soon.
  if (!play_a_word()) wait_frames(5);
}

}  // namespace app
