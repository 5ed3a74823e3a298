/*
 * Requests rewarded videos and pays their offers at most once per request. The three public
 * requests all go through Show, which reports the attempt and turns it away when the placement is
 * closed or its stored count has reached the limit. Otherwise Show puts a paying action on the
 * callback set and hands the set to ZunAD. That action fills the RewardOffers slot, raises the
 * stored count and reports, so the count CheckTime reads grows with paid views, not with requests.
 */
#include "src/services/ads/reward_video_abt.h"

#include "src/core/util/player_prefs.h"
#include "src/core/util/saturating.h"
#include "src/services/ads/reward_offers.h"
#include "src/services/ads/zun_ad.h"
#include "src/services/ads/zun_brio.h"
#include "src/services/analytics/log_system.h"
#include "src/services/analytics/zun_ga.h"
#include "src/services/analytics/event_names.h"

namespace wordwheel {

void RewardVideoAbt::GetConfig() {
  // Must run first: it refreshes `configs` and `open`, and the reads below would otherwise parse
  // the previous fetch.
  TarnAbtConfigBase::GetConfig();
  maxTimes = ConfigInt("maxTimes").value_or(kDefaultMaxTimes);
  randomCoins = CoinAmount("randomCoins", kDefaultRandomCoins);
  ifShowDownload = ConfigInt("ifShowDownload").value_or(kDefaultIfShowDownload);
  downloadFreeCoins = CoinAmount("downloadFreeCoins", kDefaultDownloadFreeCoins);
  shuffleCount = ConfigInt("shuffleCount").value_or(kDefaultShuffleCount);
}

int RewardVideoAbt::CoinAmount(std::string_view key, int fallback) const {
  // A coin amount is paid into the balance: a negative one would take coins for a video.
  const std::optional<int> coins = ConfigInt(key);
  // Zero is a valid amount and is kept; for randomCoins, "-5" or "1.5" gives 59.
  return coins && *coins >= 0 ? *coins : fallback;
}

namespace {

void ReportClick() {
  LogSystem::Log("=============af_NEW_RDA_CLICK==============");
  ZunGA::Event(events::af_NEW_RDA_CLICK);
}

}  // namespace

int RewardVideoAbt::Count() const { return PlayerPrefs::GetInt(adid + "count", 0); }

// Widened before subtracting, since a configured maxTimes near the lowest int minus a count would
// overflow. With a limit of 10, a count of 9 passes and 10 does not.
bool RewardVideoAbt::CheckTime() const { return static_cast<long long>(maxTimes) - Count() > 0; }

void RewardVideoAbt::CheckAndShow(std::string_view i, std::shared_ptr<CallBackInfo> cbi) {
  Show(Flow::Offer, i, std::move(cbi));
}

void RewardVideoAbt::CheckAndShowSpinDouble(std::string_view i, std::shared_ptr<CallBackInfo> cbi) {
  Show(Flow::SpinDouble, i, std::move(cbi));
}

void RewardVideoAbt::CheckAndShowClickAD(std::string_view i, std::shared_ptr<CallBackInfo> cbi) {
  Show(Flow::ClickAD, i, std::move(cbi));
}

void RewardVideoAbt::Show(Flow flow, std::string_view i, std::shared_ptr<CallBackInfo> cbi) {
  const std::string label(i);
  // Sampled once, so the reports made here for one request agree. It does not stop the request:
  // with 0 the flow still reaches RewardAD.
  const int r = ZunBrio::IsRewardReady() ? 1 : 0;
  ZunGA::T0O(label, r);
  if (!open) return ZunGA::T0R(label, r, "close");
  if (!CheckTime()) return ZunGA::T0R(label, r, "maxTimes");
  if (!cbi) cbi = std::make_shared<CallBackInfo>();

  // What the view pays is fixed when it is asked for. An SDK that reports a grant (or a click)
  // twice for one view still pays once: the flag belongs to this request.
  const std::string id = adid;
  const int coins = randomCoins;
  const int download_coins = downloadFreeCoins;
  // Shared, because each stored action holds its own copy of `pay` and all copies must see one
  // flag.
  auto paid = std::make_shared<bool>(false);
  auto pay = [=](const std::function<void()>& reward) {
    if (*paid) return;
    *paid = true;
    // The flag is already set, so a grant reported again from inside the reward pays nothing.
    if (reward) reward();
    PlayerPrefs::SetInt(id + "count", SaturatingAdd(PlayerPrefs::GetInt(id + "count", 0), 1));
    ZunGA::T0R(label, r, "1");
  };
  switch (flow) {
    case Flow::Offer:
      cbi->Add(ADResult::发放奖励, [=] {
        pay([&] {
          if (id == "freecoin_video") {
            if (RewardOffers::FreeGold) RewardOffers::FreeGold(coins);
          } else if (RewardOffers::FreeTip) {
            RewardOffers::FreeTip();
          }
        });
      });
      break;
    case Flow::SpinDouble:
      cbi->Add(ADResult::发放奖励, [=] {
        pay([] {
          if (RewardOffers::FreeGold) RewardOffers::FreeGold(0);
        });
      });
      break;
    case Flow::ClickAD:
      cbi->Add(ADResult::点击, [=] {
        // Outside `pay`, so a repeated click is reported again but not paid again.
        ReportClick();
        pay([=] {
          if (RewardOffers::ClickGold) RewardOffers::ClickGold(download_coins);
        });
      });
      break;
  }
  cbi->Add(ADResult::没有广告, [=] { ZunGA::T0R(label, r, "noAdv"); });
  // ClickAD's own click action already calls ReportClick.
  if (flow != Flow::ClickAD) cbi->Add(ADResult::点击, ReportClick);
  // Stays last: without a real ad the grant runs at once, and actions added afterwards would miss
  // it.
  ZunAD::RewardAD(std::move(cbi), adid);
}

}  // namespace wordwheel
