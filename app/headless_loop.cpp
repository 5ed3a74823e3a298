#include "app/headless_loop.h"

#include <cmath>
#include <csignal>
#include <string>

namespace app {
namespace {

volatile std::sig_atomic_t g_interrupted = 0;

void on_interrupt(int) { g_interrupted = 1; }

}  // namespace

long HeadlessLoop::run(std::optional<double> seconds, FrameDriver* driver) {
  g_interrupted = 0;
  auto previous_int = std::signal(SIGINT, on_interrupt);
  auto previous_term = std::signal(SIGTERM, on_interrupt);
  // Counting frames, not game seconds, so a paused game (time scale 0) still ends on time.
  const long frames = seconds ? std::lround(*seconds / kHeadlessStepSec) : -1;
  long ran = 0;
  while ((frames < 0 || ran < frames) && !g_interrupted && !(driver && driver->finished())) {
    if (driver) driver->before_frame();
    services_.step(kHeadlessStepSec);
    ++ran;
  }
  std::signal(SIGINT, previous_int);
  std::signal(SIGTERM, previous_term);
  services_.log().log("wordwheel = quit after " + std::to_string(ran) + " frames");
  return ran;
}

}  // namespace app
