// wordwheel: parses the command line and hands over to the runner. The window front end is loaded
// only for a run that opens a window (app/window_module.h), so --help, `settings dump` and a
// headless run start without SDL and the libraries behind it.
#include <cstdio>
#include <string>
#include <variant>
#include <vector>

#include "app/heap_tuning.h"
#include "app/options.h"
#include "app/runner.h"
#include "app/window_module.h"
#include "engine/core/log.h"

#ifndef WW_WINDOW_MODULE
#include "app/sdl/panel_walk.h"
#include "app/sdl/screenshot_tour.h"
#include "app/sdl/window_front_end.h"
#endif

namespace {

// The window front end, or null with the reason printed.
const app::WindowModule* window_front_end() {
#ifdef WW_WINDOW_MODULE
  std::string error;
  const app::WindowModule* module = app::load_window_module(error);
  if (!module) std::fprintf(stderr, "wordwheel: %s\n", error.c_str());
  return module;
#else
  static const app::WindowModule linked{
      &app::sdl::run_window, [](const app::AppOptions& o, engine::Log& log) { return app::sdl::run_tour(o, log); },
      &app::sdl::run_panel_walk};
  return &linked;
#endif
}

}  // namespace

int main(int argc, char** argv) {
  app::keep_big_blocks_out_of_the_heap();
  std::vector<std::string> args(argv + 1, argv + argc);
  auto parsed = app::parse_options(args);
  if (auto* error = std::get_if<app::OptionsError>(&parsed)) {
    std::fprintf(stderr, "wordwheel: %s\n\n%s", error->message.c_str(), app::usage_text().c_str());
    return app::kBadOptionsExitCode;
  }
  const auto& options = std::get<app::AppOptions>(parsed);
  if (options.command == app::Command::Help) {
    std::fputs(app::usage_text().c_str(), stdout);
    return 0;
  }
  if (options.command != app::Command::Play || options.headless) return app::run(options);

  const app::WindowModule* window = window_front_end();
  if (!window) return app::kWindowModuleMissingExitCode;
  if (!options.tour_dir.empty() || options.walk) {
    engine::Log log;
    log.add_sink<engine::StreamSink>(stderr, false);
    return options.walk ? window->run_walk(options, log) : window->run_tour(options, log);
  }
  return app::run(options, window->run_window);
}
