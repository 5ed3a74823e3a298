#pragma once
// ZunNotification: the daily reminder. When the component starts (on Android and iPhone) it
// schedules one local notification for tomorrow between 11:30 and 12:00, a random moment in that
// half hour; earlier reminders are left as they are. The settings switch "Notification" is not
// consulted. The title is a publisher setting; the text is fixed.
//
// Android: "com.zun.sdk.ZunNotification" "Push"(long delay_sec, title, text), handle made when the
// component is created; iPhone: ZunNotification_Push with the same values.
#include <cstdint>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/date_time.h"

namespace wordwheel {

class ZunNotification : public engine::Component {
 public:
  static constexpr const char* kText = "Continue Game NOW and Get FREE 5O!";
  static constexpr float kEarliestHour = 11.5f;
  static constexpr float kLatestHour = 12.0f;

  // Whole seconds from `now` to tomorrow 00:00 plus `hours`, the fraction dropped; none when that
  // moment has passed.
  static std::optional<std::int64_t> DelaySeconds(const engine::DateTime& now, double hours);

  void Push();

 protected:
  void awake() override;
  void start() override { Push(); }
};

}  // namespace wordwheel
