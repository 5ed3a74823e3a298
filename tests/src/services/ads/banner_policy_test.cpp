/*
 * Drives the menu banner through the ad policy fixture and compares the SDK calls it causes with
 * the expected ones. A test sets the configuration text, asks for the banner, moves the stepped
 * clock and then reads the calls made since its previous look. Hide cycles, closing, notices, the
 * conditions that keep the banner away and the desktop platform are covered.
 */
#include <gtest/gtest.h>

#include "src/core/util/player_prefs.h"
#include "src/services/ads/banner_abt.h"
#include "tests/src/services/ads/ad_policy_fixture.h"

namespace wordwheel {
namespace {

using Calls = std::vector<std::string>;

class BannerPolicyTest : public AdPolicyTest {
 protected:
  void Ask() { BannerAbt::Get("menu_banner").CheckAndShow(); }
  // The SDK's banner calls since the last look.
  Calls Seen() {
    // Copies the calls from looked_ onward and then moves the mark to the end, so a call is
    // returned once and the next look starts empty.
    Calls seen(sdk.calls.begin() + static_cast<long>(looked_), sdk.calls.end());
    looked_ = sdk.calls.size();
    return seen;
  }
  std::size_t looked_ = 0;
};

const std::string kShow = "show_banner(menu_banner,bottom)";
const std::string kRemove = "remove_banner(menu_banner)";

TEST_F(BannerPolicyTest, TwoHideCyclesAProcessThenTheBannerStaysUp) {
  sdk.configs["menu_banner"] = R"({"hiddenCdSeconds":30,"hiddenSeconds":10,"hiddenMaxTimes":2})";
  for (int request = 1; request <= 3; ++request) {
    SCOPED_TRACE(request);
    Ask();
    EXPECT_EQ(Seen(), Calls{kShow});
    // With 30 s up and 10 s hidden, the looks fall at 29.5 s (still up), 30.5 s (removed) and 40.5
    // s (back). The third request finds both cycles used and stays up.
    RunSeconds(29.5);
    EXPECT_EQ(Seen(), Calls{});
    RunSeconds(1);
    EXPECT_EQ(Seen(), request <= 2 ? Calls{kRemove} : Calls{});
    RunSeconds(10);
    EXPECT_EQ(Seen(), request <= 2 ? Calls{kShow} : Calls{});
    RunSeconds(5);  // requests more than 40 s apart
  }
  EXPECT_EQ(BannerAbt::Get("menu_banner").currentHideTimes, 2);
  EXPECT_EQ(BannerAbt::LastBannerId, "menu_banner");
}

TEST_F(BannerPolicyTest, WithoutAHideCycleTheBannerStaysUntilClosed) {
  Ask();
  RunSeconds(120);
  EXPECT_EQ(Seen(), Calls{kShow});
  BannerAbt::Close();
  EXPECT_EQ(Seen(), Calls{kRemove});
  EXPECT_TRUE(lines.contains("removeBanner = "));
  BannerAbt::Close();  // nothing is up any more
  EXPECT_EQ(Seen(), Calls{});
}

TEST_F(BannerPolicyTest, TheBannerNoticesFollowTheBannerUpAndDown) {
  std::vector<std::string> heard;
  engine::Subscription up = AdSdk::BannerShown.subscribe(
      [&](const std::string& id, const std::string&) { heard.push_back("up " + id); });
  engine::Subscription down = AdSdk::BannerRemoved.subscribe(
      [&](const std::string& id, const std::string&) { heard.push_back("down " + id); });
  Ask();
  BannerAbt::Close();
  EXPECT_EQ(heard, (Calls{"up menu_banner", "down menu_banner"}));
}

TEST_F(BannerPolicyTest, CloseBeforeAnyBannerRemovesNothing) {
  BannerAbt::Close();
  EXPECT_TRUE(sdk.calls.empty());
  EXPECT_FALSE(lines.contains("removeBanner"));
}

TEST_F(BannerPolicyTest, CloseCancelsAPendingHideAndOnlyAHideThatHappensCounts) {
  sdk.configs["menu_banner"] = R"({"hiddenCdSeconds":30,"hiddenSeconds":10,"hiddenMaxTimes":1})";
  Ask();
  RunSeconds(10);
  // Closed at 10 s of the 30, so the hide never happens and currentHideTimes stays 0.
  BannerAbt::Close();  // the home screen came back before the hide
  RunSeconds(60);
  EXPECT_EQ(Seen(), (Calls{kShow, kRemove}));
  EXPECT_EQ(BannerAbt::Get("menu_banner").currentHideTimes, 0);
  Ask();  // the one cycle is still there to be used
  // 41 s spans the hide at 30 s and the return at 40 s.
  RunSeconds(41);
  EXPECT_EQ(Seen(), (Calls{kShow, kRemove, kShow}));
}

TEST_F(BannerPolicyTest, NoBannerBeforeChapterSixWithNoAdsOrWhenSwitchedOff) {
  struct Case {
    const char* name;
    int chapter;
    bool no_ads;
    const char* config;
  };
  // Each case breaks one condition and leaves the others fulfilled, so a banner that appears
  // points to the rule that failed.
  const Case cases[] = {
      {"chapter 5", 5, false, "{}"},
      {"no-ads bought", 6, true, "{}"},
      {"switched off", 9, false, R"({"open":0})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TarnAbtConfigBase::ResetAll();
    PlayerPrefs::SetInt("Chapter", c.chapter);
    // The purchase is marked by the key being present, even with the value 0, so the other cases
    // must delete it instead of writing a number.
    if (c.no_ads)
      PlayerPrefs::SetInt("Bo_NoAdv", 0);
    else
      PlayerPrefs::DeleteKey("Bo_NoAdv");
    sdk.configs["menu_banner"] = c.config;
    Ask();
    EXPECT_EQ(Seen(), Calls{});
  }
}

class DesktopBannerTest : public AdPolicyTest {
 protected:
  DesktopBannerTest() : AdPolicyTest(engine::RuntimePlatform::Other) {}
};

TEST_F(DesktopBannerTest, TheDesktopShowsNoBanner) {
  BannerAbt::Get("menu_banner").CheckAndShow();
  BannerAbt::Close();
  EXPECT_TRUE(sdk.calls.empty());
  EXPECT_FALSE(lines.contains("ShowBanner"));
}

}  // namespace
}  // namespace wordwheel
