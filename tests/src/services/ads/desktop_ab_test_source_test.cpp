/*
 * Checks the configuration source the desktop reads from a JSON file or text. Two tests connect it
 * to AbTestService and look at the configuration objects it feeds; the last one asks the source
 * directly by id. The captured log tells a missing file, an unusable entry and broken JSON apart
 * by level.
 */
#include "src/services/ads/desktop_ab_test_source.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "src/services/ads/game_start_abt.h"
#include "src/services/ads/insert_abt.h"
#include "src/services/ads/reward_video_abt.h"

namespace wordwheel {
namespace {

class DesktopAbTestSourceTest : public ::testing::Test {
 protected:
  DesktopAbTestSourceTest() : lines_(log_.add_sink<engine::CaptureSink>()) { TarnAbtConfigBase::ResetAll(); }
  // The connected source is a local of the test body and already destroyed here, so the service
  // must let go of its pointer.
  ~DesktopAbTestSourceTest() override {
    AbTestService::Connect(nullptr);
    TarnAbtConfigBase::ResetAll();
  }

  engine::Log log_;
  engine::CaptureSink& lines_;
};

TEST_F(DesktopAbTestSourceTest, TheShippedFileDeliversTheStartConfigurationAndTheOrdinaryFreeCoinOffer) {
  const char* source_dir = std::getenv("WW_SOURCE_DIR");
  // Stops the test before a null pointer is used to build the path.
  ASSERT_NE(source_dir, nullptr);
  DesktopAbTestSource source = DesktopAbTestSource::FromFile(
      std::filesystem::path(source_dir) / "assets" / DesktopAbTestSource::kShippedFile, log_);
  AbTestService::Connect(&source);
  EXPECT_TRUE(GameStartAbt::Get("game_start").haveConfig());
  EXPECT_TRUE(InsertAbt::Get("levelclear_int").configs.empty());
  // The desktop has no advertisement to tap, so its free-coin button opens the ordinary offer.
  EXPECT_EQ(RewardVideoAbt::Get("freecoin_video").ifShowDownload, 0);
  EXPECT_EQ(RewardVideoAbt::Get("freecoin_video").randomCoins, RewardVideoAbt::kDefaultRandomCoins);
  EXPECT_EQ(lines_.count(engine::LogLevel::Error), 0);
}

TEST_F(DesktopAbTestSourceTest, AMissingFileMeansNoConfigurationAndNoError) {
  DesktopAbTestSource source = DesktopAbTestSource::FromFile("/nonexistent/abtest.json", log_);
  AbTestService::Connect(&source);
  EXPECT_FALSE(GameStartAbt::Get("game_start").haveConfig());
  EXPECT_EQ(lines_.count(engine::LogLevel::Error), 0);
  EXPECT_TRUE(lines_.contains("/nonexistent/abtest.json"));
}

TEST_F(DesktopAbTestSourceTest, AnswersEachIdWithItsObjectAndReportsWhatItCannotUse) {
  DesktopAbTestSource source = DesktopAbTestSource::FromText(
      R"({"wakeup_int": {"cdSeconds": 5}, "game_start": 1})", "abtest.json", log_);
  // The object comes back as compact JSON, without the space of the source text.
  EXPECT_EQ(source.config_text("wakeup_int"), R"({"cdSeconds":5})");
  // The number 1 is no object, so it yields nothing and one warning; menu_banner is merely absent
  // and adds no warning.
  EXPECT_EQ(source.config_text("game_start"), std::nullopt);
  EXPECT_EQ(source.config_text("menu_banner"), std::nullopt);
  EXPECT_EQ(lines_.count(engine::LogLevel::Warning), 1);
  EXPECT_TRUE(lines_.contains("\"game_start\""));

  DesktopAbTestSource broken = DesktopAbTestSource::FromText(R"({"wakeup_int": )", "abtest.json", log_);
  EXPECT_EQ(broken.config_text("wakeup_int"), std::nullopt);
  EXPECT_EQ(lines_.count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(lines_.contains("abtest.json is not a JSON object"));
}

}  // namespace
}  // namespace wordwheel
