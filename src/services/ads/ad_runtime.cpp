/*
 * Looks up the world's clock and random source on every call, so a new Bind takes effect at once.
 */
#include "src/services/ads/ad_runtime.h"

#include "engine/core/date_time.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "src/core/util/my_function.h"

namespace wordwheel {

std::int32_t AdRuntime::Now() {
  if (!world_) return 0;
  const auto* clock = world_->find_service<engine::LocalClock>();
  return clock ? MyFunction::ConvertDateTimeInt(clock->now()) : 0;
}

int AdRuntime::Percent() {
  // Static, so draws continue one sequence instead of restarting with each call.
  static engine::Random fallback;
  engine::Random* random = world_ ? world_->find_service<engine::Random>() : nullptr;
  return (random ? *random : fallback).range(0, 100);
}

}  // namespace wordwheel
