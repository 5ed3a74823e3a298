// The coin flight as a player watches a payout: every coin counter on screen (the top bar's balance
// and the flight's own counter) shows one number in every frame, counting from the old balance to
// the new one together; a flight cut short leaves no counter behind the balance.
#include "src/rewards/reward_effect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "src/rewards/gold_reward_scene.h"
#include "tests/src/rewards/reward_fixture.h"

namespace wordwheel::testing {
namespace {

constexpr int kBalance = 200;
constexpr int kPrize = 57;

class CoinFlightTest : public RewardFixture {
 protected:
  CoinFlightTest() { abtest.configs["freecoin_video"] = R"({"ifShowDownload": 0})"; }
  // The lucky spin's prize fixed, then spun; it pays 3.6 s after the press.
  void Spin() {
    SceneManager::instance->OpenScene(SceneName::GoldReward);
    RunSeconds(0.3);
    SceneManager::instance->PanelAs<GoldRewardScene>(SceneName::GoldReward)->draw_prize = [](SpinKind, int, int) {
      return kPrize;
    };
    Tap("GoldReward/Board/Btn_Spin");
  }
  int Shown(const std::string& path) { return std::stoi(TextOf(path)); }
};

TEST_F(CoinFlightTest, EveryCoinCounterOnScreenShowsTheSameNumberInEveryFrameOfAPayout) {
  struct Case {
    const char* name;
    bool in_level;
    bool free_coins;  // the free-coin offer's 59, else the lucky spin's 57
    const char* bar;
    const char* flight;
  };
  const Case cases[] = {
      {"the free-coin offer over a level", true, true, "Game/CoinBoard/Text_Gold", "FreeGoldTip/GoldCG/Text_Gold"},
      {"the lucky spin over a level", true, false, "Game/CoinBoard/Text_Gold", "GoldReward/GoldCG/Text_Gold"},
      {"the lucky spin over the home screen", false, false, "Home/CoinBoard/Text_Gold", "GoldReward/GoldCG/Text_Gold"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    settings.delete_all();
    if (c.in_level)
      StartInLevel(kBalance);
    else
      StartAtHome(kBalance);
    const int paid = kBalance + (c.free_coins ? 59 : kPrize);
    if (c.free_coins) {
      Tap("Game/Btn_FreeCoins");
      RunSeconds(0.3);
      Tap("FreeGoldTip/Board/Btn_Watch");
    } else {
      Spin();
    }
    std::vector<int> bar;
    for (int frame = 1; frame <= static_cast<int>(6.0 / kStep); ++frame) {
      Step();
      ASSERT_EQ(Shown(c.bar), Shown(c.flight)) << "frame " << frame << ", balance " << GameManager::Gold();
      bar.push_back(Shown(c.bar));
    }
    EXPECT_EQ(GameManager::Gold(), paid);
    EXPECT_EQ(bar.front(), kBalance);
    EXPECT_EQ(bar.back(), paid);
    for (std::size_t i = 1; i < bar.size(); ++i) ASSERT_GE(bar[i], bar[i - 1]) << "frame " << i + 1;
    // Counted up, not jumped: some frames show a number between the two.
    EXPECT_GE(std::count_if(bar.begin(), bar.end(), [&](int v) { return v > kBalance && v < paid; }), 3);
  }
}

TEST_F(CoinFlightTest, TheSpinStartsWithItsOwnSoundAndItsCoinsFlyWithTheirs) {
  StartAtHome(kBalance);
  const auto& keys = audio_backend.started_keys();
  const std::size_t mark = keys.size();
  Spin();
  RunSeconds(6.0);
  const std::vector<std::string> heard(keys.begin() + static_cast<std::ptrdiff_t>(mark), keys.end());
  const auto at = [&](int id) {
    return std::find(heard.begin(), heard.end(), "Sounds/" + std::to_string(id) + ".wav") - heard.begin();
  };
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.front(), "Sounds/" + std::to_string(AudioManager::kSpinStart) + ".wav");
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "Sounds/0.wav"), 0) << "not the generic tap";
  const auto pay_out = at(14), coins = at(AudioManager::kCoinsFly);
  EXPECT_LT(pay_out, static_cast<std::ptrdiff_t>(heard.size()));
  EXPECT_LT(coins, static_cast<std::ptrdiff_t>(heard.size()));
  EXPECT_LT(pay_out, coins) << "the pay-out, then the coins' flight";
}

TEST_F(CoinFlightTest, ADialogClosedWhileItsCoinsFlyLetsEveryCounterShowTheWholeBalance) {
  StartAtHome(kBalance);
  Spin();
  RunSeconds(3.6 + 0.5);  // paid, the coins in the air, the count not yet begun
  ASSERT_EQ(GameManager::Gold(), kBalance + kPrize);
  EXPECT_EQ(Shown("Home/CoinBoard/Text_Gold"), kBalance);
  SceneManager::instance->CloseScene(SceneName::GoldReward);
  RunSeconds(0.5);
  ASSERT_FALSE(Active("GoldReward"));
  EXPECT_EQ(Shown("Home/CoinBoard/Text_Gold"), kBalance + kPrize);
  RunSeconds(2);
  EXPECT_EQ(Shown("Home/CoinBoard/Text_Gold"), kBalance + kPrize);
}

}  // namespace
}  // namespace wordwheel::testing
