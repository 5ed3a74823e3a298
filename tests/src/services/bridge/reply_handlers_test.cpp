// The reply handlers, fed the texts the native side sends (and texts it should not send).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "src/services/bridge/callback_manager.h"
#include "src/services/bridge/native_bridge.h"
#include "src/services/bridge/zun_app_receiver.h"
#include "src/services/bridge/zun_google_play.h"
#include "src/services/bridge/zun_oppo_mob_ad.h"
#include "src/services/bridge/zun_share_sdk.h"

namespace wordwheel {
namespace {

// Records which results of a registered set ran, in order.
class ReplyHandlersTest : public ::testing::Test {
 protected:
  // lines refers to a sink that log owns, so log has to be declared, and thereby built, before it.
  ReplyHandlersTest() : lines(log.add_sink<engine::CaptureSink>()) {
    CallBackManager::ResetForTests();
    ZunGooglePlay::ResetForTests();
    // With neither an application nor a native layer bound, the handlers can still log. The tests
    // call them directly, so no frame or queue is involved.
    NativeBridge::Bind(nullptr, nullptr, &log);
  }
  ~ReplyHandlersTest() override {
    // The bridge was given a pointer to log. Unbinding in the destructor's body comes before the
    // members are destroyed, so the bridge does not keep a pointer to a dead log.
    NativeBridge::Unbind();
    CallBackManager::ResetForTests();
  }

  // A set with an action for every result of every enumeration, registered; returns its id.
  std::string Register() {
    auto cbi = std::make_shared<CallBackInfo>();
    // The ad labels carry the enumerator's number, so "ad1" in an expectation is 关闭 and "ad3" is
    // 展示结束. The share and connect labels name their enumeration, since their numbers overlap with
    // these.
    for (int r = 0; r <= 6; ++r)
      cbi->Add(static_cast<ADResult>(r), [this, r] { ran.push_back("ad" + std::to_string(r)); });
    cbi->Add(ShareResult::成功, [this] { ran.push_back("share成功"); });
    cbi->Add(ShareResult::失败, [this] { ran.push_back("share失败"); });
    cbi->Add(ConnectResult::成功, [this] { ran.push_back("connect成功"); });
    cbi->Add(ConnectResult::失败, [this] { ran.push_back("connect失败"); });
    // The local pointer ends here, so the registry is the set's only owner. A handler that removes
    // the set also ends its life.
    return CallBackManager::Set(cbi);
  }

