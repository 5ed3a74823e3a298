#pragma once
// Tweener: moves, scales, fades and colours objects over time, and eases plain values.
//
// Set-up, once per world (as with the RoutineRunner, made before the world it serves, so that
// components killing tweens in on_disable during the world's teardown reach a live Tweener):
//   Tweener tweens;
//   World world;
//   tweens.attach(world);          // or `Tweener tweens(world);` after the world, in tests
// It provides itself as a service and advances every tween at the Tweens stage of each frame
// (after update and routines, before late_update).
//
// Making tweens (durations and delays in seconds; positions in world units):
//   tweens.move_to(obj, {1, 2, 0}, 0.5f);              // world position
//   tweens.local_move_to(obj, {0, 1, 0}, 0.5f);        // local position; local_move_y_to: y only
//   tweens.path_move(obj, points, 2.0f, 10);           // along world points, even speed
//   tweens.scale_to(obj, 1.13f, 0.2f);                 // local scale, uniform or per axis
//   tweens.fade_to(canvas_group, 0.0f, 0.2f);          // anything with alpha() / set_alpha()
//   tweens.color_to(image, Color::white(), 0.2f);      // anything with color() / set_color()
//   tweens.value(0.0f, 1.0f, 0.5f, [&](float v) { spin(v); });
//   tweens.value([&] { return shown; }, [&](float v) { shown = v; }, 120.0f, 0.4f);
// Shorter, through the object's world: scale_to(obj, 1.13f, 0.2f), fade_to(group, 1.0f, 0.2f), ...
// The start value is read when the tween begins (after its delay), so a delayed tween starts from
// wherever an earlier one left the target. The end value is reached exactly.
//
// Timing: a tween made during frame k first moves in frame k + 1 and covers its duration in whole
// frames: 0.5 s at a 1/60 step ends in frame k + 30 (times are compared within a microsecond).
//
// Targets: a tween holds its target through a Handle. Transform tweens belong to the GameObject,
// fade and colour tweens to the component, value tweens to nothing unless .target() says so. When
// the target is destroyed the tween ends quietly: no more writes, no on_complete. kill_tweens_of
// matches the exact target: killing a GameObject's tweens leaves its components' fades running.
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"

namespace engine {

template <class T>
concept AlphaTarget = std::derived_from<T, Object> && requires(T& t, const T& c, float a) {
  { c.alpha() } -> std::convertible_to<float>;
  t.set_alpha(a);
};

template <class T>
concept ColorTarget = std::derived_from<T, Object> && requires(T& t, const T& c, Color color) {
  { c.color() } -> std::convertible_to<Color>;
  t.set_color(color);
};

class Tweener {
 public:
  Tweener() = default;
  explicit Tweener(World& world) { attach(world); }
  Tweener(const Tweener&) = delete;
  Tweener& operator=(const Tweener&) = delete;
  // Once, before the world's first step.
  void attach(World& world);

  Tween move_to(GameObject& object, Vec3 world_position, float duration_sec);
  Tween local_move_to(GameObject& object, Vec3 local_position, float duration_sec);
  Tween local_move_y_to(GameObject& object, float local_y, float duration_sec);
  // From the object's position when the tween begins through `world_points` in order, along
  // straight segments. `resolution`: samples per segment for measuring the path (at least 1).
  Tween path_move(GameObject& object, std::vector<Vec3> world_points, float duration_sec,
                  int resolution = 10);
  Tween scale_to(GameObject& object, Vec3 local_scale, float duration_sec);
  Tween scale_to(GameObject& object, float uniform_scale, float duration_sec);

  template <AlphaTarget T>
  Tween fade_to(T& target, float alpha, float duration_sec) {
    return add(detail::make_property_track(
                   target, alpha, [](T& t) { return static_cast<float>(t.alpha()); },
                   [](T& t, float a) { t.set_alpha(a); }),
               duration_sec);
  }
  template <ColorTarget T>
  Tween color_to(T& target, Color color, float duration_sec) {
    return add(detail::make_property_track(
                   target, color, [](T& t) { return static_cast<Color>(t.color()); },
                   [](T& t, Color c) { t.set_color(c); }),
               duration_sec);
  }

