#pragma once
// SoftwareDrawing: the window's drawing (its fonts, the build's baked art, its scene renderer) on
// SDL's software renderer, into pixels nobody sees, large enough for every shape of the tour; each
// picture is drawn from the top left. No display is needed.
//
//   SoftwareDrawing drawing;
//   TourSession session(log, theme, shape, {.text_measurer = drawing.fonts()});
//   view.stage(session.player());
//   DrawnPicture picture = drawing.draw(session.services().world().root(), camera, shape);
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "app/options.h"
#include "app/scene_services.h"
#include "app/sdl/font_cache.h"
#include "app/sdl/scene_renderer.h"
#include "app/sdl/texture_cache.h"
#include "app/tour/tour_views.h"
#include "engine/core/log.h"
#include "engine/resources/assets.h"
#include "tests/app/tour/drawn_contrast.h"

namespace app::tour {

class SoftwareDrawing {
 public:
  // As wide as the widest shape and as tall as the tallest.
  static constexpr int kWidthPx = [] {
    int w = 0;
    for (const TourShape& s : kTourShapes) w = std::max(w, s.width_px);
    return w;
  }();
  static constexpr int kHeightPx = [] {
    int h = 0;
    for (const TourShape& s : kTourShapes) h = std::max(h, s.height_px);
    return h;
  }();

  SoftwareDrawing() : files_(asset_roots(AppOptions{}), log_) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidthPx, kHeightPx, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!renderer_) return;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    fonts_ = std::make_unique<sdl::FontCache>(*renderer_, files_, log_);
    textures_ = std::make_unique<sdl::TextureCache>(*renderer_, files_, log_);
    scene_ = std::make_unique<sdl::SceneRenderer>(*renderer_, *textures_, *fonts_);
  }
  ~SoftwareDrawing() {
    scene_.reset();
    textures_.reset();
    fonts_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  sdl::FontCache* fonts() { return fonts_ && fonts_->ready() ? fonts_.get() : nullptr; }
  // What the last draw() drew into (for saving it); null without a renderer.
  SDL_Surface* surface() { return renderer_ ? surface_ : nullptr; }

  // The picture of the world as the window would show it on a screen of `shape`; empty without a
  // renderer.
  DrawnPicture draw(engine::GameObject& root, const engine::Camera& camera, const TourShape& shape) {
    if (!scene_) return {};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    scene_->draw(root, camera);
    SDL_RenderPresent(renderer_);
    return {surface_->pixels, surface_->pitch / 4, shape.width_px, shape.height_px};
  }

 private:
  engine::Log log_;
  engine::Assets files_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<sdl::FontCache> fonts_;
  std::unique_ptr<sdl::TextureCache> textures_;
  std::unique_ptr<sdl::SceneRenderer> scene_;
};

// The tests of a suite that share one drawing, made once for the suite (its fonts and textures
// loaded once): the tour's parameterised tests, a view or a theme each.
template <typename Param>
class DrawingSuite : public ::testing::TestWithParam<Param> {
 protected:
  static void SetUpTestSuite() { drawing_ = new SoftwareDrawing; }
  static void TearDownTestSuite() {
    delete drawing_;
    drawing_ = nullptr;
  }
  static inline SoftwareDrawing* drawing_ = nullptr;
};

}  // namespace app::tour
