/*
 * Runs a small state machine whose current state is an index into the state list. Switches go
 * through play(), which restarts the elapsed time and samples the first pose. update() takes at
 * most one triggered transition, advances and samples the clip, then follows next_state if a Once
 * clip has ended.
 */
#include "engine/ui/animator.h"

#include <algorithm>

#include "engine/core/world.h"

namespace engine {

int Animator::index_of(std::string_view name) const {
  for (std::size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

void Animator::add_state(AnimatorState state) {
  // Copied here because the moves below take the name away.
  if (default_state_.empty()) default_state_ = state.name;
  if (const int i = index_of(state.name); i >= 0) {
    states_[static_cast<std::size_t>(i)] = std::move(state);
    return;
  }
  states_.push_back(std::move(state));
}

bool Animator::play(std::string_view state) {
  const int i = index_of(state);
  if (i < 0) return false;
  current_ = i;
  elapsed_sec_ = 0;
  states_[static_cast<std::size_t>(i)].clip.sample(game_object(), 0);
  return true;
}

std::string_view Animator::current_state() const {
  return current_ >= 0 ? std::string_view(states_[static_cast<std::size_t>(current_)].name) : std::string_view{};
}

// Not wrapped: a Loop clip of 2 s reads 2.5 after 5 s.
float Animator::normalized_time() const {
  if (current_ < 0) return 0;
  const float length = states_[static_cast<std::size_t>(current_)].clip.length_sec();
  return length > 0 ? elapsed_sec_ / length : 0;
}

void Animator::set_trigger(std::string_view name) {
  if (!is_trigger_set(name)) triggers_.emplace_back(name);
}

void Animator::reset_trigger(std::string_view name) {
  std::erase_if(triggers_, [&](const std::string& t) { return t == name; });
}

bool Animator::is_trigger_set(std::string_view name) const {
  return std::find(triggers_.begin(), triggers_.end(), name) != triggers_.end();
}

void Animator::on_enable() {
  // Cleared first, so an empty or unknown default leaves no current state instead of resuming the
  // old one.
  current_ = -1;
  if (!default_state_.empty()) play(default_state_);
}

void Animator::take_triggers() {
  for (const AnimatorTransition& t : transitions_) {
    if (!t.from.empty() && !is_in_state(t.from)) continue;
    // The target is checked before the trigger is used up, so a transition to an unknown state
    // leaves it set. Among matching transitions, the one added first wins.
    if (!is_trigger_set(t.trigger) || !has_state(t.to)) continue;
    reset_trigger(t.trigger);
    play(t.to);
    return;  // one transition per frame, as the state it left no longer applies
  }
}

void Animator::update() {
  take_triggers();
  if (current_ < 0) return;
  // Read after take_triggers, which may have changed current_; a state just entered also receives
  // this frame's delta.
  const AnimatorState* state = &states_[static_cast<std::size_t>(current_)];
  elapsed_sec_ += world().time().delta_sec * speed_ * state->speed;
  state->clip.sample(game_object(), wrap_clip_time(state->clip, elapsed_sec_));
  // Time past the end is dropped, as play() restarts at 0. If next_state is unknown, play()
  // changes nothing and the last pose holds.
  if (state->clip.wrap_mode() == WrapMode::Once && elapsed_sec_ >= state->clip.length_sec() &&
      !state->next_state.empty())
    play(state->next_state);
}

}  // namespace engine
