// The renderer against the tree it draws, into a surface through SDL's software renderer (no
// window): what shows where, in which order, how transparent, and what a scroll view cuts off.
#include "app/sdl/scene_renderer.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace app::sdl {
namespace {

// A 100 x 100 pixel screen showing 10 x 10 units: 10 pixels per unit, the origin in the middle.
class SceneRendererTest : public ::testing::Test {
 protected:
  // The order follows the references: the caches take the renderer and the assets, and the scene
  // takes both caches. A failed ASSERT here makes GoogleTest skip the test body, so no test draws
  // with a null renderer.
  void SetUp() override {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    assets = std::make_unique<engine::Assets>(std::filesystem::temp_directory_path(), log);
    textures = std::make_unique<TextureCache>(*renderer, *assets, log);
    fonts = std::make_unique<FontCache>(*renderer, *assets, log);
    scene = std::make_unique<SceneRenderer>(*renderer, *textures, *fonts);
  }
  // Users go before what they use: SDL_DestroyRenderer frees the renderer's textures, so the
  // caches have to let go of theirs while it still exists. The surface goes last because the
  // software renderer draws into it.
  void TearDown() override {
    scene.reset();
    fonts.reset();
    textures.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }

  // Adds a plain coloured rectangle, measured in units with y pointing up. Under root(), unit (x,
  // y) falls on pixel (50 + 10x, 50 - 10y), so centre (-2.5, 0) with size (5, 10) covers the left
  // half of the screen.
  engine::Image& box(engine::GameObject& parent, const char* name, engine::Vec2 centre, engine::Vec2 size,
                     engine::Color color) {
    engine::GameObject& o = parent.create_child(name);
    o.transform().set_anchored_position(centre);
    o.transform().set_size(size);
    auto& image = o.add_component<engine::Image>();
    image.set_color(color);
    return image;
  }

  // Clears to opaque black first, so a pixel nothing covers reads 0 and no earlier frame shows
  // through. SDL may queue draw commands until the present, so pixels are to be read only after
  // this returns.
  void draw() {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    scene->draw(world.root(), camera);
    SDL_RenderPresent(renderer);
  }

  // The colour at a pixel, 0xRRGGBB.
  Uint32 at(int x, int y) const {
    // Rows are pitch bytes apart, which can be more than 4 * width, so the row is found in bytes
    // before it is read as 32-bit pixels. Nothing is clamped: x and y have to be 0 to 99. The mask
    // drops the alpha byte.
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    return reinterpret_cast<const Uint32*>(row)[x] & 0xFFFFFFu;
  }

  engine::GameObject& root() {
    // Made on the first call and shared afterwards, so boxes added to it are siblings in the order
    // a test creates them.
    if (!root_) {
      root_ = &world.create("Root");
      root_->transform().set_size({10, 10});
    }
    return *root_;
  }

