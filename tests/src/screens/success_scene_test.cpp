#include "src/screens/success_scene.h"

#include <fstream>

#include "engine/ui/button.h"
#include "src/core/game_manager.h"
#include "src/screens/level/game_scene.h"
#include "src/daily/daily_scene.h"
#include "src/screens/scene_manager.h"
#include "src/services/ads/tarn_abt_config.h"
#include "tests/src/support/game_fixture.h"

namespace wordwheel {
namespace {

// A picture file the assets can size: the PNG signature and an IHDR chunk of 560 x 160 pixels.
void WritePicture(const std::filesystem::path& path) {
  std::filesystem::create_directories(path.parent_path());
  const unsigned char png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0,
                               0x02, 0x30, 0, 0, 0, 0xA0, 8, 6, 0, 0, 0, 0, 0, 0, 0};
  // The stream is a temporary, so it is flushed and closed at the end of this statement and the
  // file is complete before the game looks for it.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png), sizeof png);
}

// Three chapters of five levels, so a chapter clear, the next chapter and the last one all show.
class SuccessSceneTest : public testing::GameFixture {
 protected:
  // The data files must exist before Start() reads them. Each level is one line of id, letters and
  // words split by tabs, such as 1_1, then c;a;t, then act;cat; the ids run from 1_1 to 3_5 and
  // match the three chapters of five.
  SuccessSceneTest() {
    WriteData("chapters", "5\n5\n5\n");
    std::string levels;
    for (int chapter = 1; chapter <= 3; ++chapter)
      for (int level = 1; level <= 5; ++level)
        levels += std::to_string(chapter) + "_" + std::to_string(level) + "\tc;a;t\tact;cat\n";
    WriteData("WordsGameData", levels);
    for (const char* title : {"LevelClear", "ChapterClear", "DailyClear"})
      WritePicture(dir / "Success" / (std::string(title) + ".png"));
    abtest.configs["game_start"] = R"({"open": 1})";
    TarnAbtConfigBase::SetLog(&log);
  }
  // The log hook and the daily flag are static and outlast the fixture. Left set, the flag would
  // make the next test's level clear count as a daily one.
  ~SuccessSceneTest() override {
    TarnAbtConfigBase::SetLog(nullptr);
    DailyScene::Bo_DailyChallenge = false;
  }

