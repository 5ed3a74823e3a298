// soundgen: synthesises the game's sound table into an assets folder.
//
//   soundgen OUT_DIR    writes OUT_DIR/Sounds/0.wav ... 33.wav (4 and 17 are the looping music cues)
//
// Real sounds replace the files one for one. Exits 1 when a file could not be written.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "tools/common/out_dir_command_line.h"
#include "tools/soundgen/clips.h"

int main(int argc, char** argv) {
  int exit_code = 0;
  const std::optional<std::string> out_dir =
      tools::read_out_dir(argc, argv, "soundgen", "synthesises the game's sound table into an assets folder", exit_code);
  if (!out_dir) return exit_code;
  const std::string& root = *out_dir;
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
