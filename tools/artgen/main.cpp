// artgen: bakes every picture the game asks for into an assets folder.
//
//   artgen OUT_DIR     writes OUT_DIR/Theme1/BG.png, OUT_DIR/Explanation/1.png, ... and says how many
//
// Pictures are named by the keys of the game's picture table; real art replaces the files one for
// one. Exits 1 when a picture could not be written.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "tools/common/out_dir_command_line.h"
#include "tools/artgen/art.h"

int main(int argc, char** argv) {
  int exit_code = 0;
  const std::optional<std::string> out_dir =
      tools::read_out_dir(argc, argv, "artgen", "bakes every picture the game asks for into an assets folder", exit_code);
  if (!out_dir) return exit_code;
  const std::string& root = *out_dir;
  int written = 0;
  for (const artgen::ThemeColors& theme : artgen::themes()) written += artgen::make_theme_art(root, theme);
  written += artgen::make_common_art(root);
  written += artgen::make_explanation_art(root);
  written += artgen::make_app_icon_art(root);
  written += artgen::make_share_art(root);
  std::printf("artgen: %d pictures in %s\n", written, root.c_str());
  return artgen::Painter::failures() == 0 ? 0 : 1;
}
