#pragma once
// Timer: runs an action after a delay of game seconds on a host component, or on one shared
// object named "Timer" when the caller has no host of its own.
//
//   Timer::DelayToDo(world, [] { AudioManager::PlaySound(3, false); }, 0.83f);   // the shared object
//   Timer::DelayToDo(world, this, [this] { close(); }, 0.5f);                     // on this panel
//
// A delay above 0 waits that many game seconds (time_scale applies); 0 or less calls the action
// right away, inside DelayToDo. The wait belongs to its host: it is dropped, without calling the
// action, when the host stops being live. A host that is gone (an expired handle) falls back to
// the shared object; a host that exists but is not live starts nothing (the routine runner logs
// a warning). The shared object is made in `world` the first time it is needed, at its root,
// and lasts as long as that world. The world needs an engine::RoutineRunner.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/world.h"

namespace wordwheel {

class Timer : public engine::Component {
 public:
  static void DelayToDo(engine::World& world, std::function<void()> action, float delay_sec);
  static void DelayToDo(engine::World& world, const engine::Handle<engine::Component>& host,
                        std::function<void()> action, float delay_sec);

 private:
  static Timer& Shared(engine::World& world);
  static void Start(engine::Component& host, std::function<void()> action, float delay_sec);
};

}  // namespace wordwheel
