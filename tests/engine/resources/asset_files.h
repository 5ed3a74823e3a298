#pragma once
// Builders for the small picture and sound files the resource tests write, and a temp folder that
// removes itself. Only headers are written: the readers never look past them.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace engine::test {

using Bytes = std::string;

inline void put_be(Bytes& out, std::uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

inline void put_le(Bytes& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Signature and IHDR chunk of a PNG, then an IEND; the CRCs are left zero, which no size reader checks.
inline Bytes png(std::uint32_t width, std::uint32_t height) {
  Bytes out("\x89PNG\r\n\x1A\n", 8);
  put_be(out, 13, 4);
  out += "IHDR";
  put_be(out, width, 4);
  put_be(out, height, 4);
  out += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA, no interlace
  put_be(out, 0, 4);
  put_be(out, 0, 4);
  out += "IEND";
  put_be(out, 0, 4);
  return out;
}

// One JPEG marker segment: FF, marker, big-endian length (counting itself), payload.
inline Bytes jpeg_segment(std::uint8_t marker, const Bytes& payload) {
  Bytes out;
  out.push_back('\xFF');
  out.push_back(static_cast<char>(marker));
  put_be(out, static_cast<std::uint32_t>(payload.size() + 2), 2);
  return out + payload;
}

inline Bytes jpeg_frame(std::uint8_t sof_marker, std::uint32_t width, std::uint32_t height) {
  Bytes payload;
  payload.push_back(8);  // precision
  put_be(payload, height, 2);
  put_be(payload, width, 2);
  payload += std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);  // three components
  return jpeg_segment(sof_marker, payload);
}

inline Bytes jpeg_soi() { return Bytes("\xFF\xD8", 2); }
inline Bytes jfif_app0() {
  return jpeg_segment(0xE0, Bytes("JFIF\0\x01\x02\x00\x00\x01\x00\x01\x00\x00", 14));
}
inline Bytes jpeg_eoi() { return Bytes("\xFF\xD9", 2); }

struct WavSpec {
  int format_tag = 1;
  int channels = 1;
  std::uint32_t rate_hz = 8000;
  int bits = 16;
  std::uint32_t data_bytes = 0;          // bytes actually written
  std::uint32_t claimed_data_bytes = 0;  // what the chunk header says; 0 means data_bytes
  bool list_chunk_first = false;         // an odd-sized LIST chunk before fmt (tests the padding)
  bool data_before_fmt = false;
};

inline Bytes wav(const WavSpec& spec) {
  Bytes fmt("fmt ");
  put_le(fmt, 16, 4);
  const int block_align = spec.channels * spec.bits / 8;
  put_le(fmt, static_cast<std::uint32_t>(spec.format_tag), 2);
  put_le(fmt, static_cast<std::uint32_t>(spec.channels), 2);
  put_le(fmt, spec.rate_hz, 4);
  put_le(fmt, spec.rate_hz * static_cast<std::uint32_t>(block_align), 4);
  put_le(fmt, static_cast<std::uint32_t>(block_align), 2);
  put_le(fmt, static_cast<std::uint32_t>(spec.bits), 2);
  Bytes data("data");
  put_le(data, spec.claimed_data_bytes ? spec.claimed_data_bytes : spec.data_bytes, 4);
  data += Bytes(spec.data_bytes, '\0');
  Bytes list;
  if (spec.list_chunk_first) {
    list = "LIST";
    put_le(list, 5, 4);
    list += Bytes("INFOx\0", 6);  // five bytes and one pad byte
  }
  Bytes body = "WAVE" + list + (spec.data_before_fmt ? data + fmt : fmt + data);
  Bytes out("RIFF");
  put_le(out, static_cast<std::uint32_t>(body.size()), 4);
  return out + body;
}

// A fresh folder under the system temp folder, removed with everything in it at the end of the test.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "wordwheel-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a temp folder";
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // Writes `bytes` to `relative` (folders made as needed) and returns the full path.
  std::filesystem::path write(std::string_view relative, std::string_view bytes) const {
    const std::filesystem::path file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace engine::test
