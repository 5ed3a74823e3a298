// The store's coin packs as a publisher writes them in app.json, and what a slip in one does.
#include "src/services/coin_packs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/log.h"
#include "src/services/app_config.h"

namespace wordwheel {
namespace {

class CoinPacksTest : public ::testing::Test {
 protected:
  // The sink belongs to log and collects across all reads of one test, so the warning counts below
  // are running totals.
  CoinPacksTest() : lines(log.add_sink<engine::CaptureSink>()) {}
  // The section is pasted in as raw JSON, so a test can also pass something that is not a list.
  std::vector<CoinPack> Read(const std::string& section) {
    return AppConfig::FromText(R"({"coin_packs": )" + section + "}", "app.json", &log).coin_packs;
  }
  engine::Log log;
  engine::CaptureSink& lines;
};

TEST_F(CoinPacksTest, TheShippedFileSellsPacksInRisingSizeWithPrices) {
  const char* source_dir = std::getenv("WW_SOURCE_DIR");
  // This has to stop the test, since building a path from a null pointer is undefined.
  ASSERT_NE(source_dir, nullptr);
  const AppConfig config =
      AppConfig::FromFile(std::filesystem::path(source_dir) / "assets" / AppConfig::kShippedFile, &log);
  // A faulty pack is left out with a warning, so without this check a slip in the shipped file
  // could pass unnoticed while at least two good packs remain.
  EXPECT_EQ(lines.count(engine::LogLevel::Warning), 0);
  ASSERT_GE(config.coin_packs.size(), 2u);
  for (std::size_t i = 0; i < config.coin_packs.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(config.coin_packs[i].price.empty());
    if (i > 0) {
      // Strictly greater, so two packs of the same size fail as well.
      EXPECT_GT(config.coin_packs[i].coins, config.coin_packs[i - 1].coins);
    }
  }
}

TEST_F(CoinPacksTest, PacksKeepTheirOrderAndAnyWithoutAllThreeMembersIsLoggedAndLeftOut) {
  const std::vector<CoinPack> packs = Read(R"([
      {"product_id": "p.small", "coins": "500", "price": "$0.99"},
      {"product_id": "", "coins": "900", "price": "$1.49"},
      {"product_id": "p.text", "coins": "five", "price": "$1.49"},
      {"product_id": "p.neg", "coins": "-5", "price": "$1.49"},
      {"product_id": "p.exp", "coins": "5e2", "price": "$1.49"},
      {"product_id": "p.huge", "coins": "99999999999", "price": "$1.49"},
      {"product_id": "p.zero", "coins": "0", "price": "$1.49"},
      {"product_id": "p.num", "coins": 700, "price": "$1.49"},
      {"product_id": "p.free", "coins": "700"},
      "p.bare",
      {"product_id": "p.big", "coins": "6500", "price": "9,99 €"}
  ])");
  // Eleven entries go in and two come out, so nine are warned about, one line each. The coins must
  // be a string holding a positive whole number that fits: "5e2", "0" and the bare number 700 are
  // refused, and 99999999999 is beyond a 32-bit integer. The price is text for display and is kept
  // as written, comma and currency sign included.
  EXPECT_EQ(packs, (std::vector<CoinPack>{{"p.small", 500, "$0.99"}, {"p.big", 6500, "9,99 €"}}));
  EXPECT_EQ(lines.count(engine::LogLevel::Warning), 9);
  // The warning names the entry by its position counted from 0, so [2] is "p.text".
  EXPECT_TRUE(lines.contains("\"coin_packs\"[2]"));
}

TEST_F(CoinPacksTest, ASectionThatIsNotAListSellsNothingAndSaysSo) {
  EXPECT_TRUE(Read(R"({"product_id": "p", "coins": "5", "price": "1"})").empty());
  EXPECT_EQ(lines.count(engine::LogLevel::Warning), 1);
  // A file without the section is no mistake: it also sells nothing, but the count stays at the 1
  // from the read above.
  EXPECT_TRUE(AppConfig::FromText("{}", "app.json", &log).coin_packs.empty());
  EXPECT_EQ(lines.count(engine::LogLevel::Warning), 1);
}

}  // namespace
}  // namespace wordwheel
