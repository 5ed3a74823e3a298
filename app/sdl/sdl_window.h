#pragma once
// SdlWindow: the game's window and its renderer. Resizable and high-DPI aware: the window is
// sized in screen points, the renderer draws in pixels (more of them on a high-DPI screen), and
// every size the game sees is the renderer's output in pixels.
//
// The renderer is accelerated with vsync when the machine has one, else SDL's software renderer
// (a virtual display such as Xvfb); presents_in_sync() says whether present() waits for the
// display, so the loop knows whether to pace frames itself.
#include <string>

#include "engine/core/log.h"
#include "engine/core/math.h"

struct SDL_Window;
struct SDL_Renderer;

namespace app::sdl {

class SdlWindow {
 public:
  // Check is_open() after making one; a failure was logged.
  SdlWindow(const std::string& title, int width_points, int height_points, engine::Log& log);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  bool is_open() const { return renderer_ != nullptr; }
  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  bool presents_in_sync() const { return vsync_; }
  const std::string& renderer_name() const { return renderer_name_; }

  engine::Vec2 output_size_px() const;
  // Pixels per screen point (2 on a typical high-DPI screen), for pointer positions.
  engine::Vec2 pixels_per_point() const;

  // Writes what has been drawn since the last present as a PNG; call before present.
  bool save_png(const std::string& file, engine::Log& log) const;

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool vsync_ = false;
  std::string renderer_name_;
};

}  // namespace app::sdl
