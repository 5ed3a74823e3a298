/*
 * Drives tweens through a World one frame at a time and compares what they wrote with values
 * worked out by hand. A test makes tweens on the Tweener, chains settings such as easing, delay
 * and loops onto the returned handle, then steps the world, which moves them. Durations are
 * checked as whole frames at 60 a second, so 0.5 s must end in the 30th frame, not the 29th or
 * 31st. End values are mostly compared exactly and midway ones within a tolerance.
 */
#include "engine/tween/tweener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/routine/routine_runner.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

// A quarter of a second is 15 of these steps. 1/60 has no exact float value, so the frame counts
// below also check that rounding in the summed time doesn't end a tween a frame early or late.
constexpr float kFrameSec = 1.0f / 60;

// The drawing components fade and colour through the same members as this stand-in.
static_assert(AlphaTarget<Graphic> && ColorTarget<Graphic>);
// Checked at compile time, so a change to either component's members that breaks this stops the
// build.
static_assert(AlphaTarget<CanvasGroup> && !ColorTarget<CanvasGroup>);

// Alpha is kept inside the colour, so fade_to() leaves red, green and blue alone while color_to()
// writes alpha too.
class Picture : public Component {
 public:
  float alpha() const { return color_.a; }
  void set_alpha(float a) { color_.a = a; }
  Color color() const { return color_; }
  void set_color(Color c) { color_ = c; }

 private:
  Color color_ = Color::white();
};

class TweenerTest : public ::testing::Test {
 protected:
  // Stepping the world is all it takes to move the tweens; no test advances the Tweener itself.
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.step(kFrameSec);
  }

  World world;
  // Must come after world, which it is built on, and is destroyed before it. Components can reach
  // it through world.service<Tweener>().
  Tweener tweens{world};
  GameObject& letter = world.create("Letter");
};

TEST_F(TweenerTest, EveryEasingPassesItsQuarterPointsAndLandsOnTheEndValue) {
  struct Row {
    Ease ease;
    float at[3];  // t = 0.25, 0.5, 0.75 (same hand-worked values as the easing table)
  };
  const Row rows[] = {
      {Ease::Linear, {0.25f, 0.5f, 0.75f}},
      {Ease::OutQuad, {7.0f / 16, 3.0f / 4, 15.0f / 16}},
      {Ease::InOutQuad, {1.0f / 8, 1.0f / 2, 7.0f / 8}},
      {Ease::InCubic, {1.0f / 64, 1.0f / 8, 27.0f / 64}},
      {Ease::OutCubic, {37.0f / 64, 7.0f / 8, 63.0f / 64}},
      {Ease::OutQuart, {175.0f / 256, 15.0f / 16, 255.0f / 256}},
      {Ease::InCirc, {0.0317542f, 0.1339746f, 0.3385622f}},
      {Ease::InBack, {-0.0641366f, -0.0876975f, 0.1825903f}},
      {Ease::OutBack, {0.8174097f, 1.0876975f, 1.0641366f}},
  };
  // A world of its own for each easing keeps the frame count and the completion count separate
  // from the other rows.
  for (const Row& row : rows) {
    World w;
    Tweener t(w);
    GameObject& o = w.create("O");
    o.transform().set_position({2, -1, 0});
    int completed = 0;
    // Both axes travel 4, so the expected place is the start plus 4 times the eased fraction.
    // OutQuad after a quarter gives x = 2 + 4 * 7/16 = 3.75 and y = 0.75, while OutBack at half
    // time is already past the end at x = 6.35.
    t.move_to(o, {6, 3, 0}, 1.0f).ease(row.ease).on_complete([&] { ++completed; });
    for (int q = 0; q < 3; ++q) {
      for (int i = 0; i < 15; ++i) w.step(kFrameSec);
      const Vec3 p = o.transform().position();
      EXPECT_NEAR(p.x, 2 + 4 * row.at[q], 1e-4) << to_string(row.ease) << " quarter " << q + 1;
      EXPECT_NEAR(p.y, -1 + 4 * row.at[q], 1e-4) << to_string(row.ease) << " quarter " << q + 1;
    }
    // Frames 46 to 59: the tween must still be running in the last frame before its full second.
    for (int i = 0; i < 14; ++i) w.step(kFrameSec);
    EXPECT_EQ(completed, 0) << to_string(row.ease) << " ended a frame early";
    w.step(kFrameSec);  // frame 60: one second
    EXPECT_EQ(o.transform().position(), (Vec3{6, 3, 0})) << to_string(row.ease);
    EXPECT_EQ(completed, 1) << to_string(row.ease);
  }
}

