/*
 * Hooks the keyboard into a world's Input stage and raises each waiting press as one key_pressed
 * event.
 */
#include "engine/input/keyboard.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

void Keyboard::attach_to(World& world) {
  if (world_) {
    std::fprintf(stderr, "Keyboard: already attached to a world; make one keyboard per world\n");
    std::abort();
  }
  world_ = &world;
  world.provide<Keyboard>(*this);
  // The hook captures this, so the keyboard has to outlive the world's stepping.
  world.add_stage_hook(FrameStage::Input, [this] { process_frame(); });
}

void Keyboard::process_frame() {
  KeyPress press;
  while (source_->poll(press)) key_pressed.raise(press);
}

}  // namespace engine
