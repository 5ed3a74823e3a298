/*
 * Follows one configuration through successive fetches: an absent answer, empty text, an empty
 * object and unparsable text do not count as arrival, and a filled object does.
 */
#include "src/services/ads/game_start_abt.h"

#include <gtest/gtest.h>

#include "tests/src/services/ads/abt_test_fixture.h"

namespace wordwheel {
namespace {

using GameStartAbtTest = AbtTest;

TEST_F(GameStartAbtTest, HasArrivedOnlyOnceANonEmptyConfigurationCameAndStaysSo) {
  EXPECT_FALSE(GameStartAbt::Get("game_start").haveConfig());
  service_.set("game_start", "");
  EXPECT_FALSE(GameStartAbt::Get("game_start").haveConfig());
  service_.set("game_start", "{}");
  EXPECT_FALSE(GameStartAbt::Get("game_start").haveConfig());
  service_.set("game_start", "not json");
  EXPECT_FALSE(GameStartAbt::Get("game_start").haveConfig());

  service_.set("game_start", R"({"group":"b"})");
  EXPECT_TRUE(GameStartAbt::Get("game_start").haveConfig());
  // The service answers nothing again, but arrival is not taken back.
  service_.set("game_start", std::nullopt);
  EXPECT_TRUE(GameStartAbt::Get("game_start").haveConfig());
}

}  // namespace
}  // namespace wordwheel