TEST_F(TweenerTest, EachKindOfTweenReachesItsExactEndValue) {
  GameObject& board = world.create("Board");
  GameObject& row = world.create("Row");
  // With the parent at (1, 1) and scaled by 2, the cell's world target (0.3, -0.7) is the local
  // position (-0.35, -0.85), so the tween has to convert between the two.
  row.transform().set_position({1, 1, 0});
  row.transform().set_local_scale({2, 2, 2});
  GameObject& cell = row.create_child("Cell");
  GameObject& coin = world.create("Coin");
  GameObject& guide = world.create("Guide");
  Picture& picture = letter.add_component<Picture>();
  Picture& tinted = coin.add_component<Picture>();
  float shown = 0;

  tweens.move_to(cell, {0.3f, -0.7f, 0}, 0.5f);  // world position under a scaled parent
  // The letter is moved, scaled and faded at once; tweens on different properties of one object
  // must not disturb each other.
  tweens.local_move_to(letter, {1.1f, 2.2f, 3.3f}, 0.5f).ease(Ease::OutBack);
  tweens.local_move_y_to(coin, -1.4f, 0.5f).ease(Ease::Linear);
  tweens.scale_to(board, 1.13f, 0.5f).ease(Ease::InBack);
  tweens.scale_to(letter, Vec3{0.1f, 0.2f, 0.3f}, 0.5f);
  tweens.fade_to(picture, 0.35f, 0.5f).ease(Ease::InCirc);
  tweens.color_to(tinted, Color{0.1f, 0.9f, 0.3f, 0.8f}, 0.5f);
  tweens.value(0.0f, 120.0f, 0.5f, [&](float v) { shown = v; }).ease(Ease::InCubic);
  tweens.path_move(guide, {{1, 0, 0}, {1, 2, 0}}, 0.5f);
  step(30);

  // Through the parent's scale the world position is only as exact as the transform maths.
  EXPECT_NEAR(cell.transform().position().x, 0.3f, 1e-6);
  EXPECT_NEAR(cell.transform().position().y, -0.7f, 1e-6);
  EXPECT_EQ(letter.transform().local_position(), (Vec3{1.1f, 2.2f, 3.3f}));
  EXPECT_EQ(coin.transform().local_position().y, -1.4f);
  EXPECT_EQ(board.transform().local_scale(), (Vec3{1.13f, 1.13f, 1.13f}));
  EXPECT_EQ(letter.transform().local_scale(), (Vec3{0.1f, 0.2f, 0.3f}));
  EXPECT_EQ(picture.alpha(), 0.35f);
  EXPECT_EQ(tinted.color(), (Color{0.1f, 0.9f, 0.3f, 0.8f}));
  EXPECT_EQ(shown, 120.0f);
  EXPECT_EQ(guide.transform().position(), (Vec3{1, 2, 0}));
  // Finished tweens are no longer counted, without anyone killing them.
  EXPECT_EQ(tweens.active_count(), 0);
}

TEST_F(TweenerTest, ADelayHoldsTheTweenAndItStartsFromWhereTheTargetIsThen) {
  letter.transform().set_local_position({0, 0, 0});
  // 15 frames of delay and then 30 of movement, so the end falls in frame 45.
  tweens.local_move_to(letter, {10, 0, 0}, 0.5f).delay(0.25f).ease(Ease::Linear);
  step(10);
  letter.transform().set_local_position({4, 0, 0});  // moved by someone else during the delay
  step(5);                                           // frame 15: the delay is over, nothing moved yet
  EXPECT_EQ(letter.transform().local_position().x, 4.0f);
  step(15);  // halfway from 4 to 10
  // The start is read when the delay ends: 4 + 6 / 2 = 7. Had it been read when the tween was
  // made, halfway would be 5.
  EXPECT_NEAR(letter.transform().local_position().x, 7.0f, 1e-4);
  step(14);
  EXPECT_LT(letter.transform().local_position().x, 10.0f);
  step(1);  // frame 45 = 0.25 + 0.5 s
  EXPECT_EQ(letter.transform().local_position().x, 10.0f);
}

