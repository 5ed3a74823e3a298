#pragma once
// Browser: the machine's web browser, for a page the player asks to read outside the game (a
// privacy policy). The front end that can reach one provides it to the world: the desktop window
// hands the address to the system's browser, the page opens a new tab. Headless runs, tests and
// bots have none, so a caller that finds none shows its page another way.
//
//   if (auto* browser = world.find_service<engine::Browser>(); browser && browser->open_url(url)) return;
//
// Both calls return at once: true when the address was handed over, which is not a promise that a
// browser showed it. An address is never passed through a shell.
#include <string_view>

namespace engine {

class Browser {
 public:
  virtual ~Browser() = default;
  // An outside address; only http: and https: addresses are taken (false for any other).
  virtual bool open_url(std::string_view url) = 0;
  // A page that ships with the game, by its file name ("privacy.html"); false when this front end
  // has no such page.
  virtual bool open_shipped_page(std::string_view name) = 0;
};

// True for "http://..." and "https://..." (the scheme in any case), with something after it.
bool is_web_address(std::string_view url);

}  // namespace engine