  engine::Log log;
  engine::World world;
  engine::Camera camera{{100, 100}, 10};
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<engine::Assets> assets;
  std::unique_ptr<TextureCache> textures;
  std::unique_ptr<FontCache> fonts;
  std::unique_ptr<SceneRenderer> scene;
  engine::GameObject* root_ = nullptr;
};

TEST_F(SceneRendererTest, PicturesLandWhereTheirRectanglesAreAndLaterSiblingsLieOnTop) {
  box(root(), "Red", {-2.5f, 0}, {5, 10}, engine::Color::hex(0xFF0000));
  box(root(), "Green", {0, 2.5f}, {10, 5}, engine::Color::hex(0x00FF00));  // over the red's top half
  draw();
  // (10, 90) is unit (-4, -4), below the green box, which covers only y 0 to 5. (10, 10) is unit
  // (-4, 4), inside both boxes, so it shows which one was drawn last.
  EXPECT_EQ(at(10, 90), 0xFF0000u) << "bottom left: red alone";
  EXPECT_EQ(at(10, 10), 0x00FF00u) << "top left: green over red";
  EXPECT_EQ(at(90, 90), 0x000000u) << "bottom right: nothing";
}

TEST_F(SceneRendererTest, CanvasGroupsMultiplyTheAlphaDownTheTreeAndInactiveObjectsAreNotDrawn) {
  engine::GameObject& group = root().create_child("Group");
  group.transform().stretch_to_parent();
  group.add_component<engine::CanvasGroup>().set_alpha(0.5f);
  engine::Image& half = box(group, "Half", {0, 0}, {10, 10}, engine::Color::hex(0xFFFFFF));
  half.set_alpha(0.5f);  // a quarter in all
  engine::Image& hidden = box(root(), "Hidden", {2.5f, 2.5f}, {5, 5}, engine::Color::hex(0xFF0000));
  hidden.game_object().set_active(false);
  draw();
  // The group's 0.5 times the image's 0.5 is 0.25, and 0.25 * 255 is about 64. White over black
  // has equal channels, so the lowest byte is enough.
  const Uint32 grey = at(50, 50) & 0xFF;
  EXPECT_NEAR(static_cast<int>(grey), 64, 3) << "white at a quarter over black";
  // Pixel (80, 20) is unit (3, 3), inside the hidden box; (20, 80) is its mirror image outside it,
  // so a drawn box would make them differ.
  EXPECT_EQ(at(80, 20), at(20, 80)) << "the inactive red box left no mark";
}

TEST_F(SceneRendererTest, PicturesTheSceneHoldsShownOrNotAreKeptAndThoseItDroppedAreReleased) {
  const auto dir = std::filesystem::temp_directory_path() / ("ww_kept_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::vector<std::string> keys;
  for (const char* name : {"shown", "hidden", "dropped", "fading_in"}) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, 0xFFFFFFFF);
    const std::string key = std::string("ww_kept_") + std::to_string(::getpid()) + "/" + name + ".png";
    IMG_SavePNG(s, (std::filesystem::temp_directory_path() / key).c_str());
    SDL_FreeSurface(s);
    keys.push_back(key);
  }
  // Assets list their folders once: made again now the pictures are there.
  scene.reset();
  textures.reset();
  assets = std::make_unique<engine::Assets>(std::filesystem::temp_directory_path(), log);
  textures = std::make_unique<TextureCache>(*renderer, *assets, log);
  scene = std::make_unique<SceneRenderer>(*renderer, *textures, *fonts);
  std::vector<engine::Image*> images;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    engine::Image& image = box(root(), keys[i].c_str(), {0, 0}, {2, 2}, engine::Color::hex(0xFFFFFF));
    image.set_sprite(assets->sprite(keys[i]));
    images.push_back(&image);
  }
  images[3]->set_alpha(0);  // fading in from nothing: decoded in the background, not waited for
  draw();
  for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(textures->has(keys[i])) << keys[i];
  EXPECT_FALSE(textures->has(keys[3])) << "a picture not shown yet is not fetched by the frame";
  images[1]->set_alpha(0);              // still in the scene, not drawn
  root().child(2).set_active(false);    // gone from the screen
  // Runs 60 frames past the idle limit, so a picture no longer in use is due for release. The
  // second image stays active at alpha 0 and keeps its picture; child 2, the third box, is
  // inactive and loses its own.
  for (std::uint64_t frame = 0; frame < TextureCache::kIdleFrames + 60; ++frame) draw();
  EXPECT_TRUE(textures->has(keys[0]));
  EXPECT_TRUE(textures->has(keys[1])) << "a picture of the scene is kept though not drawn";
  EXPECT_FALSE(textures->has(keys[2]));
  EXPECT_EQ(textures->pictures_released(), 1);
  images[3]->set_alpha(1);
  draw();
  EXPECT_TRUE(textures->has(keys[3])) << "once shown, taken from the decoding begun ahead";
  // One decode for each of the four pictures: a kept picture that was released and fetched again
  // would raise the count.
  EXPECT_EQ(textures->pictures_decoded(), 4);
  std::filesystem::remove_all(dir);
}

TEST_F(SceneRendererTest, AScrollViewShowsItsContentOnlyInsideItsViewport) {
  engine::GameObject& view = root().create_child("View");
  view.transform().set_size({4, 4});  // pixels 30..70 both ways
  auto& scroll = view.add_component<engine::ScrollRect>();
  engine::Image& content = box(view, "Content", {0, 0}, {10, 10}, engine::Color::hex(0x0000FF));
  scroll.set_content(&content.game_object());
  scroll.set_movement_type(engine::MovementType::Unrestricted);
  // The content covers all 100 x 100 pixels, so only the clipping can leave (10, 50) and (50, 90)
  // black. (35, 65) lies 5 pixels inside the viewport's lower left corner.
  draw();
  EXPECT_EQ(at(50, 50), 0x0000FFu);
  EXPECT_EQ(at(35, 65), 0x0000FFu);
  EXPECT_EQ(at(10, 50), 0x000000u) << "left of the viewport";
  EXPECT_EQ(at(50, 90), 0x000000u) << "below the viewport";
}

TEST_F(SceneRendererTest, AHorizontalFillShowsOnlyItsShareFromTheOrigin) {
  engine::Image& bar = box(root(), "Bar", {0, 0}, {10, 2}, engine::Color::hex(0xFFFF00));
  bar.set_type(engine::ImageType::Filled);
  bar.set_fill_method(engine::FillMethod::Horizontal);
  bar.set_fill_origin(engine::OriginHorizontal::Left);
  // The bar spans the full width, pixels 0 to 100, so a share of 0.3 from the left ends at x 30:
  // (10, 50) is lit and (60, 50) is not.
  bar.set_fill_amount(0.3f);
  draw();
  EXPECT_EQ(at(10, 50), 0xFFFF00u);
  EXPECT_EQ(at(60, 50), 0x000000u);
}