TEST_F(TweenerTest, YoyoLoopsPlayEverySecondLegBackwards) {
  float v = -1;
  int steps_done = 0;
  int completed = 0;
  // The loop count is the total number of legs, not the extra ones: two legs of 30 frames, up and
  // back, 60 frames in all.
  tweens.value(0.0f, 10.0f, 0.5f, [&](float x) { v = x; })
      .ease(Ease::Linear)
      .loops(2, LoopType::Yoyo)
      .on_step_complete([&] { ++steps_done; })
      .on_complete([&] { ++completed; });
  step(30);
  // The frame that ends a leg shows that leg's exact end value, and the step callback has already
  // run.
  EXPECT_EQ(v, 10.0f);
  EXPECT_EQ(steps_done, 1);
  step(15);
  EXPECT_NEAR(v, 5.0f, 1e-4);
  step(15);
  EXPECT_EQ(v, 0.0f);  // back where it began
  EXPECT_EQ(steps_done, 2);
  EXPECT_EQ(completed, 1);
  // Half a second more shows that a finished tween doesn't fire its callback again.
  step(30);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenerTest, RestartLoopsBeginEachLegFromTheStartAgain) {
  float v = -1;
  int steps_done = 0;
  // No loop type is given, so this is the default: each of the three 15-frame legs runs from 1.4
  // to -1.4.
  tweens.value(1.4f, -1.4f, 0.25f, [&](float x) { v = x; }).ease(Ease::Linear).loops(3).on_step_complete([&] {
    ++steps_done;
  });
  step(15);
  EXPECT_EQ(v, -1.4f);
  step(1);
  // Frame 15 showed the end of the first leg and not the start of the second. The jump back is
  // only seen in frame 16, already one step along: 1.4 - 2.8 / 15 = 1.2133.
  EXPECT_NEAR(v, 1.4f - 2.8f / 15, 1e-4);  // one frame into the second leg
  step(29);
  EXPECT_EQ(v, -1.4f);
  // The step callback also runs for the last leg, so the count is 3 and not 2.
  EXPECT_EQ(steps_done, 3);
}

TEST_F(TweenerTest, AnInfiniteLoopNeverCompletesUntilKilledWithComplete) {
  float v = 0;
  int steps_done = 0;
  int completed = 0;
  Tween t = tweens.value(0.0f, 10.0f, 0.5f, [&](float x) { v = x; })
                .loops(-1, LoopType::Yoyo)
                .on_step_complete([&] { ++steps_done; })
                .on_complete([&] { ++completed; });
  step(600);  // ten seconds: twenty legs
  EXPECT_TRUE(t.is_active());
  EXPECT_EQ(steps_done, 20);
  EXPECT_EQ(completed, 0);
  EXPECT_GE(v, 0.0f);
  EXPECT_LE(v, 10.0f);
  // Seven frames into leg 21. Odd legs run forwards, so the value is on its way from 0 to 10.
  step(7);
  // kill(true) jumps to the end value and runs on_complete, the one way this endless tween gets to
  // complete.
  t.kill(true);
  EXPECT_EQ(v, 10.0f);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(t.is_active());
}

TEST_F(TweenerTest, AStepCallbackCanEndAnEndlessLoopAndStartTheNextMove) {
  // A coin bobs without end; once the rolling stops, the next leg's end brings it back down.
  GameObject& coin = world.create("Coin");
  bool rolling = true;
  Tween bob = tweens.local_move_y_to(coin, 1.0f, 0.25f).loops(-1, LoopType::Yoyo);
  // The callback holds its own copy of the handle, which still controls the same tween. It is
  // mutable so that it can call kill() on that copy.
  bob.on_step_complete([&, bob]() mutable {
    if (rolling) return;
    // Without an argument kill() leaves the coin where the leg ended. A leg that ended at the
    // bottom needs no way down, hence the height check after it.
    bob.kill();
    if (coin.transform().local_position().y > 0) tweens.local_move_y_to(coin, 0.0f, 0.25f);
  });
  step(5);
  rolling = false;
  step(10);  // the first leg ends at the top in frame 15; the way down starts the frame after
  // A tween may end itself from its own step callback: it is inactive by the end of that frame,
  // and the coin is still at the top.
  EXPECT_FALSE(bob.is_active());
  EXPECT_EQ(coin.transform().local_position().y, 1.0f);
  step(15);
  EXPECT_EQ(coin.transform().local_position().y, 0.0f);
}

