#pragma once
// ZunShareSDK: the Android share dialog ("com.zun.sdk.ZunShareSDK"). Share registers the callback
// set and passes its id; the result comes back to ZunShareSDK_OnShareResult as "id|event":
// "onComplete" runs 成功, "onCancel" and "onError" run 失败, other events change nothing. The set
// is removed by the reply, so a second reply for the same id finds nothing.
#include <memory>
#include <string_view>

#include "engine/core/component.h"
#include "src/services/bridge/callback_manager.h"
#include "src/services/bridge/native_replies.h"

namespace wordwheel {

class ZunShareSDK : public engine::Component {
 public:
  // Android only; any text may be empty.
  static void Share(std::shared_ptr<CallBackInfo> cbi, std::string_view title, std::string_view text,
                    std::string_view image_path, std::string_view url);
  static void ZunShareSDK_OnShareResult(std::string_view text);

 protected:
  void awake() override;

 private:
  NativeReplies::Registration handler_;
};

}  // namespace wordwheel
