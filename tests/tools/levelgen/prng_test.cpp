/*
 * Holds the random numbers to exact values and checks what is built on them: bounded draws,
 * shuffling and separate streams derived from one seed.
 */
#include "tools/levelgen/prng.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace levelgen {
namespace {

// The shipped levels are a function of the seed through these numbers: if any of them changes,
// the committed data no longer reproduces.
TEST(Prng, SplitmixMatchesItsPublishedFirstOutput) {
  std::uint64_t state = 0;
  EXPECT_EQ(splitmix64(state), 0xE220A8397B1DCDAFull);
}

TEST(Prng, XoshiroSeededWithFortyTwoGivesTheSameNumbersEverywhere) {
  Prng rng(42);
  EXPECT_EQ(rng.next(), 0x15780B2E0C2EC716ull);
  EXPECT_EQ(rng.next(), 0x6104D9866D113A7Eull);
  EXPECT_EQ(rng.next(), 0xAE17533239E499A1ull);
}

TEST(Prng, BelowStaysInRangeAndReachesEveryValue) {
  Prng rng(7);
  int seen[5] = {};
  for (int i = 0; i < 5000; ++i) {
    const std::uint64_t r = rng.below(5);
    ASSERT_LT(r, 5u);
    ++seen[r];
  }
  // 5000 draws over five values average 1000 each, so 800 leaves room for chance. With the seed
  // fixed, the counts are the same on every run.
  for (int n : seen) EXPECT_GT(n, 800) << "a value of [0, 5) came up far less often than a fifth of the time";
  // A bound of 0 has no valid result, yet must return 0 and not divide by zero.
  EXPECT_EQ(rng.below(0), 0u);
  EXPECT_EQ(rng.below(1), 0u);
}

TEST(Prng, ShuffleIsAPermutationAndRepeatsForTheSameSeed) {
  std::vector<int> a(20), b(20);
  std::iota(a.begin(), a.end(), 0);
  b = a;
  // Two generators with equal seeds, because shuffling advances the state of the one it uses.
  Prng first(99), second(99);
  first.shuffle(a);
  second.shuffle(b);
  EXPECT_EQ(a, b);
  std::vector<int> sorted = a;
  std::sort(sorted.begin(), sorted.end());
  std::vector<int> expected(20);
  std::iota(expected.begin(), expected.end(), 0);
  EXPECT_EQ(sorted, expected);
  EXPECT_NE(a, expected) << "twenty items came out in their old order";
}

TEST(Prng, StreamsOfOneSeedDiffer) {
  EXPECT_NE(stream_seed(1, 1), stream_seed(1, 2));
  EXPECT_NE(stream_seed(1, 1), stream_seed(2, 1));
  EXPECT_EQ(stream_seed(5, 3), stream_seed(5, 3));
}

}  // namespace
}  // namespace levelgen
