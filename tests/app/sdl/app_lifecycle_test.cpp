/*
 * Feeds hand-made SDL events to AppLifecycle and checks the background state it keeps. Going to
 * the background calls the callback once, but paused() turns true only after frame_stepped(), so
 * the game gets one frame to act on the notice. Window events and app events drive the same state,
 * and an event that repeats the current state returns Change::None.
 */
#include "app/sdl/app_lifecycle.h"

#include <gtest/gtest.h>

#include <vector>

namespace app::sdl {
namespace {

// SDL reports every window change under one type, with the kind in window.event.
SDL_Event window_event(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

SDL_Event app_event(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

TEST(AppLifecycle, MinimisingTellsTheGameOnceGivesItOneFrameAndRestoringResumes) {
  int notices = 0;
  AppLifecycle life([&] { ++notices; });
  EXPECT_FALSE(life.paused());

  EXPECT_EQ(life.handle(window_event(SDL_WINDOWEVENT_MINIMIZED)), AppLifecycle::Change::WentToBackground);
  EXPECT_EQ(notices, 1);
  EXPECT_FALSE(life.paused()) << "the frame that delivers the notice still runs";
  // Stands for the main loop finishing the frame that carried the notice; without this call
  // paused() would stay false.
  life.frame_stepped();
  EXPECT_TRUE(life.paused());

  // The system saying the same again is no second notice.
  EXPECT_EQ(life.handle(app_event(SDL_APP_DIDENTERBACKGROUND)), AppLifecycle::Change::None);
  EXPECT_EQ(notices, 1);

  EXPECT_EQ(life.handle(window_event(SDL_WINDOWEVENT_RESTORED)), AppLifecycle::Change::CameBack);
  EXPECT_FALSE(life.paused());
  EXPECT_EQ(life.handle(window_event(SDL_WINDOWEVENT_SHOWN)), AppLifecycle::Change::None);

  // Each later trip to the background is told again.
  EXPECT_EQ(life.handle(app_event(SDL_APP_DIDENTERBACKGROUND)), AppLifecycle::Change::WentToBackground);
  EXPECT_EQ(notices, 2);
  EXPECT_EQ(life.handle(app_event(SDL_APP_DIDENTERFOREGROUND)), AppLifecycle::Change::CameBack);
}

TEST(AppLifecycle, OtherEventsAndComingBackWithoutLeavingChangeNothing) {
  int notices = 0;
  AppLifecycle life([&] { ++notices; });
  // The restored, shown and foreground events would mean a return, but nothing has left yet; the
  // others must not count as leaving, losing focus included.
  const std::vector<SDL_Event> others = {window_event(SDL_WINDOWEVENT_RESTORED), window_event(SDL_WINDOWEVENT_SHOWN),
                                         window_event(SDL_WINDOWEVENT_FOCUS_LOST), window_event(SDL_WINDOWEVENT_SIZE_CHANGED),
                                         app_event(SDL_APP_DIDENTERFOREGROUND), app_event(SDL_MOUSEMOTION)};
  for (const SDL_Event& e : others) EXPECT_EQ(life.handle(e), AppLifecycle::Change::None) << e.type;
  EXPECT_EQ(notices, 0);
  EXPECT_FALSE(life.in_background());
}

}  // namespace
}  // namespace app::sdl
