#pragma once
// Small helpers many panels share: a delayed action as a routine, and the date as a clock of
// seconds for the ad rules.
#include <cstdint>
#include <functional>

#include "engine/core/date_time.h"
#include "engine/routine/routine.h"

namespace wordwheel {

class MyFunction {
 public:
  // A routine that waits `delay_sec` game seconds (time_scale applies; at least one frame, even
  // for 0 or less), then calls `action`. The caller starts it on one of its own components, so it
  // is dropped with it:
  //   engine::start_routine(*this, MyFunction::DelayDo([this] { close(); }, 0.5f));
  static engine::Routine DelayDo(std::function<void()> action, float delay_sec);

  // Whole seconds (cut towards zero) from 1970-01-01 00:00:00 UTC to `time`, that is the Unix
  // time of the instant, measured in `time`'s own UTC offset. Clamped to the 32-bit range (it
  // ends in January 2038).
  static std::int32_t ConvertDateTimeInt(const engine::DateTime& time);
};

}  // namespace wordwheel
