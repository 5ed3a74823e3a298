/*
 * Each delayed action becomes a small coroutine started on a component: the caller's host while
 * its handle resolves, otherwise a Timer component reached through one process-wide handle. Both
 * overloads end in Start, so the component picked there decides how long the pending wait lives.
 */
#include "src/core/util/timer.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/routine/routine_runner.h"

namespace wordwheel {
namespace {

engine::Handle<Timer>& shared_timer() {
  static engine::Handle<Timer> shared;
  return shared;
}

engine::Routine delay_then_call(std::function<void()> action, float delay_sec) {
  if (delay_sec > 0.0f) co_await engine::wait(delay_sec);
  if (action) action();
}

}  // namespace

void Timer::DelayToDo(engine::World& world, std::function<void()> action, float delay_sec) {
  Start(Shared(world), std::move(action), delay_sec);
}

void Timer::DelayToDo(engine::World& world, const engine::Handle<engine::Component>& host,
                      std::function<void()> action, float delay_sec) {
  if (engine::Component* live_host = host.get()) {
    Start(*live_host, std::move(action), delay_sec);
  } else {
    DelayToDo(world, std::move(action), delay_sec);
  }
}

Timer& Timer::Shared(engine::World& world) {
  engine::Handle<Timer>& shared = shared_timer();
  // The static handle outlasts a world, so an object of another world, or one that is no longer
  // live, is replaced by a new one.
  if (!shared || &shared->world() != &world || !shared->is_live()) shared = &world.create("Timer").add_component<Timer>();
  return *shared;
}

void Timer::Start(engine::Component& host, std::function<void()> action, float delay_sec) {
  engine::start_routine(host, delay_then_call(std::move(action), delay_sec));
}

}  // namespace wordwheel
