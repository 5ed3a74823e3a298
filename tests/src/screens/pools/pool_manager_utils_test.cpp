/*
 * Checks how PoolManagerUtils hands out and takes back copies of a template object, stepping a
 * bare engine world with no game screens. CreatePrefabPool moves the template under a pool root
 * named after its key, PopPrefab hands out a copy, and PushPrefab returns it for reuse. The pools
 * are reached through static state, so Init must tie that state to a world before anything else is
 * called. The tests follow a copy through this cycle and its limits: preloading, reuse of idle
 * copies, recycling of live ones, culling, and calls that must change nothing.
 */
#include "src/screens/pools/pool_manager_utils.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/world.h"
#include "src/screens/pools/pool_manager.h"
#include "src/screens/pools/spawn_pool.h"
#include "tests/src/support/frame_step.h"

namespace wordwheel {
namespace {

using Key = PoolManagerUtils::PoolKey;

// Counts the wakes of the copies, to tell a reused copy from a new one.
struct Entry : engine::Component {
  // Shared by all entries, so the fixture sets it back to 0 after adding the component to the
  // template; from then on it counts copies only.
  static inline int awakened = 0;
  void awake() override { ++awakened; }
};

class PoolManagerUtilsTest : public ::testing::Test {
 protected:
  // The template gets a parent, an offset and a scale that differ from the defaults, so a test can
  // see that pooling resets each of them.
  PoolManagerUtilsTest() {
    PoolManagerUtils::Init(world);
    list = &world.create("ChapterList");
    chapter = &world.create("Chapter", list);
    chapter->transform().set_local_position({3, 4, 5});
    chapter->transform().set_local_scale({2, 2, 2});
    chapter->add_component<Entry>();
    Entry::awakened = 0;
  }
  // The limits sit in a static map, so an entry a test registers must be removed here or it would
  // stay behind after the fixture.
  ~PoolManagerUtilsTest() override { PoolManagerUtils::m_poolLimitAmount.clear(); }

  // The pool must already exist. A function that returns a value cannot use ASSERT, so a missing
  // pool is reported by EXPECT and then dereferenced all the same.
  SpawnPool& pool(Key key) {
    SpawnPool* p = PoolManager::Find(PoolManagerUtils::Name(key));
    EXPECT_NE(p, nullptr);
    return *p;
  }
  void step_frames(int frames) {
    for (int i = 0; i < frames; ++i) world.step(kFrameSec);
  }

