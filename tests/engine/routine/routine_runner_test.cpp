/*
 * Drives a world by hand in steps of a sixtieth of a second and checks in which frame, and at
 * which stage of it, coroutine routines resume, stop and are destroyed. A routine belongs to a
 * host component: start_routine runs it at once up to its first wait, and the runner resumes it in
 * later steps. Routines push notes with frame numbers into vectors the test compares, while Tracer
 * locals count destroyed coroutine frames. Routines hold these vectors and counters by pointer, so
 * they must stay alive as long as a routine may still touch them.
 */
#include "engine/routine/routine_runner.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {
namespace {

constexpr float kStep = 1.0f / 60;
using Lines = std::vector<std::string>;

// Writes what the frame loop does to it, so routine resumes can be placed between the hooks.
class Journal : public Component {
 public:
  explicit Journal(Lines* lines) : lines_(lines) {}
  void note(const std::string& what) {
    lines_->push_back(what + " " + std::to_string(world().time().frame_count));
  }

 protected:
  void update() override { note("update"); }
  void late_update() override { note("late"); }

 private:
  Lines* lines_;
};

class Host : public Component {};

// Counts its destruction: a routine's local that must die with the routine's frame.
struct Tracer {
  int* destroyed;
  ~Tracer() { ++*destroyed; }
};

// The runner is declared after the world it is built on, so it is destroyed first. `object` and
// `host` refer into the world and must not be used after world.destroy(object).
class RoutineTest : public ::testing::Test {
 protected:
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.step(kStep);
  }
  std::int64_t frame() const { return world.time().frame_count; }

  World world;
  RoutineRunner runner{world};
  GameObject& object = world.create("Host");
  Host& host = object.add_component<Host>();
};

Routine note_after_wait(World* world, float sec, bool realtime, std::vector<std::int64_t>* frames) {
  if (realtime) {
    co_await wait_realtime(sec);
  } else {
    co_await wait(sec);
  }
  frames->push_back(world->time().frame_count);
}

TEST_F(RoutineTest, WaitsEndOnTheFrameWhereTheirGameSecondsAreReached) {
  struct Case {
    int start_frame;
    float seconds;
    std::int64_t resume_frame;
  };
  // 0.1 s is 6 frames, so a wait begun in frame 7 ends in 13. A zero wait still gives up the
  // current frame and ends in 1.
  const Case cases[] = {
      {0, 0.5f, 30}, {0, 1.0f / 60, 1}, {0, 0.0f, 1}, {7, 0.1f, 13}, {3, 2.0f, 123}, {0, 0.25f, 15},
  };
  for (const Case& c : cases) {
    World w;
    RoutineRunner r(w);
    Host& h = w.create("H").add_component<Host>();
    for (int i = 0; i < c.start_frame; ++i) w.step(kStep);
    std::vector<std::int64_t> frames;
    start_routine(h, note_after_wait(&w, c.seconds, false, &frames));
    // The cap lies above the latest expected frame, 123, and ends the loop if a wait never does.
    for (int i = 0; i < 200 && frames.empty(); ++i) w.step(kStep);
    EXPECT_EQ(frames, std::vector<std::int64_t>{c.resume_frame})
        << "wait(" << c.seconds << ") from frame " << c.start_frame;
  }
}

TEST_F(RoutineTest, GameWaitsFollowTheTimeScaleAndRealtimeWaitsDoNot) {
  struct Case {
    float time_scale;
    std::int64_t game_frame;  // -1: still waiting after 120 frames
    std::int64_t real_frame;
  };
  // Half a game second takes 30 frames at normal speed, 15 at double and 60 at half, and never
  // passes at scale zero. The realtime wait takes 30 in each case.
  const Case cases[] = {{1.0f, 30, 30}, {2.0f, 15, 30}, {0.5f, 60, 30}, {0.0f, -1, 30}};
  for (const Case& c : cases) {
    World w;
    RoutineRunner r(w);
    Host& h = w.create("H").add_component<Host>();
    w.time().time_scale = c.time_scale;
    std::vector<std::int64_t> game, real;
    start_routine(h, note_after_wait(&w, 0.5f, false, &game));
    start_routine(h, note_after_wait(&w, 0.5f, true, &real));
    for (int i = 0; i < 120; ++i) w.step(kStep);
    const auto expected_game =
        c.game_frame < 0 ? std::vector<std::int64_t>{} : std::vector<std::int64_t>{c.game_frame};
    EXPECT_EQ(game, expected_game) << "time_scale " << c.time_scale;
    EXPECT_EQ(real, std::vector<std::int64_t>{c.real_frame}) << "time_scale " << c.time_scale;
  }
}

