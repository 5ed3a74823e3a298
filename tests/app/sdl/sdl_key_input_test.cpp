/*
 * Feeds hand-built SDL key events to SdlKeyInput and checks two results for each: what handle()
 * returns, and which presses then come out of the QueuedKeySource it was given. KeyDown builds the
 * events and Heard turns the queue into a string, so each row of the table states its expectation
 * as text. An event that is refused must both return false and leave the queue empty.
 */
#include "app/sdl/sdl_key_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace app::sdl {
namespace {

SDL_Event KeyDown(SDL_Keycode key, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  e.key.keysym.mod = mod;
  e.key.repeat = repeat;
  return e;
}

// Reads until poll() returns false, so an extra press or a wrong order shows up in the string.
// Keys other than letters become tags in angle brackets, which no letter can be mistaken for.
std::string Heard(engine::QueuedKeySource& keys) {
  std::string out;
  engine::KeyPress k;
  while (keys.poll(k)) {
    switch (k.code) {
      case engine::KeyCode::Letter: out += k.letter; break;
      case engine::KeyCode::Backspace: out += "<bs>"; break;
      case engine::KeyCode::Enter: out += "<enter>"; break;
      case engine::KeyCode::Space: out += "<space>"; break;
      case engine::KeyCode::Escape: out += "<esc>"; break;
      case engine::KeyCode::Question: out += "<?>"; break;
    }
  }
  return out;
}

TEST(SdlKeyInputTest, TheGamesKeysBecomePressesAndEverythingElseIsLeftAlone) {
  struct Case {
    const char* what;
    SDL_Event event;
    bool taken;
    std::string heard;
  };
  // Differs from a letter's key-down in its type alone, so this row fails if the type is not
  // looked at.
  SDL_Event key_up = KeyDown(SDLK_a);
  key_up.type = SDL_KEYUP;
  const std::vector<Case> cases = {
      {"a letter", KeyDown(SDLK_q), true, "q"},
      {"a letter with Shift", KeyDown(SDLK_z, KMOD_LSHIFT), true, "z"},
      {"Backspace", KeyDown(SDLK_BACKSPACE), true, "<bs>"},
      {"Return", KeyDown(SDLK_RETURN), true, "<enter>"},
      {"the keypad's Enter", KeyDown(SDLK_KP_ENTER), true, "<enter>"},
      {"Space", KeyDown(SDLK_SPACE), true, "<space>"},
      {"Escape", KeyDown(SDLK_ESCAPE), true, "<esc>"},
      {"the question mark's key", KeyDown(SDLK_SLASH, KMOD_LSHIFT), true, "<?>"},
      {"a layout's own question mark", KeyDown(SDLK_QUESTION), true, "<?>"},
      {"a held key's repeat", KeyDown(SDLK_e, KMOD_NONE, 1), false, ""},
      {"a desktop shortcut", KeyDown(SDLK_q, KMOD_LCTRL), false, ""},
      {"Alt and a letter", KeyDown(SDLK_f, KMOD_LALT), false, ""},
      {"a digit", KeyDown(SDLK_1), false, ""},
      {"a key going up", key_up, false, ""},
  };
  for (const Case& c : cases) {
    // A new queue for each row, so a press left over from one cannot be heard in the next.
    engine::QueuedKeySource keys;
    SdlKeyInput input(keys);
    EXPECT_EQ(input.handle(c.event), c.taken) << c.what;
    EXPECT_EQ(Heard(keys), c.heard) << c.what;
  }
}

}  // namespace
}  // namespace app::sdl
