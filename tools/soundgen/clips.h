#pragma once
// Every clip the game's sound table holds, by id (see the audio manager's id table).
#include <vector>

#include "tools/soundgen/synth.h"

namespace soundgen {

struct Clip {
  int id;
  Track track;
};

std::vector<Clip> all_clips();
// The looping music cues: a minute and more each, at 16 kHz.
bool is_music(int id);

}  // namespace soundgen