Routine frames_and_stages(Journal* journal) {
  co_await next_frame();
  journal->note("next");
  co_await end_of_frame();
  journal->note("eof");
  co_await end_of_frame();  // awaited at an end of frame: the next frame's
  journal->note("eof");
  co_await next_frame();
  journal->note("next");
}

TEST_F(RoutineTest, NextFrameResumesAfterUpdateAndEndOfFrameAfterLateUpdate) {
  Lines lines;
  Journal& journal = object.add_component<Journal>(&lines);
  start_routine(host, frames_and_stages(&journal));
  step(3);
  // Frame 2 has no "next" line: the routine spends it waiting for the end of the frame, and the
  // next_frame awaited there leads to frame 3.
  EXPECT_EQ(lines, (Lines{"update 1", "next 1", "late 1", "eof 1", "update 2", "late 2", "eof 2", "update 3",
                          "next 3", "late 3"}));
}

Routine journal_at_end_of_frame(Journal* journal) {
  journal->note("started");
  co_await end_of_frame();
  journal->note("eof");
}

class Starter : public Component {
 public:
  Starter(Journal* journal) : journal_(journal) {}

 protected:
  void update() override {
    // start_routine runs the body up to its first wait before returning, so "started 2" is written
    // inside this update, ahead of the late updates of the same frame.
    if (world().time().frame_count == 2) start_routine(*this, journal_at_end_of_frame(journal_));
  }

 private:
  Journal* journal_;
};

TEST_F(RoutineTest, EndOfFrameAwaitedDuringUpdateResumesInThatSameFrame) {
  Lines lines;
  Journal& journal = object.add_component<Journal>(&lines);
  object.add_component<Starter>(&journal);
  step(2);
  EXPECT_EQ(lines, (Lines{"update 1", "late 1", "update 2", "started 2", "late 2", "eof 2"}));
}

class Counter : public Component {
 public:
  int count = 0;

 protected:
  void update() override { ++count; }
};

Routine note_when_counted(World* world, Counter* counter, int target, std::vector<std::int64_t>* frames) {
  co_await wait_until([counter, target] { return counter->count >= target; });
  frames->push_back(world->time().frame_count);
}

TEST_F(RoutineTest, WaitUntilResumesInTheFirstFrameItsConditionHoldsAndNotAtAllWhenItAlreadyDoes) {
  Counter& counter = object.add_component<Counter>();
  std::vector<std::int64_t> frames;
  start_routine(host, note_when_counted(&world, &counter, 5, &frames));
  start_routine(host, note_when_counted(&world, &counter, 0, &frames));
  EXPECT_EQ(frames, std::vector<std::int64_t>{0});  // true already: ran straight through
  step(10);
  // The condition is checked after the updates, so the fifth update is seen in frame 5 itself.
  EXPECT_EQ(frames, (std::vector<std::int64_t>{0, 5}));
}

// `word` is taken by value so that the coroutine frame owns a copy; the caller's temporary is gone
// before the runner's first check. `board` is a pointer so that the routine sees the text change
// while it waits.
Routine named_predicate(World* world, std::string word, const std::string* board,
                        std::vector<std::int64_t>* frames) {
  // A capture with a destructor: named in its own statement (see routine.h, rule 3).
  auto found = [word, board] { return board->find(word) != std::string::npos; };
  co_await wait_until(found);
  frames->push_back(world->time().frame_count);
}

