/*
 * Gives steady-clock seconds as a double; only differences between readings carry meaning.
 */
#include "engine/core/monotonic_clock.h"

#include <chrono>

namespace engine {

double SystemMonotonicClock::now_sec() const {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace engine
