/*
 * Passes sign-in, scores and leaderboard requests to the Java games service. Connect stores its
 * callback set and keeps the id in the shared connect_id_, because the Java call carries no id;
 * the reply handler finds the set through that field. awake registers the handler before start
 * calls Init.
 */
#include "src/services/bridge/zun_google_play.h"

#include <optional>

#include "src/services/bridge/native_bridge.h"
#include "src/services/bridge/reply_text.h"

namespace wordwheel {

void ZunGooglePlay::awake() {
  NativeBridge::OpenJavaClass(java::kZunGooglePlay);
  handler_ = NativeReplies::Register("ZunGooglePlay_OnConnectResult", &ZunGooglePlay_OnConnectResult);
}

void ZunGooglePlay::start() { NativeBridge::CallStatic(java::kZunGooglePlay, "Init"); }

bool ZunGooglePlay::IsConnected() {
  return AsBool(NativeBridge::CallStatic(java::kZunGooglePlay, "IsConnected"));
}

void ZunGooglePlay::Connect(std::shared_ptr<CallBackInfo> cbi) {
  if (!NativeBridge::IsAndroid()) return;
  // Stored ahead of the native call, so even an immediate reply finds the id.
  connect_id_ = CallBackManager::Set(std::move(cbi));
  NativeBridge::CallStatic(java::kZunGooglePlay, "Connect");
}

void ZunGooglePlay::SubmitScore(std::string_view leaderboard_id, std::int64_t score) {
  NativeBridge::CallStatic(java::kZunGooglePlay, "SubmitScore", {std::string(leaderboard_id), score});
}

void ZunGooglePlay::ShowLeaderboards(std::string_view leaderboard_id) {
  NativeBridge::CallStatic(java::kZunGooglePlay, "ShowLeaderboards", {std::string(leaderboard_id)});
}

void ZunGooglePlay::ZunGooglePlay_OnConnectResult(std::string_view text) {
  LogReply("ZunGooglePlay_OnConnectResult", text);
  const std::string_view event = ReplyField(SplitReply(text), 1);
  // "x|onConnected" yields "onConnected"; a reply without a second field yields an empty view and
  // stops here.
  if (event.empty()) return;
  std::optional<ConnectResult> result;
  if (event == "onConnected")
    result = ConnectResult::成功;
  else if (event == "onConnectionSuspended" || event == "onConnectionFailed")
    result = ConnectResult::失败;
  // An unlisted event leaves before Get is told to remove the set, so a later result can still use
  // it.
  if (!result) return;
  CallBackManager::Get(connect_id_, true)->Run(*result);
}

}  // namespace wordwheel
