/*
 * Finds a sound's format and length by hopping from chunk header to chunk header until both the
 * fmt and the data chunk have been seen. The stream must be seekable, because its end is measured
 * first and each chunk is reached by absolute position. Sample data is never read: only its size
 * counts, and length_of turns that into seconds using the fmt fields.
 */
#include "engine/resources/wav_header.h"

#include <array>
#include <cstring>

namespace engine {
namespace {

bool read_bytes(std::istream& in, std::uint8_t* out, std::size_t count) {
  in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(count));
  return in.gcount() == static_cast<std::streamsize>(count);
}

// The last byte is the most significant: {0x44, 0xAC} gives 0xAC, then 0xAC44, which is 44100. At
// most 4 bytes fit the result.
std::uint32_t little_endian(const std::uint8_t* p, int bytes) {
  std::uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | p[i];
  return value;
}

bool has_id(const std::uint8_t* p, const char* id) { return std::memcmp(p, id, 4) == 0; }

// The fields stand in the order of the fmt chunk's body; read_wav_format fills them by position,
// so reordering them would mix up the values.
struct FmtChunk {
  int format_tag = 0;
  int channels = 0;
  std::uint32_t sample_rate_hz = 0;
  std::uint32_t byte_rate = 0;
  int block_align = 0;
  int bits_per_sample = 0;
};

// The caller must have ruled out a zero sample rate. With 4-byte frames at 44100 Hz, 176403 data
// bytes make 44100 whole frames, so 1.0 second, and the 3 spare bytes are dropped.
double length_of(const FmtChunk& fmt, std::uint64_t data_bytes) {
  const bool frames_are_fixed_size = fmt.format_tag == 1 || fmt.format_tag == 3 || fmt.format_tag == 0xFFFE;
  if (frames_are_fixed_size && fmt.block_align > 0) {
    // Whole frames only: a partial frame at the end is never played.
    return static_cast<double>(data_bytes / static_cast<std::uint64_t>(fmt.block_align)) / fmt.sample_rate_hz;
  }
  // Compressed formats pack many samples per block; their header's average byte rate is what players use.
  return fmt.byte_rate > 0 ? static_cast<double>(data_bytes) / fmt.byte_rate : 0.0;
}

}  // namespace

std::optional<WavFormat> read_wav_format(std::istream& in) {
  // Positions are taken relative to where the stream stands now, so a WAVE embedded after other
  // data can be read. A stream that cannot seek fails the check below.
  const std::istream::pos_type start = in.tellg();
  in.seekg(0, std::ios::end);
  const std::istream::pos_type end = in.tellg();
  in.seekg(start);
  if (!in || start < 0 || end < start) return std::nullopt;

  std::array<std::uint8_t, 12> riff{};
  if (!read_bytes(in, riff.data(), riff.size())) return std::nullopt;
  if (!has_id(&riff[0], "RIFF") || !has_id(&riff[8], "WAVE")) return std::nullopt;

  std::optional<FmtChunk> fmt;
  std::optional<std::uint64_t> data_bytes;
  const std::uint64_t stream_end = static_cast<std::uint64_t>(end);
  std::uint64_t next_chunk = static_cast<std::uint64_t>(start) + riff.size();
  while (!(fmt && data_bytes) && next_chunk < stream_end) {
    in.seekg(static_cast<std::streamoff>(next_chunk));
    std::array<std::uint8_t, 8> header{};
    // A cut-off chunk header only ends the search; the check after the loop decides whether enough
    // was found.
    if (!read_bytes(in, header.data(), header.size())) break;
    const std::uint64_t body_start = next_chunk + header.size();
    const std::uint64_t size = little_endian(&header[4], 4);
    if (has_id(&header[0], "fmt ")) {
      std::array<std::uint8_t, 16> body{};
      // Only the first 16 bytes are needed. A longer fmt chunk is fine, since the next seek goes
      // by the chunk's stated size and not by what was read.
      if (size < body.size() || !read_bytes(in, body.data(), body.size())) return std::nullopt;
      fmt = FmtChunk{static_cast<int>(little_endian(&body[0], 2)),
                     static_cast<int>(little_endian(&body[2], 2)),
                     little_endian(&body[4], 4),
                     little_endian(&body[8], 4),
                     static_cast<int>(little_endian(&body[12], 2)),
                     static_cast<int>(little_endian(&body[14], 2))};
    } else if (has_id(&header[0], "data")) {
      const std::uint64_t available = stream_end > body_start ? stream_end - body_start : 0;
      data_bytes = size < available ? size : available;
    }
    // An odd size of 3 at body_start 44 leads to 48. The sum is done in 64 bits, so even a claimed
    // size of 0xFFFFFFFF cannot wrap back; it goes past the end of the stream and stops the loop.
    next_chunk = body_start + size + (size & 1);  // chunks are padded to an even size
  }
  // The upper limit keeps the cast to int below in range.
  if (!fmt || !data_bytes || fmt->sample_rate_hz == 0 || fmt->sample_rate_hz > 0x7fffffffu ||
      fmt->channels == 0)
    return std::nullopt;
  WavFormat wav;
  wav.format_tag = fmt->format_tag;
  wav.channels = fmt->channels;
  wav.sample_rate_hz = static_cast<int>(fmt->sample_rate_hz);
  wav.bits_per_sample = fmt->bits_per_sample;
  wav.data_bytes = *data_bytes;
  wav.length_sec = length_of(*fmt, *data_bytes);
  return wav;
}

}  // namespace engine
