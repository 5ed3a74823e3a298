#pragma once
// The transform of a GameObject: local position, Euler rotation (degrees) and scale, with world
// values derived through the parents, and an optional rectangle for UI objects.
//
// Rectangle model (as UI editors have it): the parent's rectangle spans [-pivot, 1 - pivot] x size
// around the parent's origin; the child's anchors (anchor_min, anchor_max, each 0..1 in the
// parent's rectangle) mark an area; the child's size is that area's size plus size_delta, and its
// pivot sits at anchored_position from the point of the area given by the child's pivot. Units are
// world units (the main canvas is 12.8 units tall). For an object with a rectangle, the local x/y
// position is derived from anchored_position, so it follows the parent when the parent resizes.
#include "engine/core/math.h"

namespace engine {

class GameObject;

struct RectData {
  Vec2 anchor_min{0.5f, 0.5f};
  Vec2 anchor_max{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 size_delta{1, 1};
  Vec2 anchored_position{0, 0};
};

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}

  Vec3 local_position() const;
  void set_local_position(Vec3 p);
  Vec3 local_euler_angles() const { return euler_; }
  void set_local_euler_angles(Vec3 degrees) { euler_ = degrees; }
  Quat local_rotation() const { return Quat::from_euler(euler_); }
  Vec3 local_scale() const { return scale_; }
  void set_local_scale(Vec3 s) { scale_ = s; }
  // At the parent's origin, unrotated, unscaled: how a copy handed out again by a pool starts.
  void reset_local() {
    set_local_position({0, 0, 0});
    euler_ = {0, 0, 0};
    scale_ = Vec3::one();
  }

  Vec3 position() const;  // world
  void set_position(Vec3 world);
  Quat rotation() const;  // world
  Vec3 euler_angles() const { return rotation().to_euler(); }
  void set_euler_angles(Vec3 world_degrees);
  Vec3 lossy_scale() const;  // world scale, ignoring the shear that rotations would add

  // Point conversions between this object's local space and the world.
  Vec3 transform_point(Vec3 local) const;
  Vec3 inverse_transform_point(Vec3 world) const;

  // Rectangle (UI objects). has_rect() is false until use_rect() or a setter below is called.
  bool has_rect() const { return has_rect_; }
  void use_rect() { has_rect_ = true; }
  RectData& rect_data() {
    has_rect_ = true;
    return rect_;
  }
  const RectData& rect_data() const { return rect_; }
  Vec2 size() const;  // the rectangle's size in local units
  void set_size(Vec2 size);
  void set_size_with_current_anchors(Vec2 size) { set_size(size); }
  Vec2 pivot() const { return rect_.pivot; }
  void set_pivot(Vec2 pivot) { rect_data().pivot = pivot; }
  Vec2 anchored_position() const { return rect_.anchored_position; }
  void set_anchored_position(Vec2 p) { rect_data().anchored_position = p; }
  void set_anchors(Vec2 min, Vec2 max) {
    rect_data().anchor_min = min;
    rect_.anchor_max = max;
  }
  // Stretch over the whole parent rectangle (anchors 0..1, no size delta, centred).
  void stretch_to_parent();
  // Local-space corners of the rectangle: min (bottom-left) and max (top-right) around the pivot.
  Vec2 rect_min() const;
  Vec2 rect_max() const;

 private:
  friend class GameObject;
  friend struct TreeCopier;
  friend class World;
  Vec2 anchor_area_min() const;
  Vec2 anchor_area_size() const;
  Vec2 anchor_reference() const;

  GameObject* owner_;
  Vec3 position_{};  // for rect objects only z is used; x/y come from the anchors
  Vec3 euler_{};
  Vec3 scale_ = Vec3::one();
  bool has_rect_ = false;
  RectData rect_;
};

}  // namespace engine
