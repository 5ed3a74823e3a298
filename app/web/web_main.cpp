// wordwheel in a page: reads the options from the page's address and hands over to the runner,
// with the settings in the page's lasting storage and the window filling the page.
#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/options.h"
#include "app/page_address.h"
#include "app/runner.h"
#include "app/sdl/window_front_end.h"
#include "app/web/page_store.h"

namespace {

// The query part of the page's address ("?seed=1&autoplay=2"); none when it is too long to be ours.
std::optional<std::string> page_query() {
  std::vector<char> text(4096);
  const int length = EM_ASM_INT(
      {
        const query = window.location.search;
        stringToUTF8(query, $0, $1);
        return lengthBytesUTF8(query);
      },
      text.data(), static_cast<int>(text.size()));
  if (length >= static_cast<int>(text.size())) return std::nullopt;
  return std::string(text.data(), static_cast<std::size_t>(length));
}

// The page's size in CSS pixels (SDL then draws devicePixelRatio times as many), within the
// options' limits.
std::string page_size_points() {
  const int w = std::clamp(EM_ASM_INT({ return window.innerWidth; }), 64, 16384);
  const int h = std::clamp(EM_ASM_INT({ return window.innerHeight; }), 64, 16384);
  return std::to_string(w) + "x" + std::to_string(h);
}

int refuse(const std::string& message) {
  std::fprintf(stderr, "wordwheel: %s\n%s", message.c_str(), app::page_query_help().c_str());
  // A player sees the page, not its console.
  EM_ASM(
      {
        if (Module.setStatus) Module.setStatus('Wordwheel cannot start: ' + UTF8ToString($0));
        Module.statusFinal = true;
      },
      message.c_str());
  std::printf("Page = the run ended with exit code %d\n", app::kBadOptionsExitCode);
  return app::kBadOptionsExitCode;
}

}  // namespace

int main() {
  const std::optional<std::string> query = page_query();
  if (!query) return refuse("the address is too long");
  auto from_address = app::args_from_page_query(*query);
  if (auto* error = std::get_if<app::OptionsError>(&from_address)) return refuse(error->message);
  app::PageArgs page = std::get<app::PageArgs>(std::move(from_address));
  if (!page.ignored.empty()) std::printf("%s\n", app::ignored_line(page.ignored).c_str());
  std::vector<std::string> args = std::move(page.args);
  const bool dump = !args.empty() && args.front() == "settings";
  args.insert(args.end(), {"--settings", app::web::kSettingsFile});
  if (!dump) args.insert(args.end(), {"--window", page_size_points()});
  auto parsed = app::parse_options(args);
  if (auto* error = std::get_if<app::OptionsError>(&parsed)) return refuse(error->message);
  const int exit_code = app::run(std::get<app::AppOptions>(parsed), app::sdl::run_window);
  // Reached only by runs that end before their first frame (settings=dump, a refused start).
  std::fflush(stdout);
  std::printf("Page = the run ended with exit code %d\n", exit_code);
  return exit_code;
}