TEST_F(RoutineTest, APredicateCapturingAStringWaitsAndDiesCleanly) {
  std::string board = "ab";
  std::vector<std::int64_t> frames;
  start_routine(host, named_predicate(&world, "cab", &board, &frames));
  RoutineHandle stopped = start_routine(host, named_predicate(&world, "zzz", &board, &frames));
  step(2);
  board = "cabin";
  step(1);
  // This one never finds its word, so stop() destroys a frame that still holds the string and the
  // predicate's copy.
  stopped.stop();
  EXPECT_EQ(frames, std::vector<std::int64_t>{3});
}

Routine inner_wait(World* world, Lines* lines, int* destroyed) {
  Tracer tracer{destroyed};
  lines->push_back("inner " + std::to_string(world->time().frame_count));
  co_await wait(0.1f);
  lines->push_back("inner done " + std::to_string(world->time().frame_count));
}

Routine middle(World* world, Lines* lines, int* destroyed) {
  Tracer tracer{destroyed};
  co_await inner_wait(world, lines, destroyed);
  lines->push_back("middle after inner " + std::to_string(world->time().frame_count));
  co_await inner_wait(world, lines, destroyed);
}

Routine outer(World* world, Lines* lines, int* destroyed) {
  Tracer tracer{destroyed};
  co_await middle(world, lines, destroyed);
  lines->push_back("outer done " + std::to_string(world->time().frame_count));
}

TEST_F(RoutineTest, AwaitedRoutinesStartAtOnceAndTheirCallerGoesOnInTheFrameTheyEnd) {
  Lines lines;
  int destroyed = 0;
  RoutineHandle h = start_routine(host, outer(&world, &lines, &destroyed));
  EXPECT_EQ(lines, Lines{"inner 0"});
  step(12);
  // Each inner wait lasts 6 frames. When the first ends, middle resumes and starts the second
  // within frame 6; when that ends, middle and outer both finish in frame 12.
  EXPECT_EQ(lines, (Lines{"inner 0", "inner done 6", "middle after inner 6", "inner 6", "inner done 12",
                          "outer done 12"}));
  EXPECT_TRUE(h.done());
  // One Tracer each in outer, middle and the two inner routines.
  EXPECT_EQ(destroyed, 4);
}

TEST_F(RoutineTest, DeactivatingTheHostMidWaitStopsTheRoutineAndDestroysEveryFrame) {
  Lines lines;
  int destroyed = 0;
  RoutineHandle h = start_routine(host, outer(&world, &lines, &destroyed));
  step(3);
  object.set_active(false);
  EXPECT_FALSE(h.done());  // noticed at the runner's next stage
  step(1);
  EXPECT_TRUE(h.done());
  EXPECT_EQ(destroyed, 3);  // outer, middle and inner
  object.set_active(true);
  step(20);
  EXPECT_EQ(lines, Lines{"inner 0"});  // never resumed, not even after reactivation
  EXPECT_EQ(runner.running_count(), 0);
}

TEST_F(RoutineTest, DestroyingTheHostStopsItsRoutinesAndLeavesOthersRunning) {
  Lines lines;
  int destroyed = 0;
  Host& other = world.create("Other").add_component<Host>();
  RoutineHandle doomed = start_routine(host, outer(&world, &lines, &destroyed));
  RoutineHandle kept = start_routine(other, inner_wait(&world, &lines, &destroyed));
  step(2);
  world.destroy(object);
  step(2);
  EXPECT_TRUE(doomed.done());
  // This is frame 4, and the kept routine waits until frame 6, so these 3 belong to the doomed
  // chain alone.
  EXPECT_EQ(destroyed, 3);
  step(4);
  EXPECT_TRUE(kept.done());
  EXPECT_EQ(lines, (Lines{"inner 0", "inner 0", "inner done 6"}));
}

TEST_F(RoutineTest, StoppingFromOutsideDestroysTheFramesAtOnce) {
  Lines lines;
  int destroyed = 0;
  RoutineHandle a = start_routine(host, outer(&world, &lines, &destroyed));
  RoutineHandle b = start_routine(host, inner_wait(&world, &lines, &destroyed));
  step(1);
  // Unlike deactivating the host, stop() destroys the chain before it returns, so no step is
  // needed before the checks.
  a.stop();
  EXPECT_TRUE(a.done());
  EXPECT_EQ(destroyed, 3);
  EXPECT_FALSE(b.done());
  a.stop();  // a second stop does nothing
  stop_routines(host);
  EXPECT_TRUE(b.done());
  EXPECT_EQ(destroyed, 4);
  step(10);
  EXPECT_EQ(lines, (Lines{"inner 0", "inner 0"}));
}

