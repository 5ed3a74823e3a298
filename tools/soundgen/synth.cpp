/*
 * Renders sound into a buffer of doubles and saves it as a WAV file. Notes, sweeps and noise each
 * add their samples to what is already there, so overlapping sounds mix and their order hardly
 * matters. The sum may pass 1.0 while mixing, so normalize belongs after the last sound and before
 * write_wav, which clips whatever is still too loud.
 */
#include "tools/soundgen/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace soundgen {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// Shifting out the low byte first gives the little-endian order WAV needs on any host.
void put_u32(std::ofstream& out, std::uint32_t v) {
  const char b[4] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
  out.write(b, 4);
}

void put_u16(std::ofstream& out, std::uint16_t v) {
  const char b[2] = {static_cast<char>(v), static_cast<char>(v >> 8)};
  out.write(b, 2);
}

}  // namespace

double midi_hz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// The buffer holds at least one sample, and its length is fixed here: 16 s at 22050 Hz gives
// 352800 samples.
Track::Track(double length_sec, int sample_rate)
    : rate_(sample_rate), samples_(static_cast<std::size_t>(std::max(1.0, length_sec * sample_rate)), 0.0) {}

double Track::envelope_at(double t, double length, const Envelope& env) const {
  if (t < 0 || t >= length) return 0;
  // A zero attack never reaches the division, since t < 0 has already returned. The floor on the
  // decay keeps its divisor above zero.
  double level = t < env.attack_sec ? t / env.attack_sec : std::exp(-(t - env.attack_sec) / std::max(1e-4, env.decay_sec));
  const double to_end = length - t;
  if (to_end < env.release_sec) level *= to_end / env.release_sec;
  return level;
}

void Track::note(double start, double length, double freq, double level, const Envelope& env,
                 const std::vector<double>& harmonics) {
  const auto first = static_cast<std::size_t>(std::max(0.0, start * rate_));
  // A note running past the end of the track is cut there rather than growing the buffer.
  const auto last = std::min(samples_.size(), static_cast<std::size_t>((start + length) * rate_));
  for (std::size_t i = first; i < last; ++i) {
    const double t = static_cast<double>(i) / rate_ - start;
    double v = 0;
    for (std::size_t k = 0; k < harmonics.size(); ++k) v += harmonics[k] * std::sin(kTwoPi * freq * static_cast<double>(k + 1) * t);
    samples_[i] += v * level * envelope_at(t, length, env);
  }
}

void Track::sweep(double start, double length, double from_hz, double to_hz, double level, const Envelope& env) {
  const auto first = static_cast<std::size_t>(std::max(0.0, start * rate_));
  const auto last = std::min(samples_.size(), static_cast<std::size_t>((start + length) * rate_));
  double phase = 0;
  for (std::size_t i = first; i < last; ++i) {
    const double t = static_cast<double>(i) / rate_ - start;
    // The glide is even in pitch, not in hertz: from 900 to 600 the midpoint is about 735. Both
    // ends must be above zero.
    const double f = from_hz * std::pow(to_hz / from_hz, t / length);
    // Phase is summed step by step because the frequency changes with each sample.
    phase += kTwoPi * f / rate_;
    samples_[i] += std::sin(phase) * level * envelope_at(t, length, env);
  }
}

void Track::noise(double start, double length, double cutoff_hz, double level, const Envelope& env, std::uint32_t seed) {
  const auto first = static_cast<std::size_t>(std::max(0.0, start * rate_));
  const auto last = std::min(samples_.size(), static_cast<std::size_t>((start + length) * rate_));
  const double a = 1 - std::exp(-kTwoPi * cutoff_hz / rate_);
  double y = 0;
  for (std::size_t i = first; i < last; ++i) {
    seed = seed * 1664525u + 1013904223u;
    // The top 24 bits of the seed map to -1 up to just under 1; equal seeds repeat the same noise.
    const double white = (seed >> 8) / 8388608.0 - 1.0;
    y += a * (white - y);
    samples_[i] += y * level * envelope_at(static_cast<double>(i) / rate_ - start, length, env);
  }
}

void Track::normalize(double peak) {
  double loudest = 0;
  for (double s : samples_) loudest = std::max(loudest, std::abs(s));
  // A silent track stays as it is, which avoids dividing by zero.
  if (loudest <= 0) return;
  for (double& s : samples_) s *= peak / loudest;
}

bool Track::write_wav(const std::string& file) const {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
  std::ofstream out(file, std::ios::binary);
  if (!out) {
    std::fprintf(stderr, "soundgen: cannot write %s\n", file.c_str());
    return false;
  }
  const auto data_bytes = static_cast<std::uint32_t>(samples_.size() * 2);
  out.write("RIFF", 4);
  // 36 counts the header bytes after this field.
  put_u32(out, 36 + data_bytes);
  out.write("WAVEfmt ", 8);
  put_u32(out, 16);
  put_u16(out, 1);  // PCM
  put_u16(out, 1);  // mono
  put_u32(out, static_cast<std::uint32_t>(rate_));
  put_u32(out, static_cast<std::uint32_t>(rate_) * 2);
  put_u16(out, 2);
  put_u16(out, 16);
  out.write("data", 4);
  put_u32(out, data_bytes);
  // Clamping first keeps the product within 16 bits: 1.0 becomes 32767 and -1.0 becomes -32767.
  for (double s : samples_) put_u16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::clamp(s, -1.0, 1.0) * 32767)));
  return static_cast<bool>(out);
}

}  // namespace soundgen