  // Starts the game past the home screen's gate (the chapter table is loaded then).
  void StartGame() {
    Start();
    RunSeconds(1.5);
  }
  // What the level panel does at a win: the level-clear panel opens and has faded in.
  void ClearLevel(const std::string& current_level) {
    settings.set_string("CurrentLevel", current_level);
    SceneManager::instance->OpenScene(SceneName::Success);
    RunSeconds(0.3);
  }
  void TapPanel() {
    Tap("Success");
    Step();
  }
  // The lucky spin over the panel spun as a player spins it, until it has paid and closed: the
  // spin the game handed out is paid, so the next start owes nothing.
  void SpinAndCollect() {
    Tap("GoldReward/Board/Btn_Spin");
    RunSeconds(5.5);
  }
  SuccessScene& panel() { return *SuccessScene::instance; }
  std::string tip() { return panel().Text_Tip->text(); }
  bool gift_shown() { return panel().ChapterGift->active_self(); }
  std::string title_key() { return panel().Img_Title->override_sprite().key; }
  bool is_open(SceneName name) {
    const auto& list = SceneManager::SceneList;
    return std::find(list.begin(), list.end(), name) != list.end();
  }
};

TEST_F(SuccessSceneTest, ClearingALevelRecordsProgressAndMovesTheCurrentLevelOn) {
  struct Case {
    const char* name;
    const char* cleared;
    std::map<std::string, int> before;  // stored progress keys
    std::map<std::string, int> after;
    const char* next_level;
    bool gift;
    bool chapter_title;
  };
  const Case cases[] = {
      {"first clear of 2_4", "2_4", {{"Chapter", 2}, {"Chapter2", 4}}, {{"Chapter", 2}, {"Chapter2", 5}}, "2_5",
       false, false},
      {"first clear of 2_5 unlocks chapter 3 with the gift",
       "2_5",
       {{"Chapter", 2}, {"Chapter2", 5}},
       {{"Chapter", 3}, {"Chapter2", 6}, {"Chapter3", 1}},
       "3_1",
       true,
       true},
      {"replaying 1_2 never lowers progress", "1_2", {{"Chapter", 3}, {"Chapter1", 6}}, {{"Chapter", 3}, {"Chapter1", 6}},
       "1_3", false, false},
      {"replaying the last level of a cleared chapter",
       "1_5",
       {{"Chapter", 3}, {"Chapter1", 6}, {"Chapter2", 3}},
       {{"Chapter", 3}, {"Chapter1", 6}, {"Chapter2", 3}},
       "2_1",
       false,
       true},
      {"the last level of the last chapter stays current",
       "3_5",
       {{"Chapter", 3}, {"Chapter3", 5}},
       {{"Chapter", 3}, {"Chapter3", 6}, {"Chapter4", 1}},
       "3_5",
       true,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    settings.delete_all();
    settings.set_int("First", 1);  // not a first start, which would store its own "Chapter1"
    for (const auto& [key, value] : c.before) settings.set_int(key, value);
    StartGame();
    ClearLevel(c.cleared);
    for (const auto& [key, value] : c.after) EXPECT_EQ(settings.get_int(key, 0), value) << key;
    EXPECT_EQ(settings.get_string("CurrentLevel", ""), c.next_level);
    EXPECT_EQ(gift_shown(), c.gift);
    EXPECT_EQ(tip(), c.gift ? "Tap to open" : "Tap to continue");
    EXPECT_EQ(title_key(), c.chapter_title ? "Success/ChapterClear.png" : "");
    EXPECT_FLOAT_EQ(panel().Title->transform().local_position().y, c.chapter_title ? 1.3f : 0.0f);
    // A chapter's last level ends on the bigger fanfare.
    EXPECT_EQ(audio_backend.started_keys().back(), c.chapter_title ? "Sounds/18.wav" : "Sounds/10.wav");

    // The next tap opens the gift, or goes on to the level now current.
    TapPanel();
    if (c.gift) {
      RunSeconds(0.6);
      EXPECT_TRUE(is_open(SceneName::GoldReward));
      EXPECT_TRUE(is_open(SceneName::Success));
    } else {
      EXPECT_EQ(GameScene::BuildLvid, c.next_level);
      EXPECT_FALSE(is_open(SceneName::Success));
    }
  }
}

TEST_F(SuccessSceneTest, TheChapterGiftOpensOnceItsClipEndsAndThenTheNextTapPlaysTheNextChapter) {
  settings.set_int("Chapter", 2);
  settings.set_int("Chapter2", 5);
  StartGame();
  ClearLevel("2_5");
  // Emptied so that the later comparison with "" proves that neither tapping nor opening the gift
  // built a level.
  GameScene::BuildLvid = "";

  TapPanel();
  EXPECT_TRUE(lines.contains("ZunGA Event = ChapterCL_OpenBox"));
  EXPECT_TRUE(panel().Anim_Gift->is_playing("GiftAnim2"));
  // Still false while the clip runs: the gift counts as opened only after it ends, and until then
  // further taps are ignored.
  EXPECT_FALSE(panel().Bo_OpenGift);
  EXPECT_EQ(tip(), "");
  lines.clear();
  TapPanel();  // while the gift opens: ignored
  EXPECT_FALSE(lines.contains("ZunGA Event"));
  // The reward must still be missing after 0.4 s and be there after another 0.2 s, which places
  // its opening at the end of the clip and not at the tap.
  RunSeconds(0.4);
  EXPECT_FALSE(is_open(SceneName::GoldReward));
  RunSeconds(0.2);
  EXPECT_TRUE(is_open(SceneName::GoldReward));
  EXPECT_EQ(GameScene::BuildLvid, "");

  // The lucky spin closes; the gift stays open and the next tap goes to chapter 3.
  SceneManager::instance->CloseScene(SceneName::GoldReward);
  // Lets the closed spin fade out first, so that the next tap lands on the panel under it.
  RunSeconds(0.3);
  TapPanel();
  EXPECT_TRUE(lines.contains("ZunGA Event = ChapterCL_Continue"));
  EXPECT_EQ(GameScene::BuildLvid, "3_1");
  RunSeconds(0.3);
  EXPECT_FALSE(panel().game_object().active_self());

  // Switched off at the end of its fade, the panel is ready for a plain showing again.
  EXPECT_EQ(tip(), "Tap to continue");
  EXPECT_FALSE(gift_shown());
  EXPECT_TRUE(panel().GiftObj->active_self());
  EXPECT_FALSE(panel().ContinueClicked);
  // A second showing of the same panel object, this time for a plain level: the gift, the title
  // picture and the tip of the chapter clear must not return.
  ClearLevel("3_1");
  EXPECT_FALSE(gift_shown());
  EXPECT_EQ(title_key(), "");
  EXPECT_EQ(tip(), "Tap to continue");
}

TEST_F(SuccessSceneTest, ClearingLevelOneThreeOpensTheLuckySpinUnlessTheDailyRewardKeyExists) {
  StartGame();
  ClearLevel("1_3");
  EXPECT_TRUE(is_open(SceneName::GoldReward));
  EXPECT_EQ(tip(), "");
  EXPECT_EQ(settings.get_string("CurrentLevel", ""), "1_4");
  SpinAndCollect();

  settings.set_int("DailyReward", 0);
  StartGame();
  ClearLevel("1_3");
  EXPECT_FALSE(is_open(SceneName::GoldReward));
  EXPECT_EQ(tip(), "Tap to continue");
}

// Replaying 1_3 from the chapter map must not hand out the lucky spin's coins again and again:
// the spin comes once a day.
TEST_F(SuccessSceneTest, TheLuckySpinOfLevelOneThreeComesOnceADayHoweverOftenTheLevelIsReplayed) {
  struct Clear {
    const char* when;
    int days_later;
    bool spin;
  };
  const std::vector<Clear> clears = {{"first clear", 0, true}, {"replayed the same day", 0, false},
                                     {"replayed again", 0, false}, {"replayed the next day", 1, true},
                                     {"and once more that day", 1, false}};
  const engine::DateTime start = clock.now();
  for (const Clear& c : clears) {
    SCOPED_TRACE(c.when);
    clock.set(start.add_seconds(c.days_later * 86400.0));
    StartGame();
    ClearLevel("1_3");
    EXPECT_EQ(is_open(SceneName::GoldReward), c.spin);
    EXPECT_TRUE(settings.has_key("DailyReward"));
    if (c.spin) SpinAndCollect();
  }
}

TEST_F(SuccessSceneTest, TheReviewPromptOpensAfterLevelSeventeenOneUntilItHasBeenFollowed) {
  // The fixture's table ends at chapter 3, so a longer one is written over it, and before
  // StartGame, which loads the table.
  std::string twenty_chapters;
  for (int chapter = 1; chapter <= 20; ++chapter) twenty_chapters += "5\n";
  WriteData("chapters", twenty_chapters);
  StartGame();
  ClearLevel("17_1");
  EXPECT_TRUE(is_open(SceneName::OceanTip));

  // Sets the key that is stored when the player follows the prompt; the same clear must then pass
  // without it.
  settings.set_int("OceanTip", 1);
  StartGame();
  ClearLevel("17_1");
  EXPECT_FALSE(is_open(SceneName::OceanTip));
}

TEST_F(SuccessSceneTest, ADoubleTapBuildsTheNextLevelOnce) {
  StartGame();
  ClearLevel("1_1");
  // Clicks the button directly, because TapPanel runs a frame after each tap and the point here is
  // two clicks within a single frame.
  auto* button = panel().game_object().get_component<engine::Button>();
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->click());
  EXPECT_EQ(GameScene::BuildLvid, "1_2");
  // A second tap in the same frame, after something moved the current level on, builds nothing.
  settings.set_string("CurrentLevel", "1_4");
  button->click();
  EXPECT_EQ(GameScene::BuildLvid, "1_2");
  EXPECT_TRUE(lines.contains("ZunGA Event = LevelCL_TapToContinue"));
}

TEST_F(SuccessSceneTest, LeavingThePanelAsksForTheInterstitialAndBannerOnlyFromChapterFourWithAds) {
  struct Case {
    int chapter;
    bool no_ads;
    bool asks;
  };
  // The three rows differ in one thing at a time: chapter 3 is too early, chapter 4 with ads
  // removed stays quiet, and chapter 4 with ads asks for both. What counts is the stored progress,
  // as the level cleared is 1_1 each time.
  for (const Case& c : {Case{3, false, false}, Case{4, true, false}, Case{4, false, true}}) {
    SCOPED_TRACE(c.chapter);
    settings.delete_all();
    settings.set_int("Chapter", c.chapter);
    // Marks chapter 1 as finished, so clearing 1_1 is a replay and leaves the stored chapter as
    // the row set it.
    settings.set_int("Chapter1", 6);
    // The key being there is what turns ads off, even with the value 0, so it is written only in
    // the row that needs it.
    if (c.no_ads) settings.set_int("Bo_NoAdv", 0);
    StartGame();
    ClearLevel("1_1");
    // Drops what start-up and opening the panel logged, so that the two requests can only come
    // from leaving it.
    lines.clear();
    TapPanel();
    EXPECT_EQ(lines.contains("Get id = levelclear_int"), c.asks);
    EXPECT_EQ(lines.contains("Get id = menu_banner"), c.asks);
  }
}

class SuccessSceneDailyTest : public SuccessSceneTest {
 protected:
  // The chosen date forms the end of the stored keys, with month and day in two digits: 2026, 3
  // and 15 give 20260315.
  SuccessSceneDailyTest() {
    DailyScene::CalendarYear = 2026;
    DailyScene::CalendarMonth = 3;
    DailyScene::ChooseDay = 15;
  }
  // The flag has to be set before the panel opens, as it decides which kind of clear is recorded.
  // No CurrentLevel is set, since a daily clear does not use it.
  void ClearDailyLevel() {
    DailyScene::Bo_DailyChallenge = true;
    SceneManager::instance->OpenScene(SceneName::Success);
    RunSeconds(0.3);
  }
};

TEST_F(SuccessSceneDailyTest, EachDailyClearCountsThePuzzleAndPaysItsCoins) {
  StartGame();
  // Indexed by puzzles cleared minus one. The balance grows 20, 50, 90, 150, 230 over the five
  // rounds, and the stars reach 2 at the third puzzle and 3 at the fifth.
  const int coins[] = {20, 30, 40, 60, 80};
  const int stars[] = {1, 1, 2, 2, 3};
  int gold = 0;
  for (int cleared = 1; cleared <= 5; ++cleared) {
    SCOPED_TRACE(cleared);
    ClearDailyLevel();
    gold += coins[cleared - 1];
    EXPECT_EQ(settings.get_int("DailyLv20260315", 0), cleared);
    EXPECT_EQ(settings.get_int("DailyStarNum20260315", 0), stars[cleared - 1]);
    EXPECT_EQ(GameManager::Gold(), gold);
    EXPECT_EQ(panel().Text_Reward->text(), "+ " + std::to_string(coins[cleared - 1]));
    EXPECT_TRUE(panel().DD->active_self());
    EXPECT_FLOAT_EQ(panel().Title->transform().local_position().y, 1.3f);
    // Only the fifth clear finishes the day and brings its own title picture; the four before it
    // keep the usual one.
    EXPECT_EQ(title_key(), cleared == 5 ? "Success/DailyClear.png" : "");
    EXPECT_EQ(settings.get_string("CurrentLevel", "1_1"), "1_1");  // chapter progress untouched
    // Closed by call and not by a tap, so no next puzzle is built and the following round opens
    // the panel afresh.
    SceneManager::instance->CloseScene(SceneName::Success);
    RunSeconds(0.3);
  }
}

TEST_F(SuccessSceneDailyTest, ContinueBuildsTheNextPuzzleOnceAndAfterTheFifthGoesBackToTheDailyScreen) {
  // Two puzzles are done, so the clear below makes three and the next one is the fourth. Its
  // number is read from DailyLv4, where 17 leads to level 5_17.
  settings.set_int("DailyLv20260315", 2);
  settings.set_int("DailyHelp", 0);  // the daily screen's first-visit help has been seen
  StartGame();
  settings.set_int("DailyLv4", 17);  // the day's fourth puzzle (the start of a day clears them)
  ClearDailyLevel();
  GameScene::BuildLvid = "";
  auto* button = panel().game_object().get_component<engine::Button>();
  button->click();
  // The second click falls in the same frame and must change nothing.
  button->click();
  EXPECT_EQ(GameScene::BuildLvid, "5_17");
  EXPECT_TRUE(lines.contains("ZunGA Event = ChallengePlayCL_TapToContinue"));
  RunSeconds(0.3);
  EXPECT_FALSE(is_open(SceneName::Success));

  // Set to 4 so that the next clear is the fifth and last. After it there is no puzzle to build,
  // so the tap leads to the daily screen and BuildLvid must stay empty.
  settings.set_int("DailyLv20260315", 4);
  ClearDailyLevel();
  EXPECT_EQ(settings.get_int("DailyLv20260315", 0), 5);
  GameScene::BuildLvid = "";
  TapPanel();
  RunSeconds(0.6);
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::Daily);
  EXPECT_EQ(GameScene::BuildLvid, "");
}

}  // namespace
}  // namespace wordwheel
