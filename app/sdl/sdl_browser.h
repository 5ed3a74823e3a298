#pragma once
// SdlBrowser: the machine's browser for the window front end: on the desktop SDL_OpenURL, which
// runs xdg-open with the address as its one argument (no shell between); in the browser build a
// new tab (window.open). A desktop without xdg-open on its PATH has no browser to hand over to: every
// call then answers false. The shipped pages are the desktop's pages/NAME of the assets, opened as a
// file; in the browser build they are the site's own files beside the game's page
// (scripts/web-site.sh puts them there), opened by their name.
//
//   SdlBrowser browser(assets, log);
//   parts.browser = &browser;     // FrontEndParts: the world provides it as engine::Browser
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/net/browser.h"
#include "engine/resources/assets.h"

namespace app::sdl {

class SdlBrowser final : public engine::Browser {
 public:
  // Both must outlive the browser.
  SdlBrowser(engine::Assets& assets, engine::Log& log) : assets_(assets), log_(log) {}

  bool open_url(std::string_view url) override;
  bool open_shipped_page(std::string_view name) override;

 private:
  bool hand_over(const std::string& address);

  engine::Assets& assets_;
  engine::Log& log_;
};

// "file:///usr/share/wordwheel/pages/privacy.html", every byte but letters, digits, "-._~/"
// written as %XX. `path` must be absolute.
std::string file_url(const std::filesystem::path& path);

// Whether an executable `program` is in one of the folders of `path` (a PATH: folders parted by
// ':'; empty parts skipped). Always true in the browser build, which has no programs.
bool has_program_on_path(std::string_view program, std::string_view path);

}  // namespace app::sdl