TEST_F(TweenerTest, KillingTheTweensOfATargetLeavesOrCompletesThemAndSparesOthers) {
  GameObject& other = world.create("Other");
  Picture& picture = letter.add_component<Picture>();
  std::vector<std::string> completed;
  tweens.scale_to(letter, 3.0f, 0.5f).ease(Ease::Linear).on_complete([&] { completed.push_back("scale"); });
  tweens.local_move_to(letter, {8, 0, 0}, 0.5f).ease(Ease::Linear).on_complete([&] {
    completed.push_back("move");
  });
  tweens.fade_to(picture, 0.0f, 0.5f).on_complete([&] {
    completed.push_back("fade");
  });  // the component's own
  tweens.scale_to(other, 3.0f, 0.5f).on_complete([&] { completed.push_back("other"); });
  step(15);

  // Two and not three: the fade's target is the Picture component, not the object that carries it.
  // Halfway through, the scale has gone from 1 to 2 on its way to 3.
  EXPECT_EQ(kill_tweens_of(letter, false), 2);
  const Vec3 scale_when_killed = letter.transform().local_scale();
  EXPECT_NEAR(scale_when_killed.x, 2.0f, 1e-4);
  step(30);
  EXPECT_EQ(letter.transform().local_scale(), scale_when_killed);  // stays where it was
  EXPECT_EQ(picture.alpha(), 0.0f);
  EXPECT_EQ(other.transform().local_scale(), Vec3::one() * 3.0f);
  // The killed tweens ran no completion callback. The two that remained both end in frame 30 and
  // report in the order they were made.
  EXPECT_EQ(completed, (std::vector<std::string>{"fade", "other"}));

  completed.clear();
  tweens.scale_to(letter, 0.5f, 0.5f).on_complete([&] { completed.push_back("scale"); });
  tweens.local_move_to(letter, {-2, 0, 0}, 0.5f).delay(1.0f).on_complete([&] {
    completed.push_back("move");
  });
  step(5);
  // The move has waited 5 of its 60 delay frames, yet completing it still takes it to its end and
  // runs its callback.
  EXPECT_EQ(tweens.kill_tweens_of(letter, true), 2);
  EXPECT_EQ(letter.transform().local_scale(), Vec3::one() * 0.5f);
  EXPECT_EQ(letter.transform().local_position(), (Vec3{-2, 0, 0}));  // even the one still in its delay
  EXPECT_EQ(completed, (std::vector<std::string>{"scale", "move"}));
  // Nothing is left on the letter, so the count is 0 and no callback runs a second time.
  EXPECT_EQ(kill_tweens_of(letter, true), 0);
}

TEST_F(TweenerTest, ATweenWhoseTargetIsDestroyedEndsQuietly) {
  Picture& picture = letter.add_component<Picture>();
  GameObject& row = world.create("Row");
  int updates_after = 0;
  int completed = 0;
  bool destroyed = false;
  // Counts only once the flag is set, since an update during the frame of the destruction itself
  // is allowed.
  auto counted = [&] {
    if (destroyed) ++updates_after;
  };
  Tween move = tweens.move_to(letter, {5, 5, 0}, 0.5f).on_update(counted).on_complete([&] { ++completed; });
  Tween fade = tweens.fade_to(picture, 0.0f, 0.5f).on_update(counted).on_complete([&] { ++completed; });
  float counter = 0;
  // A value tween only knows its setter, so target() ties it to an object whose end also ends the
  // tween.
  Tween value = tweens.value(0.0f, 1.0f, 0.5f, [&](float v) { counter = v; }).target(row).on_complete([&] {
    ++completed;
  });
  step(10);
  // destroy() only marks the object, which goes at the end of the next step. The flag and the
  // counter's reading are therefore taken after that step.
  world.destroy(letter);
  world.destroy(row);
  step(1);  // destroyed at the end of this frame
  destroyed = true;
  const float counter_then = counter;
  step(30);
  EXPECT_FALSE(move.is_active());
  EXPECT_FALSE(fade.is_active());
  EXPECT_FALSE(value.is_active());
  EXPECT_EQ(updates_after, 0);
  // Losing the target isn't completion: none of the three callbacks runs.
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(counter, counter_then);
  EXPECT_EQ(tweens.active_count(), 0);
}

