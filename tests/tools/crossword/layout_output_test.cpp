/*
 * Checks the two forms in which a finished layout leaves the tool: the text grid and the JSON
 * record of one level. Both start from a LevelCreater that has run Create, so that call must come
 * first.
 */
#include "tools/crossword/layout_output.h"

#include <gtest/gtest.h>

namespace crossword {
namespace {

TEST(LayoutOutput, TheGridShowsTheTopRowFirstAndEachCrossingOnce) {
  LevelCreater creater;
  ASSERT_TRUE(creater.Create(LevelData("1_1", "", "stone;tone;set")));
  EXPECT_EQ(render_grid(creater.level()),
            ". . . . s\n"
            "s t o n e\n"
            ". o . . t\n"
            ". n . . .\n"
            ". e . . .\n");
  // No tiles give an empty text, without even a line break.
  EXPECT_EQ(render_grid({}), "");
}

TEST(LayoutOutput, TheJsonRecordHoldsEveryTileAndWhereEachPlacedWordStarts) {
  LevelCreater creater;
  const LevelData level("1_1", "s;t;o;n;e", "stone;tone;set");
  ASSERT_TRUE(creater.Create(level));
  const nlohmann::json record = level_json(1, level, creater);
  EXPECT_EQ(record["number"], 1);
  EXPECT_EQ(record["id"], "1_1");
  EXPECT_EQ(record["letters"], nlohmann::json::array({"s", "t", "o", "n", "e"}));
  EXPECT_EQ(record["laid_out"], true);
  ASSERT_EQ(record["tiles"].size(), 12u);
  // Tiles follow the answers in order: stone takes 0 to 4, so 5 is the t of tone and 9 the s of
  // set.
  EXPECT_EQ(record["tiles"][5], (nlohmann::json{{"letter", "t"}, {"x", 40}, {"y", 0}}));
  EXPECT_EQ(record["tiles"][9], (nlohmann::json{{"letter", "s"}, {"x", 160}, {"y", 40}}));
  EXPECT_EQ(
      record["words"][2],
      (nlohmann::json{
          {"answer", "set"}, {"placed", true}, {"horizontal", false}, {"start", {{"x", 4}, {"y", 1}}}}));

  const LevelData stuck("1_5", "", "planet;dry;trendy");
  ASSERT_FALSE(creater.Create(stuck));
  const nlohmann::json unplaced = level_json(5, stuck, creater);
  EXPECT_EQ(unplaced["laid_out"], false);
  EXPECT_TRUE(unplaced["tiles"].empty());
  // The comparison is exact: an unplaced word carries no direction and no start.
  EXPECT_EQ(unplaced["words"][1], (nlohmann::json{{"answer", "dry"}, {"placed", false}}));
}

}  // namespace
}  // namespace crossword
