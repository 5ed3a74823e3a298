#pragma once
// ZunTarnAnalysis: the bridge to the maker's analytics service. Every report of the game ends
// here as one of three records — a counted event (Count), a keyed event (Log(key)) or a keyed
// event with a text value (Log(key, value)) — which goes to the analytics record stream
// (AnalyticsRecords) and then, by platform, to the Java object "com.zun.sdk.ZunTarnAnalysis" on
// Android or the ZunTarnAnalysis_* entry points on iPhone. Elsewhere nothing reaches a service;
// a keyed event with a value is written to the log as key + " = " + value.
//
// As a scene component it starts the service: when created it makes the Java object (Android)
// and joins the consent broadcast, whose answer starts the service; it calls the iPhone init at
// once. When it starts it names the player (the install id) and sends "T01". While the app is in
// the foreground it counts the time; ApplicationPause(true) sends it as "T02".
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "src/services/analytics/packed_fields.h"

namespace wordwheel {

class ZunTarnAnalysis : public engine::Component {
 public:
  // Scene values: the service's product and channel per platform.
  std::string productId_android;
  std::string channelId_android;
  std::string productId_ios;
  std::string channelId_ios;

  static ZunTarnAnalysis* Instance() { return instance_; }

  static void Count(std::string_view key);
  static void Log(std::string_view key);
  static void Log(std::string_view key, std::string_view value);
  // The fields packed into one value (PackedFields); no fields, nothing is sent.
  static void Log(std::string_view key, const PackedFields& fields);

  static void SetPlayer(std::string_view id);
  static void GuestLogin();
  static void FacebookLogin(std::string_view openId, std::string_view openToken);
  static void DisableAccessPrivacyInformation();
  // The service's player id on Android; empty elsewhere.
  static std::string GetOpenId();

  // The consent answer: on Android, without consent the service stops using private data first;
  // then it starts with the Android product and channel and logs in as a guest.
  void OnConsent(bool consent_given);
  // The app went to the background (true: "T02" with the whole seconds spent in the foreground)
  // or came back (false: the count starts again).
  void ApplicationPause(bool paused);
  // For the front end: the app was paused or resumed; nothing while no component exists.
  static void OnApplicationPause(bool paused) {
    if (instance_) instance_->ApplicationPause(paused);
  }
  double ForegroundSeconds() const { return foreground_sec_; }

 protected:
  void awake() override;
  void start() override;
  void update() override;
  void on_destroy() override;

 private:
  static inline ZunTarnAnalysis* instance_ = nullptr;
  double foreground_sec_ = 0;
};

}  // namespace wordwheel
