#pragma once
// Sums of stored coins and counters that stop at the ends of int instead of wrapping.
//
// The store hands out ints clamped to int's range (a damaged or edited "Gold" of 99,999,999,999,999
// reads as 2,147,483,647), so one more coin or one more level would otherwise wrap to a large
// negative number, which is undefined behaviour and a ruined balance.
//
//   PlayerPrefs::SetInt("GameCount", SaturatingAdd(PlayerPrefs::GetInt("GameCount", 0), 1));
#include <algorithm>
#include <climits>

namespace wordwheel {

constexpr int SaturatingAdd(int a, int b) {
  const long long sum = static_cast<long long>(a) + b;
  return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

constexpr int SaturatingSub(int a, int b) {
  const long long difference = static_cast<long long>(a) - b;
  return static_cast<int>(std::clamp<long long>(difference, INT_MIN, INT_MAX));
}

}  // namespace wordwheel
