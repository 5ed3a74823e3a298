/*
 * Runs chained tweens and tween handles in a real World, stepped by hand at a sixtieth of a
 * second, and checks in which frame things happen. The fixture owns the World, a Tweener built on
 * it and one object to move. Tests build a sequence, call step() to let time pass, then read back
 * transforms, captured floats or recorded lines. Durations turn into frame counts by multiplying
 * by 60, so 0.25 s is 15 frames. The last two tests do without the fixture and check what a handle
 * does once its tween has ended.
 */
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/routine/routine_runner.h"
#include "engine/tween/tweener.h"

namespace engine {
namespace {

constexpr float kStep = 1.0f / 60;
using Lines = std::vector<std::string>;

// The World is declared first because the Tweener and the letter are made from it; members are
// built in this order and destroyed in reverse.
class SequenceTest : public ::testing::Test {
 protected:
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.step(kStep);
  }
  std::int64_t frame() const { return world.time().frame_count; }
  // A setter that notes the first frame it was called in.
  std::function<void(float)> note_start(const std::string& name, float* out) {
    // The float behind out must start below zero. The first call then writes the tween's start
    // value, 0, over it, so later calls add no further line. The pointer is kept in the setter, so
    // the float has to outlive the tween.
    return [this, name, out](float v) {
      if (*out < 0) lines.push_back(name + " starts " + std::to_string(frame()));
      *out = v;
    };
  }

