#include "engine/tween/tweener.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {
namespace {

// Frame steps are floats summed in doubles; 30 steps of 1/60 must reach 0.5 s.
constexpr double kTimeToleranceSec = 1e-6;

// Calls a callback held by a tween in a way that survives the callback replacing itself.
void invoke(std::function<void()>& slot) {
  if (!slot) return;
  std::function<void()> fn = std::move(slot);
  slot = nullptr;
  fn();
  if (!slot) slot = std::move(fn);
}

// What a finished leg, step or delay leaves of the frame's time. Below the tolerance it is the noise
// of summing float steps: carrying it would move the next leg off its exact start.
double left_over(double elapsed_sec, double length_sec) {
  const double left = elapsed_sec - length_sec;
  return left < kTimeToleranceSec ? 0.0 : left;
}

bool forward_leg(const detail::TweenState& s) { return s.loop_type == LoopType::Restart || s.leg % 2 == 0; }

}  // namespace

class Tweener::BusyScope {
 public:
  explicit BusyScope(Tweener& t) : t_(t) { ++t_.busy_; }
  ~BusyScope() {
    if (--t_.busy_ == 0) t_.sweep();
  }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  Tweener& t_;
};

void Tweener::attach(World& world) {
  world_ = &world;
  world_->provide<Tweener>(*this);
  world_->add_stage_hook(FrameStage::Tweens, [this] { tick(); });
}

// --- ending tweens ---------------------------------------------------------------------------

detail::TweenState* Tweener::find(std::uint64_t id) const {
  auto it = by_id_.find(id);
  return it == by_id_.end() || it->second->dead ? nullptr : it->second;
}

void Tweener::kill(std::uint64_t id, bool complete) {
  BusyScope busy(*this);
  detail::TweenState* s = find(id);
  if (!s) return;
  if (complete) {
    complete_now(*s);
  } else {
    drop(*s);
  }
}

int Tweener::kill_tweens_of(const Object& target, bool complete) {
  BusyScope busy(*this);
  std::vector<std::uint64_t> hits;  // first gather: callbacks of the killed may make new tweens
  for (const auto& s : tweens_)
    if (!s->dead && s->owner_sequence == 0 && targets(*s, &target)) hits.push_back(s->id);
  for (std::uint64_t id : hits) kill(id, complete);
  return static_cast<int>(hits.size());
}

void Tweener::kill_all(bool complete) {
  BusyScope busy(*this);
  std::vector<std::uint64_t> all;
  for (const auto& s : tweens_)
    if (!s->dead && s->owner_sequence == 0) all.push_back(s->id);
  for (std::uint64_t id : all) kill(id, complete);
}

int Tweener::active_count() const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                        [](const auto& s) { return !s->dead && s->owner_sequence == 0; }));
}

bool Tweener::targets(const detail::TweenState& s, const Object* target) const {
  if (s.track) return s.track->target() == target;
  for (const auto& step : s.steps)
    for (std::uint64_t id : step.tweens)
      if (const detail::TweenState* child = find(id); child && targets(*child, target)) return true;
  return false;
}

// --- running ---------------------------------------------------------------------------------

void Tweener::tick() {
  BusyScope busy(*this);
  const FrameTime& time = world_->time();
  // Indexes: callbacks may make tweens (which wait for the next frame) while this pass runs.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    detail::TweenState& s = *tweens_[i];
    if (s.dead || s.owner_sequence != 0 || s.created_frame == time.frame_count) continue;
    double leftover_sec = 0;
    advance(s, s.unscaled ? time.unscaled_delta_sec : time.delta_sec, leftover_sec);
  }
}

Tweener::Progress Tweener::advance(detail::TweenState& s, double dt_sec, double& leftover_sec) {
  leftover_sec = dt_sec;
  if (s.dead) return Progress::Finished;
  if (s.track && !s.track->target_alive()) {
    drop(s);
    return Progress::Lost;
  }
  s.touched = true;
  if (!s.started) {
    s.delay_elapsed_sec += dt_sec;
    if (s.delay_elapsed_sec < s.delay_sec - kTimeToleranceSec) return Progress::Running;
    dt_sec = left_over(s.delay_elapsed_sec, s.delay_sec);
    s.started = true;
    if (s.track) s.track->capture_start();
  }
  return s.is_sequence ? advance_sequence(s, dt_sec, leftover_sec) : advance_tween(s, dt_sec, leftover_sec);
}

float Tweener::eased(const detail::TweenState& s, double fraction) const {
  float t = static_cast<float>(std::clamp(fraction, 0.0, 1.0));
  if (!forward_leg(s)) t = 1 - t;
  return s.curve ? s.curve(t) : evaluate(s.ease, t, s.overshoot);
}