  engine::Log log;
  engine::CaptureSink& lines;
  std::vector<std::string> ran;
};

TEST_F(ReplyHandlersTest, ShareRepliesMapTheirEventsAndRemoveTheSet) {
  struct Case {
    const char* event;
    const char* expected;  // empty: nothing runs and the set stays
  };
  // Cancelling and failing both count as 失败. The last row differs from the first only in its
  // letter case, so event names are matched exactly.
  const Case cases[] = {
      {"onComplete", "share成功"}, {"onCancel", "share失败"}, {"onError", "share失败"}, {"onStart", ""},
      {"oncomplete", ""},
  };
  for (const Case& c : cases) {
    ran.clear();
    // Each case registers a set of its own, because the unmapped events leave theirs behind in the
    // registry.
    const std::string id = Register();
    ZunShareSDK::ZunShareSDK_OnShareResult(id + "|" + c.event);
    // The expected text is tested by its first character: an empty string begins with the
    // terminating zero and takes the other branch.
    if (*c.expected) {
      EXPECT_EQ(ran, std::vector<std::string>{c.expected}) << c.event;
      EXPECT_FALSE(CallBackManager::IsPending(id)) << c.event;
      ran.clear();
      ZunShareSDK::ZunShareSDK_OnShareResult(id + "|" + c.event);
      EXPECT_TRUE(ran.empty()) << "a second reply for the same id finds nothing";
    } else {
      EXPECT_TRUE(ran.empty()) << c.event;
      EXPECT_TRUE(CallBackManager::IsPending(id)) << "an unmapped event removes nothing: " << c.event;
    }
  }
}

TEST_F(ReplyHandlersTest, EveryHandlerLogsItsNameAndTheTextFirst) {
  const std::string id = Register();
  ZunShareSDK::ZunShareSDK_OnShareResult(id + "|onComplete");
  ZunOPPOMobAd::ZunOPPOMobAd_OnADCallBack("no bar");
  ZunGooglePlay::ZunGooglePlay_OnConnectResult("|onConnected");
  ZunAppReceiver::ZunAppReceiver_OnReceive("");
  // Four calls give exactly four lines, the malformed texts included. The log line is therefore
  // written before the text is split or judged, and the handlers add no complaint of their own.
  ASSERT_EQ(lines.lines().size(), 4u);
  EXPECT_EQ(lines.lines()[0].text, "ZunShareSDK_OnShareResult = " + id + "|onComplete");
  EXPECT_EQ(lines.lines()[1].text, "ZunOPPOMobAd_OnADCallBack = no bar");
  EXPECT_EQ(lines.lines()[2].text, "ZunGooglePlay_OnConnectResult = |onConnected");
  EXPECT_EQ(lines.lines()[3].text, "ZunAppReceiver_OnReceive = ");
}

TEST_F(ReplyHandlersTest, MalformedRepliesChangeNothing) {
  // One set serves the whole table. It has an action for each result, so any reply that was
  // wrongly accepted would leave a trace in ran or take the set away.
  const std::string id = Register();
  using Handler = std::function<void(std::string_view)>;
  // The handlers are static functions, so a plain std::function can hold them and one table can
  // mix both.
  const Handler share = &ZunShareSDK::ZunShareSDK_OnShareResult;
  const Handler oppo = &ZunOPPOMobAd::ZunOPPOMobAd_OnADCallBack;
  struct Case {
    Handler handler;
    std::string text;
  };
  const Case cases[] = {
      {share, id},                               // no bar
      {share, id + "|"},                         // empty event
      {share, ""},                               //
      {share, "|onComplete"},                    // empty id: unknown
      {share, "id0|onComplete"},                 // unknown id
      {share, id + "x|onComplete"},              // not the id
      {oppo, id + "|InterstitialAd"},            // no event field
      {oppo, id + "|InterstitialAd|"},           // empty event
      {oppo, id + "|BannerAd|onAdDismissed"},    // banners: every event ignored
      {oppo, id + "|VideoAd|onAdDismissed"},     // unknown kind
      {oppo, id + "|InterstitialAd|onAdClick"},  // ignored events
      {oppo, id + "|InterstitialAd|onAdFailed"},
      {oppo, id + "|SplashAd|onAdShow"},
      {oppo, id + "|SplashAd|onVerify"},
      {oppo, "|SplashAd|onAdDismissed"},
      {oppo, "||||"},
  };
  for (const Case& c : cases) {
    c.handler(c.text);
    EXPECT_TRUE(ran.empty()) << c.text;
    EXPECT_TRUE(CallBackManager::IsPending(id)) << c.text;
  }
  // The unknown and empty ids must not have added entries of their own, so the single set from the
  // top is all there is.
  EXPECT_EQ(CallBackManager::PendingCount(), 1u);
}

TEST_F(ReplyHandlersTest, AnInterstitialShowKeepsTheSetForItsDismissal) {
  const std::string id = Register();
  // The handler has to look the set up without removing it for this one event. The dismissal then
  // finds the same set and takes it out.
  ZunOPPOMobAd::ZunOPPOMobAd_OnADCallBack(id + "|InterstitialAd|onAdShow");
  EXPECT_EQ(ran, std::vector<std::string>{"ad3"});  // 展示结束
  EXPECT_TRUE(CallBackManager::IsPending(id));
  ZunOPPOMobAd::ZunOPPOMobAd_OnADCallBack(id + "|InterstitialAd|onAdDismissed");
  EXPECT_EQ(ran, (std::vector<std::string>{"ad3", "ad1"}));  // then 关闭
  EXPECT_FALSE(CallBackManager::IsPending(id));
}

TEST_F(ReplyHandlersTest, AdNetworkEndingsRunTheirResultAndRemoveTheSet) {
  struct Case {
    const char* reply;
    const char* expected;
  };
  // The two kinds of ad name their failure differently: an interstitial reports NoAD and a splash
  // onAdFailed. An interstitial's onAdFailed is among the ignored events of the malformed table,
  // so the kind and the event have to be matched together.
  const Case cases[] = {
      {"|InterstitialAd|NoAD", "ad4"},
      {"|InterstitialAd|onAdDismissed", "ad1"},
      {"|SplashAd|onAdFailed", "ad4"},
      {"|SplashAd|onAdDismissed", "ad1"},
  };
  for (const Case& c : cases) {
    ran.clear();
    const std::string id = Register();
    ZunOPPOMobAd::ZunOPPOMobAd_OnADCallBack(id + c.reply);
    EXPECT_EQ(ran, std::vector<std::string>{c.expected}) << c.reply;
    EXPECT_FALSE(CallBackManager::IsPending(id)) << c.reply;
  }
}

TEST_F(ReplyHandlersTest, ConnectRepliesRunTheSetOfTheLastConnectWhateverTheirFirstField) {
  // Off Android Connect registers nothing; the stored id is set by registering by hand here and
  // by the phone path in the platform tests.
  struct Case {
    const char* reply;
    const char* expected;
  };
  const Case cases[] = {
      {"anything|onConnected", "connect成功"},
      {"|onConnectionSuspended", "connect失败"},
      {"x|onConnectionFailed", "connect失败"},
  };
  for (const Case& c : cases) {
    ran.clear();
    const std::string id = Register();
    // This application lives for one round of the loop only, so the bridge is bound back to null
    // below before it goes out of scope.
    engine::Application android{.platform = engine::RuntimePlatform::Android};
    NativeBridge::Bind(&android, nullptr, &log);
    // Get takes the set out, and Connect registers it again and remembers its id. A set keeps its
    // number, so the id is the same as before.
    ZunGooglePlay::Connect(CallBackManager::Get(id));
    NativeBridge::Bind(nullptr, nullptr, &log);
    // None of these four may use up the set or forget the remembered id, or the real reply after
    // them would run nothing.
    ZunGooglePlay::ZunGooglePlay_OnConnectResult("|onConnecting");
    ZunGooglePlay::ZunGooglePlay_OnConnectResult("onConnected");  // no bar
    ZunGooglePlay::ZunGooglePlay_OnConnectResult("x|");           // empty event
    ZunGooglePlay::ZunGooglePlay_OnConnectResult("");
    EXPECT_TRUE(ran.empty()) << "unmapped or missing events change nothing";
    ZunGooglePlay::ZunGooglePlay_OnConnectResult(c.reply);
    EXPECT_EQ(ran, std::vector<std::string>{c.expected}) << c.reply;
    // Repeating the reply must add nothing: ran keeps its one entry because the first answer
    // removed the set.
    ZunGooglePlay::ZunGooglePlay_OnConnectResult(c.reply);
    EXPECT_EQ(ran.size(), 1u) << "the set went with the first answer";
  }
}

TEST_F(ReplyHandlersTest, OnlyTheBackgroundNoticeReachesItsSubscribers) {
  int notices = 0;
  engine::Subscription sub = ZunAppReceiver::ApplicationDidEnterBackground.subscribe([&] { ++notices; });
  // The receiver compares the whole text and does not split it at a bar, so a bar before or after
  // the right name is enough to make it unknown. A different letter case is too.
  for (const char* other : {"ApplicationWillEnterForeground", "applicationdidenterbackground", "",
                            "ApplicationDidEnterBackground|", "|ApplicationDidEnterBackground"})
    ZunAppReceiver::ZunAppReceiver_OnReceive(other);
  EXPECT_EQ(notices, 0);
  ZunAppReceiver::ZunAppReceiver_OnReceive("ApplicationDidEnterBackground");
  EXPECT_EQ(notices, 1);
}

}  // namespace
}  // namespace wordwheel
