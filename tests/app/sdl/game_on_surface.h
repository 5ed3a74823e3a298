#pragma once
// GameOnSurface: the whole game as the app makes it (shipped data, the build's baked art), drawn
// by SDL's software renderer into a 540 x 960 surface, for tests that look at the pixels a player
// would see. No window and no GPU are needed.
//
//   GameOnSurface game(/*theme=*/5);          // a player past the teaching levels, in theme 5
//   game.PlayLevel("1_2");                    // presses Play on the home screen
//   game.Draw();
//   Uint32 rgb = game.Pixel(game.ScreenOf(*object));
//
// Everything is driven as a player drives it: the pointer presses and slides in screen pixels.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/scene_services.h"
#include "app/sdl/font_cache.h"
#include "app/sdl/scene_renderer.h"
#include "app/sdl/texture_cache.h"
#include "engine/settings/memory_settings_backend.h"
#include "src/screens/level/game_scene.h"
#include "src/scene/main_scene.h"

namespace app::sdl::testing {

// A colour as 0..255 channels.
struct Rgb {
  int r = 0, g = 0, b = 0;
  static Rgb of(Uint32 argb) {
    return {static_cast<int>((argb >> 16) & 0xFF), static_cast<int>((argb >> 8) & 0xFF),
            static_cast<int>(argb & 0xFF)};
  }
  // The largest difference of one channel.
  int distance(const Rgb& o) const {
    return std::max({std::abs(r - o.r), std::abs(g - o.g), std::abs(b - o.b)});
  }
  // Relative luminance (sRGB), 0..1.
  double luminance() const {
    auto lin = [](int c) {
      const double v = c / 255.0;
      return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
  }
  // The WCAG contrast ratio of two colours, 1 (none) .. 21.
  double contrast(const Rgb& o) const {
    const double a = luminance(), b2 = o.luminance();
    return (std::max(a, b2) + 0.05) / (std::min(a, b2) + 0.05);
  }
};

class GameOnSurface {
 public:
  static constexpr int kWidthPx = 540;
  static constexpr int kHeightPx = 960;
  static constexpr float kStepSec = 1.0f / 60;

  explicit GameOnSurface(int theme) : settings_(std::make_unique<engine::MemorySettingsBackend>(), log_) {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidthPx, kHeightPx, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!renderer_) return;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // A player past the teaching levels (no how-to-play page, no guide) with coins for hints.
    settings_.set_int("First", 1);
    settings_.set_int("Chapter1", 6);
    settings_.set_int("Gold", 1000);
    settings_.set_int("ThemeID", theme);
    AppOptions options;
    options.seed = 1;
    options.seed_given = true;
    assets_ = std::make_unique<engine::Assets>(asset_roots(options), log_);
    fonts_ = std::make_unique<FontCache>(*renderer_, *assets_, log_);
    textures_ = std::make_unique<TextureCache>(*renderer_, *assets_, log_);
    services_ = std::make_unique<SceneServices>(
        options, log_, clock_, settings_, FrontEndParts{nullptr, fonts_.get(), true, {kWidthPx, kHeightPx}});
    scene_ = std::make_unique<SceneRenderer>(*renderer_, *textures_, *fonts_);
  }
  ~GameOnSurface() {
    scene_.reset();
    services_.reset();
    textures_.reset();
    fonts_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    IMG_Quit();
  }
  GameOnSurface(const GameOnSurface&) = delete;
  GameOnSurface& operator=(const GameOnSurface&) = delete;

  bool ready() const { return services_ != nullptr; }
  SceneServices& services() { return *services_; }

  void RunSeconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) services_->step(kStepSec);
  }

  // The main canvas, whose children are the panels.
  engine::GameObject* Canvas() { return services_->world().root().find_descendant("Canvas"); }
  // The object under the canvas at `path` ("Home/GameBtns/Play"), or null.
  engine::GameObject* Find(const std::string& path) {
    engine::GameObject* canvas = Canvas();
    return canvas ? canvas->find(path) : nullptr;
  }

  SDL_Point ScreenOf(engine::Vec3 world) {
    const engine::Vec2 px = services_->input().camera().world_to_screen({world.x, world.y});
    return {static_cast<int>(px.x), static_cast<int>(px.y)};
  }
  SDL_Point ScreenOf(const engine::GameObject& object) { return ScreenOf(object.transform().position()); }
  // Half the object's width on screen, in pixels.
  int HalfWidthPx(const engine::GameObject& object) {
    const engine::Transform& t = object.transform();
    const float w = t.size().x * t.lossy_scale().x;
    const engine::Vec3 p = t.position();
    return ScreenOf({p.x + w / 2, p.y, 0}).x - ScreenOf(p).x;
  }

  void Press(SDL_Point at) {
    services_->pointer().press({static_cast<float>(at.x), static_cast<float>(at.y)});
    services_->step(kStepSec);
  }
  void MoveTo(SDL_Point at) {
    services_->pointer().move_to({static_cast<float>(at.x), static_cast<float>(at.y)});
    services_->step(kStepSec);
  }
  void Release() {
    services_->pointer().release();
    services_->step(kStepSec);
  }
  void Tap(const engine::GameObject& object) {
    const SDL_Point at = ScreenOf(object);
    Press(at);
    services_->pointer().release_at({static_cast<float>(at.x), static_cast<float>(at.y)});
    services_->step(kStepSec);
  }

  // Opens the home screen's gate, sets the level to play and presses Play; the level's letters
  // have grown in when this returns. False when no level came up.
  bool PlayLevel(const std::string& lvid) {
    settings_.set_string("CurrentLevel", lvid);
    RunSeconds(1.5);
    engine::GameObject* play = Find("Home/GameBtns/Play");
    if (!play) return false;
    Tap(*play);
    RunSeconds(1.5);
    return wordwheel::GameScene::instance && wordwheel::GameScene::Bo_Playing;
  }

  void Draw() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    scene_->draw(services_->world().root(), services_->input().camera());
    SDL_RenderPresent(renderer_);
  }
  Rgb Pixel(SDL_Point at) const {
    const int x = std::clamp(at.x, 0, kWidthPx - 1), y = std::clamp(at.y, 0, kHeightPx - 1);
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    return Rgb::of(reinterpret_cast<const Uint32*>(row)[x]);
  }
  // Saves the surface, for a person looking into a failure.
  void Save(const std::string& file) { IMG_SavePNG(surface_, file.c_str()); }

 private:
  engine::Log log_;
  engine::SteppedLocalClock clock_{*engine::DateTime::parse("2026-03-15T11:00:00")};
  engine::Settings settings_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<engine::Assets> assets_;
  std::unique_ptr<FontCache> fonts_;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<SceneServices> services_;
  std::unique_ptr<SceneRenderer> scene_;
};

}  // namespace app::sdl::testing