  // The world owns the objects; the two pointers below only refer to them.
  engine::World world;
  engine::GameObject* list = nullptr;
  engine::GameObject* chapter = nullptr;
};

TEST_F(PoolManagerUtilsTest, TheTemplateLeavesTheLayoutForThePoolAndBearsThePoolsName) {
  PoolManagerUtils::CreatePrefabPool(Key::ImageRoot, chapter, false, 0);

  engine::GameObject* manager = PoolManagerUtils::poolmanager.get();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->name(), "poolmanager");
  engine::GameObject* root = manager->find("ImageRoot");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(PoolManagerUtils::poolRootDic.at("ImageRoot").get(), root);
  // The template itself is moved, not copied, so the list that held it is left empty.
  EXPECT_EQ(list->child_count(), 0);
  EXPECT_TRUE(chapter->is_child_of(*root));
  EXPECT_EQ(chapter->parent(), &pool(Key::ImageRoot).group());
  EXPECT_EQ(chapter->name(), "ImageRoot");
  // The position (3, 4, 5) and the scale of 2 given in the fixture are gone: the template is put
  // back to the origin at scale 1.
  EXPECT_EQ(chapter->transform().local_position(), engine::Vec3(0, 0, 0));
  EXPECT_EQ(chapter->transform().local_scale(), engine::Vec3::one());
  EXPECT_EQ(PoolManagerUtils::Limit(Key::ImageRoot), 10000);
  EXPECT_EQ(PoolManagerUtils::Limit(Key::SpriRoot), 40);
}

TEST_F(PoolManagerUtilsTest, APopAfterAPushHandsBackTheSameCopyActiveAgain) {
  PoolManagerUtils::CreatePrefabPool(Key::ImageRoot, chapter, false, 0);
  engine::GameObject* entry = PoolManagerUtils::PopPrefab(Key::ImageRoot);
  ASSERT_NE(entry, nullptr);
  // The template is never given out; what comes back is a copy of it.
  EXPECT_NE(entry, chapter);
  EXPECT_TRUE(entry->active_in_hierarchy());
  EXPECT_EQ(Entry::awakened, 1);
  entry->set_parent(*list, false);  // the list puts its cells in its content

  PoolManagerUtils::PushPrefab(Key::ImageRoot, entry);
  EXPECT_FALSE(entry->active_self());
  // A returned copy goes to the pool's root object, wherever its user had parented it in the
  // meantime. The template sits one level deeper, in the pool's group.
  EXPECT_EQ(entry->parent(), PoolManagerUtils::poolRootDic.at("ImageRoot").get());

  EXPECT_EQ(PoolManagerUtils::PopPrefab(Key::ImageRoot), entry);
  EXPECT_TRUE(entry->active_in_hierarchy());
  // Still 1 after the second pop: the copy was switched on again rather than made anew, so state
  // set up in awake is not rebuilt on reuse.
  EXPECT_EQ(Entry::awakened, 1);
  EXPECT_EQ(pool(Key::ImageRoot).live_count("ImageRoot"), 1);
  EXPECT_EQ(pool(Key::ImageRoot).idle_count("ImageRoot"), 0);
}

// With a limit of 3, pops one to three give copies 0, 1 and 2, the fourth gives copy 0 again and
// the fifth copy 1. A recycled copy thus becomes the youngest, and the live count stays at 3.
// Whoever still holds an old copy then shares it with the new user.
TEST_F(PoolManagerUtilsTest, AtTheLimitTheOldestLiveCopyIsHandedOutAgain) {
  struct LimitCase {
    Key key;
    int registered_limit;  // 0: none registered, the default of 40 applies
    int limit;
  };
  for (const LimitCase& c : {LimitCase{Key::SpriRoot, 3, 3}, LimitCase{Key::None, 0, 40}}) {
    SCOPED_TRACE(static_cast<int>(c.key));
    if (c.registered_limit > 0) PoolManagerUtils::m_poolLimitAmount[c.key] = c.registered_limit;
    engine::GameObject& tpl = world.create("Template", list);
    PoolManagerUtils::CreatePrefabPool(c.key, &tpl, false, 0);
    std::vector<engine::GameObject*> copies;
    for (int i = 0; i < c.limit; ++i) copies.push_back(PoolManagerUtils::PopPrefab(c.key));
    // A set drops duplicates, so its size equals the limit only if no copy was recycled before the
    // limit was reached.
    EXPECT_EQ(std::set<engine::GameObject*>(copies.begin(), copies.end()).size(), static_cast<std::size_t>(c.limit));

    EXPECT_EQ(PoolManagerUtils::PopPrefab(c.key), copies[0]);
    EXPECT_EQ(PoolManagerUtils::PopPrefab(c.key), copies[1]);
    EXPECT_TRUE(copies[0]->active_in_hierarchy());
    EXPECT_EQ(pool(c.key).live_count(PoolManagerUtils::Name(c.key)), c.limit);
  }
}

TEST_F(PoolManagerUtilsTest, IdleCopiesAboveNineAreCulledAtTheNextFrame) {
  PoolManagerUtils::CreatePrefabPool(Key::ImageRoot, chapter, false, 0);
  // Handles turn false once their object is destroyed, so the culled copies can be counted without
  // touching dead pointers.
  std::vector<engine::Handle<engine::GameObject>> copies;
  for (int i = 0; i < 12; ++i) copies.emplace_back(PoolManagerUtils::PopPrefab(Key::ImageRoot));
  for (auto& copy : copies) PoolManagerUtils::PushPrefab(Key::ImageRoot, copy.get());
  // Taking copies back does not destroy any at once: all 12 are still idle until a frame is
  // stepped, and then 12 - 9 = 3 go.
  EXPECT_EQ(pool(Key::ImageRoot).idle_count("ImageRoot"), 12);

  step_frames(1);
  EXPECT_EQ(pool(Key::ImageRoot).idle_count("ImageRoot"), 9);
  int alive = 0;
  for (auto& copy : copies) alive += copy ? 1 : 0;
  EXPECT_EQ(alive, 9);
  // The first ones taken back went; the last one taken back is the next one handed out.
  EXPECT_FALSE(copies[0]);
  // Idle copies are reused newest first, while live ones at the limit are recycled oldest first.
  EXPECT_EQ(PoolManagerUtils::PopPrefab(Key::ImageRoot), copies[11].get());
  EXPECT_TRUE(chapter->world());  // the template is never culled
}

TEST_F(PoolManagerUtilsTest, PreloadedCopiesAreHandedOutBeforeNewOnesAreMade) {
  PoolManagerUtils::CreatePrefabPool(Key::ImageRoot, chapter, false, 4);
  SpawnPool& p = pool(Key::ImageRoot);
  EXPECT_EQ(p.idle_count("ImageRoot"), 4);
  const int children = p.group().child_count();  // the template and the four copies
  EXPECT_EQ(children, 5);
  for (int i = 0; i < 4; ++i) ASSERT_NE(PoolManagerUtils::PopPrefab(Key::ImageRoot), nullptr);
  // Popping a preloaded copy leaves it in the group, so the child count stays at 5. The fifth pop
  // finds none idle and adds a sixth child.
  EXPECT_EQ(p.group().child_count(), children);
  EXPECT_NE(PoolManagerUtils::PopPrefab(Key::ImageRoot), nullptr);
  EXPECT_EQ(p.group().child_count(), children + 1);
}

TEST_F(PoolManagerUtilsTest, MissingPoolsAndSecondTemplatesAreIgnored) {
  engine::GameObject& loose = world.create("Loose", list);
  // Without a pool a pop gives null, and a push leaves the object active and where it was.
  EXPECT_EQ(PoolManagerUtils::PopPrefab(Key::ImageRoot), nullptr);
  PoolManagerUtils::PushPrefab(Key::ImageRoot, &loose);
  EXPECT_EQ(loose.parent(), list);
  EXPECT_TRUE(loose.active_self());

  PoolManagerUtils::CreatePrefabPool(Key::ImageRoot, nullptr, false, 0);
  EXPECT_EQ(PoolManager::Find("ImageRoot"), nullptr);

  PoolManagerUtils::CreatePrefabPool(Key::ImageRoot, chapter, true, 0);
  // The first template for a key wins: the second is neither moved nor renamed, and the pool keeps
  // its own.
  PoolManagerUtils::CreatePrefabPool(Key::ImageRoot, &loose, false, 0);
  EXPECT_EQ(loose.parent(), list);
  EXPECT_EQ(loose.name(), "Loose");
  EXPECT_EQ(pool(Key::ImageRoot).Prefab("ImageRoot"), chapter);

  // Something that is not a live copy of the pool is not taken in.
  PoolManagerUtils::PushPrefab(Key::ImageRoot, &loose);
  EXPECT_EQ(loose.parent(), list);
  EXPECT_EQ(pool(Key::ImageRoot).idle_count("ImageRoot"), 0);
}

TEST_F(PoolManagerUtilsTest, ANewSceneStartsWithNoPools) {
  PoolManagerUtils::CreatePrefabPool(Key::ImageRoot, chapter, false, 0);
  engine::World next;
  // The first world and its pool still exist here, yet a pop gives null because Init points the
  // static state at the new world and empties the table of roots.
  PoolManagerUtils::Init(next);
  EXPECT_EQ(PoolManagerUtils::PopPrefab(Key::ImageRoot), nullptr);
  EXPECT_EQ(PoolManagerUtils::poolmanager->world(), &next);
  EXPECT_TRUE(PoolManagerUtils::poolRootDic.empty());
}

}  // namespace
}  // namespace wordwheel