  World world;
  Tweener tweens{world};
  GameObject& letter = world.create("Letter");
  Lines lines;
};

TEST_F(SequenceTest, StepsRunOneAfterAnotherAndParallelOnesTogether) {
  float a = -1, b = -1, c = -1;
  // Step a takes 30 frames, then b and c begin together. b ends at 45 but c runs on to 60, and the
  // interval of 15 frames waits for the longer of the two, which puts the callback at 75 and not
  // at 60.
  tweens.sequence()
      .append(tweens.value(0, 1, 0.5f, note_start("a", &a)))
      .append(tweens.value(0, 1, 0.25f, note_start("b", &b)).on_complete([&] {
        lines.push_back("b ends " + std::to_string(frame()));
      }))
      .parallel(tweens.value(0, 1, 0.5f, note_start("c", &c)))
      .append_interval(0.25f)
      .append_callback([&] { lines.push_back("callback " + std::to_string(frame())); })
      .on_complete([&] { lines.push_back("sequence ends " + std::to_string(frame())); });
  // Well past frame 75, so a callback that ran twice would show up as an extra line.
  step(100);
  // A step begins (takes its start value) in the frame the one before it ends, and moves from the next.
  EXPECT_EQ(lines, (Lines{"a starts 1", "b starts 30", "c starts 30", "b ends 45", "callback 75",
                          "sequence ends 75"}));
  EXPECT_EQ(a, 1.0f);
  EXPECT_EQ(b, 1.0f);
  EXPECT_EQ(c, 1.0f);
}

TEST_F(SequenceTest, ALetterPopsThroughFiveScalesAndLandsOnOne) {
  // 0.05 + 0.07 + 0.25 + 0.1 + 0.1 = 0.57 s = 34.2 frames: the time left over by one step goes to
  // the next, so the chain ends in frame 35, not one frame later per step.
  int completed = 0;
  std::vector<float> at_step_ends;
  auto note_scale = [&] { at_step_ends.push_back(letter.transform().local_scale().x); };
  // The first step takes its start value from the object, so it grows from nothing to 0.3; the
  // second then holds 0.3 for its 0.07 s.
  letter.transform().set_local_scale(Vec3::one() * 0.0f);
  tweens.sequence()
      .append(tweens.scale_to(letter, 0.3f, 0.05f).ease(Ease::OutQuart).on_complete(note_scale))
      .append(tweens.scale_to(letter, 0.3f, 0.07f).ease(Ease::OutQuart).on_complete(note_scale))
      .append(tweens.scale_to(letter, 1.4f, 0.25f).ease(Ease::OutQuart).on_complete(note_scale))
      .append(tweens.scale_to(letter, 0.9f, 0.1f).on_complete(note_scale))
      .append(tweens.scale_to(letter, 1.0f, 0.1f).on_complete(note_scale))
      .on_complete([&] { ++completed; });
  // Three frames are 0.05 s, exactly the length of the first step.
  step(3);
  EXPECT_EQ(letter.transform().local_scale(), Vec3::one() * 0.3f);
  // Frame 34 is about 0.567 s, just short of the 0.57 s total; frame 35 is about 0.583 s and
  // passes it.
  step(31);
  EXPECT_EQ(completed, 0);
  step(1);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(letter.transform().local_scale(), Vec3::one());
  EXPECT_EQ(at_step_ends, (std::vector<float>{0.3f, 0.3f, 1.4f, 0.9f, 1.0f}));
}

TEST_F(SequenceTest, KillingTheTargetsTweensEndsTheSequenceThatMovesIt) {
  GameObject& tip = world.create("Tip");
  int completed = 0;
  // Builds a new chain on each call, so that both ways of killing meet the same steps, 0.1 s into
  // the first one.
  auto badge = [&] {
    return tweens.sequence()
        .append(tweens.scale_to(tip, 1.0f, 0.2f).ease(Ease::OutBack))
        .append_interval(0.5f)
        .append(tweens.scale_to(tip, 0.0f, 0.2f).ease(Ease::InBack))
        .on_complete([&] { ++completed; });
  };
  Sequence first = badge();
  step(6);
  // The count is 1 although the chain holds two scale tweens of the tip.
  EXPECT_EQ(kill_tweens_of(tip, false), 1);
  EXPECT_FALSE(first.is_active());
  const Vec3 left_at = tip.transform().local_scale();
  // The whole chain lasts 0.9 s or 54 frames, so 60 more would reveal any step that lived on.
  step(60);
  EXPECT_EQ(tip.transform().local_scale(), left_at);
  EXPECT_EQ(completed, 0);

  Sequence second = badge();
  step(6);
  kill_tweens_of(tip, true);  // every remaining step jumps to its end
  // Zero is the end of the last step, not of the one that was running, whose end is 1.
  EXPECT_EQ(tip.transform().local_scale(), Vec3::one() * 0.0f);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(second.is_active());
  EXPECT_EQ(tweens.active_count(), 0);
}

TEST_F(SequenceTest, ASequenceWhoseTargetIsDestroyedEndsQuietly) {
  GameObject& coin = world.create("Coin");
  int completed = 0;
  int callbacks = 0;
  Sequence flight = tweens.sequence()
                        .append(tweens.move_to(coin, {1, 1, 0}, 0.2f))
                        .append_callback([&] { ++callbacks; })
                        .append(tweens.scale_to(coin, 0.5f, 0.2f))
                        .on_complete([&] { ++completed; });
  // Three frames are a quarter of the move, so the callback and the scale step are still ahead
  // when the coin goes. The 40 frames after that would be enough for both.
  step(3);
  world.destroy(coin);
  step(40);
  EXPECT_FALSE(flight.is_active());
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(completed, 0);
}

TEST_F(SequenceTest, AnUnscaledSequenceRunsItsStepsWhileTimeStandsStill) {
  world.time().time_scale = 0;
  float v = 0;
  // unscaled() is called once on the sequence, after its steps were added, and covers the interval
  // and the value tween alike: 15 + 15 = 30 frames with a time scale of 0.
  tweens.sequence()
      .append_interval(0.25f)
      .append(tweens.value(0, 1, 0.25f, [&](float x) { v = x; }))
      .unscaled();
  step(30);
  EXPECT_EQ(v, 1.0f);
}

TEST_F(SequenceTest, ARunningSequenceOrAStartedTweenIsRefusedAsAStep) {
  Log log;
  CaptureSink& sink = log.add_sink<CaptureSink>();
  // The Log is handed to the World so that warnings raised inside the tween code reach the sink.
  world.provide<Log>(log);
  float v = 0;
  Tween running = tweens.value(0, 1, 1.0f, [&](float x) { v = x; });
  Sequence seq = tweens.sequence();
  seq.append_interval(0.5f);
  // Starts both the sequence and the free tween, which is what makes the two appends below
  // unacceptable. Each is answered by a warning, not by an exception.
  step(2);
  seq.append(tweens.value(0, 1, 0.1f, [](float) {}));  // the sequence is running
  Sequence other = tweens.sequence();
  other.append(running);  // the tween is running
  EXPECT_EQ(sink.count(LogLevel::Warning), 2);
  // Frame 60 is the full second of the refused tween, so the refusal did not disturb its timing.
  step(58);
  EXPECT_EQ(v, 1.0f);  // still ran as a free tween
}

TEST_F(SequenceTest, ARoutineAwaitsASequence) {
  class Host : public Component {};
  RoutineRunner runner(world);
  Host& host = letter.add_component<Host>();
  std::vector<std::int64_t> frames;
  // The lambda captures nothing and takes pointers as arguments, because a coroutine keeps its
  // parameters in its own frame while captures would die with the temporary lambda.
  start_routine(host, [](Tweener* t, GameObject* o, std::vector<std::int64_t>* out) -> Routine {
    Sequence pop = t->sequence().append(t->scale_to(*o, 2.0f, 0.25f)).append(t->scale_to(*o, 1.0f, 0.25f));
    co_await pop;
    out->push_back(o->world()->time().frame_count);
  }(&tweens, &letter, &frames));
  step(40);
  // Two steps of 15 frames end in frame 30, and the routine goes on in the frame after.
  EXPECT_EQ(frames, std::vector<std::int64_t>{31});
}

TEST(TweenHandle, AnEndedOrEmptyHandleReadsInactiveAndIgnoresCalls) {
  World world;
  Tweener tweens(world);
  GameObject& o = world.create("O");
  Tween empty;
  EXPECT_FALSE(empty.is_active());
  empty.ease(Ease::InBack).delay(1).kill(true);  // nothing to reach; must not crash

  int completed = 0;
  Tween t = tweens.scale_to(o, 2.0f, 0.1f).on_complete([&] { ++completed; });
  for (int i = 0; i < 6; ++i) world.step(kStep);
  EXPECT_FALSE(t.is_active());
  Tween later = tweens.scale_to(o, 3.0f, 0.1f);  // a new tween; the old handle must not reach it
  // Had the old handle reached the new tween, the delay or the kill would keep the scale from
  // arriving at 3 within the six frames below.
  t.delay(5).kill(false);
  EXPECT_TRUE(later.is_active());
  for (int i = 0; i < 6; ++i) world.step(kStep);
  EXPECT_EQ(o.transform().local_scale(), Vec3::one() * 3.0f);
  EXPECT_EQ(completed, 1);
}

TEST(TweenHandle, ATweenKilledFromItsOwnCompletionOrTwiceStaysEnded) {
  World world;
  Tweener tweens(world);
  GameObject& o = world.create("O");
  int completed = 0;
  // Declared before it is assigned so that the completion callback can capture it by reference and
  // kill the tween through it.
  Tween t;
  t = tweens.scale_to(o, 2.0f, 0.1f).on_complete([&] {
    ++completed;
    t.kill(true);  // already ending: no second completion
  });
  // No frame is ever stepped here: kill(true) itself sets the end scale and runs the callback
  // before it returns.
  t.kill(true);
  t.kill(true);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(o.transform().local_scale(), Vec3::one() * 2.0f);
}

}  // namespace
}  // namespace engine
