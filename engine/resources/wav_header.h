#pragma once
// The format and length of a RIFF/WAVE sound, read from its chunk headers without decoding samples.
//
// Only the length is needed headless (a player "plays" for the clip's length); the desktop front end
// hands the file to its mixer. A few chunk headers do not justify a decoding library in the engine.
//
//   std::ifstream file(path, std::ios::binary);
//   if (auto wav = read_wav_format(file)) clip.length_sec = wav->length_sec;
//
// Chunks may come in any order and unknown ones (LIST, fact, cue ...) are skipped. A data chunk that
// claims more bytes than the stream holds (a truncated file, or a streaming writer's 0xFFFFFFFF) counts
// what is there. Not a WAVE, no fmt or data chunk, or a zero rate gives nullopt.
#include <cstdint>
#include <istream>
#include <optional>

namespace engine {

struct WavFormat {
  int format_tag = 0;  // 1 PCM, 3 float, 0xFFFE extensible, others compressed
  int channels = 0;
  int sample_rate_hz = 0;
  int bits_per_sample = 0;
  std::uint64_t data_bytes = 0;
  double length_sec = 0.0;
};

std::optional<WavFormat> read_wav_format(std::istream& in);

}  // namespace engine
