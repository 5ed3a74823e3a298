/*
 * Checks that the points of a line are taken as world points at first and, once world space is
 * switched off, as points scaled and moved with their object.
 */
#include "engine/ui/line_renderer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"

namespace engine {
namespace {

TEST(LineRendererTest, LocalPointsFollowTheirObjectIntoTheWorld) {
  World world;
  GameObject& obj = world.create("Swipe");
  obj.transform().set_local_position({1, 2, 0});
  obj.transform().set_local_scale({2, 2, 1});
  auto& line = obj.add_component<LineRenderer>();
  line.set_points({{0, 0, 0}, {1, 0, 0}});
  EXPECT_EQ(line.world_points(), (std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}}));  // world space by default
  line.set_use_world_space(false);
  // Scale comes before position: 1 * 2 + 1 = 3 along x.
  EXPECT_EQ(line.world_points(), (std::vector<Vec3>{{1, 2, 0}, {3, 2, 0}}));
  line.set_point(1, {0, 1, 0});
  line.set_point(7, {9, 9, 9});  // out of range: ignored
  EXPECT_EQ(line.world_points().back(), (Vec3{1, 4, 0}));
  EXPECT_FALSE(line.raycast_target());
}

}  // namespace
}  // namespace engine
