// Sharing on each platform, and the share files written at start.
#include "src/services/social/zun_share.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "src/services/app_config.h"
#include "src/services/bridge/native_bridge.h"
#include "src/services/social/click_open_url.h"
#include "src/services/social/social_sdk.h"
#include "tests/src/services/bridge/native_call_printer.h"
#include "tests/src/support/game_fixture.h"

namespace wordwheel::testing {
namespace {

using engine::RuntimePlatform;

// Stands in for the share dialog: it notes each request and holds the completion callback instead
// of running it, so a test chooses when the dialog ends and with what outcome.
class FakeSocialSdk : public SocialSdk {
 public:
  void Init() override { ++inits; }
  void ShareLink(std::string_view url, std::string_view title, std::string_view description,
                 std::function<void(ShareOutcome)> done) override {
    // The three fields are joined with bars, so one comparison covers them all; an empty title and
    // description show up as a trailing "||".
    shares.push_back(std::string(url) + "|" + std::string(title) + "|" + std::string(description));
    pending = std::move(done);
  }
  int inits = 0;
  std::vector<std::string> shares;
  std::function<void(ShareOutcome)> pending;
};

class ZunShareTest : public GameFixture {
 protected:
  ZunShareTest() {
    config.share_landing_url = "https://example.org/wordwheel";
    AppConfig::Bind(&config);
  }
  // The bound config is a member that dies before the base fixture tears down, so it is unbound
  // here first to leave no dangling pointer.
  ~ZunShareTest() override { AppConfig::Bind(nullptr); }

  // The platform is set before Start so that startup already runs under it. The fake is provided
  // again on each call because a new Start replaces the world, and clearing the native record
  // leaves only calls made by the test itself.
  void StartOn(RuntimePlatform platform) {
    application.platform = platform;
    Start();
    world->provide<SocialSdk>(social);
    RunSeconds(0.5);
    native.Clear();
  }
  // A set recording which share result ran.
  std::shared_ptr<CallBackInfo> Recorder() {
    // The callbacks capture the fixture, so the set must not be run after the test ends. If
    // neither callback runs, results stays empty, which is how a test sees that no result was
    // reported.
    auto cbi = std::make_shared<CallBackInfo>();
    cbi->Add(ShareResult::成功, [this] { results.push_back("成功"); });
    cbi->Add(ShareResult::失败, [this] { results.push_back("失败"); });
    return cbi;
  }

