#pragma once
// Runs the game as the options say: the headless frame loop, or `settings dump`.
// Returns the process exit code.
#include "app/options.h"

namespace app {

inline constexpr int kSettingsUnavailableExitCode = 3;

int run(const AppOptions& options);

}  // namespace app
