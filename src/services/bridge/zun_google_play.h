#pragma once
// ZunGooglePlay: the Android games service ("com.zun.sdk.ZunGooglePlay"): sign-in, scores and the
// leaderboard screen. The handle is made when the component is created and "Init" is called once
// when it starts. Connect keeps the id of its callback set; the reply "x|event" to
// ZunGooglePlay_OnConnectResult runs that set ("onConnected" 成功; "onConnectionSuspended" and
// "onConnectionFailed" 失败; other events change nothing). The reply's first field is not used.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "src/services/bridge/callback_manager.h"
#include "src/services/bridge/native_replies.h"

namespace wordwheel {

class ZunGooglePlay : public engine::Component {
 public:
  // All Android only: off Android IsConnected answers false and the rest do nothing.
  static bool IsConnected();
  static void Connect(std::shared_ptr<CallBackInfo> cbi);
  static void SubmitScore(std::string_view leaderboard_id, std::int64_t score);
  static void ShowLeaderboards(std::string_view leaderboard_id);

  static void ZunGooglePlay_OnConnectResult(std::string_view text);
  static void ResetForTests() { connect_id_.clear(); }

 protected:
  void awake() override;
  void start() override;

 private:
  static inline std::string connect_id_;  // the set of the last Connect
  NativeReplies::Registration handler_;
};

}  // namespace wordwheel
