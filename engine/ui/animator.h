#pragma once
// Animator: named states, each playing a clip, switched by play(state), by triggers and when a
// clip that does not loop ends.
//
// The first state added is the default; the animator enters it every time it is enabled. Each
// update first takes the set triggers: a transition from the current state (or from any state,
// `from` empty) whose trigger is set switches to its target and uses up the trigger; triggers no
// transition wants stay set. Then the state's clip advances by game time × speed × the state's
// speed and its pose is applied. A Once clip that reached its end moves to the state's next_state
// if it names one, otherwise it holds its last pose.
//
//   Animator& a = chest.add_component<Animator>();
//   a.add_state({"Idle", idle_clip});
//   a.add_state({"Open", open_clip, 1, "Idle"});
//   a.add_transition("Idle", "Open", "open");
//   a.set_trigger("open");
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/animation_clip.h"

namespace engine {

struct AnimatorState {
  std::string name{};
  AnimationClip clip{};
  float speed = 1;
  std::string next_state{};  // entered when a Once clip ends; empty: stay
};

struct AnimatorTransition {
  std::string from{};  // empty: from any state
  std::string to{};
  std::string trigger{};
};

class Animator : public Component {
 public:
  // A state with a name already held replaces the old one.
  void add_state(AnimatorState state);
  void add_transition(AnimatorTransition transition) { transitions_.push_back(std::move(transition)); }
  void add_transition(std::string from, std::string to, std::string trigger) {
    add_transition(AnimatorTransition{std::move(from), std::move(to), std::move(trigger)});
  }
  bool has_state(std::string_view name) const { return index_of(name) >= 0; }
  const std::string& default_state() const { return default_state_; }
  void set_default_state(std::string name) { default_state_ = std::move(name); }

  // Enters the state from the start of its clip and applies its first pose. False, and nothing
  // changes, for an unknown state.
  bool play(std::string_view state);
  // The current state's name; empty before any state was entered.
  std::string_view current_state() const;
  bool is_in_state(std::string_view name) const { return current_ >= 0 && current_state() == name; }
  // Seconds in the current state, over its clip's length (0 for a clip of no length).
  float normalized_time() const;
  float speed() const { return speed_; }
  void set_speed(float s) { speed_ = s; }

  void set_trigger(std::string_view name);
  void reset_trigger(std::string_view name);
  bool is_trigger_set(std::string_view name) const;

 protected:
  void on_enable() override;
  void update() override;

 private:
  int index_of(std::string_view name) const;
  void take_triggers();

  std::vector<AnimatorState> states_;
  std::vector<AnimatorTransition> transitions_;
  std::vector<std::string> triggers_;
  std::string default_state_;
  float speed_ = 1;
  int current_ = -1;
  float elapsed_sec_ = 0;
};

}  // namespace engine
