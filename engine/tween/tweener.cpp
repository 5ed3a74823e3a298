#include "engine/tween/tweener.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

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

// --- making tweens ---------------------------------------------------------------------------

detail::TweenState& Tweener::make_state() {
  auto state = std::make_unique<detail::TweenState>();
  state->id = ++last_id_;
  state->created_frame = world_ ? world_->time().frame_count : 0;
  detail::TweenState& ref = *state;
  by_id_[ref.id] = &ref;
  tweens_.push_back(std::move(state));
  return ref;
}

Tween Tweener::add(std::unique_ptr<detail::TweenTrack> track, float duration_sec) {
  detail::TweenState& s = make_state();
  s.track = std::move(track);
  s.duration_sec = std::max(0.0f, duration_sec);
  return Tween(this, s.id);
}

Tween Tweener::move_to(GameObject& object, Vec3 world_position, float duration_sec) {
  return add(detail::make_property_track(
                 object, world_position, [](GameObject& o) { return o.transform().position(); },
                 [](GameObject& o, Vec3 p) { o.transform().set_position(p); }),
             duration_sec);
}

Tween Tweener::local_move_to(GameObject& object, Vec3 local_position, float duration_sec) {
  return add(detail::make_property_track(
                 object, local_position, [](GameObject& o) { return o.transform().local_position(); },
                 [](GameObject& o, Vec3 p) { o.transform().set_local_position(p); }),
             duration_sec);
}

Tween Tweener::local_move_y_to(GameObject& object, float local_y, float duration_sec) {
  return add(detail::make_property_track(
                 object, local_y, [](GameObject& o) { return o.transform().local_position().y; },
                 [](GameObject& o, float y) {
                   Vec3 p = o.transform().local_position();
                   p.y = y;
                   o.transform().set_local_position(p);
                 }),
             duration_sec);
}

Tween Tweener::path_move(GameObject& object, std::vector<Vec3> world_points, float duration_sec, int resolution) {
  return add(std::make_unique<detail::PathTrack>(object, std::move(world_points), resolution), duration_sec);
}

Tween Tweener::scale_to(GameObject& object, Vec3 local_scale, float duration_sec) {
  return add(detail::make_property_track(
                 object, local_scale, [](GameObject& o) { return o.transform().local_scale(); },
                 [](GameObject& o, Vec3 s) { o.transform().set_local_scale(s); }),
             duration_sec);
}

Tween Tweener::scale_to(GameObject& object, float uniform_scale, float duration_sec) {
  return scale_to(object, Vec3{uniform_scale, uniform_scale, uniform_scale}, duration_sec);
}

Tween Tweener::value(float from, float to, float duration_sec, std::function<void(float)> on_value) {
  return add(std::make_unique<detail::ValueTrack>(nullptr, from, to, std::move(on_value)), duration_sec);
}

Tween Tweener::value(std::function<float()> get, std::function<void(float)> set, float to, float duration_sec) {
  // The start is read from `get` when the tween begins.
  return add(std::make_unique<detail::ValueTrack>(std::move(get), 0.0f, to, std::move(set)), duration_sec);
}

Sequence Tweener::sequence() {
  detail::TweenState& s = make_state();
  s.is_sequence = true;
  return Sequence(this, s.id);
}

// --- handles' requests -----------------------------------------------------------------------

detail::TweenState* Tweener::find(std::uint64_t id) const {
  auto it = by_id_.find(id);
  return it == by_id_.end() || it->second->dead ? nullptr : it->second;
}

bool Tweener::bind_target(std::uint64_t id, Object& target) {
  detail::TweenState* s = find(id);
  if (!s || !s->track || !s->track->bind_target(target)) {
    if (s) warn("Tween: only value tweens take a target; this one keeps its own");
    return false;
  }
  return true;
}

detail::TweenState* Tweener::open_sequence(std::uint64_t sequence_id) {
  detail::TweenState* seq = find(sequence_id);
  if (!seq || !seq->is_sequence) return nullptr;
  if (seq->touched) {
    warn("Sequence: steps are added before it begins; this one is running and takes no more");
    return nullptr;
  }
  return seq;
}

void Tweener::add_step(std::uint64_t sequence_id, std::uint64_t tween_id, StepJoin join) {
  detail::TweenState* seq = open_sequence(sequence_id);
  detail::TweenState* step = find(tween_id);
  if (!seq || !step || step == seq) return;
  if (step->owner_sequence != 0 || step->touched) {
    warn("Sequence: a step must be a tween that has not begun and is in no other sequence");
    return;
  }
  step->owner_sequence = sequence_id;
  if (join == StepJoin::WithPrevious && !seq->steps.empty() &&
      seq->steps.back().kind == detail::SequenceStep::Kind::Tweens) {
    seq->steps.back().tweens.push_back(tween_id);
    return;
  }
  detail::SequenceStep s;
  s.tweens.push_back(tween_id);
  seq->steps.push_back(std::move(s));
}

void Tweener::add_interval(std::uint64_t sequence_id, float interval_sec) {
  detail::TweenState* seq = open_sequence(sequence_id);
  if (!seq) return;
  detail::SequenceStep s;
  s.kind = detail::SequenceStep::Kind::Interval;
  s.interval_sec = std::max(0.0f, interval_sec);
  seq->steps.push_back(std::move(s));
}

void Tweener::add_callback(std::uint64_t sequence_id, std::function<void()> fn) {
  detail::TweenState* seq = open_sequence(sequence_id);
  if (!seq) return;
  detail::SequenceStep s;
  s.kind = detail::SequenceStep::Kind::Callback;
  s.callback = std::move(fn);
  seq->steps.push_back(std::move(s));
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

// --- free functions --------------------------------------------------------------------------

Tweener& tweener_of(const GameObject& object) {
  World* world = object.world();
  if (!world) {
    std::fprintf(stderr, "Tweener: \"%s\" is in no world; a template cannot be tweened\n", object.name().c_str());
    std::abort();
  }
  return world->service<Tweener>();
}

int kill_tweens_of(const GameObject& target, bool complete) {
  World* world = target.world();
  Tweener* tweener = world ? world->find_service<Tweener>() : nullptr;
  return tweener ? tweener->kill_tweens_of(target, complete) : 0;
}

int kill_tweens_of(const Component& target, bool complete) {
  World* world = target.game_object().world();
  Tweener* tweener = world ? world->find_service<Tweener>() : nullptr;
  return tweener ? tweener->kill_tweens_of(target, complete) : 0;
}

}  // namespace engine
