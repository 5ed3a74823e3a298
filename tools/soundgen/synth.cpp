/*
 * Builds mono clips in a buffer of doubles and saves them as 16-bit WAV. The generators add to
 * what the buffer already holds, so overlapping calls mix, and each shapes its output with the
 * same envelope code. Nothing limits the sum while mixing; values past full scale survive until
 * the file is written, where they are clipped. Hence the order: generate, fold a loop's tail,
 * scale to a peak or a loudness, write. Loudness is measured on a high-passed copy, so the filter
 * never colours the clip itself.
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

// Bytes go out lowest first, as WAV requires, whatever the host's own byte order.
void put_u32(std::ofstream& out, std::uint32_t v) {
  const char b[4] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
  out.write(b, 4);
}

void put_u16(std::ofstream& out, std::uint16_t v) {
  const char b[2] = {static_cast<char>(v), static_cast<char>(v >> 8)};
  out.write(b, 2);
}

}  // namespace

// Twelve semitones double the pitch: 81 gives 880 Hz, 57 gives 220 Hz.
double midi_hz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// A zero or negative length still yields one silent sample, so the buffer starts non-empty.
Track::Track(double length_sec, int sample_rate)
    : rate_(sample_rate), samples_(static_cast<std::size_t>(std::max(1.0, length_sec * sample_rate)), 0.0) {}

double Track::envelope_at(double t, double length, const Envelope& env) const {
  if (t < 0 || t >= length) return 0;
  double level = t < env.attack_sec ? t / env.attack_sec : std::exp(-(t - env.attack_sec) / std::max(1e-4, env.decay_sec));
  const double to_end = length - t;
  if (to_end < env.release_sec) level *= to_end / env.release_sec;
  return level;
}

void Track::note(double start, double length, double freq, double level, const Envelope& env,
                 const std::vector<double>& harmonics) {
  // Whatever runs past the track's end is dropped, so a track meant for wrap_loop must be longer
  // than its loop to keep the tails.
  const auto first = static_cast<std::size_t>(std::max(0.0, start * rate_));
  const auto last = std::min(samples_.size(), static_cast<std::size_t>((start + length) * rate_));
  // Must come before the subtraction below: both are unsigned, and a note starting past the end
  // would ask for a huge vector.
  if (first >= last) return;
  // Worked out once and shared by the partials, which differ only in frequency and level.
  std::vector<double> envelope(last - first);
  for (std::size_t i = first; i < last; ++i)
    envelope[i - first] = level * envelope_at(static_cast<double>(i) / rate_ - start, length, env);
  // Each partial by the two-term recurrence sin((n+1)w) = 2 cos(w) sin(nw) - sin((n-1)w): a minute
  // of music is then a fraction of a second's work rather than millions of calls to sin().
  for (std::size_t k = 0; k < harmonics.size(); ++k) {
    const double partial_hz = freq * static_cast<double>(k + 1);
    if (partial_hz >= rate_ / 2.0 || harmonics[k] == 0) continue;  // nothing above the band folds back
    const double w = kTwoPi * partial_hz / rate_;
    // `start` may fall between two samples, or before the track; the phase is taken from the true
    // start, not from the first sample written.
    const double phase0 = w * (static_cast<double>(first) - start * rate_);
    double previous = std::sin(phase0 - w), current = std::sin(phase0);
    const double twice_cos = 2 * std::cos(w);
    for (std::size_t i = first; i < last; ++i) {
      samples_[i] += harmonics[k] * current * envelope[i - first];
      const double next = twice_cos * current - previous;
      previous = current;
      current = next;
    }
  }
}

void Track::sweep(double start, double length, double from_hz, double to_hz, double level, const Envelope& env) {
  const auto first = static_cast<std::size_t>(std::max(0.0, start * rate_));
  const auto last = std::min(samples_.size(), static_cast<std::size_t>((start + length) * rate_));
  double phase = 0;
  for (std::size_t i = first; i < last; ++i) {
    const double t = static_cast<double>(i) / rate_ - start;
    // The glide is even in musical pitch, not in hertz: from 400 to 100 Hz it passes 200 Hz
    // halfway. Both ends must be above zero.
    const double f = from_hz * std::pow(to_hz / from_hz, t / length);
    // Phase is summed step by step because the frequency changes; sin(kTwoPi * f * t) would give
    // the wrong pitch during a glide.
    phase += kTwoPi * f / rate_;
    samples_[i] += std::sin(phase) * level * envelope_at(t, length, env);
  }
}

void Track::noise(double start, double length, double cutoff_hz, double level, const Envelope& env, std::uint32_t seed) {
  const auto first = static_cast<std::size_t>(std::max(0.0, start * rate_));
  const auto last = std::min(samples_.size(), static_cast<std::size_t>((start + length) * rate_));
  // Smoothing factor of the one-pole low-pass: a 1000 Hz cutoff at 44100 Hz gives about 0.133, the
  // share of the gap to the input closed per sample.
  const double a = 1 - std::exp(-kTwoPi * cutoff_hz / rate_);
  double y = 0;
  for (std::size_t i = first; i < last; ++i) {
    // Unsigned arithmetic wraps, so a given seed repeats the same noise on each run. The top 24
    // bits are then mapped to -1 up to just under 1.
    seed = seed * 1664525u + 1013904223u;
    const double white = (seed >> 8) / 8388608.0 - 1.0;
    y += a * (white - y);
    samples_[i] += y * level * envelope_at(static_cast<double>(i) / rate_ - start, length, env);
  }
}

void Track::band_noise(double start, double length, double low_hz, double high_hz, double level, const Envelope& env,
                       std::uint32_t seed) {
  const auto first = static_cast<std::size_t>(std::max(0.0, start * rate_));
  const auto last = std::min(samples_.size(), static_cast<std::size_t>((start + length) * rate_));
  const double a_high = 1 - std::exp(-kTwoPi * high_hz / rate_);
  const double a_low = 1 - std::exp(-kTwoPi * low_hz / rate_);
  double lp1 = 0, lp2 = 0, below = 0;
  for (std::size_t i = first; i < last; ++i) {
    seed = seed * 1664525u + 1013904223u;
    const double white = (seed >> 8) / 8388608.0 - 1.0;
    lp1 += a_high * (white - lp1);
    lp2 += a_high * (lp1 - lp2);
    // `below` follows what lies under the band; subtracting it from `lp2` makes the high-pass.
    below += a_low * (lp2 - below);
    // The band's own level is far under white noise's: brought back up so `level` reads alike.
    samples_[i] += (lp2 - below) * 3.0 * level * envelope_at(static_cast<double>(i) / rate_ - start, length, env);
  }
}

// Call it before scaling, as the folded tails add to the start and can raise the peak.
void Track::wrap_loop(double loop_sec) {
  const auto loop = std::min(samples_.size(), static_cast<std::size_t>(loop_sec * rate_));
  if (loop == 0) return;
  // The modulo lets a tail longer than the loop go round again: with a loop of 4 samples, sample 9
  // lands on 1.
  for (std::size_t i = loop; i < samples_.size(); ++i) samples_[(i - loop) % loop] += samples_[i];
  samples_.resize(loop);
}

double Track::normalize_loudness(double target_db, double max_peak) {
  const double now_db = loudness_db(samples_, rate_);
  double loudest = 0;
  for (double s : samples_) loudest = std::max(loudest, std::abs(s));
  if (loudest <= 0 || !std::isfinite(now_db)) return now_db;
  // The smaller gain wins. From -20 dB to a target of -14 the gain would be about 2, but with a
  // peak of 0.8 and `max_peak` 0.95 it stops at 1.1875, and about -18.5 dB is returned. The filter
  // is linear, so the result needs no second measurement.
  const double gain = std::min(std::pow(10.0, (target_db - now_db) / 20.0), max_peak / loudest);
  for (double& s : samples_) s *= gain;
  return now_db + 20 * std::log10(gain);
}

std::vector<double> high_pass_300(const std::vector<double>& samples, int sample_rate) {
  // The bilinear transform's Butterworth high-pass (the audio EQ cookbook's, Q = 1/sqrt 2).
  const double w0 = kTwoPi * 300.0 / sample_rate;
  const double alpha = std::sin(w0) / (2 * 0.7071067811865476);
  const double c = std::cos(w0);
  const double a0 = 1 + alpha;
  const double b0 = (1 + c) / 2 / a0, b1 = -(1 + c) / a0, b2 = b0;
  const double a1 = -2 * c / a0, a2 = (1 - alpha) / a0;
  std::vector<double> out(samples.size());
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double x = samples[i];
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1, x1 = x, y2 = y1, y1 = y;
    out[i] = y;
  }
  return out;
}

double loudness_db(const std::vector<double>& samples, int sample_rate) {
  const std::vector<double> high = high_pass_300(samples, sample_rate);
  // 100 ms is 4410 samples at 44100 Hz.
  const std::size_t window = std::min(high.size(), static_cast<std::size_t>(sample_rate / 10));
  if (window == 0) return -INFINITY;
  double sum = 0, loudest = 0;
  for (std::size_t i = 0; i < high.size(); ++i) {
    sum += high[i] * high[i];
    // Keeps a running sum of squares, so the cost doesn't grow with the window; only full windows
    // compete for the loudest.
    if (i >= window) sum -= high[i - window] * high[i - window];
    if (i + 1 >= window) loudest = std::max(loudest, sum);
  }
  // The sum is of squares, hence 10 rather than 20 times the logarithm: an RMS of 0.1 gives -20
  // dB. Silence gives minus infinity, which normalize_loudness checks for.
  return loudest > 0 ? 10 * std::log10(loudest / static_cast<double>(window)) : -INFINITY;
}

void Track::normalize(double peak) {
  double loudest = 0;
  for (double s : samples_) loudest = std::max(loudest, std::abs(s));
  // A silent track stays as it is, which also avoids dividing by zero.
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
  // The size field counts what follows it: 4 bytes of "WAVE", 24 of format chunk and 8 of data
  // header make 36, plus the samples.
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
  // Clamping first keeps a loud mix from wrapping round to the opposite sign; full scale maps to
  // 32767 and -32767.
  for (double s : samples_) put_u16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::clamp(s, -1.0, 1.0) * 32767)));
  return static_cast<bool>(out);
}

}  // namespace soundgen
