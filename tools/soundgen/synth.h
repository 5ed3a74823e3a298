#pragma once
// A small additive synthesiser for the game's clips: notes (a few partials under an envelope),
// pitch sweeps and filtered noise, mixed into a mono buffer and written as 16-bit PCM WAV.
// Times in seconds, frequencies in hertz, levels 0..1.
#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

inline constexpr int kSampleRate = 44100;

struct Envelope {
  double attack_sec = 0.005;
  double decay_sec = 0.2;  // time constant of the exponential fall after the attack
  double release_sec = 0.02;  // a linear fade at the note's end, so nothing clicks
};

class Track {
 public:
  explicit Track(double length_sec, int sample_rate = kSampleRate);

  double length_sec() const { return static_cast<double>(samples_.size()) / rate_; }

  // A note: partial k (1-based) at freq * k with level `harmonics[k-1]`.
  void note(double start_sec, double length_sec, double freq_hz, double level, const Envelope& env,
            const std::vector<double>& harmonics = {1.0});
  // A sine whose pitch glides from `from_hz` to `to_hz` over its length.
  void sweep(double start_sec, double length_sec, double from_hz, double to_hz, double level, const Envelope& env);
  // Noise through a one-pole low-pass at `cutoff_hz`.
  void noise(double start_sec, double length_sec, double cutoff_hz, double level, const Envelope& env,
             std::uint32_t seed = 1);
  // Noise kept to a band, `low_hz` to `high_hz` (two low-pass poles above, one high-pass below): a
  // breath of air with no hiss above the band.
  void band_noise(double start_sec, double length_sec, double low_hz, double high_hz, double level,
                  const Envelope& env, std::uint32_t seed = 1);

  // For a loop: what was written past `loop_sec` (the tails of the last notes) is folded back onto
  // the start, where the loop takes it up again, and the track ends at `loop_sec`.
  void wrap_loop(double loop_sec);

  // Scales the mix so its loudest sample sits at `peak`.
  void normalize(double peak);
  // Scales the mix to a loudness (loudness_db, below) of `target_db`, but no loudest sample past
  // `max_peak`; returns the loudness reached.
  double normalize_loudness(double target_db, double max_peak);

  const std::vector<double>& samples() const { return samples_; }
  int sample_rate() const { return rate_; }
  bool write_wav(const std::string& file) const;

 private:
  double envelope_at(double t, double length, const Envelope& env) const;

  int rate_;
  std::vector<double> samples_;
};

// How loud a clip is on a phone's speaker, in dB of full scale: the RMS of its loudest 100 ms (the
// whole clip when shorter) after a 300 Hz high-pass, which a small speaker hardly plays below.
// scripts/sound-levels.py measures the same way.
double loudness_db(const std::vector<double>& samples, int sample_rate);
// The same signal through the 300 Hz high-pass (second order, Butterworth).
std::vector<double> high_pass_300(const std::vector<double>& samples, int sample_rate);

// Equal-tempered pitch of a MIDI note number (69 = A4 = 440 Hz).
double midi_hz(int note);

}  // namespace soundgen
