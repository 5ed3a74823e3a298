/*
 * Builds wave files in memory from a spec and checks the length, channels and rate read back, then
 * that damaged or foreign bytes give no format. The length must count whole frames really present,
 * not the size the chunk header claims.
 */
#include "engine/resources/wav_header.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/engine/resources/asset_files.h"

namespace engine {
namespace {

using test::WavSpec;

std::optional<WavFormat> format_of(const test::Bytes& bytes) {
  std::istringstream in(bytes);
  return read_wav_format(in);
}

struct LengthCase {
  const char* what;
  WavSpec spec;
  double length_sec;
};

class WavLength : public ::testing::TestWithParam<LengthCase> {};

TEST_P(WavLength, IsTheWholeFramesOverTheRate) {
  const LengthCase& c = GetParam();
  const std::optional<WavFormat> wav = format_of(test::wav(c.spec));
  ASSERT_TRUE(wav) << c.what;
  EXPECT_DOUBLE_EQ(wav->length_sec, c.length_sec) << c.what;
  EXPECT_EQ(wav->channels, c.spec.channels) << c.what;
  EXPECT_EQ(wav->sample_rate_hz, static_cast<int>(c.spec.rate_hz)) << c.what;
}

// Length is the data bytes over the frame size, rounded down, over the rate. Stereo 16-bit has
// 4-byte frames: 88200 bytes are 22050 frames, half a second at 44100 Hz, and 403 bytes are 100
// frames with 3 bytes dropped. The cut case claims 0xFFFFFFFF bytes but holds 200, so 100 two-byte
// frames count.
INSTANTIATE_TEST_SUITE_P(
    Layouts, WavLength,
    ::testing::Values(
        LengthCase{
            "16-bit stereo, half a second", {.channels = 2, .rate_hz = 44100, .data_bytes = 88200}, 0.5},
        LengthCase{"8-bit mono after an odd-sized LIST chunk",
                   {.channels = 1, .rate_hz = 8000, .bits = 8, .data_bytes = 2000, .list_chunk_first = true},
                   0.25},
        LengthCase{"32-bit float",
                   {.format_tag = 3, .channels = 1, .rate_hz = 1000, .bits = 32, .data_bytes = 4000},
                   1.0},
        LengthCase{
            "data chunk before fmt", {.rate_hz = 1000, .data_bytes = 500, .data_before_fmt = true}, 0.25},
        LengthCase{
            "a partial last frame is not counted", {.channels = 2, .rate_hz = 1000, .data_bytes = 403}, 0.1},
        LengthCase{"cut short: counts what is there",
                   {.rate_hz = 1000, .data_bytes = 200, .claimed_data_bytes = 0xFFFFFFFF},
                   0.1}));

TEST(WavHeader, RefusesWhatIsNotAPlayableWave) {
  const WavSpec half_second{.rate_hz = 1000, .data_bytes = 1000};
  const test::Bytes good = test::wav(half_second);
  ASSERT_TRUE(format_of(good));
  // The RIFF header takes 12 bytes and the chunk header 8, so 10 of the 16 fmt bytes are left,
  // ending inside the byte rate.
  EXPECT_FALSE(format_of(good.substr(0, 30))) << "cut inside fmt";
  EXPECT_FALSE(format_of(test::Bytes("RIFF\x04\x00\x00\x00WAVE", 12))) << "no chunks";
  EXPECT_FALSE(format_of(test::wav({.rate_hz = 0, .data_bytes = 10}))) << "zero rate";
  test::Bytes avi = good;
  avi.replace(8, 4, "AVI ");
  EXPECT_FALSE(format_of(avi)) << "another RIFF form";
  EXPECT_FALSE(format_of(test::Bytes("OggS\0\x02\0\0\0\0\0\0\0\0", 14))) << "ogg";
}

}  // namespace
}  // namespace engine