Tweener::Progress Tweener::advance_tween(detail::TweenState& s, double dt_sec, double& leftover_sec) {
  for (;;) {
    s.leg_elapsed_sec += dt_sec;
    if (s.leg_elapsed_sec < s.duration_sec - kTimeToleranceSec) {
      s.track->apply(eased(s, s.leg_elapsed_sec / s.duration_sec));
      invoke(s.on_update);
      return s.dead ? Progress::Finished : Progress::Running;
    }
    leftover_sec = left_over(s.leg_elapsed_sec, s.duration_sec);
    if (forward_leg(s)) {
      s.track->apply_end();
    } else {
      s.track->apply_start();
    }
    const bool last_leg = s.loops >= 0 && s.leg + 1 >= s.loops;
    if (last_leg) {
      invoke(s.on_update);
      if (s.dead) return Progress::Finished;
    }
    ++s.leg;
    invoke(s.on_step_complete);
    if (s.dead) return Progress::Finished;
    if (last_leg) {
      s.dead = true;
      has_dead_ = true;
      invoke(s.on_complete);
      return Progress::Finished;
    }
    s.leg_elapsed_sec = 0;
    dt_sec = leftover_sec;
    leftover_sec = 0;
    // A leg that ended right on this frame shows its end value until the next frame. Legs of no
    // length go one a frame, so an endless loop of them cannot hang the frame.
    if (dt_sec == 0 || s.duration_sec <= kTimeToleranceSec) {
      invoke(s.on_update);
      return s.dead ? Progress::Finished : Progress::Running;
    }
  }
}

Tweener::Progress Tweener::advance_sequence(detail::TweenState& s, double dt_sec, double& leftover_sec) {
  using Kind = detail::SequenceStep::Kind;
  // The steps no longer change (a running sequence takes none), so references into them hold.
  while (s.current_step < s.steps.size()) {
    detail::SequenceStep& step = s.steps[s.current_step];
    if (step.kind == Kind::Callback) {
      ++s.current_step;
      invoke(step.callback);
      if (s.dead) return Progress::Finished;
      continue;
    }
    if (step.kind == Kind::Interval) {
      step.elapsed_sec += dt_sec;
      if (step.elapsed_sec < step.interval_sec - kTimeToleranceSec) {
        invoke(s.on_update);
        return s.dead ? Progress::Finished : Progress::Running;
      }
      dt_sec = left_over(step.elapsed_sec, step.interval_sec);
      ++s.current_step;
      continue;
    }
    bool all_ended = true;
    double step_leftover_sec = dt_sec;  // what the longest of the side-by-side tweens left over
    for (std::size_t k = 0; k < step.tweens.size(); ++k) {
      detail::TweenState* child = find(step.tweens[k]);
      if (!child) continue;
      double child_leftover_sec = 0;
      const Progress p = advance(*child, dt_sec, child_leftover_sec);
      if (s.dead) return Progress::Finished;  // a callback killed the whole sequence
      if (p == Progress::Lost) {
        drop(s);
        return Progress::Lost;
      }
      if (p == Progress::Running) {
        all_ended = false;
      } else {
        step_leftover_sec = std::min(step_leftover_sec, child_leftover_sec);
      }
    }
    if (!all_ended) {
      invoke(s.on_update);
      return s.dead ? Progress::Finished : Progress::Running;
    }
    dt_sec = step_leftover_sec;
    ++s.current_step;
  }
  leftover_sec = dt_sec;
  invoke(s.on_update);
  if (s.dead) return Progress::Finished;
  s.dead = true;
  has_dead_ = true;
  invoke(s.on_complete);
  return Progress::Finished;
}

void Tweener::complete_now(detail::TweenState& s) {
  if (s.dead) return;
  if (s.track && !s.track->target_alive()) {
    drop(s);
    return;
  }
  s.touched = true;
  if (s.is_sequence) {
    s.started = true;
    while (s.current_step < s.steps.size()) {
      detail::SequenceStep& step = s.steps[s.current_step++];
      if (step.kind == detail::SequenceStep::Kind::Callback) invoke(step.callback);
      for (std::size_t k = 0; k < step.tweens.size(); ++k)
        if (detail::TweenState* child = find(step.tweens[k])) complete_now(*child);
      if (s.dead) return;
    }
  } else {
    if (!s.started) {
      s.started = true;
      s.track->capture_start();
    }
    // An even number of yoyo legs comes back to the start.
    if (s.loop_type == LoopType::Yoyo && s.loops > 0 && s.loops % 2 == 0) {
      s.track->apply_start();
    } else {
      s.track->apply_end();
    }
  }
  s.dead = true;
  has_dead_ = true;
  invoke(s.on_complete);
}

void Tweener::drop(detail::TweenState& s) {
  if (s.dead) return;
  s.dead = true;
  has_dead_ = true;
  for (const auto& step : s.steps)
    for (std::uint64_t id : step.tweens)
      if (detail::TweenState* child = find(id)) drop(*child);
}

void Tweener::sweep() {
  if (!has_dead_) return;
  has_dead_ = false;
  for (const auto& s : tweens_)
    if (s->dead) by_id_.erase(s->id);
  std::erase_if(tweens_, [](const std::unique_ptr<detail::TweenState>& s) { return s->dead; });
}

void Tweener::warn(const std::string& text) const {
  if (!world_) return;
  if (Log* log = world_->find_service<Log>()) log->warning(text);
}

}  // namespace engine
