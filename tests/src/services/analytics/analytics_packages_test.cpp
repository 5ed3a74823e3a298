// The two analytics packages, started with their app keys and the distribution channel.
#include "src/services/analytics/analytics_packages.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "tests/src/services/analytics/analytics_fixture.h"

namespace wordwheel {
namespace {

// Connects two recording packages on top of the base fixture's settings and captured log. They are
// disconnected in the destructor body, before the members they point to are destroyed.
class AnalyticsPackagesTest : public AnalyticsTest {
 protected:
  AnalyticsPackagesTest() { AnalyticsPackage::Connect(&first, &second); }
  ~AnalyticsPackagesTest() override { AnalyticsPackage::Connect(nullptr, nullptr); }
  // Adds the facade and the packages to one object, fills in channel and keys, and only then steps
  // a frame, because starting reads those values.
  void StartScene() {
    engine::GameObject& object = world.create("ZunGA");
    object.add_component<ZunGA>().channelId = "store-7";
    auto& packages = object.add_component<AnalyticsPackages>();
    packages.appKey = "key-first";
    packages.appKey_android = "key-android";
    packages.appKey_ios = "key-ios";
    world.step(1.0f / 60);
  }
  RecordingAnalyticsPackage first;
  RecordingAnalyticsPackage second;
  engine::World world;
};

// The second package takes its key by platform, so Android gets key-android and the iPhone
// key-ios, both with channel store-7.
TEST_F(AnalyticsPackagesTest, TheFirstStartsEverywhereAndTheSecondOnlyOnAPhone) {
  struct Case {
    engine::RuntimePlatform platform;
    std::vector<std::string> second;
  };
  const Case cases[] = {
      {engine::RuntimePlatform::Other, {}},
      {engine::RuntimePlatform::Android, {"start(key-android,store-7)"}},
      {engine::RuntimePlatform::IPhonePlayer, {"start(key-ios,store-7)"}},
  };
  for (const Case& c : cases) {
    // The recorders and the world live through all cases. Objects from earlier cases stay in the
    // world but must not start again, or extra calls would show here.
    first.calls.clear();
    second.calls.clear();
    OnPhone(c.platform);
    StartScene();
    EXPECT_EQ(first.calls, (std::vector<std::string>{"start(key-first,store-7)",
                                                     "account(" + std::string(kInstallId) + ")"}));
    EXPECT_EQ(second.calls, c.second);
  }
}

TEST_F(AnalyticsPackagesTest, WithoutPackagesStartingDoesNothing) {
  // Undoes the fixture's connection. The channel id must still be available without packages.
  AnalyticsPackage::Connect(nullptr, nullptr);
  OnPhone(engine::RuntimePlatform::Android);
  StartScene();
  EXPECT_TRUE(first.calls.empty());
  EXPECT_EQ(ZunGA::ChannelId(), "store-7");
}

}  // namespace
}  // namespace wordwheel
