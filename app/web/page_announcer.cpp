// The page's screen reader: each announcement goes to the live region of the page (shell.html,
// Module.wordwheelAnnounce in page.js), which a screen reader speaks after what it is saying.
#include <emscripten.h>

#include <string>

#include "app/sdl/screen_reader.h"
#include "engine/ui/announcer.h"

namespace app::sdl {
namespace {

class PageAnnouncer : public engine::Announcer {
 public:
  void announce(std::string_view text) override {
    const std::string line(text);
    EM_ASM(
        {
          if (Module.wordwheelAnnounce) Module.wordwheelAnnounce(UTF8ToString($0));
        },
        line.c_str());
  }
};

}  // namespace

engine::Announcer* screen_reader() {
  static PageAnnouncer page;
  return &page;
}

}  // namespace app::sdl
