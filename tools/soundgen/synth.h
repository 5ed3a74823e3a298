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

  // Scales the mix so its loudest sample sits at `peak`.
  void normalize(double peak);
  bool write_wav(const std::string& file) const;

 private:
  double envelope_at(double t, double length, const Envelope& env) const;

  int rate_;
  std::vector<double> samples_;
};

// Equal-tempered pitch of a MIDI note number (69 = A4 = 440 Hz).
double midi_hz(int note);

}  // namespace soundgen
