/*
 * Slides a content object under a viewport by dragging, inertia or a normalized position. No
 * scroll offset is stored: bounds are read from the transforms whenever they are needed, and each
 * move ends in move_content. While a drag is held, on_drag places the content and late_update
 * measures its speed; after release, update spends that speed. late_update clamps, then compares
 * the bounds with those of the previous frame to decide whether to report a change.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {
namespace {

constexpr float kStopSpeed = 0.01f;  // units per second below which inertia stops
// Overshoot up to this size counts as none, so rounding in the transforms neither nudges the
// content nor stops its inertia.
constexpr float kClampSlack = 0.001f;

float& axis_ref(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float axis_of(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

void ScrollRect::set_content(GameObject* content) { content_.reset(content); }

void ScrollRect::set_viewport(GameObject* viewport) { viewport_.reset(viewport); }

GameObject& ScrollRect::viewport() const {
  GameObject* v = viewport_.get();
  return v ? *v : game_object();
}

Rect2 ScrollRect::view_bounds() const {
  const Transform& t = viewport().transform();
  return {t.rect_min(), t.rect_max()};
}

Rect2 ScrollRect::content_bounds() const {
  const GameObject* content = content_.get();
  if (!content) return {};
  const Transform& ct = content->transform();
  const Transform& vt = viewport().transform();
  const Vec2 lo = ct.rect_min();
  const Vec2 hi = ct.rect_max();
  // Starts inside out, so the first corner replaces both ends.
  Rect2 out{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
  for (Vec2 corner : {lo, hi, Vec2{lo.x, hi.y}, Vec2{hi.x, lo.y}}) {
    const Vec2 p = vt.inverse_transform_point(ct.transform_point(Vec3(corner))).xy();
    out.min = {std::min(out.min.x, p.x), std::min(out.min.y, p.y)};
    out.max = {std::max(out.max.x, p.x), std::max(out.max.y, p.y)};
  }
  return out;
}

// Stretches the content's bounds to the view's size on an axis where the content is smaller, so
// clamping has one resting place there. With a view of -5..5 and content 1..5 pivoted at its top
// (1), the excess is 6 and the centre 3 - 6 * 0.5 = 0, giving -5..5: already in place.
Rect2 ScrollRect::scroll_bounds() const {
  Rect2 b = content_bounds();
  const GameObject* content = content_.get();
  if (!content) return b;
  const Vec2 view = view_bounds().size();
  const Vec2 pivot = content->transform().pivot();
  for (int axis = 0; axis < 2; ++axis) {
    const float excess = axis_of(view, axis) - axis_of(b.size(), axis);
    if (excess <= 0) continue;
    // Smaller content stays where its pivot holds it: a top-pivoted list sticks to the top.
    const float center = axis_of(b.center(), axis) - excess * (axis_of(pivot, axis) - 0.5f);
    axis_ref(b.min, axis) = center - axis_of(view, axis) * 0.5f;
    axis_ref(b.max, axis) = center + axis_of(view, axis) * 0.5f;
  }
  return b;
}

void ScrollRect::move_content(Vec2 delta) {
  GameObject* content = content_.get();
  if (!content || (delta.x == 0 && delta.y == 0)) return;
  const Transform& vt = viewport().transform();
  // The difference of two transformed points cancels the viewport's own position and leaves its
  // scale and rotation.
  const Vec3 world_delta = vt.transform_point(Vec3(delta)) - vt.transform_point(Vec3{});
  Transform& ct = content->transform();
  const Vec2 kept = ct.anchored_position();
  ct.set_position(ct.position() + world_delta);
  // An axis it does not move along keeps its place exactly: the trip through the world loses it
  // while a board above stands at scale 0 (a dialog popping in), to one side of the board's centre.
  if (ct.has_rect() && (delta.x == 0 || delta.y == 0))
    ct.set_anchored_position({delta.x == 0 ? kept.x : ct.anchored_position().x,
                              delta.y == 0 ? kept.y : ct.anchored_position().y});
}

// The move that brings the content back over the view, zero when none is needed. For a view of
// 0..10, content at 2..22 gives -2 and content at -15..5 gives 5. scroll_bounds is at least as
// large as the view, so both ends of an axis cannot be uncovered at once.
Vec2 ScrollRect::clamp_offset() const {
  Vec2 offset{};
  if (movement_ != MovementType::Clamped || !content_) return offset;
  const Rect2 view = view_bounds();
  const Rect2 b = scroll_bounds();
  const bool enabled[2] = {horizontal_, vertical_};
  for (int axis = 0; axis < 2; ++axis) {
    if (!enabled[axis]) continue;
    const float min_offset = axis_of(view.min, axis) - axis_of(b.min, axis);
    const float max_offset = axis_of(view.max, axis) - axis_of(b.max, axis);
    if (min_offset < -kClampSlack)
      axis_ref(offset, axis) = min_offset;
    else if (max_offset > kClampSlack)
      axis_ref(offset, axis) = max_offset;
  }
  return offset;
}

void ScrollRect::clamp_content() { move_content(clamp_offset()); }

float ScrollRect::normalized_on(int axis) const {
  if (!content_) return 0;
  const Rect2 view = view_bounds();
  const Rect2 b = scroll_bounds();
  const float hidden = axis_of(b.size(), axis) - axis_of(view.size(), axis);
  // With nothing hidden there is no range to divide by, so the result is just one end or the
  // other.
  if (hidden <= 0) return axis_of(view.min, axis) > axis_of(b.min, axis) ? 1.0f : 0.0f;
  return (axis_of(view.min, axis) - axis_of(b.min, axis)) / hidden;
}

// Inverse of normalized_on: a view of 0..10 with 10 units hidden and value 0.5 puts the content's
// low edge at -5. The value is not limited to 0..1 here; with Clamped movement the next clamp on
// an enabled axis pulls an excess back.
void ScrollRect::set_normalized_on(int axis, float value) {
  if (!content_ || std::isnan(value)) return;
  const Rect2 view = view_bounds();
  const Rect2 b = scroll_bounds();
  const float hidden = axis_of(b.size(), axis) - axis_of(view.size(), axis);
  const float wanted_min = axis_of(view.min, axis) - value * hidden;
  Vec2 delta{};
  axis_ref(delta, axis) = wanted_min - axis_of(b.min, axis);
  if (std::abs(axis_of(delta, axis)) > 1e-6f) move_content(delta);
}

void ScrollRect::set_normalized_position(Vec2 p) {
  set_normalized_on(0, p.x);
  set_normalized_on(1, p.y);
}

Vec2 ScrollRect::pointer_in_viewport(const PointerEvent& event) const {
  return viewport().transform().inverse_transform_point(Vec3(event.world_position)).xy();
}

void ScrollRect::on_begin_drag(const PointerEvent& event) {
  if (!is_live() || !content_) return;
  dragging_ = true;
  velocity_ = {};
  drag_start_pointer_ = pointer_in_viewport(event);
  drag_start_content_ = content_bounds().min;
}

void ScrollRect::on_drag(const PointerEvent& event) {
  if (!dragging_ || !is_live() || !content_) return;
  Vec2 pointer_delta = pointer_in_viewport(event) - drag_start_pointer_;
  if (!horizontal_) pointer_delta.x = 0;
  if (!vertical_) pointer_delta.y = 0;
  // Working from the drag's start rather than the last event keeps errors from adding up. If the
  // pointer has gone 8 units and the content 5, it moves 3 more. Content held at an edge stays
  // there until the pointer returns to where it met that edge.
  const Vec2 moved_so_far = content_bounds().min - drag_start_content_;
  move_content(pointer_delta - moved_so_far);
  clamp_content();
}

void ScrollRect::on_end_drag(const PointerEvent&) { dragging_ = false; }

// Clearing the flag makes later moves of the same drag do nothing until a new one begins.
void ScrollRect::on_disable() {
  dragging_ = false;
  velocity_ = {};
}

float ScrollRect::frame_seconds() const { return world().time().unscaled_delta_sec; }

void ScrollRect::update() {
  if (dragging_ || !content_ || (velocity_.x == 0 && velocity_.y == 0)) return;
  const float dt = frame_seconds();
  if (dt <= 0) return;
  if (!inertia_) {
    velocity_ = {};
    return;
  }
  // A power of the frame time makes the slowdown independent of frame rate: at rate 0.135, half a
  // second keeps about 0.37 of the speed, in one step or in many.
  const float keep = std::pow(deceleration_rate_, dt);
  Vec2 step{};
  for (int axis = 0; axis < 2; ++axis) {
    float& v = axis_ref(velocity_, axis);
    v *= keep;
    if (std::abs(v) < kStopSpeed) v = 0;
    axis_ref(step, axis) = v * dt;
  }
  if (!horizontal_) velocity_.x = step.x = 0;
  if (!vertical_) velocity_.y = step.y = 0;
  move_content(step);
  // A correction on an axis means the step ran into an edge, so the speed there is dropped before
  // the content is put back.
  const Vec2 offset = clamp_offset();
  if (offset.x != 0) velocity_.x = 0;
  if (offset.y != 0) velocity_.y = 0;
  move_content(offset);
}

void ScrollRect::late_update() {
  if (!content_) return;
  // Clamping comes first so that the bounds measured and reported below are the final ones.
  if (!dragging_) clamp_content();
  const Rect2 b = content_bounds();
  const float dt = frame_seconds();
  if (dragging_ && inertia_ && dt > 0) {
    // The speed of the last frames, smoothed, is what the content keeps when the drag lets go.
    const Vec2 frame_velocity = (b.min - previous_content_min_) * (1.0f / dt);
    // A 0.02 s frame moves the speed a fifth of the way to the new measurement; from 0.1 s on it
    // is replaced outright.
    const float blend = std::min(1.0f, dt * 10);
    velocity_ = velocity_ + (frame_velocity - velocity_) * blend;
  }
  // The first pass only records a baseline and reports nothing. The baseline is stored before
  // listeners run, so content moved by a listener counts as a change next frame.
  const bool changed = !reported_once_ || b.min != previous_content_min_ || b.size() != previous_content_size_;
  previous_content_min_ = b.min;
  previous_content_size_ = b.size();
  if (changed && reported_once_) on_value_changed_.invoke(normalized_position());
  reported_once_ = true;
}

}  // namespace engine
