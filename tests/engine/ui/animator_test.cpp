/*
 * Exercises a small state machine whose states each play a clip on the chest. Triggers and ended
 * clips move it from state to state, and the x scale shows which clip is in effect: 1 in Idle, 1
 * to 2 in Open, 2 in Opened.
 */
#include "engine/ui/animator.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/ui_test_support.h"

namespace engine {
namespace {

using test::step_frames;

AnimationClip scale_clip(const char* name, float from, float to, float length_sec, WrapMode wrap) {
  AnimationClip clip(name, wrap);
  clip.add_track("", AnimatedProperty::ScaleX, {{0, from}, {length_sec, to}});
  return clip;
}

class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    animator.add_state({"Idle", scale_clip("Idle", 1, 1, 1, WrapMode::Loop)});
    // The state named last is entered when this clip, which plays once, has ended.
    animator.add_state({"Open", scale_clip("Open", 1, 2, 0.5f, WrapMode::Once), 1, "Opened"});
    animator.add_state({"Opened", scale_clip("Opened", 2, 2, 1, WrapMode::Loop)});
    animator.add_transition("Idle", "Open", "open");
    // An empty source state lets the transition apply from any state.
    animator.add_transition("", "Idle", "reset");
  }
  float scale() const { return chest.transform().local_scale().x; }

  World world;
  GameObject& chest = world.create("Chest");
  Animator& animator = chest.add_component<Animator>();
};

TEST_F(AnimatorTest, ATriggerSwitchesStateAndAnEndedClipMovesOn) {
  // The states were added after the component was already active, so enabling it again is what
  // enters the first one.
  chest.set_active(false);
  chest.set_active(true);  // enters the default (first) state
  EXPECT_TRUE(animator.is_in_state("Idle"));
  animator.set_trigger("open");
  step_frames(world, 15);
  EXPECT_TRUE(animator.is_in_state("Open"));
  // Taking the transition uses up the trigger.
  EXPECT_FALSE(animator.is_trigger_set("open"));
  EXPECT_NEAR(scale(), 1.5f, 1e-3f);
  EXPECT_NEAR(animator.normalized_time(), 0.5f, 1e-3f);
  // Open's 0.5 s are over at frame 30; this goes one frame further.
  step_frames(world, 16);
  EXPECT_TRUE(animator.is_in_state("Opened"));
  EXPECT_FLOAT_EQ(scale(), 2);
}

TEST_F(AnimatorTest, ATriggerNoTransitionWantsStaysSet) {
  animator.play("Opened");
  animator.set_trigger("open");  // only from Idle
  step_frames(world, 2);
  EXPECT_TRUE(animator.is_in_state("Opened"));
  EXPECT_TRUE(animator.is_trigger_set("open"));
  animator.set_trigger("reset");  // from any state
  // One transition per frame: "reset" leads to Idle here, and "open" has to wait for the next
  // frame although it is already set.
  step_frames(world, 1);
  EXPECT_TRUE(animator.is_in_state("Idle"));
  step_frames(world, 1);  // and the waiting "open" now applies
  EXPECT_TRUE(animator.is_in_state("Open"));
}

TEST_F(AnimatorTest, PlayingAnUnknownStateChangesNothing) {
  animator.play("Open");
  EXPECT_FALSE(animator.play("Broken"));
  EXPECT_EQ(animator.current_state(), "Open");
}

}  // namespace
}  // namespace engine
