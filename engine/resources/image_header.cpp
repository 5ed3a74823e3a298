#include "engine/resources/image_header.h"

#include <array>
#include <cstdint>

namespace engine {
namespace {

bool read_bytes(std::istream& in, std::uint8_t* out, std::size_t count) {
  in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(count));
  return in.gcount() == static_cast<std::streamsize>(count);
}

std::uint32_t big_endian(const std::uint8_t* p, int bytes) {
  std::uint32_t value = 0;
  for (int i = 0; i < bytes; ++i) value = (value << 8) | p[i];
  return value;
}

std::optional<PixelSize> checked(std::uint32_t width, std::uint32_t height) {
  // PNG allows up to 2^31-1; anything past int range is a damaged header, not a picture.
  if (width == 0 || height == 0 || width > 0x7fffffffu || height > 0x7fffffffu) return std::nullopt;
  return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

// After the 8-byte signature: chunk length (4), "IHDR" (4), width (4), height (4), all big-endian.
std::optional<PixelSize> read_png_after_signature(std::istream& in) {
  std::array<std::uint8_t, 16> ihdr{};
  if (!read_bytes(in, ihdr.data(), ihdr.size())) return std::nullopt;
  const bool is_ihdr = ihdr[4] == 'I' && ihdr[5] == 'H' && ihdr[6] == 'D' && ihdr[7] == 'R';
  if (!is_ihdr || big_endian(&ihdr[0], 4) != 13) return std::nullopt;
  return checked(big_endian(&ihdr[8], 4), big_endian(&ihdr[12], 4));
}

// Start-of-frame markers carry the size; C4 (Huffman tables), C8 (reserved) and CC (arithmetic
// conditioning) share the range but are not frames.
bool is_start_of_frame(std::uint8_t marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the segments after SOI until the first start-of-frame; APPn blocks (EXIF, thumbnails) are
// skipped by their length, not read.
std::optional<PixelSize> read_jpeg_after_soi(std::istream& in) {
  while (true) {
    std::uint8_t byte = 0;
    if (!read_bytes(in, &byte, 1) || byte != 0xFF) return std::nullopt;
    std::uint8_t marker = 0xFF;
    while (marker == 0xFF) {  // any number of fill bytes may precede a marker
      if (!read_bytes(in, &marker, 1)) return std::nullopt;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // stand-alone markers
    if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // end of image or scan data before a frame
    std::array<std::uint8_t, 2> length_bytes{};
    if (!read_bytes(in, length_bytes.data(), 2)) return std::nullopt;
    const std::uint32_t length = big_endian(length_bytes.data(), 2);  // counts its own two bytes
    if (length < 2) return std::nullopt;
    if (is_start_of_frame(marker)) {
      std::array<std::uint8_t, 5> frame{};  // precision (1), height (2), width (2)
      if (length < 2 + frame.size() || !read_bytes(in, frame.data(), frame.size())) return std::nullopt;
      return checked(big_endian(&frame[3], 2), big_endian(&frame[1], 2));
    }
    if (!in.seekg(length - 2, std::ios::cur)) return std::nullopt;
  }
}

}  // namespace

std::optional<PixelSize> read_image_size(std::istream& in) {
  std::array<std::uint8_t, 2> start{};
  if (!read_bytes(in, start.data(), start.size())) return std::nullopt;
  if (start[0] == 0xFF && start[1] == 0xD8) return read_jpeg_after_soi(in);
  static constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (start[0] != kPngSignature[0] || start[1] != kPngSignature[1]) return std::nullopt;
  std::array<std::uint8_t, 6> rest{};
  if (!read_bytes(in, rest.data(), rest.size())) return std::nullopt;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    if (rest[i] != kPngSignature[i + 2]) return std::nullopt;
  }
  return read_png_after_signature(in);
}

}  // namespace engine
