/*
 * Steps a particle system at 60 frames a second and counts its particles to check bursts, rates,
 * looping, stopping and limits. The fixture sets lifetime and speed to constants and the spread to
 * zero, so counts and positions can be worked out by hand. Emission and particle life are
 * separate: the system can have stopped emitting while its particles still fly.
 */
#include "engine/ui/particle_system.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/ui_test_support.h"

namespace engine {
namespace {

using test::step_frames;

class ParticleSystemTest : public ::testing::Test {
 protected:
  ParticleSystemTest() {
    ps.play_on_awake = false;
    ps.looping = false;
    ps.duration_sec = 0.5f;
    ps.rate_over_time = 0;
    ps.start_lifetime_sec = FloatRange::constant(1);
    ps.start_speed = FloatRange::constant(1);
    ps.direction = {1, 0, 0};
    ps.spread_angle_deg = 0;
  }
  World world;
  GameObject& obj = world.create("Sparkle");
  ParticleSystem& ps = obj.add_component<ParticleSystem>();
};

TEST_F(ParticleSystemTest, ABurstEmitsAtOnceAndItsParticlesDieAfterTheirLifetime) {
  ps.bursts = {{0, 5}};
  ps.play();
  step_frames(world, 1);
  EXPECT_EQ(ps.particle_count(), 5);
  EXPECT_TRUE(ps.is_playing());
  // 31 frames in all, yet 0.5 units of flight: particles do not move in the frame that emits them.
  step_frames(world, 30);  // 0.5 s of flight at 1 unit a second along x
  EXPECT_EQ(ps.particle_count(), 5);
  EXPECT_NEAR(ps.particles().front().position.x, 0.5f, 1e-3f);
  EXPECT_FALSE(ps.is_emitting());
  step_frames(world, 31);  // past the one-second lifetime
  EXPECT_EQ(ps.particle_count(), 0);
  EXPECT_FALSE(ps.is_playing());
  EXPECT_FALSE(ps.is_alive());
}

TEST_F(ParticleSystemTest, TheRateEmitsOverTheDurationCarryingFractions) {
  ps.rate_over_time = 45;  // three particles every four frames
  ps.start_lifetime_sec = FloatRange::constant(10);
  ps.play();
  // 45 / 60 = 0.75 particles a frame, so the part below one has to be kept: four frames make 3.
  step_frames(world, 4);
  EXPECT_EQ(ps.particle_count(), 3);
  step_frames(world, 56);  // a second in all; emission ended at 0.5 s
  EXPECT_NEAR(ps.particle_count(), 22, 1);
  EXPECT_TRUE(ps.is_playing());  // the particles still fly
}

TEST_F(ParticleSystemTest, ALoopingSystemFiresItsBurstsEveryRound) {
  ps.looping = true;
  ps.bursts = {{0, 2}};
  ps.start_lifetime_sec = FloatRange::constant(10);
  ps.play();
  // The lifetime of 10 s keeps earlier bursts alive, so three rounds of 2 give 6.
  step_frames(world, 61);  // rounds at 0, 0.5 and 1.0 s
  EXPECT_EQ(ps.particle_count(), 6);
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndLetsParticlesLiveOut) {
  ps.looping = true;
  ps.rate_over_time = 60;
  ps.play();
  step_frames(world, 10);
  ps.stop();
  const int alive = ps.particle_count();
  EXPECT_GT(alive, 0);
  EXPECT_FALSE(ps.is_playing());
  // Well within the one-second lifetime, so a changed count would mean late emission or early
  // death.
  step_frames(world, 10);
  EXPECT_EQ(ps.particle_count(), alive);
  EXPECT_TRUE(ps.is_alive());
  ps.stop(true);
  EXPECT_EQ(ps.particle_count(), 0);
}

TEST_F(ParticleSystemTest, GravityBendsAndColourFadesOverLifetime) {
  ps.gravity = {0, -2, 0};
  ps.color_over_lifetime = true;
  ps.start_color = Color::white();
  ps.end_color = Color{1, 1, 1, 0};
  ps.emit(1);
  // Half of the one-second life: alpha fades from 1 to 0.5, and y falls by about 0.5 * 2 * 0.25 =
  // 0.25.
  step_frames(world, 30);
  const Particle& p = ps.particles().front();
  EXPECT_LT(p.position.y, -0.2f);
  EXPECT_NEAR(p.color.a, 0.5f, 1e-3f);
}

TEST_F(ParticleSystemTest, NeverHoldsMoreThanItsMaximum) {
  ps.max_particles = 3;
  ps.emit(10);
  EXPECT_EQ(ps.particle_count(), 3);
}

TEST_F(ParticleSystemTest, PlaysOnAwakeWhenAskedTo) {
  GameObject& other = world.create("Confetti");
  // Switched off before the component is added, so activation is what starts it.
  other.set_active(false);
  auto& confetti = other.add_component<ParticleSystem>();
  EXPECT_FALSE(confetti.is_playing());
  other.set_active(true);
  EXPECT_TRUE(confetti.is_playing());
}

}  // namespace
}  // namespace engine