TEST_F(TweenerTest, AnUnscaledTweenRunsWhileTimeStandsStill) {
  Picture& panel = letter.add_component<Picture>();
  panel.set_alpha(0);
  // Scaled time now passes at zero speed, so only the tween marked unscaled() sees any time go by.
  world.time().time_scale = 0;
  tweens.fade_to(panel, 1.0f, 0.5f).ease(Ease::Linear).unscaled();
  tweens.scale_to(letter, 2.0f, 0.5f);
  step(30);
  EXPECT_EQ(panel.alpha(), 1.0f);
  EXPECT_EQ(letter.transform().local_scale(), Vec3::one());
  EXPECT_EQ(tweens.active_count(), 1);  // the scaled one waits for time to move
}

// Starts a 0.5 s tween during the update of frame 5.
class LateStarter : public Component {
 public:
  // The tween's setter writes here through a captured this, so the component has to outlive the
  // tween.
  float v = 0;

 protected:
  void update() override {
    // True in a single frame, so only one tween is started.
    if (world().time().frame_count == 5)
      world().service<Tweener>().value(0, 1, 0.5f, [this](float x) { v = x; });
  }
};

TEST_F(TweenerTest, ATweenMadeDuringAFrameFirstMovesInTheNextAndTakesWholeFrames) {
  LateStarter& starter = letter.add_component<LateStarter>();
  step(5);
  // The tween exists by the end of frame 5 but hasn't had a frame of its own yet. Its 30 frames
  // are 6 to 35.
  EXPECT_EQ(starter.v, 0.0f);
  step(29);
  EXPECT_LT(starter.v, 1.0f);
  step(1);  // frame 35
  EXPECT_EQ(starter.v, 1.0f);
}

TEST_F(TweenerTest, APathMoveGoesAtAnEvenSpeedWhateverTheResolution) {
  // Each pass makes a new guide at the origin, the point the first stretch is measured from.
  for (int resolution : {1, 10}) {
    GameObject& guide = world.create("Guide");
    guide.transform().set_position({0, 0, 0});
    // Lengths 1 then 2: a third of the time reaches the corner.
    tweens.path_move(guide, {{1, 0, 0}, {1, 2, 0}}, 3.0f, resolution).ease(Ease::Linear);
    // The path is 3 long and takes 3 s, so it moves 1 a second: the corner after 60 frames, (1, 1)
    // after 120 and the end after 180. Giving each stretch equal time would reach the corner only
    // at frame 90.
    step(60);
    EXPECT_NEAR(guide.transform().position().x, 1.0f, 1e-4) << resolution;
    EXPECT_NEAR(guide.transform().position().y, 0.0f, 1e-4) << resolution;
    step(60);
    EXPECT_NEAR(guide.transform().position().y, 1.0f, 1e-4) << resolution;
    step(60);
    EXPECT_EQ(guide.transform().position(), (Vec3{1, 2, 0})) << resolution;
  }
}

TEST_F(TweenerTest, TheOvershootAndACurveOfItsOwnShapeTheWay) {
  float swing = 0;
  float curved = 0;
  // At half time an overshoot of 2 gives 0.25 * (3 * -0.5 + 2) + 1 = 1.125; the default would give
  // about 1.0877.
  tweens.value(0.0f, 1.0f, 1.0f, [&](float v) { swing = v; }).ease(Ease::OutBack).ease_overshoot(2.0f);
  // The curve is a function of the fraction of time passed, used in place of a named easing: 0.5
  // to the fourth power is 1/16.
  tweens.value(0.0f, 1.0f, 1.0f, [&](float v) { curved = v; }).ease_curve([](float t) {
    return t * t * t * t;
  });
  step(30);
  EXPECT_NEAR(swing, 1.125f, 1e-4);
  EXPECT_NEAR(curved, 1.0f / 16, 1e-4);
}

