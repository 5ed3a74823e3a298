#pragma once
// Points of one daily-puzzle answer by its length; lengths without a value score nothing. The game
// scores by it and the level generator proves every daily puzzle winnable by it, so both read
// this one table.
#include <cstddef>

namespace wordwheel {

constexpr int DailyPointsForLength(std::size_t length) {
  switch (length) {
    case 2: return 15;
    case 3: return 20;
    case 4: return 25;
    case 5: return 35;
    case 6: return 55;
    default: return 0;
  }
}

}  // namespace wordwheel
