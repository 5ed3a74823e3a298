// soundgen: synthesises the game's sound table into an assets folder.
//
//   soundgen OUT_DIR    writes OUT_DIR/Sounds/0.wav ... 16.wav (4 is the looping music)
//
// Real sounds replace the files one for one. Exits 1 when a file could not be written.
#include <cstdio>
#include <string>

#include "tools/soundgen/clips.h"

int main(int argc, char** argv) {
  const std::string arg = argc == 2 ? argv[1] : "";
  if (arg == "--help" || arg == "-h") {
    std::printf("usage: soundgen OUT_DIR\n");
    return 0;
  }
  // An option where the folder belongs is a mistake, not a folder to fill.
  if (argc != 2 || arg.empty() || arg.front() == '-') {
    std::fprintf(stderr, "usage: soundgen OUT_DIR\n");
    return 2;
  }
  int failed = 0, written = 0;
  for (const soundgen::Clip& clip : soundgen::all_clips()) {
    if (clip.track.write_wav(std::string(argv[1]) + "/Sounds/" + std::to_string(clip.id) + ".wav"))
      ++written;
    else
      ++failed;
  }
  std::printf("soundgen: %d clips in %s/Sounds\n", written, argv[1]);
  return failed == 0 ? 0 : 1;
}
