// The autoplay bot, watched from the pointer's side: what it does with the pointer is what a finger
// would do, and that is enough to win the levels with the widest wheels.
#include "app/autoplay_bot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/headless_loop.h"
#include "app/scene_services.h"
#include "engine/settings/memory_settings_backend.h"
#include "src/screens/scene_manager.h"

namespace app {
namespace {

// One frame's pointer events as the bot queued them.
using Frame = std::vector<engine::RawPointerEvent>;

class AutoplayBotTest : public ::testing::Test {
 protected:
  // A player past the teaching levels who has reached `lvid` ("c_l": every chapter before c
  // cleared, level l next in chapter c), on a fixed day.
  void StartOn(const std::string& lvid) {
    settings.set_int("First", 1);
    settings.set_string("CurrentLevel", lvid);
    const std::size_t split = lvid.find('_');
    const int chapter = std::stoi(lvid.substr(0, split));
    settings.set_int("Chapter", chapter);
    for (int c = 1; c < chapter; ++c) settings.set_int("Chapter" + std::to_string(c), 6);
    settings.set_int("Chapter" + std::to_string(chapter), std::stoi(lvid.substr(split + 1)));
    options.headless = true;
    options.seed = 3;
    options.seed_given = true;
    services = std::make_unique<SceneServices>(options, log, clock, settings);
    bot = std::make_unique<AutoplayBot>(*services, 1);
  }

  // Runs frames until the bot is finished (or `max_frames`), keeping every frame's pointer events.
  void RunBot(long max_frames) {
    for (long i = 0; i < max_frames && !bot->finished(); ++i) {
      bot->before_frame();
      Frame frame;
      engine::RawPointerEvent event;
      while (services->pointer().poll(event)) frame.push_back(event);
      for (const auto& e : frame) {  // handed on to the game unchanged
        switch (e.action) {
          case engine::PointerAction::Down: services->pointer().press(e.position_px); break;
          case engine::PointerAction::Move: services->pointer().move_to(e.position_px); break;
          case engine::PointerAction::Up: services->pointer().release_at(e.position_px); break;
        }
      }
      frames.push_back(std::move(frame));
      services->step(kHeadlessStepSec);
    }
  }

  engine::Log log;
  engine::SteppedLocalClock clock{*engine::DateTime::parse("2026-03-15T11:00:00")};
  engine::Settings settings{std::make_unique<engine::MemorySettingsBackend>(), log};
  AppOptions options;
  std::unique_ptr<SceneServices> services;
  std::unique_ptr<AutoplayBot> bot;
  std::vector<Frame> frames;
};

TEST_F(AutoplayBotTest, ItSlidesLikeAFingerAndWinsASevenLetterWheel) {
  StartOn("2000_5");  // 7 letters, 16 answers: straight slides pass close to the letters between
  RunBot(60 * 180);
  ASSERT_TRUE(bot->finished());
  EXPECT_EQ(bot->exit_code(), 0);
  EXPECT_EQ(bot->levels_won(), 1);

  // Every swipe: from the press to the release the pointer moves every frame (resting at most a
  // few frames before the release), never faster than a finger, one event a frame.
  const float px_per_unit = services->input().camera().pixels_per_unit();
  const float max_step_px = 0.25f * px_per_unit;  // 15 units a second
  int swipes = 0, long_swipes = 0;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    if (frames[i].size() != 1 || frames[i][0].action != engine::PointerAction::Down) continue;
    std::size_t up = i + 1;
    while (up < frames.size() && (frames[up].empty() || frames[up][0].action == engine::PointerAction::Move)) ++up;
    ASSERT_LT(up, frames.size());
    if (up == i + 1) continue;  // a tap on a button
    ++swipes;
    engine::Vec2 at = frames[i][0].position_px;
    int resting = 0, moves = 0;
    for (std::size_t f = i + 1; f < up; ++f) {
      ASSERT_LE(frames[f].size(), 1u) << "frame " << f;
      if (frames[f].empty()) {
        ++resting;
        continue;
      }
      EXPECT_EQ(resting, 0) << "the pointer stood still in the middle of a slide, frame " << f;
      ++moves;
      EXPECT_LE((frames[f][0].position_px - at).length(), max_step_px) << "frame " << f;
      at = frames[f][0].position_px;
    }
    EXPECT_LE(resting, 5);
    EXPECT_EQ(frames[up].size(), 1u);
    EXPECT_LE((frames[up][0].position_px - at).length(), 0.5f) << "released where the slide ended";
    if (moves > 20) ++long_swipes;
  }
  EXPECT_GE(swipes, 16);
  EXPECT_GT(long_swipes, 0);
}

TEST_F(AutoplayBotTest, ItClosesTheThemeAnnouncementAsAPlayerWouldAndPlaysOn) {
  settings.set_int("Chapter", 7);
  settings.set_int("Chapter7", 1);  // 7_1 reached for the first time: the announcement opens
  StartOn("7_1");
  RunBot(60 * 180);
  ASSERT_TRUE(bot->finished());
  EXPECT_EQ(bot->exit_code(), 0);
  EXPECT_EQ(bot->levels_won(), 1);
  // Closed, not followed to the chooser: the theme is the one the player had.
  EXPECT_EQ(settings.get_int("ThemeID", 1), 1);
  const auto& open = wordwheel::SceneManager::SceneList;
  EXPECT_EQ(std::find(open.begin(), open.end(), wordwheel::SceneName::ThemeTip), open.end());
  EXPECT_EQ(std::find(open.begin(), open.end(), wordwheel::SceneName::Theme), open.end());
}

}  // namespace
}  // namespace app
