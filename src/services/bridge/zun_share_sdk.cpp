/*
 * Opens the share dialog and reports how it ended. Share stores the callback set and sends its id
 * as the first Java argument; the reply returns that id in field 0, so the result reaches the set
 * of its own request.
 */
#include "src/services/bridge/zun_share_sdk.h"

#include <optional>
#include <string>

#include "src/services/bridge/native_bridge.h"
#include "src/services/bridge/reply_text.h"

namespace wordwheel {

void ZunShareSDK::awake() {
  NativeBridge::OpenJavaClass(java::kZunShareSDK);
  handler_ = NativeReplies::Register("ZunShareSDK_OnShareResult", &ZunShareSDK_OnShareResult);
}

void ZunShareSDK::Share(std::shared_ptr<CallBackInfo> cbi, std::string_view title, std::string_view text,
                        std::string_view image_path, std::string_view url) {
  if (!NativeBridge::IsAndroid()) return;
  const std::string id = CallBackManager::Set(std::move(cbi));
  NativeBridge::CallStatic(
      java::kZunShareSDK, "Share",
      {id, std::string(title), std::string(text), std::string(image_path), std::string(url)});
}

void ZunShareSDK::ZunShareSDK_OnShareResult(std::string_view text) {
  LogReply("ZunShareSDK_OnShareResult", text);
  const auto fields = SplitReply(text);
  const std::string_view event = ReplyField(fields, 1);
  // A non-empty field 1 proves field 0 exists, so it is indexed directly below: "7|onComplete"
  // runs set 7 with 成功.
  if (event.empty()) return;
  std::optional<ShareResult> result;
  if (event == "onComplete")
    result = ShareResult::成功;
  else if (event == "onCancel" || event == "onError")
    result = ShareResult::失败;
  // Other events must stop before Get, since its true argument would remove the set while the
  // result is still to come.
  if (!result) return;
  CallBackManager::Get(fields[0], true)->Run(*result);
}

}  // namespace wordwheel
