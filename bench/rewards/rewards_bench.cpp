// A frame of game logic while coins fly: the lucky spin's reels rolling (with its decorative coins
// jumping) and two coin bursts of the free-coin offer in the air, twenty coins side by side. Each
// iteration stages that scene afresh (untimed), then times the frames from the burst's launch to
// the coins' flight; the time reported is per frame. Budget: 0.3 ms a frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>

#include "bench/support/headless_game.h"
#include "src/rewards/free_gold_tip_scene.h"
#include "src/rewards/gold_reward_scene.h"
#include "src/rewards/reward_effect.h"
#include "src/screens/scene_manager.h"

namespace wordwheel {
namespace {

constexpr int kTimedFrames = 30;  // 0.5 s: both bursts scatter and fly, the reels keep rolling

const std::filesystem::path& ContentRoot() {
  static const bench::ScratchContent content("ww-rewards-bench", [](const std::filesystem::path& data) {
    std::ofstream(data / "WordsGameData.txt") << "1_1\tc;a;t\tact;cat\n";
    std::ofstream(data / "chapters.txt") << "1\n";
    std::ofstream(data / "WordsDailyGameData.txt") << "4_1\tt;e;a;m\tate;eat;meat;team\n";
    std::ofstream(data / "ExtraWords.txt") << "act\n";
  });
  return content.root();
}

void BM_FrameWithTwoCoinBurstsAndTheReelsRolling(benchmark::State& state) {
  bench::HeadlessGame game(ContentRoot());
  game.run_until_loaded();
  game.run(2.0);
  int coins_in_flight = 0;
  for (auto _ : state) {
    SceneManager::instance->OpenScene(SceneName::GoldReward);
    SceneManager::instance->OpenScene(SceneName::FreeGoldTip);
    game.run(0.3);
    SceneManager::instance->PanelAs<GoldRewardScene>(SceneName::GoldReward)->Spin();
    RewardEffect* effect = FreeGoldTipScene::instance->RE.get();
    effect->ShowAnim(59);
    effect->ShowAnim(59);
    game.run(0.15);  // both bursts launched

    const auto start = std::chrono::steady_clock::now();
    for (int f = 0; f < kTimedFrames; ++f) game.step();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(elapsed.count() / kTimedFrames);
    coins_in_flight = effect->CoinsInFlight();

    game.run(6.0);  // the spin pays and closes, the coins land
    SceneManager::instance->CloseScene(SceneName::FreeGoldTip);
    game.run(0.5);
  }
  state.counters["coins_in_flight_at_end"] = coins_in_flight;
}
BENCHMARK(BM_FrameWithTwoCoinBurstsAndTheReelsRolling)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(40);

}  // namespace
}  // namespace wordwheel
