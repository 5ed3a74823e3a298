/*
 * Checks the life of objects and components in a World: hook order within a frame, delayed
 * destruction, handles that empty themselves, copying of object trees, and reparenting. Probes
 * write their hooks into a journal reached through a global pointer, and take() empties it, so a
 * comparison covers just what happened since the one before. A call to step runs one frame;
 * destroy only marks its target, which goes at the end of the frame or at flush_destroys.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace engine {
namespace {

std::vector<std::string>* g_journal = nullptr;

// Writes every hook it sees into the journal as "<tag>.<hook>".
class Probe : public Component {
 public:
  explicit Probe(std::string tag) : tag_(std::move(tag)) {}
  Probe(const Probe&) = default;
  Handle<GameObject> buddy;  // remapped by instantiate when it points inside the copied tree
  std::string tag_;

 protected:
  void note(const char* hook) {
    if (g_journal) g_journal->push_back(tag_ + "." + hook);
  }
  void awake() override { note("awake"); }
  void on_enable() override { note("enable"); }
  void start() override { note("start"); }
  void update() override { note("update"); }
  void late_update() override { note("late"); }
  void on_disable() override { note("disable"); }
  void on_destroy() override { note("destroy"); }
};

class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override { g_journal = &journal; }
  // The world member is destroyed after TearDown, so a hook that fires during its destruction
  // finds a null pointer and writes nothing.
  void TearDown() override { g_journal = nullptr; }
  // Hands over the lines and leaves the journal empty in one go; calling it without using the
  // result discards the hooks of the setup.
  std::vector<std::string> take() { return std::exchange(journal, {}); }
  std::vector<std::string> journal;
  World world;
};

using Lines = std::vector<std::string>;

TEST_F(WorldTest, HooksRunInEngineOrderAcrossFrames) {
  GameObject& a = world.create("A");
  a.add_component<Probe>("a");
  EXPECT_EQ(take(), (Lines{"a.awake", "a.enable"}));
  world.step(1.0f / 60);
  EXPECT_EQ(take(), (Lines{"a.start", "a.update", "a.late"}));
  a.set_active(false);
  a.set_active(true);
  world.step(1.0f / 60);
  EXPECT_EQ(take(), (Lines{"a.disable", "a.enable", "a.update", "a.late"}));
  world.destroy(a);
  EXPECT_EQ(take(), Lines{});  // nothing happens before the end of the frame
  // The object is already marked, yet it still gets the update and late_update of this frame;
  // disable and destroy come after them. start is missing because it ran in the first frame.
  world.step(1.0f / 60);
  EXPECT_EQ(take(), (Lines{"a.update", "a.late", "a.disable", "a.destroy"}));
}

TEST_F(WorldTest, ObjectMadeInactiveAwakesOnlyWhenFirstActivated) {
  GameObject& panel = world.create("Panel");
  // Switched off before the child exists, so the child's part is added inside an inactive tree and
  // its awake is put off, however many frames pass.
  panel.set_active(false);
  GameObject& child = panel.create_child("Child");
  child.add_component<Probe>("child");
  world.step(0.1f);
  world.step(0.1f);
  EXPECT_EQ(take(), Lines{});
  panel.set_active(true);
  EXPECT_EQ(take(), (Lines{"child.awake", "child.enable"}));
  world.step(0.1f);
  EXPECT_EQ(take(), (Lines{"child.start", "child.update", "child.late"}));
  panel.set_active(false);
  panel.set_active(true);
  EXPECT_EQ(take(), (Lines{"child.disable", "child.enable"}));  // awake and start only once
}

TEST_F(WorldTest, DestroyedObjectsLeaveEmptyHandlesThatNeverRevive) {
  GameObject& a = world.create("A");
  Probe& p = a.add_component<Probe>("a");
  Handle<GameObject> obj(a);
  Handle<Probe> part(p);
  world.destroy(a);
  EXPECT_TRUE(obj);  // still there for the rest of this frame
  world.step(0.1f);
  EXPECT_FALSE(obj);
  EXPECT_FALSE(part);
  EXPECT_EQ(part.get(), nullptr);
  GameObject& b = world.create("B");  // may reuse the memory; the old handle stays empty
  (void)b;
  EXPECT_FALSE(obj);
  EXPECT_EQ(world.root().find("A"), nullptr);
}

TEST_F(WorldTest, DestroyingAParentDisablesTheWholeTreeBeforeDestroyHooks) {
  GameObject& a = world.create("A");
  a.add_component<Probe>("a");
  a.create_child("B").add_component<Probe>("b");
  world.step(0.1f);
  take();
  world.destroy(a);
  // Carries out the pending destroys without a frame, so no update lines mix in. Disable goes from
  // parent to child over the whole tree, and then destroy goes from child to parent.
  world.flush_destroys();
  EXPECT_EQ(take(), (Lines{"a.disable", "b.disable", "b.destroy", "a.destroy"}));
  EXPECT_EQ(world.live_component_count(), 0);
}

TEST_F(WorldTest, ComponentMadeDuringUpdateStartsNextFrame) {
  struct Spawner : Component {
    void update() override {
      // The kid is added while the update pass is under way. Its awake and enable run at once, but
      // start and the updates wait for the next step. The done flag keeps it to one kid.
      if (!done) game_object().create_child("Kid").add_component<Probe>("kid");
      done = true;
    }
    bool done = false;
  };
  world.create("S").add_component<Spawner>();
  world.step(0.1f);
  EXPECT_EQ(take(), (Lines{"kid.awake", "kid.enable"}));  // no update or late_update yet
  world.step(0.1f);
  EXPECT_EQ(take(), (Lines{"kid.start", "kid.update", "kid.late"}));
}

TEST_F(WorldTest, InstantiateCopiesTheTreeAndRemapsInnerHandles) {
  auto templ = GameObject::make_template("Cell");
  GameObject& star = templ->create_child("Star");
  GameObject outside("Outside");
  Probe& p = templ->add_component<Probe>("cell");
  // star lies inside the copied tree and outside does not. So this buddy must end up at the copy's
  // own Star, while the one set below must go on pointing at the original object.
  p.buddy = Handle<GameObject>(star);
  star.add_component<Probe>("star").buddy = Handle<GameObject>(outside);
  templ->transform().set_local_position({1, 2, 0});
  EXPECT_EQ(take(), Lines{});  // a template gets no hooks

  GameObject& parent = world.create("Board");
  parent.transform().set_local_position({10, 0, 0});
  // Passing false keeps the local position: x 1 under a parent at x 10 gives a world x of 11.
  GameObject& copy = world.instantiate(*templ, &parent, false);
  EXPECT_EQ(take(), (Lines{"cell.awake", "cell.enable", "star.awake", "star.enable"}));
  GameObject* copy_star = copy.find("Star");
  ASSERT_NE(copy_star, nullptr);
  EXPECT_NE(copy_star, &star);
  EXPECT_EQ(copy.get_component<Probe>()->buddy.get(), copy_star);
  EXPECT_EQ(copy_star->get_component<Probe>()->buddy.get(), &outside);
  EXPECT_FLOAT_EQ(copy.transform().position().x, 11);

  // The source has local x 1 and world x 11, so the 11 expected below shows that the world value
  // was the one kept.
  GameObject& kept = world.instantiate(copy, nullptr, true);  // a live object, world pose kept
  EXPECT_FLOAT_EQ(kept.transform().position().x, 11);
  EXPECT_EQ(kept.get_component<Probe>()->buddy.get(), kept.find("Star"));
}

// Keeps handles the way the game's parts do (a list, an optional one) and, like a copy that
// filters, goes through a temporary list while it is copied.
class Keeper : public Component {
 public:
  Keeper() = default;
  Keeper(const Keeper& other) : Component(other), list(other.list), maybe(other.maybe) {
    // These handles are copied and die inside the constructor, so the remap must leave them alone
    // and still reach the ones in list and maybe.
    std::vector<Handle<GameObject>> scratch = other.list;  // dies before the copy is finished
    scratch.clear();
  }
  std::vector<Handle<GameObject>> list;
  std::optional<Handle<Component>> maybe;
};

// A part that cannot be copied: it stays behind when its object is.
class Unique : public Component {
 public:
  Unique() = default;
  Unique(const Unique&) = delete;
};

TEST_F(WorldTest, InstantiateRemapsHandlesInListsAndOptionalsAndCopiesHaveLivesOfTheirOwn) {
  auto templ = GameObject::make_template("Row");
  GameObject& first = templ->create_child("First");
  GameObject& second = templ->create_child("Second");
  Probe& inner = second.add_component<Probe>("inner");
  GameObject outside("Outside");
  Keeper& keeper = templ->add_component<Keeper>();
  keeper.list = {Handle<GameObject>(first), Handle<GameObject>(outside), Handle<GameObject>(second)};
  // This handle names a component, not an object, so the remap has to match parts too: the
  // template's inner becomes the Probe on the copy's Second.
  keeper.maybe.emplace(inner);

  GameObject& row = world.instantiate(*templ, nullptr, false);
  take();
  const Keeper* copy = row.get_component<Keeper>();
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(copy->list.size(), 3u);
  EXPECT_EQ(copy->list[0].get(), row.find("First"));
  EXPECT_EQ(copy->list[1].get(), &outside);
  EXPECT_EQ(copy->list[2].get(), row.find("Second"));
  ASSERT_TRUE(copy->maybe.has_value());
  EXPECT_EQ(copy->maybe->get(), row.find("Second")->get_component<Probe>());

  // A second copy, of the first: each lives and dies on its own, whoever was named first.
  Handle<GameObject> first_row(row);
  // The source is itself a copy and is destroyed soon after. Handles to the new tree must stay
  // filled, and its list must point into that tree, not back into row.
  GameObject& again = world.instantiate(row, nullptr, false);
  Handle<GameObject> second_row(again);
  Handle<GameObject> second_inner(*again.find("Second"));
  world.destroy(row);
  world.step(0.1f);
  EXPECT_FALSE(first_row);
  EXPECT_EQ(second_row.get(), &again);
  EXPECT_EQ(second_inner.get(), again.find("Second"));
  EXPECT_EQ(again.get_component<Keeper>()->list[0].get(), again.find("First"));
}

TEST_F(WorldTest, InstantiateLeavesBehindPartsThatCannotBeCopiedOrAreOnTheirWayOut) {
  GameObject& cell = world.create("Cell");
  Probe& gone = cell.add_component<Probe>("gone");
  cell.add_component<Unique>();
  cell.add_component<Probe>("kept");
  Probe& going = cell.add_component<Probe>("going");
  world.destroy(gone);
  // The flush sets up two different cases: gone has really left, while going below is only marked.
  // As Unique cannot be copied, kept is the one part that reaches the copy.
  world.flush_destroys();
  world.destroy(going);  // asked for, not yet done: the copy does not take it
  take();

  GameObject& copy = world.instantiate(cell, nullptr, false);
  EXPECT_EQ(take(), (Lines{"kept.awake", "kept.enable"}));
  ASSERT_EQ(copy.component_count(), 1);
  EXPECT_EQ(copy.get_component<Unique>(), nullptr);
  // And the copy copies on: the kept part came with what it takes to copy it.
  GameObject& copy_of_copy = world.instantiate(copy, nullptr, false);
  EXPECT_EQ(take(), (Lines{"kept.awake", "kept.enable"}));
  EXPECT_EQ(copy_of_copy.component_count(), 1);
}

TEST_F(WorldTest, InstantiatingAPartCopiesItsObjectAndHandsBackTheCopyOfThatPart) {
  auto templ = GameObject::make_template("Letter");
  // Unique stays behind, so places shift: Unique, first, second in the template become first,
  // second in the copy. The returned part therefore cannot be found by its place in the source.
  templ->add_component<Unique>();
  Probe& first = templ->add_component<Probe>("first");
  Probe& second = templ->add_component<Probe>("second");
  templ->create_child("Disc");
  first.buddy = Handle<GameObject>(*templ->find("Disc"));
  GameObject& wheel = world.create("Wheel");

  Probe* copy = world.instantiate(second, &wheel, false);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, &second);
  EXPECT_EQ(copy->tag_, "second");
  EXPECT_EQ(copy->game_object().parent(), &wheel);
  EXPECT_EQ(copy->game_object().get_components<Probe>().back(), copy);
  EXPECT_EQ(copy->game_object().get_component<Probe>()->buddy.get(), copy->game_object().find("Disc"));

  GameObject& live = world.create("Live");
  Probe& going = live.add_component<Probe>("going");
  world.destroy(going);
  EXPECT_EQ(world.instantiate(going, &wheel, false), nullptr);  // the part is not copied
  EXPECT_EQ(wheel.child_count(), 2);                             // its object is
}

TEST_F(WorldTest, ReparentingKeepsWorldOrLocalPoseAndRefusesCycles) {
  GameObject& a = world.create("A");
  GameObject& b = world.create("B");
  a.transform().set_local_position({5, 0, 0});
  b.transform().set_local_position({2, 3, 0});
  b.transform().set_local_scale({2, 2, 1});
  GameObject& c = a.create_child("C");
  c.transform().set_local_position({1, 0, 0});
  // c is at world x 5 + 1 = 6. To stay there under b, which is at x 2 with scale 2, its local x
  // must become (6 - 2) / 2 = 2.
  ASSERT_TRUE(c.set_parent(b, true));
  EXPECT_FLOAT_EQ(c.transform().position().x, 6);
  EXPECT_FLOAT_EQ(c.transform().local_position().x, 2);
  ASSERT_TRUE(c.set_parent(a, false));
  EXPECT_FLOAT_EQ(c.transform().local_position().x, 2);
  // c is a child of a, so this would close a loop. The call answers false and the tree stays as it
  // was, which the "A/C" lookup confirms.
  EXPECT_FALSE(a.set_parent(c, false));
  EXPECT_EQ(world.root().find("A/C"), &c);
  c.set_as_first_sibling();
  // C was at index 0 already; putting D there moves C behind it.
  a.create_child("D").set_sibling_index(0);
  EXPECT_EQ(a.child(0).name(), "D");
  EXPECT_EQ(world.root().find_descendant("C"), &c);
}

}  // namespace
}  // namespace engine
