/*
 * Builds splines on a component in a fresh World and checks the polyline sampled from their
 * control points. Points and the sample count are set first, then polyline() is read back, and
 * later edits must show in the next read. The cases cover the sample layout, the curve that
 * handles produce, a point tied to a moving object, and removal.
 */
#include "engine/spline/spline.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"

namespace engine {
namespace {

void expect_near(Vec3 a, Vec3 b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-5) << what;
  EXPECT_NEAR(a.y, b.y, 1e-5) << what;
  EXPECT_NEAR(a.z, b.z, 1e-5) << what;
}

class SplineTest : public ::testing::Test {
 protected:
  World world;
  Spline& spline = world.create("SplineOuter").add_component<Spline>();
};

TEST_F(SplineTest, ThePolylineHasOneSampleRunPerSegmentAndBothEnds) {
  EXPECT_TRUE(spline.polyline().empty());
  spline.add_point({1, 2, 0});
  EXPECT_EQ(spline.polyline(), std::vector<Vec3>{Vec3(1, 2, 0)});
  spline.set_samples_per_segment(4);
  spline.add_point({5, 2, 0});
  spline.add_point({5, 6, 0});
  const std::vector<Vec3>& line = spline.polyline();
  ASSERT_EQ(line.size(), 9u);  // 2 segments x 4 + 1
  EXPECT_EQ(line.front(), (Vec3{1, 2, 0}));
  // Control point k sits at index k x samples, here 1 x 4; line[2] is halfway along the first
  // segment, x = (1 + 5) / 2 = 3.
  EXPECT_EQ(line[4], (Vec3{5, 2, 0}));  // the middle control point exactly
  EXPECT_EQ(line.back(), (Vec3{5, 6, 0}));
  expect_near(line[2], {3, 2, 0}, "zero handles: straight, evenly spaced");
}

TEST_F(SplineTest, HandlesBendTheSegmentAsACubicBezier) {
  spline.set_samples_per_segment(2);
  // From (0,0) leaving upwards, arriving at (4,0) from above: the middle is at 3/4 of the height.
  spline.add_point({0, 0, 0}, {}, {0, 4, 0});
  // Handles are offsets from their point, so p2 is (4,0,0) + (0,4,0) = (4,4,0). The midpoint is
  // then x = (0 + 0 + 12 + 4) / 8 = 2 and y = (0 + 12 + 12 + 0) / 8 = 3.
  spline.add_point({4, 0, 0}, {0, 4, 0}, {});
  const std::vector<Vec3>& line = spline.polyline();
  ASSERT_EQ(line.size(), 3u);
  expect_near(line[1], {2, 3, 0}, "B(0.5) = (p0 + 3 p1 + 3 p2 + p3) / 8");
  expect_near(bezier({0, 0, 0}, {0, 4, 0}, {4, 4, 0}, {4, 0, 0}, 0.25f), {0.625f, 2.25f, 0}, "B(0.25)");
}

TEST_F(SplineTest, APointThatFollowsAnObjectIsReadWhenThePolylineIsTaken) {
  GameObject& finger = world.create("End");
  spline.set_samples_per_segment(1);
  spline.add_point({0, 0, 0});
  spline.add_point(finger);
  // The object moves after being added, so a position copied by add_point() would fail the check
  // below.
  finger.transform().set_position({3, 4, -0.1f});
  EXPECT_EQ(spline.polyline().back(), (Vec3{3, 4, -0.1f}));
  world.destroy(finger);
  world.flush_destroys();
  EXPECT_EQ(spline.polyline().back(), (Vec3{3, 4, -0.1f}));  // stays where it last was
}

TEST_F(SplineTest, PointsAreRemovedAndClearedAtRunTime) {
  spline.set_samples_per_segment(3);
  spline.add_point({0, 0, 0});
  spline.add_point({1, 0, 0});
  spline.add_point({2, 0, 0});
  spline.remove_point(1);
  EXPECT_EQ(spline.point_count(), 2);
  // Two points remain, making one segment: 1 x 3 + 1 = 4.
  EXPECT_EQ(spline.polyline().size(), 4u);
  spline.remove_point(7);  // out of range: nothing happens
  spline.clear();
  EXPECT_TRUE(spline.polyline().empty());
  // A count of 0 is raised to 1.
  spline.set_samples_per_segment(0);
  EXPECT_EQ(spline.samples_per_segment(), 1);
}

}  // namespace
}  // namespace engine
