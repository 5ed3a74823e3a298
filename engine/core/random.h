#pragma once
// The injected source of chance. Seedable so that tests and bots replay exactly.
//   Random rng(42);
//   int i = rng.range(0, 5);          // 0..4, like the engine's integer Random.Range
//   float f = rng.range(0.0f, 1.0f);  // 0..1 inclusive, like the float Random.Range
#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0x5EED) : engine_(seed) {}
  void seed(std::uint64_t seed) { engine_.seed(seed); }

  // Uniform integer in [min, max); returns min when max <= min.
  int range(int min, int max) {
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(engine_);
  }
  // Uniform real in [min, max].
  float range(float min, float max) {
    if (max <= min) return min;
    const double u = static_cast<double>(engine_() >> 11) / static_cast<double>((1ull << 53) - 1);
    return static_cast<float>(min + (max - min) * u);
  }
  std::uint64_t next_u64() { return engine_(); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace engine
