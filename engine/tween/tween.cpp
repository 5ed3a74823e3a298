/*
 * Forwards chained settings and commands from small copyable handles to the Tweener that holds the
 * real state. Plain settings look the state up by id on each call and write its fields; target,
 * kill and the calls that add steps go to the Tweener itself. A sequence reaches the plain
 * settings through as_tween(), whose temporary handle names the same id. A handle made by default
 * has no Tweener, so its calls change nothing.
 */
#include "engine/tween/tween.h"

#include "engine/tween/tweener.h"

namespace engine {

detail::TweenState* Tween::state() const { return tweener_ ? tweener_->find(id_) : nullptr; }

Tween& Tween::delay(float delay_sec) {
  if (auto* s = state()) s->delay_sec = delay_sec;
  return *this;
}

Tween& Tween::ease(Ease ease) {
  if (auto* s = state()) {
    s->ease = ease;
    // A curve takes precedence over the named easing, so an old one must go; whichever of ease()
    // and ease_curve() comes last wins.
    s->curve = nullptr;
  }
  return *this;
}

Tween& Tween::ease_overshoot(float overshoot) {
  // Kept apart from the easing, so it may be set before or after ease().
  if (auto* s = state()) s->overshoot = overshoot;
  return *this;
}

Tween& Tween::ease_curve(std::function<float(float)> curve) {
  if (auto* s = state()) s->curve = std::move(curve);
  return *this;
}

Tween& Tween::loops(int count, LoopType type) {
  // Sequences ignore this call. For other tweens each negative count becomes -1, the one value for
  // endless play: loops(-5) stores -1.
  if (auto* s = state(); s && !s->is_sequence) {
    s->loops = count < 0 ? -1 : count;
    s->loop_type = type;
  }
  return *this;
}

Tween& Tween::unscaled(bool on) {
  if (auto* s = state()) s->unscaled = on;
  return *this;
}

Tween& Tween::on_update(std::function<void()> fn) {
  if (auto* s = state()) s->on_update = std::move(fn);
  return *this;
}

Tween& Tween::on_step_complete(std::function<void()> fn) {
  if (auto* s = state()) s->on_step_complete = std::move(fn);
  return *this;
}

Tween& Tween::on_complete(std::function<void()> fn) {
  if (auto* s = state()) s->on_complete = std::move(fn);
  return *this;
}

Tween& Tween::target(Object& target) {
  if (tweener_) tweener_->bind_target(id_, target);
  return *this;
}

bool Tween::is_active() const { return state() != nullptr; }

void Tween::kill(bool complete) {
  if (tweener_) tweener_->kill(id_, complete);
}

WaitUntil Tween::operator co_await() const {
  // The predicate holds a copy because it can outlive this handle: Sequence awaits through a
  // temporary from as_tween(), and a captured `this` would dangle.
  const Tween self = *this;
  return WaitUntil([self] { return !self.is_active(); });
}

// --- sequence ------------------------------------------------------------------------------

Sequence& Sequence::append(Tween step) {
  // Only the step's id is passed on, so the step must come from the same Tweener as the sequence.
  if (tweener_) tweener_->add_step(id_, step.id(), Tweener::StepJoin::After);
  return *this;
}

Sequence& Sequence::parallel(Tween step) {
  // Differs from append() only in the join: the step runs beside the previous one.
  if (tweener_) tweener_->add_step(id_, step.id(), Tweener::StepJoin::WithPrevious);
  return *this;
}

Sequence& Sequence::append_interval(float interval_sec) {
  if (tweener_) tweener_->add_interval(id_, interval_sec);
  return *this;
}

Sequence& Sequence::append_callback(std::function<void()> fn) {
  if (tweener_) tweener_->add_callback(id_, std::move(fn));
  return *this;
}

Sequence& Sequence::delay(float delay_sec) {
  as_tween().delay(delay_sec);
  return *this;
}

Sequence& Sequence::unscaled(bool on) {
  as_tween().unscaled(on);
  return *this;
}

Sequence& Sequence::on_update(std::function<void()> fn) {
  as_tween().on_update(std::move(fn));
  return *this;
}

Sequence& Sequence::on_complete(std::function<void()> fn) {
  as_tween().on_complete(std::move(fn));
  return *this;
}

}  // namespace engine
