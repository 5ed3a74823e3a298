// The bridge in a running scene, on each platform: what goes to the native side, in the contract's
// classes, methods and argument types, and how replies come back between frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "src/core/util/player_prefs.h"
#include "src/services/bridge/callback_manager.h"
#include "src/services/bridge/device_id.h"
#include "src/services/bridge/native_bridge.h"
#include "src/services/bridge/native_replies.h"
#include "src/services/bridge/zun_android.h"
#include "src/services/bridge/zun_app.h"
#include "src/services/bridge/zun_app_receiver.h"
#include "src/services/bridge/zun_google_play.h"
#include "src/services/bridge/zun_ios.h"
#include "src/services/bridge/zun_oppo_mob_ad.h"
#include "src/services/bridge/zun_share_sdk.h"
#include "tests/src/services/bridge/native_call_printer.h"
#include "tests/src/support/game_fixture.h"

namespace wordwheel::testing {
namespace {

using engine::RuntimePlatform;
using Kind = NativeCall::Kind;
using HandleKind = NativeLayer::HandleKind;

// Builds the expected record of a static Java call. Records are compared whole, the type held by
// each argument included, so an expectation has to spell out std::string, std::int32_t or
// std::int64_t exactly as the bridge sends it.
NativeCall Java(std::string_view cls, std::string_view method, NativeArgs args = {}) {
  return {Kind::JavaStatic, std::string(cls), std::string(method), std::move(args)};
}
// An iPhone entry is a plain function without a class, so the target stays empty and the name
// alone identifies it.
NativeCall Entry(std::string_view name, NativeArgs args = {}) {
  return {Kind::IosEntry, "", std::string(name), std::move(args)};
}

class BridgeTest : public GameFixture {
 protected:
  // The platform has to be set before Start, and the one Step gives the components their first
  // frame, in which they start and make their first native calls. A test may call this again to
  // restart on another platform.
  void StartOn(RuntimePlatform platform) {
    application.platform = platform;
    Start();
    Step();
  }
  // The recorded calls, for failure messages.
  std::string Calls() const {
    std::string all;
    for (const NativeCall& c : native.calls()) all += Describe(c) + "\n";
    return all;
  }
};

// Covers the handles and Init calls of the four classes a plain Android scene uses. The ad network
// is not among them, because its component is added separately in a later test.
TEST_F(BridgeTest, AnAndroidStartMakesEachClassHandleOnceAndInitsTheReceiverAndGamesService) {
  StartOn(RuntimePlatform::Android);
  for (std::string_view cls :
       {java::kZunAndroid, java::kZunAppReceiver, java::kZunShareSDK, java::kZunGooglePlay})
    EXPECT_TRUE(native.HasHandle(HandleKind::JavaClass, cls)) << cls;
  // Sorting brings equal class names together, so adjacent_find sees a repeat wherever it was
  // made: A, B, A becomes A, A, B and the first pair is found. With no repeat it returns end().
  std::vector<std::string> opened;
  for (const auto& h : native.handles()) opened.push_back(h.java_class);
  std::sort(opened.begin(), opened.end());
  EXPECT_EQ(std::adjacent_find(opened.begin(), opened.end()), opened.end()) << "a handle made twice";

  // The count compares whole records, so only an Init without arguments on exactly this class is
  // counted.
  EXPECT_EQ(std::count(native.calls().begin(), native.calls().end(), Java(java::kZunAppReceiver, "Init")), 1);
  EXPECT_EQ(std::count(native.calls().begin(), native.calls().end(), Java(java::kZunGooglePlay, "Init")), 1);
  // Another second of frames would show an Init that was repeated per frame instead of made at the
  // start.
  RunSeconds(1);
  // Init is called once, when the component starts.
  EXPECT_EQ(std::count(native.calls().begin(), native.calls().end(), Java(java::kZunAppReceiver, "Init")), 1);
  EXPECT_EQ(std::count(native.calls().begin(), native.calls().end(), Java(java::kZunGooglePlay, "Init")), 1);
  // A call on one of these classes before its handle exists would be listed here. Calls to other
  // targets are let through.
  for (const NativeCall& c : native.calls_without_handle())
    for (std::string_view cls :
         {java::kZunAndroid, java::kZunAppReceiver, java::kZunShareSDK, java::kZunGooglePlay})
      EXPECT_NE(c.target, cls) << Describe(c);
}

// Each wrapper is called on both platforms without a phone behind it. They have to return a
// neutral value, such as 0, false or empty text, without recording a call.
TEST_F(BridgeTest, TheDesktopAndTheEditorCallNothingNative) {
  for (RuntimePlatform platform : {RuntimePlatform::Other, RuntimePlatform::Editor}) {
    // Calls and handles of the round before have to go, or the emptiness checks below would see
    // them.
    native.Reset();
    StartOn(platform);
    ZunAPP::ShowMessage("hello");
    ZunAPP::ReviewApp();
    ZunAndroid::SaveData("k", "v");
    EXPECT_EQ(ZunAndroid::LoadDataInt("k"), 0);
    EXPECT_FALSE(ZunGooglePlay::IsConnected());
    // Connect, Share and ShowInterstitial each get a set here. They must not register it on these
    // platforms, since an entry is removed by its reply and none will arrive, so the pending count
    // has to stay 0.
    ZunGooglePlay::Connect(std::make_shared<CallBackInfo>());
    ZunShareSDK::Share(std::make_shared<CallBackInfo>(), "t", "", "", "");
    ZunOPPOMobAd::ShowInterstitial(std::make_shared<CallBackInfo>());
    ZuniOS::NativeShare("t", "p", "u");
    EXPECT_EQ(ZuniOS::GetScreenSize(), "");
    RunSeconds(1);
    EXPECT_TRUE(native.calls().empty()) << Calls();
    EXPECT_TRUE(native.handles().empty());
    EXPECT_EQ(CallBackManager::PendingCount(), 0u) << "nothing waits for a reply that cannot come";
  }
}

TEST_F(BridgeTest, MessagesAndReviewsGoToEachPhonesOwnEntry) {
  StartOn(RuntimePlatform::Android);
  // The start has already recorded calls such as Init. Dropping them lets the whole list be
  // compared with just the two calls made below.
  native.Clear();
  ZunAPP::ShowMessage("Please Sign in to Google Play");
  ZunAPP::ReviewApp();
  EXPECT_EQ(native.calls(),
            (std::vector<NativeCall>{
                Java(java::kZunAndroid, "ShowMessage", {std::string("Please Sign in to Google Play")}),
                Java(java::kZunAndroid, "ReviewApp", {std::string("com.android.vending")}),
            }));
  // The Android review call carries the store's package name, not this id, so the app's own id is
  // checked on its own.
  EXPECT_EQ(ZunAPP::AppId(), "com.quillmere.free");

  // Reset also drops the Java handles of the Android start. Clear would not be enough here, as the
  // next check wants the handle list empty.
  native.Reset();
  StartOn(RuntimePlatform::IPhonePlayer);
  EXPECT_TRUE(native.handles().empty()) << "no Java handles on iPhone";
  native.Clear();
  // The id is a field of the running instance and is read when ReviewApp is called, so setting it
  // after the start is early enough.
  ZunAPP::Instance()->AppId_ios = "1234567";
  ZunAPP::ShowMessage("hi");
  ZunAPP::ReviewApp();
  EXPECT_EQ(native.calls(), (std::vector<NativeCall>{Entry("ZuniOS_ShowMessage", {std::string("hi")}),
                                                     Entry("ZuniOS_ReviewApp", {std::string("1234567")})}));
  // Answers for iPhone entries are keyed by the entry's name alone, while the Java ones also need
  // the class.
  native.Answer("ZuniOS_GetScreenSize", std::string("1170x2532"));
  EXPECT_EQ(ZuniOS::GetScreenSize(), "1170x2532");
  ZuniOS::NativeShare("Wordwheel", "/data/ShareImage.png", "https://example.org/w");
  EXPECT_EQ(native.calls().back(),
            Entry("ZuniOS_NativeShare", {std::string("Wordwheel"), std::string("/data/ShareImage.png"),
                                         std::string("https://example.org/w")}));
}

TEST_F(BridgeTest, AndroidDataCallsPassTheApplicationContextFirstAndReadTypedAnswers) {
  StartOn(RuntimePlatform::Android);
  // The context is an opaque object on the native side, so a named token stands for it. The same
  // token has to turn up as the first argument of each save and load.
  native.Answer(java::kZunAndroid, "ApplicationContext", NativeObject{"ctx"});
  native.Answer(java::kZunAndroid, "LoadDataInt", std::int32_t{7});
  native.Answer(java::kZunAndroid, "LoadDataString", std::string("seven"));
  native.Answer(java::kZunAndroid, "LoadDataFloat", 0.5f);
  native.Answer(java::kZunAndroid, "LoadDataBoolean", true);
  native.Answer(java::kZunAndroid, "GetMetaID", std::string("meta"));
  // Clear drops the recorded calls but leaves the prepared answers in place, and the loads below
  // depend on them.
  native.Clear();

  // A string literal converts to bool by a built-in conversion, which C++ prefers to one that
  // makes a string object. This call therefore also shows that text is not taken for the boolean
  // kind of SaveData.
  ZunAndroid::SaveData("a", "text");
  ZunAndroid::SaveData("b", 3);
  ZunAndroid::SaveData("c", 1.5f);
  ZunAndroid::SaveData("d", false);
  const NativeArg ctx = NativeObject{"ctx"};
  // CallsTo picks the calls of one method, so whatever is called to fetch the context does not
  // disturb the comparison.
  EXPECT_EQ(native.CallsTo("SaveData"),
            (std::vector<NativeCall>{
                Java(java::kZunAndroid, "SaveData", {ctx, std::string("a"), std::string("text")}),
                Java(java::kZunAndroid, "SaveData", {ctx, std::string("b"), std::int32_t{3}}),
                Java(java::kZunAndroid, "SaveData", {ctx, std::string("c"), 1.5f}),
                Java(java::kZunAndroid, "SaveData", {ctx, std::string("d"), false})}));
  // The fake does not store what was saved: "b" was saved as 3 and still loads as the prepared 7.
  // That the right key was asked for is checked separately, from the recorded arguments.
  EXPECT_EQ(ZunAndroid::LoadDataInt("b"), 7);
  EXPECT_EQ(ZunAndroid::LoadDataString("a"), "seven");
  EXPECT_FLOAT_EQ(ZunAndroid::LoadDataFloat("c"), 0.5f);
  EXPECT_TRUE(ZunAndroid::LoadDataBoolean("d"));
  EXPECT_EQ(native.CallsTo("LoadDataInt")[0],
            Java(java::kZunAndroid, "LoadDataInt", {ctx, std::string("b")}));
  EXPECT_EQ(ZunAndroid::GetMetaID("UMENG_CHANNEL"), "meta");
  // The metadata lookup takes the name alone, without the context in front, and so does the share
  // call below with its path.
  EXPECT_EQ(native.CallsTo("GetMetaID")[0],
            Java(java::kZunAndroid, "GetMetaID", {std::string("UMENG_CHANNEL")}));
  ZunAndroid::NativeShare("/data/ShareImage.png");
  ZunAndroid::QuitDialog();
  EXPECT_EQ(native.calls().back(), Java(java::kZunAndroid, "QuitDialog"));
  EXPECT_EQ(native.CallsTo("NativeShare")[0],
            Java(java::kZunAndroid, "NativeShare", {std::string("/data/ShareImage.png")}));
}

TEST_F(BridgeTest, AShareRoundTripRunsOnceWhenItsReplyArrivesBetweenFrames) {
  StartOn(RuntimePlatform::Android);
  // The two counters tell apart which result ran, so a reply mapped to the wrong one shows up as
  // failed == 1.
  int shared = 0, failed = 0;
  auto cbi = std::make_shared<CallBackInfo>();
  cbi->Add(ShareResult::成功, [&] { ++shared; });
  cbi->Add(ShareResult::失败, [&] { ++failed; });
  ZunShareSDK::Share(cbi, "Wordwheel", "", "/data/ShareImage.png", "https://example.org/w");
  const auto share = native.CallsTo("Share");
  ASSERT_EQ(share.size(), 1u);
  // The id is made while the set is registered, so the test learns it from the first argument of
  // the call, just as the native side does, and builds its replies from it.
  const std::string id = std::get<std::string>(share[0].args[0]);
  EXPECT_EQ(share[0], Java(java::kZunShareSDK, "Share",
                           {id, std::string("Wordwheel"), std::string(""),
                            std::string("/data/ShareImage.png"), std::string("https://example.org/w")}));
  EXPECT_TRUE(CallBackManager::IsPending(id));
  cbi.reset();  // the registry keeps the set alive for the reply

  // Both replies are queued before the frame. In the Step the first runs the success action and
  // takes the set out of the registry, so the second, for the same id, gets an empty set and
  // failed stays 0.
  native.Reply("ZunShareSDK_OnShareResult", id + "|onComplete");
  native.Reply("ZunShareSDK_OnShareResult", id + "|onError");
  EXPECT_EQ(shared, 0) << "replies wait for the frame";
  Step();
  EXPECT_EQ(shared, 1);
  EXPECT_EQ(failed, 0) << "the second reply found nothing";
  EXPECT_TRUE(lines.contains("ZunShareSDK_OnShareResult = " + id + "|onComplete"));
}

// Connect sends no arguments, so the native side never learns an id and cannot return one. The
// handler has to remember the id of the set given to the last Connect.
TEST_F(BridgeTest, AConnectReplyRunsTheSetOfTheLastConnect) {
  StartOn(RuntimePlatform::Android);
  native.Answer(java::kZunGooglePlay, "IsConnected", true);
  EXPECT_TRUE(ZunGooglePlay::IsConnected());
  int connected = 0;
  auto cbi = std::make_shared<CallBackInfo>();
  cbi->Add(ConnectResult::成功, [&] { ++connected; });
  ZunGooglePlay::Connect(cbi);
  ZunGooglePlay::SubmitScore("board", 80);
  ZunGooglePlay::ShowLeaderboards("board");
  EXPECT_EQ(native.CallsTo("Connect")[0], Java(java::kZunGooglePlay, "Connect"));
  // The score is passed as a plain 80 but has to leave as a 64-bit value, a long in Java. A 32-bit
  // 80 would not compare equal.
  EXPECT_EQ(native.CallsTo("SubmitScore")[0],
            Java(java::kZunGooglePlay, "SubmitScore", {std::string("board"), std::int64_t{80}}));
  EXPECT_EQ(native.CallsTo("ShowLeaderboards")[0],
            Java(java::kZunGooglePlay, "ShowLeaderboards", {std::string("board")}));
  // The first field, "GooglePlay", is no id of a registered set, so the action can only be reached
  // through the remembered id.
  native.Reply("ZunGooglePlay_OnConnectResult", "GooglePlay|onConnected");
  Step();
  EXPECT_EQ(connected, 1);
}

TEST_F(BridgeTest, TheAdNetworkStartsWithItsComponentAndPassesTheSetsId) {
  StartOn(RuntimePlatform::Android);
  engine::GameObject& holder = scene.root->create_child("ZunOPPOMobAd");
  // Adding the component makes neither the handle nor the Init call. Both belong to its start,
  // which comes in the next frame.
  holder.add_component<ZunOPPOMobAd>();
  EXPECT_FALSE(native.HasHandle(HandleKind::JavaClass, java::kZunOPPOMobAd)) << "made when it starts";
  Step();
  EXPECT_TRUE(native.HasHandle(HandleKind::JavaClass, java::kZunOPPOMobAd));
  // Init has to be the last call so far: the component was added after the scene's own start, and
  // nothing else calls out in this frame.
  EXPECT_EQ(native.calls().back(), Java(java::kZunOPPOMobAd, "Init"));

  std::vector<std::string> results;
  auto cbi = std::make_shared<CallBackInfo>();
  cbi->Add(ADResult::展示结束, [&] { results.push_back("shown"); });
  cbi->Add(ADResult::关闭, [&] { results.push_back("closed"); });
  // A banner takes no set, only whether to show it. The interstitial and the splash each register
  // a set and send its id as their single argument.
  ZunOPPOMobAd::ShowBanner(true);
  ZunOPPOMobAd::ShowInterstitial(cbi);
  ZunOPPOMobAd::ShowSplash(std::make_shared<CallBackInfo>());
  EXPECT_EQ(native.CallsTo("ShowBanner")[0], Java(java::kZunOPPOMobAd, "ShowBanner", {true}));
  const std::string id = std::get<std::string>(native.CallsTo("ShowInterstitial")[0].args[0]);
  EXPECT_EQ(id, cbi->IdText());
  EXPECT_EQ(native.CallsTo("ShowSplash")[0].args.size(), 1u);
  // The show reply runs its action but leaves the set registered, because the dismissal comes
  // later under the same id. Were the set removed at the first reply, "closed" would be missing
  // from the results.
  native.Reply("ZunOPPOMobAd_OnADCallBack", id + "|InterstitialAd|onAdShow");
  Step();
  native.Reply("ZunOPPOMobAd_OnADCallBack", id + "|InterstitialAd|onAdDismissed");
  Step();
  EXPECT_EQ(results, (std::vector<std::string>{"shown", "closed"}));
  for (const NativeCall& c : native.calls_without_handle())
    EXPECT_NE(c.target, java::kZunOPPOMobAd) << Describe(c);
}

TEST_F(BridgeTest, TheDesktopBackgroundNoticeTakesThePhonesRoad) {
  StartOn(RuntimePlatform::Other);
  int notices = 0;
  engine::Subscription sub = ZunAppReceiver::ApplicationDidEnterBackground.subscribe([&] { ++notices; });
  // The notice is put in the reply queue, as if a phone had sent it, instead of raising the event
  // directly. That is why the count is still 0 until the next frame.
  ZunAppReceiver::DesktopEnteredBackground();
  EXPECT_EQ(notices, 0);
  Step();
  EXPECT_EQ(notices, 1);
  EXPECT_TRUE(lines.contains("ZunAppReceiver_OnReceive = ApplicationDidEnterBackground"));
  // A further frame shows that the reply was taken off the queue when it was handled and is not
  // delivered again.
  Step();
  EXPECT_EQ(notices, 1);
}

TEST_F(BridgeTest, RepliesToAHandlerNobodyHoldsAreLoggedAndDropped) {
  StartOn(RuntimePlatform::Android);
  // The handler name is looked up when the frame delivers the reply. A reply without a handler
  // leaves the queue as well, or it would be tried again in each later frame.
  native.Reply("ZunNobody_OnReply", "id1|x");
  Step();
  EXPECT_TRUE(lines.contains("no receiver for ZunNobody_OnReply"));
  EXPECT_EQ(NativeReplies::QueuedCount(), 0u);
  // A finished scene holds no handlers either.
  world.reset();
  EXPECT_FALSE(NativeReplies::HasHandler("ZunShareSDK_OnShareResult"));
  // application.platform still says Android here, so the answer Other shows that the bridge let go
  // of the application when the world ended.
  EXPECT_EQ(NativeBridge::Platform(), RuntimePlatform::Other);
}

TEST_F(BridgeTest, TheInstallIdIsMadeAtTheFirstStartAndKeptAfterwards) {
  // The id is made by the start itself and not by the first Get, so the key has to be absent
  // before StartOn and present right after it.
  EXPECT_FALSE(PlayerPrefs::HasKey(DeviceId::kKey));
  StartOn(RuntimePlatform::Other);
  const std::string id = PlayerPrefs::GetString(DeviceId::kKey);
  ASSERT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
  EXPECT_EQ(DeviceId::Get(), id);
  // A second start, on another platform, finds the stored id and has to leave it alone.
  StartOn(RuntimePlatform::Android);
  EXPECT_EQ(DeviceId::Get(), id);
  // A damaged value is not reported as an id.
  PlayerPrefs::SetString(DeviceId::kKey, "not an id");
  // Get checks the stored text before returning it. "not an id" fails, so a new id is made and
  // written under the same key, and later calls find that one.
  const std::string fresh = DeviceId::Get();
  EXPECT_EQ(fresh.size(), 32u);
  EXPECT_NE(fresh, id);
  EXPECT_EQ(PlayerPrefs::GetString(DeviceId::kKey), fresh);
}

}  // namespace
}  // namespace wordwheel::testing
