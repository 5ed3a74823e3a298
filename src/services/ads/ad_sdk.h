#pragma once
// AdSdk: the publisher's ad-mediation SDK as the game sees it — banners, interstitials, rewarded
// videos, their reports and the per-id A/B configuration (its consent operations are the consent
// check's ConsentSdk). The SDK is a platform piece: a phone build connects the real one; the desktop
// connects DesktopAdSdk (no ads, rewarded requests granted at once by ZunAD); tests connect
// RecordingAdSdk. Only ZunBrio talks to it.
//
//   DesktopAdSdk sdk;
//   AdSdk::Connect(&sdk);          // before the scene starts; must outlive the connection
//
// Report hooks. The SDK has one process-wide hook per report; ZunBrio replaces them before every
// show, so only the request shown last hears what happens. Each hook receives the placement id and
// a message text. The SDK raises them on the main thread.
//
// Notification chains. Banner shown and removed, and the clicks on a banner, an interstitial or
// a rewarded video, are events any component may join (the banner-aware theme elements, the home
// screen's click reports); nobody replaces them.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

namespace wordwheel {

class AdSdk {
 public:
  using Hook = std::function<void(const std::string& placement_id, const std::string& msg)>;

  // Who the player is, for the A/B configuration's assignment.
  struct AbtUser {
    std::string account_id;
    bool task_completed = true;
    bool paid = false;
    std::string promotion_channel;
    std::string gender;
    int age = -1;
    std::vector<std::string> tags;
  };

  virtual ~AdSdk() = default;

  virtual void init(int zone) = 0;
  virtual void init_abt(const AbtUser& user) = 0;
  // The A/B configuration text of `id`, from what the SDK holds; none when it has nothing.
  virtual std::optional<std::string> abt_config(std::string_view id) = 0;
  virtual bool is_interstitial_ready(std::string_view id) = 0;
  // Rewarded readiness is asked for in general, without a placement.
  virtual bool is_reward_ready() = 0;
  virtual void show_interstitial(std::string_view id) = 0;
  virtual void show_reward(std::string_view id) = 0;
  virtual void show_banner(std::string_view id, bool top) = 0;
  virtual void remove_banner(std::string_view id) = 0;

  // --- report hooks (process-wide, replaced by every show) -------------------------------------
  static inline Hook InterstitialShown;
  static inline Hook InterstitialClosed;
  static inline Hook RewardOpened;
  static inline Hook RewardClosed;
  static inline Hook RewardGranted;
  static inline Hook RewardAbandoned;
  static inline Hook RewardClicked;

  // --- notification chains (joined, never replaced) ---------------------------------------------
  static inline engine::Event<std::string, std::string> BannerShown;
  static inline engine::Event<std::string, std::string> BannerRemoved;
  static inline engine::Event<std::string, std::string> BannerClicked;
  static inline engine::Event<std::string, std::string> InterstitialClicked;
  static inline engine::Event<std::string, std::string> RewardedVideoClicked;

  static void Connect(AdSdk* sdk) { sdk_ = sdk; }
  // The connected SDK, or null.
  static AdSdk* Get() { return sdk_; }
  // A new process: no report hooks set (tests). The connection stays as it is.
  static void ResetForTests();

 private:
  static inline AdSdk* sdk_ = nullptr;
};

}  // namespace wordwheel
