// Drawing the level panel at 1080 x 1920 in SDL's off-screen window (the software GL of a machine
// without a GPU): the draw alone, until the driver has rasterised it, and a whole frame — one fixed
// step, the draw and the present — as the window front end runs it. The level is reached by the
// autoplay bot through the pointer, from a fresh player, so the panel holds what a player sees.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/autoplay_bot.h"
#include "app/scene_services.h"
#include "app/sdl/font_cache.h"
#include "app/sdl/scene_renderer.h"
#include "app/sdl/sdl_audio_backend.h"
#include "app/sdl/sdl_window.h"
#include "app/sdl/texture_cache.h"
#include "src/screens/level/game_scene.h"

namespace {

struct LevelOnScreen {
  engine::Log log;
  std::filesystem::path settings_file;
  engine::SteppedLocalClock clock{*engine::DateTime::parse("2026-03-15T11:00:00")};
  std::unique_ptr<engine::Settings> settings;
  std::unique_ptr<app::sdl::SdlWindow> window;
  std::unique_ptr<engine::Assets> files;
  std::unique_ptr<app::sdl::SdlAudioBackend> audio;
  std::unique_ptr<app::sdl::FontCache> fonts;
  std::unique_ptr<app::sdl::TextureCache> textures;
  std::unique_ptr<app::SceneServices> services;
  std::unique_ptr<app::sdl::SceneRenderer> scene;
  bool ready = false;

  LevelOnScreen() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
    IMG_Init(IMG_INIT_PNG);
    settings_file = std::filesystem::temp_directory_path() / ("ww-render-bench-" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(settings_file);
    settings = engine::Settings::open(settings_file, clock, log).settings;
    window = std::make_unique<app::sdl::SdlWindow>("bench", 1080, 1920, log);
    if (!settings || !window->is_open()) return;
    app::AppOptions options;
    options.seed = 1;
    options.seed_given = true;
    files = std::make_unique<engine::Assets>(app::asset_roots(options), log);
    audio = std::make_unique<app::sdl::SdlAudioBackend>(*files, log);
    fonts = std::make_unique<app::sdl::FontCache>(*window->renderer(), *files, log);
    textures = std::make_unique<app::sdl::TextureCache>(*window->renderer(), *files, log);
    services = std::make_unique<app::SceneServices>(
        options, log, clock, *settings, app::FrontEndParts{audio.get(), fonts.get(), true, window->output_size_px()});
    scene = std::make_unique<app::sdl::SceneRenderer>(*window->renderer(), *textures, *fonts);
    app::AutoplayBot bot(*services, 1);
    for (int frame = 0; frame < 60 * 30 && !wordwheel::GameScene::Bo_Playing; ++frame) {
      bot.before_frame();
      services->step(1.0f / 60);
    }
    for (int frame = 0; frame < 60; ++frame) services->step(1.0f / 60);  // the letters grow in
    ready = wordwheel::GameScene::Bo_Playing;
  }

  ~LevelOnScreen() {
    scene.reset();
    services.reset();
    textures.reset();
    fonts.reset();
    audio.reset();
    window.reset();
    settings.reset();
    std::filesystem::remove(settings_file);
    IMG_Quit();
    SDL_Quit();
  }

  void draw() {
    SDL_SetRenderDrawColor(window->renderer(), 0, 0, 0, 255);
    SDL_RenderClear(window->renderer());
    scene->draw(services->world().root(), services->input().camera());
  }
  // Reading a pixel back waits until the driver has really drawn the frame, not just queued it.
  void finish() {
    const SDL_Rect one{540, 960, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(window->renderer(), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    benchmark::DoNotOptimize(pixel);
  }
};

LevelOnScreen& Level() {
  static LevelOnScreen level;
  return level;
}

void BM_DrawTheLevelPanel(benchmark::State& state) {
  LevelOnScreen& level = Level();
  if (!level.ready) return state.SkipWithError("no off-screen window, or the bot did not reach a level");
  for (auto _ : state) {
    level.draw();
    level.finish();
  }
  state.counters["draw_calls"] = level.scene->draw_calls();
}
BENCHMARK(BM_DrawTheLevelPanel)->Unit(benchmark::kMillisecond);

void BM_AWholeFrameOfTheLevelPanel(benchmark::State& state) {
  LevelOnScreen& level = Level();
  if (!level.ready) return state.SkipWithError("no off-screen window, or the bot did not reach a level");
  for (auto _ : state) {
    level.services->step(1.0f / 60);
    level.draw();
    level.finish();
    SDL_RenderPresent(level.window->renderer());
  }
}
BENCHMARK(BM_AWholeFrameOfTheLevelPanel)->Unit(benchmark::kMillisecond);

}  // namespace
