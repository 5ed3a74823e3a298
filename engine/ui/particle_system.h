#pragma once
// ParticleSystem: particles emitted over time and in bursts, moved every update, kept in a list a
// front end draws from (particles()).
//
// A run: play() starts the emission clock at 0. Each update (game time, or unscaled time if set):
// particles age and die once their age reaches their lifetime, the living ones move (velocity plus
// gravity), then new ones are emitted — rate_over_time per second (fractions carry over between
// frames) and each burst when the clock passes its time (a burst at 0 fires in the first update).
// Non-looping runs stop emitting at duration_sec; looping ones start over, bursts included.
// stop() ends the emission; the particles alive live out their lifetimes (stop(true) also clears
// them). is_playing() is true from play() until stop(), or until a non-looping run has emitted
// everything and its last particle has died. With play_on_awake the system plays each time it is
// enabled.
//
// New particles start at the emitter (within shape_radius), moving along `direction` turned by up
// to ±spread_angle_deg in the x/y plane, with speed, lifetime and size drawn from their ranges and
// start_color; with color_over_lifetime the colour goes linearly to end_color. Chance comes from
// the world's Random service when there is one, else from the system's own seeded source.
//
// Space: Local keeps particles in the object's local space (they follow it), World in world units.
// Units: world (or local) units, seconds. Particles take no pointer hits.
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/ui/graphic.h"

namespace engine {

struct Particle {
  Vec3 position{};  // in the system's simulation space
  Vec3 velocity{};  // units per second
  float age_sec = 0;
  float lifetime_sec = 1;
  float size = 1;
  Color color{};
  Color start_color{};
};

struct ParticleBurst {
  float time_sec = 0;
  int count = 0;
};

struct FloatRange {
  float min = 0, max = 0;
  static FloatRange constant(float v) { return {v, v}; }
};

enum class SimulationSpace { Local, World };

class ParticleSystem : public Graphic {
 public:
  ParticleSystem() { set_raycast_target(false); }

  // --- control ---
  void play();
  void stop(bool clear_particles = false);
  void clear() { particles_.clear(); }
  // Emits `count` particles now, whether playing or not.
  void emit(int count);
  bool is_playing() const { return playing_; }
  bool is_emitting() const { return emitting_; }
  bool is_alive() const { return emitting_ || !particles_.empty(); }
  float time_sec() const { return time_sec_; }
  const std::vector<Particle>& particles() const { return particles_; }
  int particle_count() const { return static_cast<int>(particles_.size()); }
  Vec3 world_position_of(const Particle& p) const;
  // Advances the simulation by dt_sec now (update does this each frame).
  void simulate(float dt_sec);

  // --- main settings ---
  float duration_sec = 5;
  bool looping = true;
  bool play_on_awake = true;
  bool use_unscaled_time = false;
  int max_particles = 1000;
  SimulationSpace simulation_space = SimulationSpace::Local;
  FloatRange start_lifetime_sec = FloatRange::constant(5);
  FloatRange start_speed = FloatRange::constant(5);
  FloatRange start_size = FloatRange::constant(1);
  Color start_color = Color::white();
  bool color_over_lifetime = false;
  Color end_color = Color::clear();
  Vec3 gravity{};  // units per second squared

  // --- emission and shape ---
  float rate_over_time = 10;  // particles per second
  std::vector<ParticleBurst> bursts;
  Vec3 direction{0, 1, 0};
  float spread_angle_deg = 25;
  float shape_radius = 0;

 protected:
  void on_enable() override {
    if (play_on_awake) play();
  }
  void update() override;

 private:
  void emit_between(float from_sec, float to_sec);
  void emit_one();
  Random& chance();

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  float time_sec_ = 0;
  float rate_carry_ = 0;
  Random own_random_{0x9A471C1E};
};

}  // namespace engine
