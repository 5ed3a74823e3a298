#pragma once
// ZunOPPOMobAd: one phone maker's own ad network ("com.zun.sdk.ZunOPPOMobAd"), on the same callback
// mechanism as the other bridges. The ad policy does not route requests through it; it is here
// for scenes that bind it to their own buttons. The handle is made, and "Init" called, when the
// component starts.
//
// Replies to ZunOPPOMobAd_OnADCallBack are "id|kind|event":
//   InterstitialAd: onAdShow -> 展示结束 (the set stays for the dismissal), onAdDismissed -> 关闭,
//                   NoAD -> 没有广告 (both remove the set)
//   SplashAd:       onAdFailed -> 没有广告, onAdDismissed -> 关闭 (both remove the set)
//   BannerAd, other kinds and other events change nothing.
#include <memory>
#include <string_view>

#include "engine/core/component.h"
#include "src/services/bridge/callback_manager.h"
#include "src/services/bridge/native_replies.h"

namespace wordwheel {

class ZunOPPOMobAd : public engine::Component {
 public:
  // Android only.
  static void ShowBanner(bool show);
  static void ShowInterstitial(std::shared_ptr<CallBackInfo> cbi);
  static void ShowSplash(std::shared_ptr<CallBackInfo> cbi);

  static void ZunOPPOMobAd_OnADCallBack(std::string_view text);

 protected:
  void awake() override;
  void start() override;

 private:
  NativeReplies::Registration handler_;
};

}  // namespace wordwheel
