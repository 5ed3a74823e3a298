/*
 * Feeds an InputSystem from a queued pointer source and checks which objects hear which events,
 * and in what order. A test queues presses, moves and releases in screen pixels and calls step();
 * during that frame the system works through the queue, finds the object under the pointer and
 * calls its handlers, which write into one journal. Hover and press are tracked apart: enter and
 * exit follow the pointer, while up goes to the object that took the down. The later tests cover
 * the mapping from pixels to world units, and drags.
 */
#include "engine/input/input_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/input/input_scene.h"

namespace engine {
namespace {

using input_test::InputScene;
using input_test::Recorder;
using Lines = std::vector<std::string>;

class InputSystemTest : public ::testing::Test, public InputScene {
 protected:
  // Three letters side by side, as on a wheel seen flat: A at x = -2, B at 0, C at 2.
  void SetUp() override {
    // A box is one unit wide by default, so A covers x from -2.5 to -1.5 and a gap of one unit
    // lies between neighbours.
    a = &box("A", {-2, 0});
    b = &box("B", {0, 0});
    c = &box("C", {2, 0});
    rec_a = &record(*a);
    rec_b = &record(*b);
    rec_c = &record(*c);
  }
  GameObject *a = nullptr, *b = nullptr, *c = nullptr;
  Recorder *rec_a = nullptr, *rec_b = nullptr, *rec_c = nullptr;
};

TEST_F(InputSystemTest, ADragEntersEachObjectInTurnAndTheUpGoesToThePressedOne) {
  struct Frame {
    const char* what;
    std::function<void()> push;
    Lines heard;
    bool went_down, held, went_up;
  };
  // clang-format off
  const std::vector<Frame> frames = {
      {"press on A", [&] { pointer.press(px({-2, 0})); }, {"A.enter", "A.down"}, true, true, false},
      {"slide to B", [&] { pointer.move_to(px({0, 0.2f})); }, {"A.exit", "B.enter"}, false, true, false},
      {"slide within B", [&] { pointer.move_to(px({0, -0.2f})); }, {}, false, true, false},
      {"slide to C", [&] { pointer.move_to(px({2, 0})); }, {"B.exit", "C.enter"}, false, true, false},
      {"release over C", [&] { pointer.release(); }, {"A.up"}, false, false, true},
      {"nothing", [] {}, {}, false, false, false},
  };
  // clang-format on
  for (const Frame& f : frames) {
    SCOPED_TRACE(f.what);
    // This only queues input; the handlers run in the step that follows. The rows share one press,
    // so they depend on their order in the table.
    f.push();
    step();
    EXPECT_EQ(take(), f.heard);
    EXPECT_EQ(input.pointer().went_down, f.went_down);
    EXPECT_EQ(input.pointer().held, f.held);
    EXPECT_EQ(input.pointer().went_up, f.went_up);
  }
  // Every event while held names the object that took the down, and where it happened.
  EXPECT_EQ(rec_b->last.pressed, a);
  EXPECT_EQ(rec_c->last.pressed, a);
  EXPECT_EQ(rec_a->last.pressed, a);
  EXPECT_EQ(rec_a->last.screen_position, px({2, 0}));
  EXPECT_NEAR(rec_a->last.world_position.x, 2, 1e-4);
  EXPECT_EQ(rec_a->last.camera, &input.camera());
  // The up event still named A, but once the release is dealt with the system holds no pressed
  // object. Hover stays where the pointer rests.
  EXPECT_EQ(input.pressed(), nullptr);
  EXPECT_EQ(input.hovered(), c);
}

TEST_F(InputSystemTest, AClickNeedsTheReleaseOverThePressedObjectOrOneOfItsChildren) {
  box("Dot", {-2.3f, 0}, {0.2f, 0.2f}, a);  // Dot has no handler of its own
  const struct {
    const char* what;
    Vec2 release_at;
    Lines heard_at_release;
  } cases[] = {
      {"over A", {-1.8f, 0}, {"A.up", "A.click"}},
      {"over A's child", {-2.3f, 0}, {"A.up", "A.click"}},
      {"over B", {0, 0}, {"A.exit", "B.enter", "A.up"}},
      {"over nothing", {0, 3}, {"A.exit", "A.up"}},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.what);
    pointer.press(px({-2, 0}));
    step();
    take();
    // Released over B, the hover changes first (A.exit, B.enter) and then A gets its up. No click
    // follows, since B is neither A nor a child of it, and B hears no up.
    pointer.release_at(px(t.release_at));
    step();
    EXPECT_EQ(take(), t.heard_at_release);
    pointer.move_to(px({0, 3}));  // leave everything for the next case
    step();
    take();
  }
}

TEST_F(InputSystemTest, APressAndAReleaseInOneFrameStillGoDownThenUp) {
  pointer.press(px({0, 0}));
  pointer.release();
  step();
  EXPECT_EQ(take(), (Lines{"B.enter", "B.down", "B.up", "B.click"}));
  // Both flags are set in this frame while held is already false, so code that looked at held
  // alone would miss the tap. The next step clears them.
  EXPECT_TRUE(input.pointer().went_down);
  EXPECT_TRUE(input.pointer().went_up);
  EXPECT_FALSE(input.pointer().held);
  step();
  EXPECT_FALSE(input.pointer().went_down);
  EXPECT_FALSE(input.pointer().went_up);
}

TEST_F(InputSystemTest, TheStateIsReadyForUpdatesOfTheSameFrame) {
  struct Watcher : Component {
    explicit Watcher(InputSystem& in) : input(&in) {}
    // Records what an update sees. The true in second place shows that the press was handled
    // before the updates of its own frame; handled after them, it would show up one frame later.
    void update() override { seen.push_back(input->pointer().went_down); }
    InputSystem* input;
    std::vector<bool> seen;
  };
  Watcher& w = world.create("Watcher").add_component<Watcher>(input);
  step();
  pointer.press(px({0, 0}));
  step();
  step();
  EXPECT_EQ(w.seen, (std::vector<bool>{false, true, false}));
}

TEST_F(InputSystemTest, EventsGoToTheNearestParentThatHandlesThem) {
  GameObject& wheel = box("Wheel", {0, -3}, {4, 2});
  record(wheel);
  GameObject& letter = box("Letter", {0, 0}, {1, 1}, &wheel);  // drawn, but hears nothing itself
  pointer.press(px({0, -3}));
  step();
  pointer.release();
  step();
  EXPECT_EQ(take(), (Lines{"Wheel.enter", "Wheel.down", "Wheel.up", "Wheel.click"}));
  EXPECT_EQ(input.hovered(), &letter);  // the hit is the letter; only delivery walks up
}

TEST_F(InputSystemTest, HoveringWithoutAPressEntersAndExitsToo) {
  pointer.move_to(px({-2, 0}));
  pointer.move_to(px({0, 3}));
  // Both moves are handled in this one frame, in order. Keeping just the last position would lose
  // A's enter and exit.
  step();
  EXPECT_EQ(take(), (Lines{"A.enter", "A.exit"}));
  EXPECT_EQ(rec_a->last.pressed, nullptr);
}

TEST_F(InputSystemTest, APressedObjectDestroyedMidDragHearsNothingMore) {
  pointer.press(px({-2, 0}));
  step();
  // A is only marked here and still exists during the next step, yet it no longer hears its exit,
  // while B gets its enter as usual.
  world.destroy(*a);
  pointer.move_to(px({0, 0}));
  step();  // A goes at the end of this frame; it is already past hearing its exit
  EXPECT_EQ(input.pressed(), nullptr);
  pointer.move_to(px({2, 0}));
  pointer.release();
  step();
  EXPECT_EQ(take(), (Lines{"A.enter", "A.down", "B.enter", "B.exit", "C.enter"}));
  EXPECT_EQ(rec_c->last.pressed, nullptr);
  EXPECT_FALSE(input.pointer().held);
  // The button state follows the pointer source, so the release is reported even though no object
  // was left to hear the up.
  EXPECT_TRUE(input.pointer().went_up);
}

TEST_F(InputSystemTest, AHandlerThatDestroysItsObjectOnDownEndsThePressQuietly) {
  rec_b->then = [this](const std::string& event) {
    if (event == "down") world.destroy(*b);
  };
  pointer.press(px({0, 0}));
  step();
  // B went at the end of the step before, so this one finds nothing under the resting pointer and
  // the hover empties.
  step();
  pointer.release();
  step();
  EXPECT_EQ(take(), (Lines{"B.enter", "B.down"}));
  EXPECT_EQ(input.hovered(), nullptr);
}

TEST_F(InputSystemTest, AHandlerThatSwitchesOffAnotherReceiverKeepsItFromHearing) {
  Recorder& second = record(*b);
  // Both recorders sit on B and write the same name, so a second "B.enter" would show up. The
  // first turns the other off during enter, which means a receiver has to be checked again right
  // before it is called.
  rec_b->then = [&second](const std::string&) { second.set_enabled(false); };
  pointer.press(px({0, 0}));
  step();
  EXPECT_EQ(take(), (Lines{"B.enter", "B.down"}));  // the second recorder heard neither
}

TEST_F(InputSystemTest, ADownWhileHeldReleasesTheEarlierPressAndAStrayUpIsIgnored) {
  pointer.release();
  step();
  EXPECT_FALSE(input.pointer().went_up);
  pointer.press(px({-2, 0}));
  pointer.press(px({2, 0}));  // the up in between was lost
  step();
  // The second press first moves the hover to C, then ends the old press with A.up, and only then
  // sends C.down. A gets no click because the pointer has left it.
  EXPECT_EQ(take(), (Lines{"A.enter", "A.down", "A.exit", "C.enter", "A.up", "C.down"}));
  EXPECT_EQ(input.pressed(), c);
}

TEST(InputSystemCameraTest, ATallScreenMapsToACanvas12Point8UnitsTall) {
  QueuedPointerSource pointer;
  InputSystem input(pointer);
  // 1920 pixels over 12.8 units make 150 pixels a unit, so the width is 1080 / 150 = 7.2 units.
  // Pixel y grows downwards and world y upwards: 1110 is 150 below the middle at 960, which gives
  // -1.
  input.set_screen_size_px({1080, 1920});
  // clang-format off
  const struct {
    Vec2 screen_px, world;
  } cases[] = {
      {{540, 960}, {0, 0}},
      {{0, 0}, {-3.6f, 6.4f}},
      {{1080, 1920}, {3.6f, -6.4f}},
      {{1080, 0}, {3.6f, 6.4f}},
      {{540, 1110}, {0, -1}},  // 150 pixels a unit
  };
  // clang-format on
  for (const auto& t : cases) {
    const Vec2 w = input.camera().screen_to_world(t.screen_px);
    EXPECT_NEAR(w.x, t.world.x, 1e-4) << t.screen_px.x << "," << t.screen_px.y;
    EXPECT_NEAR(w.y, t.world.y, 1e-4) << t.screen_px.x << "," << t.screen_px.y;
  }
}

TEST(InputSystemCameraTest, APressAtTheTopLeftPixelHitsTheObjectInTheTopLeftCorner) {
  InputScene scene;
  scene.input.set_screen_size_px({1080, 1920});
  // Covers x from -3.6 to -3.4 and y from 6.2 to 6.4, flush with the corner of the screen, so
  // pixel (1, 1) lies 1/150 of a unit inside it on both axes.
  GameObject& corner = scene.box("Corner", {-3.5f, 6.3f}, {0.2f, 0.2f});
  Recorder& rec = scene.record(corner);
  scene.pointer.press({1, 1});
  scene.step();
  EXPECT_EQ(scene.take(), (Lines{"Corner.enter", "Corner.down"}));
  EXPECT_NEAR(rec.last.world_position.x, -3.6f + 1 / 150.0f, 1e-4);
  EXPECT_NEAR(rec.last.world_position.y, 6.4f - 1 / 150.0f, 1e-4);
  EXPECT_NEAR(scene.input.pointer_world_position().x, -3.6f + 1 / 150.0f, 1e-4);
  EXPECT_EQ(scene.world.service<InputSystem>().pressed(), &corner);
}

// A scroll view seen by the input system: writes the drags it hears into the journal.
class DragRecorder : public Component, public PointerDragHandler {
 public:
  explicit DragRecorder(input_test::Journal& journal) : journal_(&journal) {}
  void on_begin_drag(const PointerEvent& e) override { note("begin_drag", e); }
  void on_drag(const PointerEvent& e) override { note("drag", e); }
  void on_end_drag(const PointerEvent& e) override { note("end_drag", e); }
  // Grows by one with each drag line written, and take() does not empty it, so index 0 is the
  // first drag event of the test.
  std::vector<Vec2> positions_px;

