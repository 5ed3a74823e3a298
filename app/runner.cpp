#include "app/runner.h"

#include <cstdio>

namespace app {

int run(const AppOptions& options) {
  (void)options;
  std::fprintf(stderr, "wordwheel: the runner is not built yet\n");
  return 1;
}

}  // namespace app
