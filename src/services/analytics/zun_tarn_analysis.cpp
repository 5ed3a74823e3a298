/*
 * Delivers analytics events to the record stream and then to the platform's native service. Count
 * and the Log overloads record first, so the stream gets the event on every platform, whatever
 * native call follows. The component also drives the service's life: awake opens it, the consent
 * answer starts it on Android, and start names the player and sends the first event. Between
 * update and ApplicationPause it keeps the foreground time.
 */
#include "src/services/analytics/zun_tarn_analysis.h"

#include <cmath>

#include "engine/core/world.h"
#include "src/services/analytics/analytics_records.h"
#include "src/services/analytics/log_system.h"
#include "src/services/bridge/device_id.h"
#include "src/services/bridge/native_bridge.h"
#include "src/services/bridge/zun_app.h"
#include "src/services/bridge/zun_ios.h"
#include "src/services/consent/gdpr.h"

namespace wordwheel {
namespace {

using Kind = AnalyticsRecord::Kind;

NativeValue CallTarn(std::string_view method, NativeArgs args = {}) {
  return NativeBridge::CallInstance(java::kZunTarnAnalysis, method, std::move(args));
}

std::string Text(std::string_view s) { return std::string(s); }

}  // namespace

void ZunTarnAnalysis::Count(std::string_view key) {
  // nullopt marks an event without a value, which differs from a keyed event whose value is empty
  // text.
  AnalyticsRecords::Record({Kind::Count, Text(key), std::nullopt});
  if (NativeBridge::IsAndroid())
    CallTarn("Count", {Text(key)});
  else if (NativeBridge::IsIPhone())
    NativeBridge::CallEntry(ios::kTarnCount, {Text(key)});
}

void ZunTarnAnalysis::Log(std::string_view key) {
  AnalyticsRecords::Record({Kind::Log, Text(key), std::nullopt});
  if (NativeBridge::IsAndroid())
    CallTarn("Log", {Text(key)});
  else if (NativeBridge::IsIPhone())
    // The iPhone side has only the keyed form with a value.
    NativeBridge::CallEntry(ios::kTarnLog, {Text(key), std::string()});
}

void ZunTarnAnalysis::Log(std::string_view key, std::string_view value) {
  // This is the overload that packed reports end in, so they are recorded once, with the joined
  // text as value.
  AnalyticsRecords::Record({Kind::Log, Text(key), Text(value)});
  if (NativeBridge::IsAndroid())
    CallTarn("Log", {Text(key), Text(value)});
  else if (NativeBridge::IsIPhone())
    NativeBridge::CallEntry(ios::kTarnLog, {Text(key), Text(value)});
  else
    LogSystem::Log(Text(key) + " = " + Text(value));
}

void ZunTarnAnalysis::Log(std::string_view key, const PackedFields& fields) {
  // The return comes before anything is recorded, so an empty set leaves no trace in the stream
  // either.
  if (fields.empty()) return;
  Log(key, fields.Text());
}

void ZunTarnAnalysis::SetPlayer(std::string_view id) {
  if (NativeBridge::IsAndroid())
    CallTarn("SetPlayer", {Text(id)});
  else if (NativeBridge::IsIPhone())
    NativeBridge::CallEntry(ios::kTarnSetPlayer, {Text(id)});
}

void ZunTarnAnalysis::GuestLogin() {
  if (NativeBridge::IsAndroid())
    CallTarn("GuestLogin");
  else if (NativeBridge::IsIPhone())
    NativeBridge::CallEntry(ios::kTarnGuestLogin);
}

void ZunTarnAnalysis::FacebookLogin(std::string_view openId, std::string_view openToken) {
  if (NativeBridge::IsAndroid())
    CallTarn("FacebookLogin", {Text(openId), Text(openToken)});
  else if (NativeBridge::IsIPhone())
    NativeBridge::CallEntry(ios::kTarnFacebookLogin, {Text(openId), Text(openToken)});
}

void ZunTarnAnalysis::DisableAccessPrivacyInformation() {
  if (NativeBridge::IsAndroid()) CallTarn("DisableAccessPrivacyInformation");
}

std::string ZunTarnAnalysis::GetOpenId() {
  return NativeBridge::IsAndroid() ? AsText(CallTarn("GetOpenId")) : std::string();
}

void ZunTarnAnalysis::OnConsent(bool consent_given) {
  // The iPhone service is already initialised in awake, so the answer changes nothing there.
  if (!NativeBridge::IsAndroid()) return;
  // Must stay ahead of Init, so that the service does not start with access to private data after
  // a refusal. The guest login follows Init because it needs a started service.
  if (!consent_given) DisableAccessPrivacyInformation();
  CallTarn("Init", {productId_android, channelId_android});
  GuestLogin();
}

void ZunTarnAnalysis::ApplicationPause(bool paused) {
  if (paused)
    Log("T02", std::to_string(std::llround(foreground_sec_)));
  else
    foreground_sec_ = 0;
}

void ZunTarnAnalysis::awake() {
  instance_ = this;
  if (NativeBridge::IsAndroid()) {
    NativeBridge::OpenJavaObject(java::kZunTarnAnalysis);
    // Subscribers never leave: the answer finds this component through a handle, if it still is.
    GDPR::AddCallback([self = engine::Handle<ZunTarnAnalysis>(this)](bool consent_given) {
      if (ZunTarnAnalysis* tarn = self.get()) tarn->OnConsent(consent_given);
    });
  } else if (NativeBridge::IsIPhone()) {
    // The service gets the store id with "id" in front, so an app id of 123 becomes "id123".
    NativeBridge::CallEntry(ios::kTarnInit, {productId_ios, channelId_ios, "id" + ZunAPP::AppId()});
  }
}

void ZunTarnAnalysis::start() {
  // Off Android the open id is empty, and the line ends after the equals sign.
  LogSystem::Log("GetOpenId = " + GetOpenId());
  const std::string player = DeviceId::Get();
  // The player is named before "T01" is sent, so the event follows the identity it belongs to.
  SetPlayer(player);
  LogSystem::Log("PlayerId = " + player);
  Log("T01");
}

// Adds the frame's seconds, so the total grows only while the component is updated.
void ZunTarnAnalysis::update() { foreground_sec_ += world().time().delta_sec; }

void ZunTarnAnalysis::on_destroy() {
  // Once cleared, OnApplicationPause does nothing instead of calling a destroyed component.
  if (instance_ == this) instance_ = nullptr;
}

}  // namespace wordwheel
