/*
 * Runs a pool of reusable copies, looked up by name, against a bare engine world with no game
 * around it. The fixture registers one pool with the manager and makes one object to copy; a test
 * hands that object over with its settings through AddPrefab, then spawns by the object's name.
 * The limit answers within the call, while culling needs stepped frames. The manager is reached
 * through static calls, so the fixture clears it after a test.
 */
#include "src/screens/pools/spawn_pool.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "src/screens/pools/pool_manager.h"
#include "tests/src/support/frame_step.h"

namespace wordwheel {
namespace {

class SpawnPoolTest : public ::testing::Test {
 protected:
  SpawnPoolTest() : pool(PoolManager::Create(world, "Coins")) { coin = &world.create("Coin"); }
  // Runs before the members are destroyed, so the manager is cleared while the world still exists.
  ~SpawnPoolTest() override { PoolManager::Clear(); }

  void step_frames(int frames) {
    for (int i = 0; i < frames; ++i) world.step(kFrameSec);
  }

  // Declared before the pool reference, whose initializer already needs a built world.
  engine::World world;
  SpawnPool& pool;
  engine::GameObject* coin = nullptr;
};

TEST_F(SpawnPoolTest, PoolsAreFoundByNameUntilTheirObjectIsGone) {
  EXPECT_EQ(PoolManager::Find("Coins"), &pool);
  EXPECT_EQ(&PoolManager::Create(world, "Coins"), &pool);
  EXPECT_EQ(pool.group().name(), "CoinsPool");
  EXPECT_EQ(PoolManager::Find("coins"), nullptr);
  world.destroy(pool.group());
  EXPECT_EQ(PoolManager::Find("Coins"), nullptr);
  step_frames(1);
  EXPECT_NE(&PoolManager::Create(world, "Coins"), nullptr);
}

TEST_F(SpawnPoolTest, WithoutFirstInFirstOutTheLimitRefusesFurtherCopies) {
  PrefabPoolSettings settings;
  settings.limit_instances = true;
  settings.limit_amount = 2;
  settings.preload_amount = 5;  // never more than the limit
  ASSERT_TRUE(pool.AddPrefab(*coin, settings));
  EXPECT_FALSE(coin->active_self());
  EXPECT_EQ(pool.idle_count("Coin"), 2);

  engine::GameObject* a = pool.Spawn("Coin");
  engine::GameObject* b = pool.Spawn("Coin");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(pool.Spawn("Coin"), nullptr);
  EXPECT_EQ(pool.Spawn("Gem"), nullptr);

  // A live copy destroyed elsewhere frees its place.
  world.destroy(*a);
  EXPECT_NE(pool.Spawn("Coin"), nullptr);
}

TEST_F(SpawnPoolTest, CullingWaitsItsDelayOfRealTimeAndKeepsTheThresholdOfIdleCopies) {
  PrefabPoolSettings settings;
  settings.cull_despawned = true;
  // Two idle copies against a threshold of one leave one to cull, so the count goes from 2 to 1.
  settings.cull_above = 1;
  settings.cull_delay_sec = 0.5f;
  ASSERT_TRUE(pool.AddPrefab(*coin, settings));
  engine::GameObject* a = pool.Spawn("Coin");
  engine::GameObject* b = pool.Spawn("Coin");
  engine::GameObject* c = pool.Spawn("Coin");
  pool.Despawn(*a);
  pool.Despawn(*b);
  EXPECT_FALSE(pool.Despawn(*b));  // already idle
  EXPECT_EQ(a->parent(), &pool.group());

  world.time().time_scale = 0;  // a paused game still culls
  // 28 frames still fall inside the half second; the 4 after them pass it.
  step_frames(28);
  EXPECT_EQ(pool.idle_count("Coin"), 2);
  step_frames(4);
  EXPECT_EQ(pool.idle_count("Coin"), 1);
  EXPECT_TRUE(pool.IsSpawned(*c));
  EXPECT_EQ(pool.live_count("Coin"), 1);
}

}  // namespace
}  // namespace wordwheel
