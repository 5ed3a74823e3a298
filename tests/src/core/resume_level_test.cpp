#include "src/core/resume_level.h"

#include <map>

#include "tests/src/screens/level/level_fixture.h"

namespace wordwheel::testing {
namespace {

// The fixture's levels: 1_1 to 1_5 and 2_1.
class ResumeLevelTest : public LevelFixture {
 protected:
  // A returning player whose store holds `current_level` and `progress`, pressing Play.
  void PlayStored(const std::string& current_level, const std::map<std::string, int>& progress) {
    // Clears the keys of an earlier case first, as leftover chapter progress would change the
    // level chosen.
    settings.delete_all();
    settings.set_int("First", 1);
    for (const auto& [key, value] : progress) settings.set_int(key, value);
    settings.set_string("CurrentLevel", current_level);
    abtest.configs["game_start"] = R"({"open": 1})";
    Start();
    RunSeconds(1.5);
    Tap("Home/GameBtns/Play");
    RunSeconds(1.5);
  }
  int WarningsNaming(const std::string& fragment) {
    int n = 0;
    for (const engine::LogLine& line : lines.lines())
      n += line.level == engine::LogLevel::Warning && line.text.find(fragment) != std::string::npos;
    return n;
  }
};

TEST_F(ResumeLevelTest, AStoredLevelWithoutARecordBuildsTheFurthestLevelTheProgressAllows) {
  struct Case {
    const char* stored;
    std::map<std::string, int> progress;
    const char* plays;
  };
  // The stored values fail in different ways: "abc" and "" are no level ids, while the others have
  // the right form but no record. Progress in chapter 3 is passed over for 2_1, since that chapter
  // has no levels.
  const Case cases[] = {
      {"abc", {{"Chapter1", 3}}, "1_3"},
      {"99999_1", {{"Chapter1", 6}, {"Chapter2", 1}}, "2_1"},
      {"0_0", {{"Chapter1", 6}, {"Chapter2", 1}, {"Chapter3", 4}}, "2_1"},  // chapter 3 has no records
      {"", {{"Chapter1", 1}}, "1_1"},
      {"1_99", {}, "1_1"},  // no progress stored at all: the first level
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("stored \"") + c.stored + "\"");
    // The warnings are counted per case, so lines logged by the case before must go.
    lines.clear();
    PlayStored(c.stored, c.progress);
    EXPECT_EQ(GameScene::BuildLvid, c.plays);
    EXPECT_EQ(settings.get_string("CurrentLevel", ""), c.plays);
    EXPECT_TRUE(GameScene::Bo_Playing);
    EXPECT_FALSE(GameScene::List_EmptyAnswer.empty());
    EXPECT_FALSE(Letters().empty());
    EXPECT_EQ(WarningsNaming("has no record"), 1);

    // Home and Play again: the level is whole now, nothing more to say.
    SceneManager::instance->ChangeTo(SceneName::Home);
    RunSeconds(1.0);
    Tap("Home/GameBtns/Play");
    RunSeconds(1.5);
    EXPECT_EQ(GameScene::BuildLvid, c.plays);
    // The log wasn't cleared in between, so a count still at 1 means the second Play added no
    // warning.
    EXPECT_EQ(WarningsNaming("has no record"), 1);
  }
}

TEST_F(ResumeLevelTest, AStoredLevelThatIsNotTextIsABadValueNotAFreshStart) {
  settings.set_int("First", 1);
  settings.set_int("Chapter1", 6);
  settings.set_int("Chapter2", 1);
  settings.set_int("CurrentLevel", 7);  // as an outside tool might have written it
  abtest.configs["game_start"] = R"({"open": 1})";
  Start();
  RunSeconds(1.5);
  Tap("Home/GameBtns/Play");
  RunSeconds(1.5);
  EXPECT_EQ(GameScene::BuildLvid, "2_1");
  EXPECT_EQ(settings.get_string("CurrentLevel", ""), "2_1");
  EXPECT_EQ(WarningsNaming("is not text"), 1);
}

// A locked level with a record (an edited store, or one an older game left) would write the
// progress of chapters the player never reached when won: the furthest unlocked level is played.
TEST_F(ResumeLevelTest, AStoredLevelWithARecordIsPlayedOnlyWhenTheStoredProgressHasUnlockedIt) {
  struct Case {
    const char* stored;
    std::map<std::string, int> progress;
    const char* plays;
  };
  const Case cases[] = {
      {"1_4", {{"Chapter1", 4}}, "1_4"},
      {"1_4", {{"Chapter1", 6}, {"Chapter2", 1}}, "1_4"},  // a replay of a cleared level
      {"2_1", {{"Chapter1", 6}, {"Chapter2", 1}}, "2_1"},
      {"1_1", {}, "1_1"},                                   // every player's first level
      {"1_4", {{"Chapter1", 2}}, "1_2"},
      {"2_1", {{"Chapter", 1}, {"Chapter1", 3}}, "1_3"},
      {"2_1", {{"Chapter1", 6}, {"Chapter2", 0}}, "1_5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("stored \"") + c.stored + "\", plays " + c.plays);
    lines.clear();
    PlayStored(c.stored, c.progress);
    const bool locked = std::string(c.stored) != c.plays;
    EXPECT_EQ(GameScene::BuildLvid, c.plays);
    EXPECT_EQ(settings.get_string("CurrentLevel", ""), c.plays);
    EXPECT_EQ(WarningsNaming("is locked"), locked ? 1 : 0);
    EXPECT_EQ(WarningsNaming("has no record"), 0);
    EXPECT_TRUE(GameScene::Bo_Playing);
  }
}

TEST_F(ResumeLevelTest, WithNoLevelAtAllThePlayerIsToldOnce) {
  // The table is emptied before PlayStored, because the game starts inside it.
  WriteData("WordsGameData", "");
  PlayStored("1_1", {{"Chapter1", 1}});
  EXPECT_TRUE(lines.contains("\"WordsGameData\" holds no playable level"));
  EXPECT_TRUE(lines.contains("no level to play: the level table is empty"));
  EXPECT_TRUE(Letters().empty());
}

}  // namespace
}  // namespace wordwheel::testing
