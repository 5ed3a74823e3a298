// The entry point of the window front end when it is built as a module (app/window_module.h).
#include "app/sdl/panel_walk.h"
#include "app/sdl/screenshot_tour.h"
#include "app/sdl/window_front_end.h"
#include "app/window_module.h"

namespace {

int run_every_view(const app::AppOptions& options, engine::Log& log) { return app::sdl::run_tour(options, log); }

const app::WindowModule kModule{&app::sdl::run_window, &run_every_view, &app::sdl::run_panel_walk};

}  // namespace

extern "C" __attribute__((visibility("default"))) const app::WindowModule* wordwheel_window_module() {
  return &kModule;
}
