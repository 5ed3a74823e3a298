/*
 * Shows ads through Java and turns the replies into ADResult callbacks. An interstitial or splash
 * request stores its callback set and sends the id along; the reply brings that id back with the
 * ad kind and event, and Map decides which result runs and whether the set is dropped. A banner
 * has no callback.
 */
#include "src/services/bridge/zun_oppo_mob_ad.h"

#include <optional>
#include <string>

#include "src/services/bridge/native_bridge.h"
#include "src/services/bridge/reply_text.h"

namespace wordwheel {
namespace {

struct Mapped {
  ADResult result;
  // True when the event ends the request, so the set is removed as it is fetched.
  bool clear;
};

// "7|InterstitialAd|onAdShow" gives 展示结束 with clear false, so a following
// "7|InterstitialAd|onAdDismissed" still finds set 7, runs 关闭 and removes it.
std::optional<Mapped> Map(std::string_view kind, std::string_view event) {
  if (kind == "InterstitialAd") {
    if (event == "onAdShow") return Mapped{ADResult::展示结束, false};
    if (event == "onAdDismissed") return Mapped{ADResult::关闭, true};
    if (event == "NoAD") return Mapped{ADResult::没有广告, true};
  } else if (kind == "SplashAd") {
    if (event == "onAdFailed") return Mapped{ADResult::没有广告, true};
    if (event == "onAdDismissed") return Mapped{ADResult::关闭, true};
  }
  return std::nullopt;
}

void ShowAd(std::string_view method, std::shared_ptr<CallBackInfo> cbi) {
  // Leaving before Set keeps the manager from holding a set that no reply would claim off Android.
  if (!NativeBridge::IsAndroid()) return;
  const std::string id = CallBackManager::Set(std::move(cbi));
  NativeBridge::CallStatic(java::kZunOPPOMobAd, method, {id});
}

}  // namespace

// The reply handler is there from creation; the handle and "Init" wait for start.
void ZunOPPOMobAd::awake() {
  handler_ = NativeReplies::Register("ZunOPPOMobAd_OnADCallBack", &ZunOPPOMobAd_OnADCallBack);
}

void ZunOPPOMobAd::start() {
  NativeBridge::OpenJavaClass(java::kZunOPPOMobAd);
  NativeBridge::CallStatic(java::kZunOPPOMobAd, "Init");
}

void ZunOPPOMobAd::ShowBanner(bool show) {
  NativeBridge::CallStatic(java::kZunOPPOMobAd, "ShowBanner", {show});
}

void ZunOPPOMobAd::ShowInterstitial(std::shared_ptr<CallBackInfo> cbi) {
  ShowAd("ShowInterstitial", std::move(cbi));
}

void ZunOPPOMobAd::ShowSplash(std::shared_ptr<CallBackInfo> cbi) { ShowAd("ShowSplash", std::move(cbi)); }

void ZunOPPOMobAd::ZunOPPOMobAd_OnADCallBack(std::string_view text) {
  LogReply("ZunOPPOMobAd_OnADCallBack", text);
  const auto fields = SplitReply(text);
  const std::string_view event = ReplyField(fields, 2);
  // A non-empty field 2 proves that fields 0 and 1 exist, which the direct indexing below relies
  // on.
  if (event.empty()) return;
  const auto mapped = Map(fields[1], event);
  if (!mapped) return;
  CallBackManager::Get(fields[0], mapped->clear)->Run(mapped->result);
}

}  // namespace wordwheel
