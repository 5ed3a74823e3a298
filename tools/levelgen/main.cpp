// levelgen: the content tool. Everything it does lives in the library; see cli.h.
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "tools/levelgen/cli.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return levelgen::run_levelgen(args, levelgen::build_defaults(), std::cout, std::cerr, isatty(STDERR_FILENO) != 0);
}
