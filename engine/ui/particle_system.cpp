/*
 * Steps a particle emitter forward in time. update() picks the clock and hands the frame's length
 * to simulate(), which ages and moves the living particles, then walks the emission clock through
 * emit_between() down to emit_one(). New particles are added after the move, so they stay at their
 * origin with age 0 until the next step.
 */
#include "engine/ui/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// A run shorter than this would loop without end inside one frame.
constexpr float kShortestDurationSec = 0.01f;

// An equal or reversed range yields min and takes no number from the source, so constant settings
// leave the random sequence untouched.
float draw(Random& r, FloatRange range) { return range.max > range.min ? r.range(range.min, range.max) : range.min; }

}  // namespace

Random& ParticleSystem::chance() {
  World* w = game_object().world();
  Random* shared = w ? w->find_service<Random>() : nullptr;
  return shared ? *shared : own_random_;
}

void ParticleSystem::play() {
  playing_ = true;
  emitting_ = true;
  time_sec_ = 0;
  rate_carry_ = 0;
}

void ParticleSystem::stop(bool clear_particles) {
  playing_ = false;
  emitting_ = false;
  if (clear_particles) particles_.clear();
}

void ParticleSystem::emit(int count) {
  for (int i = 0; i < count; ++i) emit_one();
}

Vec3 ParticleSystem::world_position_of(const Particle& p) const {
  return simulation_space == SimulationSpace::World ? p.position : transform().transform_point(p.position);
}

void ParticleSystem::update() {
  const FrameTime& t = world().time();
  simulate(use_unscaled_time ? t.unscaled_delta_sec : t.delta_sec);
}

void ParticleSystem::simulate(float dt_sec) {
  if (dt_sec <= 0) return;
  std::erase_if(particles_, [dt_sec](Particle& p) {
    p.age_sec += dt_sec;
    return p.age_sec >= p.lifetime_sec;
  });
  for (Particle& p : particles_) {
    p.velocity = p.velocity + gravity * dt_sec;
    p.position = p.position + p.velocity * dt_sec;
    if (color_over_lifetime) p.color = Color::lerp(p.start_color, end_color, p.age_sec / p.lifetime_sec);
  }

  float remaining = dt_sec;
  const float duration = std::max(duration_sec, kShortestDurationSec);
  while (emitting_ && remaining > 0) {
    // A step stops at the end of a run: with a 5 s duration, the clock at 4.9 and 0.3 s to go, it
    // emits for 4.9 to 5, then from 0 to 0.2 if looping.
    const float step = std::min(remaining, duration - time_sec_);
    emit_between(time_sec_, time_sec_ + step);
    time_sec_ += step;
    remaining -= step;
    if (time_sec_ >= duration) {
      if (looping) {
        time_sec_ = 0;
      } else {
        time_sec_ = duration;
        emitting_ = false;
      }
    }
  }
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

// The interval is half open, so a burst on the border between two steps fires once, in the later
// one.
void ParticleSystem::emit_between(float from_sec, float to_sec) {
  for (const ParticleBurst& b : bursts)
    if (b.time_sec >= from_sec && b.time_sec < to_sec) emit(b.count);
  // At 10 per second a step of 0.25 s owes 2.5 particles: two are emitted now and 0.5 waits for
  // the next step.
  rate_carry_ += std::max(0.0f, rate_over_time) * (to_sec - from_sec);
  const int n = static_cast<int>(std::floor(rate_carry_));
  rate_carry_ -= static_cast<float>(n);
  emit(n);
}

void ParticleSystem::emit_one() {
  if (static_cast<int>(particles_.size()) >= max_particles) return;
  Random& r = chance();
  Particle p;
  Vec3 origin{};
  if (shape_radius > 0) {
    const float angle = r.range(0.0f, 2 * kPi);
    // The square root spreads particles evenly over the disc's area; without it they would crowd
    // at the centre.
    const float radius = shape_radius * std::sqrt(r.range(0.0f, 1.0f));
    origin = {std::cos(angle) * radius, std::sin(angle) * radius, 0};
  }
  if (simulation_space == SimulationSpace::World) origin = transform().transform_point(origin);
  p.position = origin;
  const float base_deg = std::atan2(direction.y, direction.x) * kRadToDeg;
  const float spread = std::abs(spread_angle_deg);
  const float angle_rad = (base_deg + (spread > 0 ? r.range(-spread, spread) : 0.0f)) * kDegToRad;
  const float speed = draw(r, start_speed);
  p.velocity = {std::cos(angle_rad) * speed, std::sin(angle_rad) * speed, 0};
  p.lifetime_sec = std::max(draw(r, start_lifetime_sec), 1e-4f);
  p.size = draw(r, start_size);
  p.color = p.start_color = start_color;
  particles_.push_back(p);
}

}  // namespace engine
