/*
 * Turns local poses into world values by recursing up the parent chain, and back again. Nothing is
 * cached, so each read reflects the parents' current state. A rectangle's local x/y is worked out
 * from the anchors on every read, and the setters store the inverse, as an offset or size delta.
 */
#include "engine/core/transform.h"

#include "engine/core/game_object.h"

namespace engine {
namespace {

Vec2 parent_rect_min(const GameObject* parent) {
  // A missing parent, or one without a rectangle, counts as zero-sized at its origin, so anchors
  // have no effect.
  return parent && parent->transform().has_rect() ? parent->transform().rect_min() : Vec2{};
}
Vec2 parent_rect_size(const GameObject* parent) {
  return parent && parent->transform().has_rect() ? parent->transform().size() : Vec2{};
}

Vec3 divide_safely(Vec3 v, Vec3 by) {
  // A zero scale flattens the axis, so the coordinate cannot be recovered; 0 avoids an infinity or
  // NaN.
  auto d = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
  return {d(v.x, by.x), d(v.y, by.y), d(v.z, by.z)};
}

}  // namespace

Vec2 Transform::anchor_area_min() const {
  const GameObject* parent = owner_->parent();
  return parent_rect_min(parent) + parent_rect_size(parent) * rect_.anchor_min;
}

Vec2 Transform::anchor_area_size() const {
  return parent_rect_size(owner_->parent()) * (rect_.anchor_max - rect_.anchor_min);
}

// With a parent 10 wide and pivot 0.5, anchors 0 to 1 span -5 to 5; a child pivot of 0.25 gives -5
// + 10 * 0.25 = -2.5.
Vec2 Transform::anchor_reference() const { return anchor_area_min() + anchor_area_size() * rect_.pivot; }

Vec3 Transform::local_position() const {
  if (!has_rect_) return position_;
  return Vec3(anchor_reference() + rect_.anchored_position, position_.z);
}

void Transform::set_local_position(Vec3 p) {
  if (!has_rect_) {
    position_ = p;
    return;
  }
  rect_.anchored_position = p.xy() - anchor_reference();
  position_.z = p.z;
}

Vec3 Transform::transform_point(Vec3 local) const {
  const Vec3 in_parent = local_position() + local_rotation().rotate(scale(scale_, local));
  const GameObject* parent = owner_->parent();
  return parent ? parent->transform().transform_point(in_parent) : in_parent;
}

Vec3 Transform::inverse_transform_point(Vec3 world) const {
  const GameObject* parent = owner_->parent();
  const Vec3 in_parent = parent ? parent->transform().inverse_transform_point(world) : world;
  // Undoes transform_point in reverse order: parents, translation, rotation, then scale.
  return divide_safely(local_rotation().inverse().rotate(in_parent - local_position()), scale_);
}

Vec3 Transform::position() const {
  const GameObject* parent = owner_->parent();
  return parent ? parent->transform().transform_point(local_position()) : local_position();
}

void Transform::set_position(Vec3 world) {
  const GameObject* parent = owner_->parent();
  set_local_position(parent ? parent->transform().inverse_transform_point(world) : world);
}

Quat Transform::rotation() const {
  const GameObject* parent = owner_->parent();
  return parent ? parent->transform().rotation() * local_rotation() : local_rotation();
}

void Transform::set_euler_angles(Vec3 world_degrees) {
  const GameObject* parent = owner_->parent();
  const Quat world = Quat::from_euler(world_degrees);
  // World rotation is parent * local, so the parent's inverse must multiply from the left.
  euler_ = parent ? (parent->transform().rotation().inverse() * world).to_euler() : world_degrees;
}

Vec3 Transform::lossy_scale() const {
  const GameObject* parent = owner_->parent();
  return parent ? scale(parent->transform().lossy_scale(), scale_) : scale_;
}

Vec2 Transform::size() const { return anchor_area_size() + rect_.size_delta; }

// With anchors spanning a 10-wide parent, a width of 4 stores a delta of -6.
void Transform::set_size(Vec2 size) { rect_data().size_delta = size - anchor_area_size(); }

void Transform::stretch_to_parent() {
  RectData& r = rect_data();
  r.anchor_min = {0, 0};
  r.anchor_max = {1, 1};
  r.size_delta = {0, 0};
  r.anchored_position = {0, 0};
}

// Pivot 0.25 and width 8 give x from -2 to 6.
Vec2 Transform::rect_min() const { return Vec2{} - rect_.pivot * size(); }
Vec2 Transform::rect_max() const { return (Vec2{1, 1} - rect_.pivot) * size(); }

}  // namespace engine
