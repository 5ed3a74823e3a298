#pragma once
// MasterBus: what the sum of every voice goes through on its way to the speaker: a gain that gives
// the mix its headroom, a fade for the end of a run, and a look-ahead peak limiter, so that whatever
// plays together the device never receives a sample at or past full scale.
//
//   MasterBus bus(44100);
//   bus.set_gain(0.7f);                   // the headroom: loud moments rarely reach the limiter
//   bus.process(samples, count);          // in place, float samples, one channel
//   bus.fade_out(0.4);                    // leaving: the mix sinks to silence over 0.4 s
//
// The limiter delays the signal by its look-ahead (1.5 ms) and lowers the gain before a peak
// arrives, so a peak is turned down rather than cut off; the gain then recovers over about 80 ms.
// Nothing comes out louder than `kCeiling` (-1 dBFS), not even a lone sample the smoothing missed.
// A sound device's thread calls process(); the setters are meant for the same thread or under the
// device's lock.
#include <cstddef>
#include <vector>

namespace engine {

class MasterBus {
 public:
  static constexpr float kCeiling = 0.891f;  // -1 dBFS

  explicit MasterBus(int sample_rate);

  float gain() const { return gain_; }
  void set_gain(float gain);

  // Starts a linear fade to silence over `seconds` (0: at once); the bus stays silent after it.
  void fade_out(double seconds);
  bool faded_out() const { return fade_ <= 0.0f; }
  // Back to full level: a new run of sound on the same device.
  void restore();

  void process(float* samples, std::size_t count);

  // The limiter's gain now (1: not limiting), for tests and meters.
  float limiter_gain() const { return limiter_gain_; }

 private:
  float limit(float x);

  int rate_;
  float gain_ = 1.0f;
  float fade_ = 1.0f;
  float fade_step_ = 0.0f;
  std::size_t fade_left_ = 0;  // samples until the fade is silent
  // The look-ahead: a ring of delayed samples and, for each, the gain it needs to stay under the
  // ceiling; the smallest over the window is where the gain heads.
  std::vector<float> delay_;
  std::vector<float> needed_;
  std::size_t at_ = 0;
  float limiter_gain_ = 1.0f;
  float attack_coeff_;
  float release_coeff_;
};

}  // namespace engine
