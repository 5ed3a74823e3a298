// A theme change on the level panel at its largest: a level of 36 answers on 7 letters built, with
// art for every themed picture in all five themes, in the whole game scene over an in-memory store.
// What it measures:
//   ThemeChangeRedrawsTheLevelPanel   GameManager::SetThemeID to the next theme: the store written
//                                     and every themed element on the panel redrawn in that call
//                                     (background, buttons and their pressed looks, the wheel, its
//                                     letters and chosen discs, 36 rows of answer cells), as the
//                                     chooser's tap does it. Target < 1 ms.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "bench/support/big_level.h"
#include "bench/support/headless_game.h"
#include "engine/ui/image.h"
#include "src/core/game_manager.h"
#include "src/screens/level/game_scene.h"
#include "src/themes/theme_ctrl.h"
#include "src/themes/theme_ctrl_with_banner.h"

namespace wordwheel {
namespace {

constexpr const char* kLevel = "1_3";
constexpr int kThemes = 5;

// A picture the assets can find and size: the PNG signature and a 64 x 64 IHDR chunk.
void WritePicture(const std::filesystem::path& path) {
  std::filesystem::create_directories(path.parent_path());
  const unsigned char png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                               0,    0,   0,   64,  0,    0,    0,   64,  8, 6, 0, 0, 0, 0, 0, 0, 0};
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png), sizeof png);
}

const std::filesystem::path& ContentRoot() {
  static const bench::ScratchContent content("ww-theme-bench", [](const std::filesystem::path& data) {
    std::ofstream(data / "WordsGameData.txt") << bench::BigLevelRecord(kLevel);
    std::ofstream(data / "WordsDailyGameData.txt") << "4_1\tt;e;a\ttea\n";
    std::ofstream(data / "chapters.txt") << "5\n";
    std::ofstream(data / "ExtraWords.txt") << "bad\nfed\ncab\n";
    const std::filesystem::path root = data.parent_path();
    for (int theme = 1; theme <= kThemes; ++theme) {
      const std::filesystem::path folder = root / ("Theme" + std::to_string(theme));
      for (const char* name : {"BG", "Btn_Menu", "Btn_Store", "Btn_Shuffle", "Btn_Gift", "Btn_Tip", "Btn_FreeCoins",
                               "Wheel", "Select", "Hint", "Empty", "Empty_Reward"}) {
        WritePicture(folder / (std::string(name) + ".png"));
        WritePicture(folder / (std::string(name) + "1.png"));
      }
      for (char c = 'a'; c < 'a' + bench::kBigLevelLetters; ++c) {
        WritePicture(folder / "Letters" / (std::string(1, c) + ".png"));
        WritePicture(folder / "Letters2" / (std::string(1, c) + ".png"));
      }
    }
  });
  return content.root();
}

void BM_ThemeChangeRedrawsTheLevelPanel(benchmark::State& state) {
  bench::HeadlessGame game(ContentRoot(), [](engine::Settings& settings) {
    settings.set_int("First", 1);
    settings.set_int("Chapter1", 6);
    settings.set_int("Chapter2", 6);
  });
  game.run_until_loaded();
  game.run(0.5);
  SceneManager::instance->CloseAll();
  SceneManager::instance->OpenScene(SceneName::Game);
  GameScene::instance->Build(kLevel);
  game.run(1.0);
  int theme = GameManager::ThemeID();
  for (auto _ : state) {
    theme = theme % kThemes + 1;
    GameManager::SetThemeID(theme);
  }
  engine::GameObject* panel = game.canvas()->find("Game");
  state.counters["themed_pictures"] =
      static_cast<double>(panel->get_components_in_children<ThemeCtrl>().size() +
                          panel->get_components_in_children<ThemeCtrlWithBanner>().size());
  // 1 when the art was found, so the redraws measured are real picture swaps.
  state.counters["bg_drawn"] = panel->find("BG")->get_component<engine::Image>()->sprite().valid ? 1 : 0;
  state.counters["rows"] = static_cast<double>(GameScene::List_EmptyAnswer.size());
  state.counters["theme_listeners"] = static_cast<double>(GameManager::CheckTheme.subscriber_count());
}
BENCHMARK(BM_ThemeChangeRedrawsTheLevelPanel)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wordwheel
