// The making half of the Tweener: the kinds of tween there are, how sequences are put together,
// and the shortcuts that find the Tweener through an object's world. Running them is tweener.cpp.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/tween/tweener.h"

namespace engine {

// --- making tweens ---------------------------------------------------------------------------

detail::TweenState& Tweener::make_state() {
  // Each state has its own heap allocation, so the raw pointers in by_id_ and the references held
  // by a running pass stay valid when a callback makes a tween and tweens_ grows.
  auto state = std::make_unique<detail::TweenState>();
  // Ids start at 1 because an owner_sequence of 0 means the tween is in no sequence.
  state->id = ++last_id_;
  // tick() skips a state whose created_frame is the current frame, which is what delays the first
  // move to the next one.
  state->created_frame = world_ ? world_->time().frame_count : 0;
  detail::TweenState& ref = *state;
  by_id_[ref.id] = &ref;
  tweens_.push_back(std::move(state));
  return ref;
}

Tween Tweener::add(std::unique_ptr<detail::TweenTrack> track, float duration_sec) {
  detail::TweenState& s = make_state();
  s.track = std::move(track);
  // A negative duration counts as zero. Such a tween writes its end value the first time it is
  // advanced past its delay.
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

// The track's value is the single float y, so mixing never involves x or z.
Tween Tweener::local_move_y_to(GameObject& object, float local_y, float duration_sec) {
  return add(detail::make_property_track(
                 object, local_y, [](GameObject& o) { return o.transform().local_position().y; },
                 [](GameObject& o, float y) {
                   // The whole position is read again at each write, so changes others make to x
                   // and z while the tween runs are kept.
                   Vec3 p = o.transform().local_position();
                   p.y = y;
                   o.transform().set_local_position(p);
                 }),
             duration_sec);
}

Tween Tweener::path_move(GameObject& object, std::vector<Vec3> world_points, float duration_sec,
                         int resolution) {
  return add(std::make_unique<detail::PathTrack>(object, std::move(world_points), resolution), duration_sec);
}

Tween Tweener::scale_to(GameObject& object, Vec3 local_scale, float duration_sec) {
  return add(detail::make_property_track(
                 object, local_scale, [](GameObject& o) { return o.transform().local_scale(); },
                 [](GameObject& o, Vec3 s) { o.transform().set_local_scale(s); }),
             duration_sec);
}

Tween Tweener::scale_to(GameObject& object, float uniform_scale, float duration_sec) {
  // Only the end is uniform, each axis starts from its own scale: from (1, 2, 1) to 1.5, a linear
  // tween is at (1.25, 1.75, 1.25) halfway.
  return scale_to(object, Vec3{uniform_scale, uniform_scale, uniform_scale}, duration_sec);
}

Tween Tweener::value(float from, float to, float duration_sec, std::function<void(float)> on_value) {
  // With no getter, capture_start() leaves the start at `from`.
  return add(std::make_unique<detail::ValueTrack>(nullptr, from, to, std::move(on_value)), duration_sec);
}

// The 0 passed as start is only a placeholder that capture_start() overwrites; it remains the
// start if `get` is empty.
Tween Tweener::value(std::function<float()> get, std::function<void(float)> set, float to,
                     float duration_sec) {
  // The start is read from `get` when the tween begins.
  return add(std::make_unique<detail::ValueTrack>(std::move(get), 0.0f, to, std::move(set)), duration_sec);
}

Sequence Tweener::sequence() {
  detail::TweenState& s = make_state();
  // A sequence has no track; its targets are found by searching its steps. With no steps at all it
  // completes the first time it is advanced.
  s.is_sequence = true;
  return Sequence(this, s.id);
}

// --- sequences and targets ------------------------------------------------------------------

bool Tweener::bind_target(std::uint64_t id, Object& target) {
  detail::TweenState* s = find(id);
  // An ended id returns false silently. A sequence, having no track, and a track that refuses the
  // binding both get the warning.
  if (!s || !s->track || !s->track->bind_target(target)) {
    if (s) warn("Tween: only value tweens take a target; this one keeps its own");
    return false;
  }
  return true;
}

detail::TweenState* Tweener::open_sequence(std::uint64_t sequence_id) {
  detail::TweenState* seq = find(sequence_id);
  if (!seq || !seq->is_sequence) return nullptr;
  // touched is set by the first advance, even while the delay is still running, so the steps close
  // before started becomes true. advance_sequence() keeps references into the steps, which a later
  // push_back could invalidate.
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
  // A tween in two sequences would be advanced by both. A sequence that has not begun passes this
  // test too, so sequences can be nested.
  if (step->owner_sequence != 0 || step->touched) {
    warn("Sequence: a step must be a tween that has not begun and is in no other sequence");
    return;
  }
  // From here tick() passes the tween over and only the sequence advances it; kill_all,
  // kill_tweens_of and active_count skip it as well.
  step->owner_sequence = sequence_id;
  // Joining needs a tween step at the end of the list; after an interval or callback, or in an
  // empty sequence, the tween opens a new step. Adding A, then B with the previous, then C after
  // gives {A, B}, {C}, and C begins once the longer of A and B has ended.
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
  // A zero interval ends in the pass that reaches it and hands the frame's time on to the next
  // step.
  s.interval_sec = std::max(0.0f, interval_sec);
  seq->steps.push_back(std::move(s));
}

void Tweener::add_callback(std::uint64_t sequence_id, std::function<void()> fn) {
  detail::TweenState* seq = open_sequence(sequence_id);
  if (!seq) return;
  detail::SequenceStep s;
  // A callback uses up no time, so the step after it runs in the same pass with the same time
  // left.
  s.kind = detail::SequenceStep::Kind::Callback;
  s.callback = std::move(fn);
  seq->steps.push_back(std::move(s));
}

// --- free functions --------------------------------------------------------------------------

Tweener& tweener_of(const GameObject& object) {
  World* world = object.world();
  if (!world) {
    std::fprintf(stderr, "Tweener: \"%s\" is in no world; a template cannot be tweened\n",
                 object.name().c_str());
    // The function returns a reference, so there is no empty result to hand back for an object
    // without a world.
    std::abort();
  }
  return world->service<Tweener>();
}

int kill_tweens_of(const GameObject& target, bool complete) {
  World* world = target.world();
  // find_service gives null where there is no Tweener, so clean-up code may call this in worlds
  // that never tween.
  Tweener* tweener = world ? world->find_service<Tweener>() : nullptr;
  return tweener ? tweener->kill_tweens_of(target, complete) : 0;
}

int kill_tweens_of(const Component& target, bool complete) {
  World* world = target.game_object().world();
  Tweener* tweener = world ? world->find_service<Tweener>() : nullptr;
  // The component itself is what gets matched, so transform tweens on its GameObject keep running.
  return tweener ? tweener->kill_tweens_of(target, complete) : 0;
}

}  // namespace engine
