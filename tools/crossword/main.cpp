// wordwheel-crossword: the designer's crossword layout tool on the command line.
#include <iostream>
#include <string>
#include <vector>

#include "tools/crossword/crossword_cli.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  crossword::SystemSleeper sleeper;
  return crossword::run_crossword(args, std::cout, std::cerr, sleeper);
}
