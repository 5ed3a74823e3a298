// Reduced motion changes how things move, never what the game does or when: a level whose reward
// word pays a coin flight, its clear, the chapter gift's lucky spin and its payout, played frame by
// frame on the same seed with and without it, pay the same coins and start the same sounds at the
// same frames, while the reels' digits stay in place.
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "src/rewards/finder_anim.h"
#include "src/core/access_settings.h"
#include "tests/src/screens/level/level_fixture.h"

namespace wordwheel::testing {
namespace {

class ReducedMotionTest : public LevelFixture {
 protected:
  struct Run {
    std::vector<std::string> timeline;  // what a player is paid, hears and sees shown, by frame
    float reel_travel = 0;              // how far the ones reel's digits moved
  };

  Run Play(bool reduce) {
    settings.delete_all();
    settings.set_int("ReduceMotion", reduce ? 1 : 0);
    settings.set_int("Gold", 100);
    // Its six-letter word is the reward word: its cells pay a coin flight.
    WriteData("WordsGameData", "1_3\tw;a;n;d;e;r\tward;wander;warden\n");
    PastTeaching();
    ReachLevel("1_3");
    abtest.configs["game_start"] = R"({"open": 1})";
    Start();
    engine::Random random(7);  // the same chance for both runs
    world->provide<engine::Random>(random);
    Run run;
    RunSampled(run, 1.5);
    Tap("Home/GameBtns/Play");
    RunSampled(run, 1.5);
    for (const char* word : {"ward", "wander", "warden"}) {
      PressAndSlide(LettersFor(word));
      Release();
      RunSampled(run, 1.6);
    }
    // Through the level clear: the gift opens the lucky spin, which pays and closes itself.
    for (int i = 0; i < 6; ++i) {
      const SceneName top = SceneManager::CurrentScene();
      if (top == SceneName::GoldReward)
        Tap("GoldReward/Board/Btn_Spin");
      else if (top != SceneName::Game)
        Tap(std::string(SceneObjectName(top)));
      RunSampled(run, top == SceneName::GoldReward ? 5.5 : 1.0);
    }
    world.reset();  // before the chance it was given goes
    return run;
  }

  void RunSampled(Run& run, double seconds) {
    const int frames = static_cast<int>(std::lround(seconds / kStep));
    for (int f = 0; f < frames; ++f) {
      const std::size_t sounds = SoundMark();
      Step();
      const auto at = "frame " + std::to_string(world->time().frame_count) + ": ";
      if (const int gold = GameManager::Gold(); gold != gold_) run.timeline.push_back(at + "gold " + std::to_string(gold_ = gold));
      for (const int id : SoundsSince(sounds)) run.timeline.push_back(at + "sound " + std::to_string(id));
      if (engine::GameObject* counter = Find("Game/CoinBoard/Text_Gold")) {
        const std::string shown = counter->get_component<engine::Text>()->text();
        if (shown != shown_) run.timeline.push_back(at + "shows " + (shown_ = shown));
      }
      if (const SceneName top = SceneManager::CurrentScene(); top != top_)
        run.timeline.push_back(at + "on top " + std::string(SceneObjectName(top_ = top)));
      if (engine::GameObject* row = Find("GoldReward/Board/Reels/Reel0/Window/Row0"))
        run.reel_travel = std::max(run.reel_travel, std::fabs(row->transform().local_position().y));
    }
  }

  int gold_ = -1;
  std::string shown_;
  SceneName top_ = SceneName::Home;
};

TEST_F(ReducedMotionTest, ALevelClearAndASpinPayTheSameAtTheSameFramesWithAndWithoutIt) {
  const Run moving = Play(false);
  gold_ = -1;
  shown_.clear();
  top_ = SceneName::Home;
  const Run still = Play(true);
  EXPECT_EQ(moving.timeline, still.timeline);
  int payouts = 0;
  for (const std::string& line : moving.timeline) payouts += line.find(": gold ") != std::string::npos;
  EXPECT_GE(payouts, 3) << "the reward word, the level clear's coins and the spin all paid";
  EXPECT_GT(moving.reel_travel, 1.0f);
  EXPECT_EQ(still.reel_travel, 0.0f) << "the digits cross-fade in place";
}

// What the player sees move: the title's letters bob, and a refused word's letters swing; with
// reduced motion the title stands still and the letters dim and come back instead, and a change in
// the settings is followed by the title at once.
TEST_F(ReducedMotionTest, TheTitleStandsStillAndARefusedWordDimsItsLettersInsteadOfSwingingThem) {
  for (const bool reduce : {false, true}) {
    SCOPED_TRACE(reduce ? "reduced" : "moving");
    settings.delete_all();
    settings.set_int("ReduceMotion", reduce ? 1 : 0);
    PastTeaching();
    ReachLevel("1_1");
    abtest.configs["game_start"] = R"({"open": 1})";
    Start();
    const FinderAnim& title = *Find("Home/Title")->get_component<FinderAnim>();
    ASSERT_FALSE(title.Array_Letter.empty());
    float title_travel = 0;
    for (int f = 0; f < 90; ++f) {
      Step();
      title_travel = std::max(title_travel, std::fabs(title.Array_Letter.front().get()->transform().local_position().y));
    }
    EXPECT_EQ(title_travel > 0.05f, !reduce);

    Tap("Home/GameBtns/Play");
    RunSeconds(1.5);
    const std::vector<Letter*> letters = LettersFor("tac");
    ASSERT_EQ(letters.size(), 3u);
    const float tilt = letters.front()->Img_Latter.get()->transform().local_euler_angles().z;
    PressAndSlide(letters);
    Release();
    float swing = 0, dimmest = 1;
    for (int f = 0; f < 40; ++f) {
      Step();
      const engine::Image& picture = *letters.front()->Img_Latter.get();
      swing = std::max(swing, std::fabs(picture.transform().local_euler_angles().z - tilt));
      dimmest = std::min(dimmest, picture.color().a);
    }
    EXPECT_EQ(swing > 5.0f, !reduce);
    EXPECT_EQ(dimmest < 0.5f, reduce);
    EXPECT_EQ(letters.front()->Img_Latter.get()->color().a, 1.0f) << "the letter is whole again";
  }
  // Turned on in the settings over the home screen: the title stops bobbing at once.
  settings.delete_all();
  abtest.configs["game_start"] = R"({"open": 1})";
  Start();
  RunSeconds(2.0);
  AccessSettings::SetReduceMotion(true);
  const FinderAnim& title = *Find("Home/Title")->get_component<FinderAnim>();
  float travel = 0;
  for (int f = 0; f < 60; ++f) {
    Step();
    travel = std::max(travel, std::fabs(title.Array_Letter.front().get()->transform().local_position().y));
  }
  EXPECT_EQ(travel, 0.0f);
}

}  // namespace
}  // namespace wordwheel::testing
