#pragma once
// The command line of a baker that fills one output folder: `NAME OUT_DIR`, or `NAME --help`.
//
//   int code = 0;
//   const std::optional<std::string> root = tools::read_out_dir(argc, argv, "artgen", "bakes ...", code);
//   if (!root) return code;   // 0 after --help (usage on standard output), 2 after a bad line
//
// An option where the folder belongs is a mistake, not a folder to fill.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace tools {

inline std::optional<std::string> read_out_dir(int argc, char** argv, const char* name, const char* description,
                                               int& exit_code) {
  CLI::App app(description, name);
  app.set_help_flag();  // the usage line is the help
  app.allow_extras(true);
  bool help = false;
  std::vector<std::string> folders;
  app.add_flag("-h,--help", help);
  app.add_option("OUT_DIR", folders);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError&) {
    help = false;
    folders.clear();
  }
  if (help && argc == 2) {
    std::printf("usage: %s OUT_DIR\n", name);
    exit_code = 0;
    return std::nullopt;
  }
  if (help || !app.remaining().empty() || folders.size() != 1 || folders[0].empty() || folders[0].front() == '-') {
    std::fprintf(stderr, "usage: %s OUT_DIR\n", name);
    exit_code = 2;
    return std::nullopt;
  }
  return folders[0];
}

}  // namespace tools
