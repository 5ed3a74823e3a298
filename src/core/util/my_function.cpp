/*
 * Provides a delayed call as a coroutine and a date-to-seconds conversion.
 */
#include "src/core/util/my_function.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace wordwheel {

// The action is taken by value so that the coroutine keeps its own copy through the wait.
engine::Routine MyFunction::DelayDo(std::function<void()> action, float delay_sec) {
  co_await engine::wait(delay_sec);
  if (action) action();
}

std::int32_t MyFunction::ConvertDateTimeInt(const engine::DateTime& time) {
  // The epoch is built in the same offset as time, so the offset drops out of the difference.
  const std::int64_t epoch_ticks = engine::DateTime::from_unix_seconds(0, time.utc_offset_sec()).ticks();
  const std::int64_t seconds = (time.ticks() - epoch_ticks) / engine::DateTime::kTicksPerSecond;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(seconds, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

}  // namespace wordwheel
