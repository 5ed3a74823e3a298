// artgen: bakes every picture the game asks for into an assets folder.
//
//   artgen OUT_DIR     writes OUT_DIR/Theme1/BG.png, OUT_DIR/Explanation/1.png, ... and says how many
//
// Pictures are named by the keys of the game's picture table; real art replaces the files one for
// one. Exits 1 when a picture could not be written.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>
#include <vector>

#include "tools/artgen/art.h"

int main(int argc, char** argv) {
  CLI::App app("bakes every picture the game asks for into an assets folder", "artgen");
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
    std::printf("usage: artgen OUT_DIR\n");
    return 0;
  }
  // An option where the folder belongs is a mistake, not a folder to fill.
  if (help || !app.remaining().empty() || folders.size() != 1 || folders[0].empty() || folders[0].front() == '-') {
    std::fprintf(stderr, "usage: artgen OUT_DIR\n");
    return 2;
  }
  const std::string& root = folders[0];
  int written = 0;
  for (const artgen::ThemeColors& theme : artgen::themes()) written += artgen::make_theme_art(root, theme);
  written += artgen::make_common_art(root);
  written += artgen::make_explanation_art(root);
  std::printf("artgen: %d pictures in %s\n", written, root.c_str());
  return artgen::Painter::failures() == 0 ? 0 : 1;
}
