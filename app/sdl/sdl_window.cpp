/*
 * Opens the SDL window and renderer, converts between their sizes, and saves what was drawn.
 * Construction stops at the first failure and leaves the remaining members at their defaults,
 * which the destructor and the open check rely on.
 */
#include "app/sdl/sdl_window.h"

#include <SDL.h>
#include <SDL_image.h>

namespace app::sdl {

SdlWindow::SdlWindow(const std::string& title, int width_points, int height_points, engine::Log& log) {
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width_points, height_points,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    log.error(std::string("Window = cannot open a window: ") + SDL_GetError());
    return;
  }
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    log.error(std::string("Window = cannot make a renderer: ") + SDL_GetError());
    return;
  }
  SDL_RendererInfo info{};
  // Vsync is read back from the renderer that was made, since the software fallback does not ask
  // for it.
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    renderer_name_ = info.name ? info.name : "";
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlWindow::~SdlWindow() {
  // The renderer belongs to the window, so it goes first.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

engine::Vec2 SdlWindow::output_size_px() const {
  int w = 0, h = 0;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

// A window 800 points wide with 1600 pixels of output gives 2. A zero window size gives 1 instead
// of a division by zero.
engine::Vec2 SdlWindow::pixels_per_point() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  const engine::Vec2 px = output_size_px();
  return {w > 0 ? px.x / static_cast<float>(w) : 1, h > 0 ? px.y / static_cast<float>(h) : 1};
}

bool SdlWindow::save_png(const std::string& file, engine::Log& log) const {
  const engine::Vec2 size = output_size_px();
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y), 32,
                                                     SDL_PIXELFORMAT_ARGB8888);
  // Each step runs only if the one before it succeeded. The surface and the readback name the same
  // pixel format, so the rows fit the surface's pitch.
  bool saved = shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0 &&
               IMG_SavePNG(shot, file.c_str()) == 0;
  if (saved) log.log("Screenshot = " + file);
  else log.error("Screenshot = cannot save " + file + ": " + SDL_GetError());
  if (shot) SDL_FreeSurface(shot);
  return saved;
}

}  // namespace app::sdl
