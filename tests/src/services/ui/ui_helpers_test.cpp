/*
 * Checks four UI helpers against small worlds built afresh in each test. The screen and toggle
 * tests set state on a component and read what it did to a canvas, to static fields or to other
 * objects. The curtain test also needs a tweener, because it steps the world through three seconds
 * of animation before it reads the mesh.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tweener.h"
#include "engine/ui/mesh_renderer.h"
#include "engine/ui/toggle.h"
#include "src/services/ui/curtains.h"
#include "src/services/ui/date_setting.h"
#include "src/services/ui/screen_helper.h"
#include "src/services/ui/toggle_show.h"

namespace wordwheel {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct ScreenCase {
  engine::Vec2 px;
  float scale;
  bool iphone_x;
  float canvas_width;
};

TEST(ScreenHelperTest, TheCanvasIsTwelvePointEightTallAndDialogsShrinkOnlyOnNarrowScreens) {
  const ScreenCase cases[] = {
      {{1080, 1920}, 1.0f, false, 7.2f},
      {{1125, 2436}, 1.0f - 3.2f * (0.5625f - 1125.0f / 2436.0f), true, 12.8f * 1125 / 2436},
      {{1536, 2048}, 1.0f, false, 9.6f},
  };
  for (const ScreenCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.px.x << " x " << c.px.y);
    engine::World world;
    engine::GameObject& canvas = world.create("Canvas");
    // The canvas stays inactive while the helper is added, so the screen size is already in place
    // when activation puts the helper to work.
    canvas.set_active(false);
    canvas.add_component<ScreenHelper>().screen_size_px = c.px;
    canvas.set_active(true);
    EXPECT_NEAR(ScreenHelper::size.x, c.scale, 1e-5);
    EXPECT_EQ(ScreenHelper::size.x, ScreenHelper::size.y);
    EXPECT_EQ(ScreenHelper::size.y, ScreenHelper::size.z);
    EXPECT_EQ(ScreenHelper::isIphoneX, c.iphone_x);
    EXPECT_NEAR(canvas.transform().size().y, 12.8f, 1e-5);
    EXPECT_NEAR(canvas.transform().size().x, c.canvas_width, 1e-4);
  }
  // 1125 / 2436 is about 0.4618, which is 0.1007 below 0.5625; 1 - 3.2 * 0.1007 gives about 0.678.
  EXPECT_NEAR(ScreenHelper::DialogScale({1125, 2436}), 0.678f, 1e-3);
}

TEST(DateSettingTest, AddLocalPositionYChangesOnlyY) {
  engine::World world;
  engine::Transform& t = world.create("Coin").transform();
  t.set_local_position({1, 2, 3});
  DateSetting::AddLocalPositionY(t, 0.5f);
  EXPECT_FLOAT_EQ(t.local_position().x, 1);
  EXPECT_FLOAT_EQ(t.local_position().y, 2.5f);
  EXPECT_FLOAT_EQ(t.local_position().z, 3);
}

TEST(ToggleShowTest, AToggleThatStartsOffHidesItsObjectsAtOnceAndThenFollowsTheToggle) {
  engine::World world;
  engine::GameObject& details = world.create("Details");
  engine::GameObject& switch_object = world.create("Switch");
  engine::Toggle& toggle = switch_object.add_component<engine::Toggle>();
  switch_object.add_component<ToggleShow>().gos = {&details};
  world.step(kFrame);
  EXPECT_FALSE(details.active_self());
  toggle.set_is_on(true);
  EXPECT_TRUE(details.active_self());
}

TEST(CurtainsTest, TheDefaultSheetHasAnElevenByElevenGridAndItsUpperRowsSway) {
  engine::World world;
  engine::Tweener tweener;
  // Attached before the first step, so the same world steps that start the curtain also advance
  // its tweens.
  tweener.attach(world);
  engine::GameObject& stage = world.create("Stage");
  Curtains& curtains = stage.add_component<Curtains>();
  world.step(kFrame);
  EXPECT_EQ(curtains.vertices().size(), 121u);
  EXPECT_EQ(curtains.points().size(), 121u);
  EXPECT_EQ(stage.child_count(), 121);
  // Eleven points a side make 10 x 10 cells; two triangles of three indices each give 100 * 6 =
  // 600.
  EXPECT_EQ(curtains.triangles().size(), 600u);
  EXPECT_EQ(stage.child(12).name(), "12");
  const engine::MeshRenderer* renderer = stage.get_component<engine::MeshRenderer>();
  ASSERT_NE(renderer, nullptr);

  for (int i = 0; i < 180; ++i) world.step(kFrame);  // three seconds: the last point starts at 2.43 s
  const engine::Mesh& mesh = renderer->mesh();
  EXPECT_FLOAT_EQ(mesh.vertices[0].x, 0);                // bottom row stays still
  EXPECT_GT(mesh.vertices[120].x, curtains.Horizontal);  // top right corner swayed right
}

}  // namespace
}  // namespace wordwheel
