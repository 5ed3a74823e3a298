// The master bus as a device drives it: buffers of float samples, one after another. Whatever piles
// up arrives under the ceiling; a mix that is not too loud passes unchanged, only delayed; the exit's
// fade ends in silence.
#include "engine/audio/master_bus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

constexpr int kRate = 44100;
constexpr double kTwoPi = 6.283185307179586;

// `seconds` of a sum of sines (hertz, amplitude), in device-sized buffers through the bus.
std::vector<float> through(MasterBus& bus, double seconds,
                           const std::vector<std::pair<double, double>>& tones) {
  std::vector<float> out(static_cast<std::size_t>(seconds * kRate));
  for (std::size_t i = 0; i < out.size(); ++i) {
    double v = 0;
    for (auto [hz, amplitude] : tones)
      v += amplitude * std::sin(kTwoPi * hz * static_cast<double>(i) / kRate);
    out[i] = static_cast<float>(v);
  }
  for (std::size_t at = 0; at < out.size(); at += 1024)
    bus.process(out.data() + at, std::min<std::size_t>(1024, out.size() - at));
  return out;
}

float peak(const std::vector<float>& s, std::size_t from = 0) {
  float p = 0;
  for (std::size_t i = from; i < s.size(); ++i) p = std::max(p, std::abs(s[i]));
  return p;
}

TEST(MasterBusTest, APileUpOfLoudSoundsNeverReachesTheCeilingAndAQuietMixPassesUnchanged) {
  struct Case {
    const char* what;
    float gain;
    std::vector<std::pair<double, double>> tones;
  };
  const Case loud[] = {
      {"five clips near full scale at once",
       1.0f,
       {{220, 0.9}, {330, 0.9}, {440, 0.9}, {1250, 0.9}, {3000, 0.9}}},
      {"a single square-ish wave far past full scale", 2.0f, {{100, 1.5}, {300, 0.5}, {500, 0.3}}},
  };
  for (const Case& c : loud) {
    SCOPED_TRACE(c.what);
    MasterBus bus(kRate);
    bus.set_gain(c.gain);
    const std::vector<float> out = through(bus, 1.0, c.tones);
    EXPECT_LE(peak(out), MasterBus::kCeiling);
    EXPECT_GT(peak(out, kRate / 2), 0.8f * MasterBus::kCeiling) << "limited, not silenced";
  }

  MasterBus bus(kRate);
  const std::vector<float> out = through(bus, 0.5, {{440, 0.3}, {660, 0.2}});
  EXPECT_FLOAT_EQ(bus.limiter_gain(), 1.0f);
  // The look-ahead delays the mix by a millisecond and a half, and changes nothing else.
  const std::size_t delay = static_cast<std::size_t>(0.0015 * kRate);
  for (std::size_t i = delay; i < out.size(); i += 97) {
    const double t = static_cast<double>(i - delay) / kRate;
    ASSERT_NEAR(out[i], 0.3 * std::sin(kTwoPi * 440 * t) + 0.2 * std::sin(kTwoPi * 660 * t), 1e-5) << i;
  }
}

TEST(MasterBusTest, AFadeOutEndsInSilenceAndRestoreBringsTheMixBack) {
  MasterBus bus(kRate);
  through(bus, 0.1, {{440, 0.5}});
  bus.fade_out(0.2);
  EXPECT_FALSE(bus.faded_out());
  std::vector<float> out = through(bus, 0.2, {{440, 0.5}});
  EXPECT_GT(peak(out), 0.4f) << "the fade starts where the mix was";
  EXPECT_TRUE(bus.faded_out());
  out = through(bus, 0.1, {{440, 0.5}});
  EXPECT_LT(peak(out, 100), 1e-6f);

  bus.restore();
  out = through(bus, 0.1, {{440, 0.5}});
  EXPECT_GT(peak(out, 100), 0.45f);
  // Whatever a broken voice sends (not a number, infinities) comes out as silence, not noise.
  std::vector<float> broken = {NAN, INFINITY, -INFINITY, 0.1f};
  bus.process(broken.data(), broken.size());
  for (float s : broken) EXPECT_TRUE(std::isfinite(s));
}

}  // namespace
}  // namespace engine
