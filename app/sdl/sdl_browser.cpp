#include "app/sdl/sdl_browser.h"

#include <SDL.h>

#include <cctype>
#include <cstdlib>
#include <string_view>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <unistd.h>
#endif

#ifdef __EMSCRIPTEN__
// SDL's port has no browser of its own (SDL_OpenURL is unsupported there). The address goes in
// as an argument, never as script text; a tab the browser blocked answers 0. The game opens it in
// the frame after the tap, well within the time a browser still counts the tap as the player's.
EM_JS(int, ww_open_in_new_tab, (const char* address), {
  var tab = window.open(UTF8ToString(address), "_blank");
  if (!tab) return 0;
  tab.opener = null;
  return 1;
});
#endif

namespace app::sdl {

std::string file_url(const std::filesystem::path& path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string url = "file://";
  for (const char c : path.generic_string()) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
      url += c;
    } else {
      url += '%';
      url += kHex[byte >> 4];
      url += kHex[byte & 0xF];
    }
  }
  return url;
}

bool SdlBrowser::open_url(std::string_view url) {
  if (!engine::is_web_address(url)) {
    log_.warning("Browser = not a web address, not opened: " + std::string(url.substr(0, 200)));
    return false;
  }
  return hand_over(std::string(url));
}

bool SdlBrowser::open_shipped_page(std::string_view name) {
#ifdef __EMSCRIPTEN__
  (void)assets_;
  return hand_over(std::string(name));
#else
  const std::optional<std::filesystem::path> file = assets_.resolve("pages/" + std::string(name));
  if (!file) return false;
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(*file, error);
  return !error && hand_over(file_url(absolute));
#endif
}

bool has_program_on_path(std::string_view program, std::string_view path) {
#ifdef __EMSCRIPTEN__
  (void)program;
  (void)path;
  return true;
#else
  while (!path.empty()) {
    const std::size_t colon = path.find(':');
    const std::string_view folder = path.substr(0, colon);
    path = colon == std::string_view::npos ? std::string_view() : path.substr(colon + 1);
    if (folder.empty()) continue;
    const std::string file = std::string(folder) + "/" + std::string(program);
    if (access(file.c_str(), X_OK) == 0) return true;
  }
  return false;
#endif
}

bool SdlBrowser::hand_over(const std::string& address) {
#ifndef __EMSCRIPTEN__
  // SDL starts xdg-open in a process of its own and cannot tell when it is missing, so the game
  // would show nothing at all: without it, the caller shows its page in the game instead.
  const char* path = std::getenv("PATH");
  if (!has_program_on_path("xdg-open", path ? path : "")) {
    log_.warning("Browser = no xdg-open on this machine (Debian's xdg-utils): " + address + " not opened");
    return false;
  }
  if (SDL_OpenURL(address.c_str()) != 0) {
    log_.warning("Browser = could not open " + address + ": " + SDL_GetError());
    return false;
  }
#else
  if (!ww_open_in_new_tab(address.c_str())) {
    log_.warning("Browser = the browser kept " + address + " from opening in a new tab");
    return false;
  }
#endif
  log_.log("Browser = opened " + address);
  return true;
}

}  // namespace app::sdl