  AppConfig config;
  FakeSocialSdk social;
  std::vector<std::string> results;
};

TEST_F(ZunShareTest, TheDesktopReportsAShareAsDoneAtOnce) {
  StartOn(RuntimePlatform::Other);
  // No frame is stepped before the check, so the result has to arrive inside Share itself.
  ZunShare::Share(Recorder());
  EXPECT_EQ(results, std::vector<std::string>{"成功"});
  EXPECT_TRUE(native.calls().empty());
}

TEST_F(ZunShareTest, AndroidSharesTheProductNameImageAndLandingPageAndWaitsForTheReply) {
  application.persistent_data_path = (dir / "data_folder").string();
  StartOn(RuntimePlatform::Android);
  EXPECT_EQ(ZunShare::ImagePath, application.persistent_data_path + "/ShareImage.png");
  EXPECT_EQ(ZunShare::IconPath, application.persistent_data_path + "/Icon.png");
  EXPECT_EQ(ZunShare::ShareUrl, "https://example.org/wordwheel");
  ZunShare::Share(Recorder());
  const auto calls = native.CallsTo("Share");
  ASSERT_EQ(calls.size(), 1u);
  // The request id is read back from the recorded call because the reply must carry the same one
  // to reach this share's callbacks.
  const std::string id = std::get<std::string>(calls[0].args.at(0));
  EXPECT_EQ(calls[0].args, (NativeArgs{id, std::string("Wordwheel"), std::string(""), ZunShare::ImagePath,
                                       std::string("https://example.org/wordwheel")}));
  EXPECT_TRUE(results.empty());
  native.Reply("ZunShareSDK_OnShareResult", id + "|onCancel");
  Step();
  EXPECT_EQ(results, std::vector<std::string>{"失败"});
}

TEST_F(ZunShareTest, OnIPhoneTheShareLinkDialogDecidesAndAnErrorOnlyWritesALogLine) {
  StartOn(RuntimePlatform::IPhonePlayer);
  struct Case {
    SocialSdk::ShareOutcome outcome;
    std::vector<std::string> expected;
  };
  // With an empty error the flag picks the result: false gives 成功, true gives 失败. A non-empty
  // error overrides either flag value and runs neither callback.
  const Case cases[] = {
      {{false, ""}, {"成功"}},
      {{true, ""}, {"失败"}},
      {{false, "network down"}, {}},
      {{true, "network down"}, {}},
  };
  for (const Case& c : cases) {
    results.clear();
    social.shares.clear();
    ZunShare::Share(Recorder());
    EXPECT_EQ(social.shares, std::vector<std::string>{"https://example.org/wordwheel||"});
    // Calling an empty std::function throws, so the test stops here if no callback was handed
    // over.
    ASSERT_TRUE(social.pending);
    social.pending(c.outcome);
    EXPECT_EQ(results, c.expected) << c.outcome.error;
  }
  EXPECT_TRUE(lines.contains("ZunShare = network down"));
  EXPECT_TRUE(native.calls().empty());
}

TEST_F(ZunShareTest, TheSocialSdkIsSetUpOnIPhoneEachTimeTheAdapterBecomesActive) {
  StartOn(RuntimePlatform::IPhonePlayer);
  engine::GameObject* share = scene.root->find_descendant("ZunShare");
  ASSERT_NE(share, nullptr);
  // Startup may already have set the SDK up, so only the increase is checked: two activations must
  // add exactly two.
  const int before = social.inits;
  share->set_active(false);
  share->set_active(true);
  share->set_active(false);
  share->set_active(true);
  EXPECT_EQ(social.inits, before + 2);

  StartOn(RuntimePlatform::Android);
  // The fake outlives the restart and keeps its count, so the baseline is taken again; the adapter
  // is also looked up again in the new scene.
  const int android_before = social.inits;
  share = scene.root->find_descendant("ZunShare");
  share->set_active(false);
  share->set_active(true);
  EXPECT_EQ(social.inits, android_before);
}

TEST_F(ZunShareTest, TheScenesSharePicturesAreWrittenAFrameAfterStartEachOnlyWhenPackaged) {
  static const unsigned char kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0,
                                       0,    13,  'I', 'H', 'D',  'R',  0,    0,    0, 1,
                                       0,    0,   0,   1,   8,    6,    0,    0,    0};
  std::filesystem::create_directories(dir / "Share");
  // The temporary stream closes at the end of this statement, so the bytes are on disk before
  // Start. Binary mode prevents newline translation, which could break the size comparison below.
  std::ofstream(dir / "Share" / "Icon.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(kPng), sizeof kPng);
  application.persistent_data_path = (dir / "data_folder").string();
  application.platform = RuntimePlatform::Android;
  Start();
  const ZunShare* share = scene.root->find_descendant("ZunShare")->get_component<ZunShare>();
  EXPECT_EQ(share->shareIcon, "Share/Icon.png") << "the art baker's";
  EXPECT_EQ(share->shareImage, "Share/ShareImage.png");
  Step();  // start: the routine waits a frame
  EXPECT_FALSE(std::filesystem::exists(ZunShare::IconPath));
  Step(2);
  // file_size throws for a missing file, hence the assertion first.
  ASSERT_TRUE(std::filesystem::exists(ZunShare::IconPath));
  EXPECT_EQ(std::filesystem::file_size(ZunShare::IconPath), sizeof kPng);
  EXPECT_FALSE(std::filesystem::exists(ZunShare::ImagePath)) << "no share card in these assets";
  EXPECT_TRUE(lines.contains("ZunShare = the share picture Share/ShareImage.png is not a packaged PNG; not written"));
}

TEST_F(ZunShareTest, AWebLinkOpensItsPlatformsPageAndNothingOnTheDesktop) {
  // The last pass expects an empty list after two passes that opened links, so it depends on
  // StartOn clearing the native record each time.
  for (RuntimePlatform platform :
       {RuntimePlatform::Android, RuntimePlatform::IPhonePlayer, RuntimePlatform::Other}) {
    StartOn(platform);
    engine::GameObject& link_object = scene.canvas->create_child("Link");
    auto& link = link_object.add_component<ClickOpenUrl>();
    link.url_android = "https://example.org/a";
    link.url_ios = "https://example.org/i";
    link.Click();
    const std::vector<std::string> expected =
        platform == RuntimePlatform::Android        ? std::vector<std::string>{"https://example.org/a"}
        : platform == RuntimePlatform::IPhonePlayer ? std::vector<std::string>{"https://example.org/i"}
                                                    : std::vector<std::string>{};
    EXPECT_EQ(native.opened_urls(), expected);
  }
}

}  // namespace
}  // namespace wordwheel::testing
