#include "engine/audio/master_bus.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double kLookAheadSec = 0.0015;
constexpr double kReleaseSec = 0.08;

float finite_or_zero(float x) { return std::isfinite(x) ? x : 0.0f; }

}  // namespace

MasterBus::MasterBus(int sample_rate) : rate_(std::max(sample_rate, 1)) {
  const auto window = static_cast<std::size_t>(std::max(1.0, kLookAheadSec * rate_));
  delay_.assign(window, 0.0f);
  needed_.assign(window, 1.0f);
  // The gain closes in on its target within the look-ahead (five time constants), so a peak meets
  // a gain that is already down.
  attack_coeff_ = static_cast<float>(1.0 - std::exp(-5.0 / static_cast<double>(window)));
  release_coeff_ = static_cast<float>(1.0 - std::exp(-1.0 / (kReleaseSec * rate_)));
}

void MasterBus::set_gain(float gain) { gain_ = std::isfinite(gain) ? std::clamp(gain, 0.0f, 4.0f) : 0.0f; }

void MasterBus::fade_out(double seconds) {
  const double samples = std::round(seconds * rate_);
  if (!(samples >= 1.0)) {
    fade_ = 0.0f;
    fade_step_ = 0.0f;
    fade_left_ = 0;
    return;
  }
  fade_left_ = static_cast<std::size_t>(samples);
  fade_step_ = static_cast<float>(fade_ / samples);
}

void MasterBus::restore() {
  fade_ = 1.0f;
  fade_step_ = 0.0f;
  fade_left_ = 0;
}

float MasterBus::limit(float x) {
  // Into the ring goes the new sample; out comes the one the look-ahead delayed.
  const float delayed = delay_[at_];
  delay_[at_] = x;
  const float magnitude = std::abs(x);
  needed_[at_] = magnitude > kCeiling ? kCeiling / magnitude : 1.0f;
  at_ = (at_ + 1) % delay_.size();
  const float target = *std::min_element(needed_.begin(), needed_.end());
  const float coeff = target < limiter_gain_ ? attack_coeff_ : release_coeff_;
  limiter_gain_ += (target - limiter_gain_) * coeff;
  return std::clamp(delayed * limiter_gain_, -kCeiling, kCeiling);
}

void MasterBus::process(float* samples, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const float in = finite_or_zero(samples[i]) * gain_ * fade_;
    if (fade_left_ > 0) {
      // By the samples left rather than a running sum, which float steps would not bring to 0.
      fade_ = fade_step_ * static_cast<float>(--fade_left_);
      if (fade_left_ == 0) fade_step_ = 0.0f;
    }
    samples[i] = limit(in);
  }
}

}  // namespace engine
