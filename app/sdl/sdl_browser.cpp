#include "app/sdl/sdl_browser.h"

#include <SDL.h>

#include <cctype>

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

bool SdlBrowser::hand_over(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) != 0) {
    log_.warning("Browser = could not open " + address + ": " + SDL_GetError());
    return false;
  }
  log_.log("Browser = opened " + address);
  return true;
}

}  // namespace app::sdl