// The handle comes in by pointer because it is assigned after start_routine returns, when the
// first stretch of the routine has already run. The opening next_frame makes sure `self` is set
// before stop() is called on it. The stop lets the running code go on and takes hold at the next
// wait, so "never" is not pushed.
Routine stops_itself(Lines* lines, RoutineHandle* self, int* destroyed) {
  Tracer tracer{destroyed};
  co_await next_frame();
  self->stop();
  lines->push_back("runs on to its next wait");
  co_await next_frame();
  lines->push_back("never");
}

TEST_F(RoutineTest, ARoutineThatStopsItselfEndsAtItsNextWait) {
  Lines lines;
  int destroyed = 0;
  RoutineHandle self;
  self = start_routine(host, stops_itself(&lines, &self, &destroyed));
  step(3);
  EXPECT_EQ(lines, Lines{"runs on to its next wait"});
  EXPECT_TRUE(self.done());
  EXPECT_EQ(destroyed, 1);
}

Routine child_of_starter(World* world, Lines* lines) {
  lines->push_back("child starts " + std::to_string(world->time().frame_count));
  co_await wait(0.05f);
  lines->push_back("child ends " + std::to_string(world->time().frame_count));
}

Routine starter(World* world, Host* other, Lines* lines) {
  co_await next_frame();
  // The child belongs to `other`, so its life follows that host and not the starter's.
  RoutineHandle child = start_routine(*other, child_of_starter(world, lines));
  lines->push_back("starter goes on " + std::to_string(world->time().frame_count));
  co_await child;
  lines->push_back("starter sees child done " + std::to_string(world->time().frame_count));
}

TEST_F(RoutineTest, ARoutineStartsAnotherThatRunsAtOnceAndCanAwaitItsHandle) {
  Lines lines;
  Host& other = world.create("Other").add_component<Host>();
  start_routine(host, starter(&world, &other, &lines));
  step(6);
  // The child starts in frame 1, waits 0.05 s, which is 3 frames, and ends in 4. Awaiting its
  // handle goes on one frame later, whereas a caller that awaits a Routine directly goes on in the
  // same frame.
  EXPECT_EQ(lines,
            (Lines{"child starts 1", "starter goes on 1", "child ends 4", "starter sees child done 5"}));
}

Routine throws_after(float sec) {
  co_await wait(sec);
  throw std::runtime_error("no such word");
}

Routine catches(Lines* lines) {
  try {
    // Even a zero wait suspends, so the throw happens later, when the runner resumes the inner
    // routine. It must still surface at this co_await for the catch to see it.
    co_await throws_after(0.0f);
  } catch (const std::runtime_error& e) {
    lines->push_back(std::string("caught ") + e.what());
  }
}

Routine waits_on_a_throwing_check(int* checks, int* destroyed) {
  Tracer tracer{destroyed};
  co_await wait_until([checks] {
    if (++*checks > 1) throw std::runtime_error("bad check");
    return false;
  });
}

TEST_F(RoutineTest, AnExceptionComesOutOfTheAwaitOrEndsTheRoutineWithALogLine) {
  Log log;
  CaptureSink& sink = log.add_sink<CaptureSink>();
  world.provide<Log>(log);
  Lines lines;
  int destroyed = 0;
  start_routine(host, catches(&lines));
  RoutineHandle uncaught = start_routine(host, throws_after(0.1f));
  step(10);
  EXPECT_EQ(lines, Lines{"caught no such word"});
  EXPECT_TRUE(uncaught.done());
  // Just the uncaught one: an exception that a calling routine catches is not logged.
  EXPECT_EQ(sink.count(LogLevel::Exception), 1);
  // A predicate that throws when the runner checks it (its first check, at the await, passes).
  int checks = 0;
  RoutineHandle bad_check = start_routine(host, waits_on_a_throwing_check(&checks, &destroyed));
  EXPECT_FALSE(bad_check.done());
  step(1);
  EXPECT_TRUE(bad_check.done());
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(sink.count(LogLevel::Exception), 2);
  EXPECT_TRUE(sink.contains("bad check"));
  EXPECT_TRUE(sink.contains("no such word"));
  EXPECT_TRUE(sink.contains("\"Host\""));
}