TEST_F(TweenerTest, AValueTweenWithAGetterStartsFromThePresentValueWhenItBegins) {
  float counter = 10;
  // The start comes from the getter when the delay ends at frame 24, not when the tween is made.
  // It is then 40, so halfway is 70; starting from 10 would give 55.
  tweens.value([&] { return counter; }, [&](float v) { counter = v; }, 100.0f, 0.4f)
      .delay(0.4f)
      .ease(Ease::Linear);
  step(6);
  counter = 40;  // another tween moved it meanwhile
  step(18);      // the delay ended at frame 24
  EXPECT_EQ(counter, 40.0f);
  step(12);
  EXPECT_NEAR(counter, 70.0f, 1e-3);
  step(12);
  EXPECT_EQ(counter, 100.0f);
}

TEST_F(TweenerTest, CallbacksMayMakeAndKillTweensWhileTheTweenerRuns) {
  GameObject& tip = world.create("Tip");
  std::vector<std::string> seen;
  // Up, then after a pause down again: the chain built from on_complete.
  tweens.scale_to(tip, 1.0f, 0.2f).ease(Ease::OutBack).on_complete([&] {
    seen.push_back("up");
    tweens.scale_to(tip, 0.0f, 0.2f).ease(Ease::InBack).delay(0.5f).on_complete([&] {
      seen.push_back("down");
    });
  });
  // A tween that kills every tween of its own target from its update, itself included.
  Tween self_killer = tweens.move_to(letter, {1, 0, 0}, 1.0f);
  tweens.local_move_y_to(letter, 3, 1.0f);
  self_killer.on_update([&] {
    // Both tweens are completed while one of them is still in its own update, so the Tweener must
    // cope with its tweens ending as it goes through them.
    if (world.time().frame_count == 3) kill_tweens_of(letter, true);
  });
  step(60);
  EXPECT_EQ(seen, (std::vector<std::string>{"up", "down"}));
  EXPECT_EQ(tip.transform().local_scale(), Vec3::one() * 0.0f);
  // The first tween's target has y = 0, so y = 3 shows that the second was completed too and had
  // the last word.
  EXPECT_EQ(letter.transform().position(), (Vec3{1, 3, 0}));
  EXPECT_EQ(tweens.active_count(), 0);
}

// The pointers are copied into the coroutine but what they point to isn't, so the tweener, object
// and vector must outlive the routine.
Routine grow_then_note(Tweener* tweens, GameObject* obj, std::vector<std::int64_t>* frames) {
  Tween grow = tweens->scale_to(*obj, 2.0f, 0.5f);
  co_await grow;
  frames->push_back(obj->world()->time().frame_count);
  // The handle can be a temporary: it lives until the whole co_await expression is done, across
  // the suspension.
  co_await tweens->scale_to(*obj, 1.0f, 0.25f);
  frames->push_back(obj->world()->time().frame_count);
}

// Adds nothing of its own; it is just a component for the routine to run on.
class Host : public Component {};

TEST_F(TweenerTest, ARoutineAwaitsATweenAndGoesOnInTheFrameAfterItEnds) {
  // Made before start_routine(), so that this world has a runner to carry the routine on.
  RoutineRunner runner(world);
  Host& host = letter.add_component<Host>();
  std::vector<std::int64_t> frames;
  start_routine(host, grow_then_note(&tweens, &letter, &frames));
  step(50);
  // The first tween takes frames 1 to 30 and the routine goes on in 31. The second is made during
  // frame 31, moves in 32 to 46, and the routine goes on in 47.
  EXPECT_EQ(frames, (std::vector<std::int64_t>{31, 47}));
  EXPECT_EQ(letter.transform().local_scale(), Vec3::one());
}

}  // namespace
}  // namespace engine
