// wordwheel: parses the command line and hands over to the runner.
#include <cstdio>
#include <string>
#include <variant>
#include <vector>

#include "app/options.h"
#include "app/runner.h"
#include "app/sdl/screenshot_tour.h"
#include "app/sdl/window_front_end.h"
#include "engine/core/log.h"

int main(int argc, char** argv) {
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
  if (!options.tour_dir.empty()) {
    engine::Log log;
    log.add_sink<engine::StreamSink>(stderr, false);
    return app::sdl::run_tour(options, log);
  }
  return app::run(options, app::sdl::run_window);
}