 private:
  void note(const char* event, const PointerEvent& e) {
    journal_->push_back(game_object().name() + "." + event);
    positions_px.push_back(e.screen_position);
  }
  input_test::Journal* journal_;
};

class InputDragTest : public ::testing::Test, public InputScene {
 protected:
  // A list 4 units tall with one entry that takes clicks.
  void SetUp() override {
    list = &box("List", {0, 0}, {4, 4});
    drags = &list->add_component<DragRecorder>(journal);
    // Covers y from -0.5 to 0.5 in the middle of the list. It has no drag handler, so a drag that
    // starts on it has to go to its parent.
    entry = &box("Entry", {0, 0}, {3, 1}, list);
    record(*entry);
  }
  GameObject *list = nullptr, *entry = nullptr;
  DragRecorder* drags = nullptr;
};

TEST_F(InputDragTest, APressThatMovesPastTheThresholdDragsTheListAndClicksNothing) {
  const Vec2 start = px({0, 0});
  pointer.press(start);
  step();
  pointer.move_to(start + Vec2{0, 4});  // jitter, below the threshold
  step();
  EXPECT_EQ(take(), (Lines{"Entry.enter", "Entry.down"}));
  pointer.move_to(start + Vec2{0, 60});
  step();
  pointer.move_to(start + Vec2{0, 120});
  step();
  // The three positions past the threshold (60, 120 and 150) give one drag each, the last just
  // before end_drag. The entry still hears its up, because it took the down, but no click.
  pointer.release_at(start + Vec2{0, 150});
  step();
  EXPECT_EQ(take(), (Lines{"List.begin_drag", "List.drag", "Entry.exit", "List.drag", "List.drag", "List.end_drag", "Entry.up"}));
  // The drag begins where the finger went down, so its first step is the whole move so far.
  ASSERT_GE(drags->positions_px.size(), 2u);
  EXPECT_EQ(drags->positions_px[0], start);
  EXPECT_EQ(drags->positions_px[1], start + Vec2(0, 60));
  EXPECT_EQ(input.dragged(), nullptr);
}

TEST_F(InputDragTest, ATapWithJitterBelowTheThresholdStaysAClickAndDragsNothing) {
  const Vec2 start = px({0, 0});
  pointer.press(start);
  step();
  // About 5.8 pixels from the start, which still counts as a tap, so the entry gets its click and
  // the list hears nothing.
  pointer.move_to(start + Vec2{3, -5});
  step();
  pointer.release();
  step();
  EXPECT_EQ(take(), (Lines{"Entry.enter", "Entry.down", "Entry.up", "Entry.click"}));
}

TEST_F(InputDragTest, APressOnTheListOutsideAnyEntryStillDragsIt) {
  // y 1.8 is inside the list, which reaches up to 2, but above the entry, which ends at 0.5. The
  // list has no recorder, so the journal holds drag lines alone.
  const Vec2 start = px({0, 1.8f});
  pointer.press(start);
  step();
  EXPECT_EQ(input.dragged(), nullptr);
  pointer.move_to(start + Vec2{0, 40});
  step();
  EXPECT_EQ(input.dragged(), list);
  pointer.release();
  step();
  EXPECT_EQ(take(), (Lines{"List.begin_drag", "List.drag", "List.drag", "List.end_drag"}));
}

}  // namespace
}  // namespace engine
