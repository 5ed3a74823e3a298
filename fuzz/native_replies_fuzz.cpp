// Fuzzes the native reply dispatcher: any text, to any of the reply handlers, through the queue
// the native side posts to. The first byte picks the handler; the rest is the reply text. A few
// callback sets are registered under ids the input can name ("id1" ...), one of them as the last
// games-service sign-in, so the mapped paths run too.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "src/services/bridge/callback_manager.h"
#include "src/services/bridge/native_bridge.h"
#include "src/services/bridge/native_replies.h"
#include "src/services/bridge/zun_app_receiver.h"
#include "src/services/bridge/zun_google_play.h"
#include "src/services/bridge/zun_oppo_mob_ad.h"
#include "src/services/bridge/zun_share_sdk.h"

namespace {

using namespace wordwheel;

const char* const kHandlers[] = {"ZunAppReceiver_OnReceive", "ZunShareSDK_OnShareResult",
                                 "ZunGooglePlay_OnConnectResult", "ZunOPPOMobAd_OnADCallBack", "ZunNobody_OnReply"};

struct Harness {
  Harness() {
    NativeBridge::Bind(&android, nullptr, &log);
    registrations.push_back(NativeReplies::Register(kHandlers[0], &ZunAppReceiver::ZunAppReceiver_OnReceive));
    registrations.push_back(NativeReplies::Register(kHandlers[1], &ZunShareSDK::ZunShareSDK_OnShareResult));
    registrations.push_back(NativeReplies::Register(kHandlers[2], &ZunGooglePlay::ZunGooglePlay_OnConnectResult));
    registrations.push_back(NativeReplies::Register(kHandlers[3], &ZunOPPOMobAd::ZunOPPOMobAd_OnADCallBack));
    background = ZunAppReceiver::ApplicationDidEnterBackground.subscribe([this] { ++runs; });
  }

  // Fresh sets for every input, each with an action for every result, one of them chained to
  // re-register itself (an action that changes the registry while a reply is dispatched).
  void Refill() {
    CallBackManager::ResetForTests();
    for (int i = 0; i < 4; ++i) {
      auto cbi = std::make_shared<CallBackInfo>();
      for (int r = 0; r <= 6; ++r) cbi->Add(static_cast<ADResult>(r), [this] { ++runs; });
      for (int r = 0; r <= 1; ++r) {
        cbi->Add(static_cast<ShareResult>(r), [this] { ++runs; });
        cbi->Add(static_cast<ConnectResult>(r), [this] { ++runs; });
      }
      std::weak_ptr<CallBackInfo> weak = cbi;
      cbi->Add(ADResult::展示结束, [weak] {
        if (auto again = weak.lock()) CallBackManager::Set(again);
      });
      if (i == 0) ZunGooglePlay::Connect(cbi);
      else CallBackManager::Set(cbi);
    }
  }

  engine::Application android{.platform = engine::RuntimePlatform::Android};
  engine::Log log;  // no sinks: the log lines are built and dropped
  std::vector<NativeReplies::Registration> registrations;
  engine::Subscription background;
  std::uint64_t runs = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Harness harness;
  if (size == 0) return 0;
  harness.Refill();
  const char* handler = kHandlers[data[0] % (sizeof kHandlers / sizeof kHandlers[0])];
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  // Twice, as a native side that repeats itself would: the second reply must find the registry
  // in whatever state the first left it.
  NativeReplies::Post(handler, text);
  NativeReplies::Post(handler, text);
  NativeReplies::Deliver();
  return 0;
}