TEST_F(SceneRendererTest, ARadialFillDrawsAPieAndATurnedImageItsTurnedShape) {
  engine::Image& pie = box(root(), "Pie", {0, 0}, {8, 8}, engine::Color::hex(0xFFFFFF));
  pie.set_type(engine::ImageType::Filled);
  pie.set_fill_method(engine::FillMethod::Radial360);
  pie.set_fill_origin(engine::Origin360::Top);
  pie.set_fill_clockwise(true);
  pie.set_fill_amount(0.25f);  // from twelve o'clock to three: the top right quarter
  draw();
  EXPECT_EQ(at(70, 30), 0xFFFFFFu) << "top right";
  EXPECT_EQ(at(30, 30), 0x000000u) << "top left";
  EXPECT_EQ(at(70, 70), 0x000000u) << "bottom right";

  pie.set_fill_amount(1);
  pie.set_type(engine::ImageType::Simple);
  pie.game_object().transform().set_size({8, 1});
  // 8 x 1 units turned by 90 degrees cover pixels x 45 to 55 and y 10 to 90. Without the turn the
  // bar would lie across y 45 to 55, lighting (20, 50) and leaving (50, 20) black.
  pie.game_object().transform().set_local_euler_angles({0, 0, 90});  // a bar standing up
  draw();
  EXPECT_EQ(at(50, 20), 0xFFFFFFu);
  EXPECT_EQ(at(20, 50), 0x000000u);
}

TEST_F(SceneRendererTest, TextsAreDrawnInsideTheirBoxAtTheirAlignmentAndMeasuredAsDrawn) {
  if (!fonts->ready()) GTEST_SKIP() << "no font on this machine";
  engine::GameObject& o = root().create_child("Label");
  o.transform().set_size({10, 10});
  auto& text = o.add_component<engine::Text>("III", 2.0f);
  text.set_alignment(engine::Alignment::UpperRight);
  draw();
  auto lit_in = [&](int x0, int x1, int y0, int y1) {
    int lit = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) lit += at(x, y) != 0;
    return lit;
  };
  EXPECT_GT(lit_in(50, 100, 0, 30), 20) << "upper right holds the text";
  EXPECT_EQ(lit_in(0, 50, 0, 100), 0) << "nothing on the left";
  EXPECT_EQ(lit_in(0, 100, 40, 100), 0) << "nothing below the first line";

  const engine::Vec2 one = fonts->measure("W", "", 1.0f, 1.0f);
  const engine::Vec2 two = fonts->measure("WW", "", 1.0f, 1.0f);
  const engine::Vec2 lines = fonts->measure("W\nW", "", 1.0f, 1.0f);
  // Rules out a measure of zero, which would pass the comparisons below because 2 * 0 equals 0.
  EXPECT_GT(one.x, 0.5f);
  EXPECT_NEAR(two.x, 2 * one.x, 1e-4f);
  EXPECT_NEAR(lines.y, 2 * one.y, 1e-4f);
  EXPECT_NEAR(lines.x, one.x, 1e-4f);
}

TEST_F(SceneRendererTest, ATextTooBigForItsBoxIsDrawnWholeAndSmallerInsideIt) {
  if (!fonts->ready()) GTEST_SKIP() << "no font on this machine";
  // Gives the world the same font cache that draws the text, so the fitting works from the widths
  // that end up on screen. It has to be in place before the first draw.
  world.provide<engine::TextMeasurer>(*fonts);
  // A box of 3 x 1.4 units (30 x 14 pixels, from x 35 and y 43); each word alone is wider than
  // it at the text's size, and the two lines it wraps to are taller.
  engine::GameObject& o = root().create_child("Label");
  o.transform().set_size({3, 1.4f});
  auto& text = o.add_component<engine::Text>("WWW WWW", 1.0f);
  draw();
  auto lit_in = [&](int x0, int x1, int y0, int y1) {
    int lit = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) lit += at(x, y) != 0;
    return lit;
  };
  EXPECT_EQ(text.fitted().lines, (std::vector<std::string>{"WWW", "WWW"}));
  EXPECT_LT(text.fitted().font_size, 1.0f);
  EXPECT_EQ(lit_in(0, 35, 0, 100) + lit_in(65, 100, 0, 100), 0) << "nothing beside the box";
  // Rows 42 and 57, which touch the box from outside, are not counted, so glyph edges may
  // overshoot it by one pixel up and down.
  EXPECT_EQ(lit_in(0, 100, 0, 42) + lit_in(0, 100, 58, 100), 0) << "nothing above or below it";
  // Rows 43 to 49 and 52 to 56 are counted apart, so a text that lost one of its two lines fails.
  EXPECT_GT(lit_in(35, 65, 43, 50), 10) << "the first line";
  EXPECT_GT(lit_in(35, 65, 52, 57), 10) << "the second line, not dropped";
}

}  // namespace
}  // namespace app::sdl
