/*
 * Schedules one reminder through the native side: Push draws a random hour, DelaySeconds turns it
 * into seconds from now, and the result goes out with title and text. Without a LocalClock nothing
 * is scheduled.
 */
#include "src/services/social/zun_notification.h"

#include <cmath>
#include <string>

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "src/services/app_config.h"
#include "src/services/bridge/native_bridge.h"
#include "src/services/bridge/zun_ios.h"

namespace wordwheel {

std::optional<std::int64_t> ZunNotification::DelaySeconds(const engine::DateTime& now, double hours) {
  // At 22:00 with hours 11.5 the target is 41400 seconds past midnight; 7200 seconds remain today,
  // so the delay is 48600.
  const engine::DateTime target = now.date().add_days(1).add_seconds(hours * 3600.0);
  const double delay = std::trunc(target.seconds_since(now));
  if (delay < 0) return std::nullopt;
  return static_cast<std::int64_t>(delay);
}

void ZunNotification::awake() { NativeBridge::OpenJavaClass(java::kZunNotification); }

void ZunNotification::Push() {
  if (!NativeBridge::IsAndroid() && !NativeBridge::IsIPhone()) return;
  const auto* clock = world().find_service<engine::LocalClock>();
  if (!clock) return;
  // Static, so the generator goes on from call to call rather than starting afresh.
  static engine::Random fallback;
  engine::Random* random = world().find_service<engine::Random>();
  const float hours = (random ? *random : fallback).range(kEarliestHour, kLatestHour);
  const auto delay = DelaySeconds(clock->now(), hours);
  if (!delay) return;
  const std::string& title = AppConfig::Get().notification_title;
  NativeArgs args{*delay, title, std::string(kText)};
  if (NativeBridge::IsAndroid())
    NativeBridge::CallStatic(java::kZunNotification, "Push", std::move(args));
  else
    NativeBridge::CallEntry(ios::kNotificationPush, std::move(args));
}

}  // namespace wordwheel
