// soundgen: synthesises the game's sound table into an assets folder.
//
//   soundgen OUT_DIR    writes OUT_DIR/Sounds/0.wav ... 16.wav (4 is the looping music)
//
// Real sounds replace the files one for one. Exits 1 when a file could not be written.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>
#include <vector>

#include "tools/soundgen/clips.h"

int main(int argc, char** argv) {
  CLI::App app("synthesises the game's sound table into an assets folder", "soundgen");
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
    std::printf("usage: soundgen OUT_DIR\n");
    return 0;
  }
  // An option where the folder belongs is a mistake, not a folder to fill.
  if (help || !app.remaining().empty() || folders.size() != 1 || folders[0].empty() || folders[0].front() == '-') {
    std::fprintf(stderr, "usage: soundgen OUT_DIR\n");
    return 2;
  }
  const std::string& root = folders[0];
  int failed = 0, written = 0;
  for (const soundgen::Clip& clip : soundgen::all_clips()) {
    if (clip.track.write_wav(root + "/Sounds/" + std::to_string(clip.id) + ".wav"))
      ++written;
    else
      ++failed;
  }
  std::printf("soundgen: %d clips in %s/Sounds\n", written, root.c_str());
  return failed == 0 ? 0 : 1;
}
