/*
 * Feeds prepared service answers to ad configurations and checks what each lookup leaves behind.
 * Get fetches the text for an ad id, merges a valid JSON object into the kept configs map as text,
 * and then turns those texts into typed fields where they read as integers. The object outlives
 * the call, so one answer's effect carries into the next lookup. The fixture supplies the fake
 * service and the captured log lines that the tests share.
 */
#include "src/services/ads/tarn_abt_config.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "src/services/ads/banner_abt.h"
#include "src/services/ads/insert_abt.h"
#include "src/services/ads/reward_video_abt.h"
#include "tests/src/services/ads/abt_test_fixture.h"

namespace wordwheel {
namespace {

using ::testing::Pair;
using ::testing::UnorderedElementsAre;

using TarnAbtConfigTest = AbtTest;

// The rows run in order against one kept object, so a row that brings no usable integer must show
// the state left by the row before it.
TEST_F(TarnAbtConfigTest, OpenFollowsTheLastIntegerItWasGivenAndNothingElse) {
  struct Fetch {
    std::optional<std::string> answer;
    bool open_after;
  };
  // Positive integers open and zero or negative ones close, so -1 gives false. After {"open":0},
  // the JSON value true is no integer and leaves false standing, while 1.5 after "2" leaves true.
  const Fetch fetches[] = {
      {std::nullopt, true},       {R"({"open":0})", false},    {R"({"percent":5})", false},
      {std::nullopt, false},      {R"({"open":"2"})", true},   {R"({"open":1.5})", true},
      {R"({"open":0})", false},   {R"({"open":true})", false}, {R"({"open":7})", true},
      {R"({"open":null})", true}, {R"({"open":-1})", false},   {R"({"open":" 3 "})", true},
      {R"({"open":"on"})", true},
  };
  for (const Fetch& f : fetches) {
    SCOPED_TRACE(f.answer.value_or("(nothing)"));
    service_.set("levelclear_int", f.answer);
    EXPECT_EQ(InsertAbt::Get("levelclear_int").open, f.open_after);
  }
}

TEST_F(TarnAbtConfigTest, ALaterFetchOverwritesOnlyTheKeysItHolds) {
  service_.set("levelclear_int", R"({"maxTimes":3,"percent":50,"note":"first"})");
  InsertAbt::Get("levelclear_int");
  service_.set("levelclear_int", R"({"maxTimes":4,"cdSeconds":null})");
  InsertAbt& abt = InsertAbt::Get("levelclear_int");
  EXPECT_EQ(abt.maxTimes, 4);
  EXPECT_EQ(abt.percent, 50);
  // The null is stored as empty text, which does not parse, so the field stays at its default of
  // 60.
  EXPECT_EQ(abt.cdSeconds, 60);
  EXPECT_THAT(abt.configs, UnorderedElementsAre(Pair("maxTimes", "4"), Pair("percent", "50"),
                                                Pair("note", "first"), Pair("cdSeconds", "")));

  // Nothing, an empty text, broken JSON and a JSON value that is not an object change nothing.
  for (const char* answer : {"", "{maxTimes:", "[1,2]", "5", "\"text\""}) {
    SCOPED_TRACE(answer);
    // An empty string is an answer with no content, unlike the std::nullopt below, which is no
    // answer at all. Both leave the merged state alone.
    service_.set("levelclear_int", std::string(answer));
    EXPECT_EQ(InsertAbt::Get("levelclear_int").maxTimes, 4);
    EXPECT_EQ(InsertAbt::Get("levelclear_int").configs.size(), 4u);
  }
  service_.set("levelclear_int", std::nullopt);
  EXPECT_EQ(InsertAbt::Get("levelclear_int").percent, 50);
}

// The stored text and the typed field are checked separately: a value that is not a plain int
// still lands in configs, while maxTimes stays at its default of 10. 3000000000 is such a case,
// being above the 32-bit limit of 2147483647.
TEST_F(TarnAbtConfigTest, OnlyDecimalIntegersReplaceADefault) {
  struct Case {
    const char* value;  // the JSON value of "maxTimes"
    const char* stored;
    int maxTimes;
  };
  const Case cases[] = {
      {"3", "3", 3},
      {R"("3")", "3", 3},
      {"-2", "-2", -2},
      {R"(" 7 ")", " 7 ", 7},
      {R"("+5")", "+5", 5},
      {"2.5", "2.5", 10},
      {"3.0", "3.0", 10},
      {"true", "true", 10},
      {R"("")", "", 10},
      {"null", "", 10},
      {"3000000000", "3000000000", 10},
      {R"("12abc")", "12abc", 10},
      {R"("+-1")", "+-1", 10},
      {"[1]", "[1]", 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // Without the reset the object would carry the previous row's number: the 5 from "+5" would
    // still be there when "2.5" expects 10.
    TarnAbtConfigBase::ResetAll();
    service_.set("freecoin_video", std::string(R"({"maxTimes":)") + c.value + "}");
    RewardVideoAbt& abt = RewardVideoAbt::Get("freecoin_video");
    // The at call throws for a missing key, so the null row also proves that an entry with empty
    // text exists.
    EXPECT_EQ(abt.configs.at("maxTimes"), c.stored);
    EXPECT_EQ(abt.maxTimes, c.maxTimes);
  }
}

TEST_F(TarnAbtConfigTest, GetKeepsOneObjectPerIdAndClassAndRefreshesItEveryTime) {
  InsertAbt& first = InsertAbt::Get("levelclear_int");
  // Taken after the first lookup, so the difference below counts just the second one.
  const int fetches = service_.fetches();
  EXPECT_EQ(&InsertAbt::Get("levelclear_int"), &first);
  EXPECT_EQ(service_.fetches(), fetches + 1);
  EXPECT_EQ(first.adid, "levelclear_int");
  EXPECT_EQ(InsertAbt::ABTs().size(), 1u);

  service_.set("menu_banner", R"({"hiddenSeconds":30})");
  EXPECT_EQ(BannerAbt::Get("menu_banner").hiddenSeconds, 30);
  // The shared id does not mix the classes, and an answer without maxTimes leaves the default of
  // 10.
  EXPECT_EQ(InsertAbt::Get("menu_banner").maxTimes, 10);  // another class: another object
  EXPECT_EQ(InsertAbt::ABTs().size(), 2u);
  EXPECT_EQ(BannerAbt::ABTs().size(), 1u);
}

TEST_F(TarnAbtConfigTest, GetLogsTheIdAndTheTextTheServiceGave) {
  service_.set("wakeup_int", R"({"percent":20})");
  InsertAbt::Get("wakeup_int");
  for (const char* line : {"Get id = wakeup_int", "Get id 49 = wakeup_int", "Get id 52 = wakeup_int",
                           "StartGetConfig", R"(wakeup_int = {"percent":20})", "Get id 54 = wakeup_int"}) {
    EXPECT_TRUE(lines_.contains(line)) << line;
  }
}

TEST_F(TarnAbtConfigTest, WithoutAConnectedServiceEveryConfigurationKeepsItsDefaults) {
  // Replaces the fixture's fake service with none. The lookup must still hand out a usable object,
  // and its log line ends after the equals sign.
  AbTestService::Connect(nullptr);
  InsertAbt& abt = InsertAbt::Get("levelclear_int");
  EXPECT_TRUE(abt.open);
  EXPECT_EQ(abt.cdSeconds, 60);
  EXPECT_TRUE(abt.configs.empty());
  EXPECT_TRUE(lines_.contains("levelclear_int = "));
}

}  // namespace
}  // namespace wordwheel
