/*
 * Plays keyframed clips on a small object tree and checks the pose after a known number of frames.
 * An Animation on the cell drives the child star through tracks that name it by path. Each test
 * adds a clip, plays it, steps the World and reads scale, angle, alpha or activity from the
 * objects themselves. Together they cover ending, looping, stopping, default clips, unknown names
 * and scales measured from the rest scale.
 */
#include "engine/ui/animation.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "tests/engine/ui/ui_test_support.h"

namespace engine {
namespace {

using test::step_frames;

// A half-second "Pop" on the child "Star": it grows from 1 to 2, turns 90° and fades in.
AnimationClip pop_clip(WrapMode wrap = WrapMode::Once) {
  // The longest tracks end at 0.5 s, which sets the clip's length. The alpha track ends at 0.25 s
  // and holds its last value from there on.
  AnimationClip clip("Pop", wrap);
  clip.add_scale_track("Star", {{0, {1, 1, 1}}, {0.5f, {2, 2, 1}}});
  clip.add_track("Star", AnimatedProperty::RotationZ, {{0, 0}, {0.5f, 90}});
  clip.add_track("Star", AnimatedProperty::GraphicAlpha, {{0.25f, 1}, {0, 0}});  // keys given out of order
  return clip;
}

// The star must be a child of the cell, since the clip's path "Star" is looked up from the object
// that carries the Animation.
class AnimationTest : public ::testing::Test {
 protected:
  World world;
  GameObject& cell = world.create("Cell");
  GameObject& star = world.create("Star", &cell);
  Image& star_image = star.add_component<Image>();
  Animation& animation = cell.add_component<Animation>();
};

TEST_F(AnimationTest, AClipPlaysOverItsLengthAndStops) {
  animation.add_clip(pop_clip());
  EXPECT_FLOAT_EQ(animation.clip_length_sec("Pop"), 0.5f);
  ASSERT_TRUE(animation.play("Pop"));
  // Read before any frame is stepped: play() applies the pose at time 0 itself, so the star does
  // not show its old look for a frame.
  EXPECT_FLOAT_EQ(star.transform().local_scale().x, 1);  // the first pose at once
  EXPECT_FLOAT_EQ(star_image.alpha(), 0);

  step_frames(world, 15);  // 0.25 s
  EXPECT_TRUE(animation.is_playing("Pop"));
  EXPECT_NEAR(star.transform().local_scale().x, 1.5f, 1e-4f);
  EXPECT_NEAR(star.transform().local_euler_angles().z, 45, 1e-3f);
  EXPECT_NEAR(star_image.alpha(), 1, 1e-4f);

  // Frame 29, one before the end.
  step_frames(world, 14);
  EXPECT_TRUE(animation.is_playing());
  step_frames(world, 1);  // 0.5 s: the last pose, and done
  EXPECT_FALSE(animation.is_playing("Pop"));
  EXPECT_FLOAT_EQ(star.transform().local_scale().x, 2);
  EXPECT_FLOAT_EQ(star.transform().local_euler_angles().z, 90);

  star.transform().set_local_scale({3, 3, 1});  // nothing moves it once stopped
  step_frames(world, 5);
  EXPECT_FLOAT_EQ(star.transform().local_scale().x, 3);
}

TEST_F(AnimationTest, ALoopingClipStartsOverUntilStopped) {
  animation.add_clip(pop_clip(WrapMode::Loop));
  animation.play("Pop");
  // 0.75 s less one round of 0.5 s leaves 0.25 s, the middle of the growth from 1 to 2, hence 1.5.
  step_frames(world, 45);  // 0.75 s: a quarter into the second round
  EXPECT_TRUE(animation.is_playing("Pop"));
  EXPECT_NEAR(star.transform().local_scale().x, 1.5f, 1e-3f);
  // With absolute scale keys, stop() leaves the object in the pose it had reached.
  animation.stop();
  step_frames(world, 3);
  EXPECT_FALSE(animation.is_playing());
  EXPECT_NEAR(star.transform().local_scale().x, 1.5f, 1e-3f);
}

TEST_F(AnimationTest, AnUnknownClipChangesNothing) {
  animation.add_clip(pop_clip(WrapMode::Loop));
  animation.play("Pop");
  // A failed play() returns false and lets the running clip go on.
  EXPECT_FALSE(animation.play("Shake"));
  EXPECT_TRUE(animation.is_playing("Pop"));
  EXPECT_FLOAT_EQ(animation.clip_length_sec("Shake"), 0);
}

TEST_F(AnimationTest, TheDefaultClipPlaysWhenEnabledAndStopsWhenDisabled) {
  animation.add_clip(pop_clip());
  animation.set_default_clip("Pop");
  // The cell was already active when the default was set, so it has to be switched off and on to
  // be enabled afresh.
  cell.set_active(false);
  cell.set_active(true);
  EXPECT_TRUE(animation.is_playing("Pop"));
  cell.set_active(false);
  EXPECT_FALSE(animation.is_playing());
}

TEST_F(AnimationTest, TracksReachGroupAlphaPositionsAndActivity) {
  CanvasGroup& group = star.add_component<CanvasGroup>();
  AnimationClip show("Show");
  show.add_track("Star", AnimatedProperty::GroupAlpha, {{0, 0}, {0.2f, 1}});
  show.add_position_track("Star", {{0, {0, -1, 0}}, {0.2f, {0, 0, 0}}});
  // Switching the star off does not stop the clip, because the Animation sits on the cell. The
  // track can therefore bring the star back at 0.1 s.
  show.add_track("Star", AnimatedProperty::Active, {{0, 0}, {0.1f, 1}});
  show.add_track("Missing/Child", AnimatedProperty::ScaleX, {{0, 5}});  // skipped quietly
  animation.add_clip(show);
  animation.play("Show");
  EXPECT_FALSE(star.active_self());
  step_frames(world, 6);  // 0.1 s
  EXPECT_TRUE(star.active_self());
  // 0.1 s is halfway through the 0.2 s tracks: alpha from 0 to 1 gives 0.5, and y from -1 to 0
  // gives -0.5.
  EXPECT_NEAR(group.alpha(), 0.5f, 1e-4f);
  EXPECT_NEAR(star.transform().local_position().y, -0.5f, 1e-4f);
}

TEST_F(AnimationTest, AScaleRelativeToRestPopsAboutTheScaleSetElsewhereAndReturnsToIt) {
  AnimationClip pop("Grow");
  // An empty path means the object that carries the Animation.
  pop.add_scale_track("", {{0, {1, 1, 1}}, {0.2f, {1.5f, 1.5f, 1}}, {0.4f, {1, 1, 1}}});
  animation.add_clip(pop);
  animation.set_scale_relative_to_rest(true);
  cell.transform().set_local_scale({0.8f, 0.8f, 1});

  animation.play("Grow");
  step_frames(world, 12);  // 0.2 s: the peak
  // The key is multiplied by the rest scale: 0.8 * 1.5 = 1.2.
  EXPECT_NEAR(cell.transform().local_scale().x, 1.2f, 1e-4f);
  // In this mode stop() puts the rest scale back. If 1.2 stayed and were taken as the new rest,
  // repeated pops would make the object grow.
  animation.stop();  // midway, then again from the start
  EXPECT_FLOAT_EQ(cell.transform().local_scale().x, 0.8f);
  animation.play("Grow");
  step_frames(world, 30);
  EXPECT_FALSE(animation.is_playing());
  EXPECT_FLOAT_EQ(cell.transform().local_scale().x, 0.8f);

  animation.set_scale_relative_to_rest(false);  // absolute keys
  // The last absolute key is 1, so the scale set elsewhere, 0.8, is overwritten and not restored.
  animation.play("Grow");
  step_frames(world, 30);
  EXPECT_FLOAT_EQ(cell.transform().local_scale().x, 1.0f);
}

}  // namespace
}  // namespace engine
