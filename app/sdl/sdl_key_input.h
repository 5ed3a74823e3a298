#pragma once
// SdlKeyInput: the keys the game listens to, from SDL's key-down events: the letters a to z (by the
// key's symbol, so the player's keyboard layout decides the letter), Backspace, Enter (either),
// Space and Escape. Held-key repeats are dropped: one press spells one letter.
#include <SDL.h>

#include "engine/input/key_source.h"

namespace app::sdl {

class SdlKeyInput {
 public:
  explicit SdlKeyInput(engine::QueuedKeySource& keys) : keys_(keys) {}

  // Takes the key events among SDL's; returns whether `event` was one the game listens to.
  bool handle(const SDL_Event& event);

 private:
  engine::QueuedKeySource& keys_;
};

}  // namespace app::sdl