TEST_F(RoutineTest, AnInactiveHostStartsNothingAndSaysSo) {
  Log log;
  CaptureSink& sink = log.add_sink<CaptureSink>();
  world.provide<Log>(log);
  Lines lines;
  int destroyed = 0;
  object.set_active(false);
  // The body is not entered, not even up to its first wait, so `lines` stays empty and the handle
  // is done from the start.
  RoutineHandle h = start_routine(host, inner_wait(&world, &lines, &destroyed));
  EXPECT_TRUE(h.done());
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(sink.count(LogLevel::Warning), 1);
  EXPECT_TRUE(sink.contains("\"Host\""));
}

Routine deep(int depth, int* reached) {
  if (depth == 0) {
    co_await next_frame();
    ++*reached;
    co_return;
  }
  co_await deep(depth - 1, reached);
}

// deep(5000) makes 5001 nested coroutine frames with one real wait, in the innermost. Starting,
// finishing and stopping each pass through the whole chain, and a native call per link could
// exhaust the stack. The first chain runs to its end; the second is stopped while its wait is
// pending.
TEST_F(RoutineTest, AThousandsDeepChainRunsAndStopsWithoutGrowingTheStack) {
  int reached = 0;
  start_routine(host, deep(5000, &reached));
  step(1);
  EXPECT_EQ(reached, 1);
  RoutineHandle stopped = start_routine(host, deep(5000, &reached));
  stopped.stop();
  EXPECT_TRUE(stopped.done());
  EXPECT_EQ(runner.running_count(), 0);
}

TEST_F(RoutineTest, ALambdaRoutineTakesItsValuesAsParameters) {
  std::vector<std::int64_t> frames;
  // The lambda object is a temporary that dies with this statement, while the routine lives on.
  // Captures would sit in that object and dangle after the first wait; parameters are copied into
  // the coroutine frame.
  start_routine(host, [](World* w, float sec, std::vector<std::int64_t>* out) -> Routine {
    co_await wait(sec);
    out->push_back(w->time().frame_count);
  }(&world, 0.2f, &frames));
  step(12);
  EXPECT_EQ(frames, std::vector<std::int64_t>{12});
}

TEST(RoutineRunnerLifetime, TheRunnerDestroysFramesStillWaitingWhenItGoes) {
  World world;
  int destroyed = 0;
  Lines lines;
  RoutineHandle h;
  {
    RoutineRunner runner(world);
    Host& host = world.create("H").add_component<Host>();
    h = start_routine(host, outer(&world, &lines, &destroyed));
  }
  // Leaving the block destroyed the runner during the first inner wait, and with it the frames of
  // outer, middle and inner. The world and the handle are declared outside the block, so both
  // outlive the runner.
  EXPECT_EQ(destroyed, 3);
  EXPECT_TRUE(h.done());
  h.stop();  // the runner is gone; the handle must not reach for it
}

// Stops its routines when it goes dark, as most hosts do.
class TidyHost : public Component {
 protected:
  void on_disable() override { stop_routines(*this); }
};

TEST(RoutineRunnerLifetime, ARunnerMadeBeforeTheWorldServesHostsThatStopRoutinesAtTeardown) {
  int destroyed = 0;
  Lines lines;
  RoutineHandle h;
  // Declared before the world, so it is destroyed after it, and on_disable still finds a live
  // runner while the world is torn down. With this order the world cannot be passed to the
  // constructor, hence the attach() call.
  RoutineRunner runner;
  {
    World world;
    runner.attach(world);
    TidyHost& host = world.create("H").add_component<TidyHost>();
    h = start_routine(host, outer(&world, &lines, &destroyed));
    world.step(kStep);
  }
  EXPECT_TRUE(h.done());
  EXPECT_EQ(destroyed, 3);  // stopped from on_disable while the world was torn down
}

}  // namespace
}  // namespace engine
