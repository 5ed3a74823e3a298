#pragma once
// Inside the tween module: what one tween changes. A track holds its target through a Handle (so a
// destroyed target reads as gone), reads the start value when the tween begins (after its delay)
// and writes a mix of start and end each frame. Tweener makes them; game code never needs them.
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine::detail {

class TweenTrack {
 public:
  virtual ~TweenTrack() = default;
  // The object kill_tweens_of matches; null for a value tween with no target.
  virtual const Object* target() const = 0;
  virtual bool target_alive() const = 0;
  virtual void capture_start() = 0;
  // eased: 0 is the start, 1 the end; overshooting easings go past either.
  virtual void apply(float eased) = 0;
  // Exactly the start or end value (a mix at 1 is not always the end value in floats).
  virtual void apply_start() = 0;
  virtual void apply_end() = 0;
  // Value tweens only: ties the tween to an object (lifetime and kill_tweens_of).
  virtual bool bind_target(Object&) { return false; }
};

inline float mix(float a, float b, float u) { return a + (b - a) * u; }
inline Vec3 mix(Vec3 a, Vec3 b, float u) { return a + (b - a) * u; }
inline Color mix(Color a, Color b, float u) {
  return {mix(a.r, b.r, u), mix(a.g, b.g, u), mix(a.b, b.b, u), mix(a.a, b.a, u)};
}

// One property of a target of type T, read by `get(T&)` and written by `set(T&, V)`.
template <class T, class V, class Get, class Set>
class PropertyTrack final : public TweenTrack {
 public:
  PropertyTrack(T& target, V end, Get get, Set set)
      : target_(&target), end_(end), get_(std::move(get)), set_(std::move(set)) {}

  const Object* target() const override { return target_.get(); }
  bool target_alive() const override { return static_cast<bool>(target_); }
  void capture_start() override {
    if (T* t = target_.get()) start_ = get_(*t);
  }
  void apply(float eased) override {
    if (T* t = target_.get()) set_(*t, mix(start_, end_, eased));
  }
  void apply_start() override {
    if (T* t = target_.get()) set_(*t, start_);
  }
  void apply_end() override {
    if (T* t = target_.get()) set_(*t, end_);
  }

 private:
  Handle<T> target_;
  V start_{};
  V end_;
  Get get_;
  Set set_;
};

template <class T, class V, class Get, class Set>
std::unique_ptr<TweenTrack> make_property_track(T& target, V end, Get get, Set set) {
  return std::make_unique<PropertyTrack<T, V, Get, Set>>(target, end, std::move(get), std::move(set));
}

// A float handed to a setter; the start is fixed or read from a getter when the tween begins.
class ValueTrack final : public TweenTrack {
 public:
  ValueTrack(std::function<float()> get, float start, float end, std::function<void(float)> set)
      : get_(std::move(get)), set_(std::move(set)), start_(start), end_(end) {}

  const Object* target() const override { return bound_ ? target_.get() : nullptr; }
  bool target_alive() const override { return !bound_ || static_cast<bool>(target_); }
  void capture_start() override {
    if (get_) start_ = get_();
  }
  void apply(float eased) override { write(mix(start_, end_, eased)); }
  void apply_start() override { write(start_); }
  void apply_end() override { write(end_); }
  bool bind_target(Object& target) override {
    target_ = Handle<Object>(&target);
    bound_ = true;
    return true;
  }

 private:
  void write(float v) {
    if (set_) set_(v);
  }
  std::function<float()> get_;
  std::function<void(float)> set_;
  float start_;
  float end_;
  bool bound_ = false;
  Handle<Object> target_;
};

// World positions along a polyline that starts where the object is when the tween begins, at an
// even speed (the share of time gone is the share of length gone).
class PathTrack final : public TweenTrack {
 public:
  PathTrack(GameObject& object, std::vector<Vec3> points, int resolution)
      : object_(&object), points_(std::move(points)), resolution_(std::max(1, resolution)) {}

  const Object* target() const override { return object_.get(); }
  bool target_alive() const override { return static_cast<bool>(object_); }
  void capture_start() override;
  void apply(float eased) override;
  void apply_start() override;
  void apply_end() override;

 private:
  Handle<GameObject> object_;
  std::vector<Vec3> points_;
  int resolution_;
  std::vector<Vec3> samples_;        // start, then `resolution_` samples per segment
  std::vector<float> length_until_;  // path length from the start to each sample
};

}  // namespace engine::detail