  // A float from `from` to `to`, handed to `on_value` each frame.
  Tween value(float from, float to, float duration_sec, std::function<void(float)> on_value);
  // From whatever `get` says when the tween begins to `to`.
  Tween value(std::function<float()> get, std::function<void(float)> set, float to, float duration_sec);

  Sequence sequence();

  // Ends every tween (and sequence) on `target`; with `complete`, each jumps to its end and calls
  // on_complete. Returns how many were ended.
  int kill_tweens_of(const Object& target, bool complete = false);
  void kill_all(bool complete = false);
  // Tweens and sequences running (a sequence's own steps are not counted apart).
  int active_count() const;

  // --- for the handles ---------------------------------------------------------------------
  detail::TweenState* find(std::uint64_t id) const;  // null once ended
  void kill(std::uint64_t id, bool complete);
  bool bind_target(std::uint64_t id, Object& target);
  enum class StepJoin { After, WithPrevious };
  void add_step(std::uint64_t sequence_id, std::uint64_t tween_id, StepJoin join);
  void add_interval(std::uint64_t sequence_id, float interval_sec);
  void add_callback(std::uint64_t sequence_id, std::function<void()> fn);

 private:
  enum class Progress { Running, Finished, Lost };
  // Frees ended tweens once no pass over them is running.
  class BusyScope;

  Tween add(std::unique_ptr<detail::TweenTrack> track, float duration_sec);
  detail::TweenState& make_state();
  void tick();
  Progress advance(detail::TweenState& s, double dt_sec, double& leftover_sec);
  Progress advance_tween(detail::TweenState& s, double dt_sec, double& leftover_sec);
  Progress advance_sequence(detail::TweenState& s, double dt_sec, double& leftover_sec);
  float eased(const detail::TweenState& s, double fraction) const;
  void complete_now(detail::TweenState& s);
  void drop(detail::TweenState& s);
  bool targets(const detail::TweenState& s, const Object* target) const;
  detail::TweenState* open_sequence(std::uint64_t sequence_id);
  void warn(const std::string& text) const;
  void sweep();

  World* world_ = nullptr;
  std::vector<std::unique_ptr<detail::TweenState>> tweens_;  // in the order they were made
  std::unordered_map<std::uint64_t, detail::TweenState*> by_id_;
  std::uint64_t last_id_ = 0;
  int busy_ = 0;
  bool has_dead_ = false;
};

// --- the same through the target's world ------------------------------------------------------

// The Tweener provided to the world `object` is in (aborts with a clear message when there is none).
Tweener& tweener_of(const GameObject& object);

inline Tween move_to(GameObject& o, Vec3 world_position, float duration_sec) {
  return tweener_of(o).move_to(o, world_position, duration_sec);
}
inline Tween local_move_to(GameObject& o, Vec3 local_position, float duration_sec) {
  return tweener_of(o).local_move_to(o, local_position, duration_sec);
}
inline Tween local_move_y_to(GameObject& o, float local_y, float duration_sec) {
  return tweener_of(o).local_move_y_to(o, local_y, duration_sec);
}
inline Tween path_move(GameObject& o, std::vector<Vec3> world_points, float duration_sec,
                       int resolution = 10) {
  return tweener_of(o).path_move(o, std::move(world_points), duration_sec, resolution);
}
inline Tween scale_to(GameObject& o, Vec3 local_scale, float duration_sec) {
  return tweener_of(o).scale_to(o, local_scale, duration_sec);
}
inline Tween scale_to(GameObject& o, float uniform_scale, float duration_sec) {
  return tweener_of(o).scale_to(o, uniform_scale, duration_sec);
}
template <AlphaTarget T>
requires std::derived_from<T, Component> Tween fade_to(T& target, float alpha, float duration_sec) {
  return tweener_of(target.game_object()).fade_to(target, alpha, duration_sec);
}
template <ColorTarget T>
requires std::derived_from<T, Component> Tween color_to(T& target, Color color, float duration_sec) {
  return tweener_of(target.game_object()).color_to(target, color, duration_sec);
}
// Nothing to kill (returns 0) when the object is in no world or the world has no Tweener.
int kill_tweens_of(const GameObject& target, bool complete = false);
int kill_tweens_of(const Component& target, bool complete = false);

}  // namespace engine
