#pragma once
// Keyboard: the key presses of the frame, raised as an event to whoever listens (the game decides
// what a key means; the runtime only delivers it).
//
// Set-up: make it with its source, attach it to the world once, after the InputSystem, so that a
// listener asking for the pointer's state sees this frame's. attach_to adds a FrameStage::Input hook
// and provides the keyboard as a service (world.service<Keyboard>()). Attaching twice aborts.
//
//   QueuedKeySource keys;
//   Keyboard keyboard(keys);
//   keyboard.attach_to(world);
//   Subscription s = keyboard.key_pressed.subscribe([](const KeyPress& k) { ... });
//
// Each frame, before any start() or update(), the hook drains the source and raises key_pressed
// once per press, in order. A world without a Keyboard simply has no keys.
#include "engine/core/event.h"
#include "engine/core/world.h"
#include "engine/input/key_source.h"

namespace engine {

class Keyboard {
 public:
  explicit Keyboard(KeySource& source) : source_(&source) {}
  Keyboard(const Keyboard&) = delete;
  Keyboard& operator=(const Keyboard&) = delete;

  void attach_to(World& world);
  // Takes effect from the next frame; the source must outlive its use.
  void set_source(KeySource& source) { source_ = &source; }

  Event<const KeyPress&> key_pressed;

  // What the Input hook runs once a frame.
  void process_frame();

 private:
  KeySource* source_;
  World* world_ = nullptr;
};

}  // namespace engine
