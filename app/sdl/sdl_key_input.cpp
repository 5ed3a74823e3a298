/*
 * Turns an SDL key-down event into a typed letter or a named key on the queued key source, and
 * answers false for the rest so the caller can offer it elsewhere.
 */
#include "app/sdl/sdl_key_input.h"

#include <string>

namespace app::sdl {

bool SdlKeyInput::handle(const SDL_Event& event) {
  if (event.type != SDL_KEYDOWN || event.key.repeat != 0) return false;
  // A shortcut of the desktop (Ctrl+Q, Alt+Tab) is not a letter of the wheel.
  if (event.key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) return false;
  const SDL_Keycode key = event.key.keysym.sym;
  // SDL numbers the letter keys in a row, so the offset names the letter: SDLK_c is 2 past SDLK_a
  // and types "c".
  if (key >= SDLK_a && key <= SDLK_z) {
    keys_.type(std::string(1, static_cast<char>('a' + (key - SDLK_a))));
    return true;
  }
  switch (key) {
    case SDLK_BACKSPACE: keys_.press(engine::KeyCode::Backspace); return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: keys_.press(engine::KeyCode::Enter); return true;
    case SDLK_SPACE: keys_.press(engine::KeyCode::Space); return true;
    case SDLK_ESCAPE: keys_.press(engine::KeyCode::Escape); return true;
    case SDLK_SLASH:
    case SDLK_QUESTION: keys_.press(engine::KeyCode::Question); return true;
    default: return false;
  }
}

}  // namespace app::sdl
