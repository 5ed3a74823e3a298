/*
 * Hand-made SDL mouse and finger events are fed through SdlPointerInput into a queue, then drained
 * and compared as one stream of moves, presses and releases in renderer pixels. Mouse positions
 * arrive in window points and finger positions as fractions of the window, so each needs its own
 * conversion. One press is followed at a time, and whatever else happens meanwhile must leave no
 * trace in the queue.
 */
#include "app/sdl/sdl_pointer_input.h"

#include <gtest/gtest.h>

#include <vector>

namespace app::sdl {
namespace {

using engine::PointerAction;
using engine::RawPointerEvent;

// The which field tells a real mouse, 0 here, from the one SDL invents for touches,
// SDL_TOUCH_MOUSEID.
SDL_Event mouse_button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event mouse_motion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// SDL gives finger positions from 0 to 1 across the window, not in points.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

struct Pointer {
  // Declared before input, which is built on it.
  engine::QueuedPointerSource queue;
  SdlPointerInput input{queue};
  // A high-DPI window: 540 x 960 points drawn as 1080 x 1920 pixels.
  void feed(const std::vector<SDL_Event>& events) {
    // The first pair scales mouse points to pixels; the second is the drawn size that finger
    // fractions are multiplied by.
    for (const SDL_Event& e : events) input.handle(e, {2, 2}, {1080, 1920});
  }
  std::vector<RawPointerEvent> drain() {
    std::vector<RawPointerEvent> out;
    RawPointerEvent e;
    while (queue.poll(e)) out.push_back(e);
    return out;
  }
};

TEST(SdlPointerInput, AMouseSwipeArrivesInOrderInRendererPixels) {
  Pointer p;
  p.feed({mouse_motion(10, 20), mouse_button(SDL_MOUSEBUTTONDOWN, 100, 200), mouse_motion(150, 220),
          mouse_button(SDL_MOUSEBUTTONUP, 160, 230)});
  const auto events = p.drain();
  ASSERT_EQ(events.size(), 4u);
  const PointerAction actions[] = {PointerAction::Move, PointerAction::Down, PointerAction::Move, PointerAction::Up};
  // Each point is doubled: the press at (100, 200) lands at (200, 400).
  const engine::Vec2 at[] = {{20, 40}, {200, 400}, {300, 440}, {320, 460}};
  for (std::size_t i = 0; i < events.size(); ++i) {
    EXPECT_EQ(events[i].action, actions[i]) << i;
    EXPECT_EQ(events[i].position_px, at[i]) << i;
  }
}

TEST(SdlPointerInput, OtherButtonsAndAReleaseWithoutAPressAreNotThePointer) {
  Pointer p;
  // The last release is of the left button, yet no left press came before it, so it too is
  // dropped.
  p.feed({mouse_button(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT), mouse_button(SDL_MOUSEBUTTONUP, 5, 5, SDL_BUTTON_RIGHT),
          mouse_button(SDL_MOUSEBUTTONUP, 5, 5)});
  EXPECT_TRUE(p.drain().empty());
}

TEST(SdlPointerInput, TheFirstFingerIsThePointerAndTheMouseSdlMakesUpFromItIsDropped) {
  Pointer p;
  p.feed({finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f),
          mouse_button(SDL_MOUSEBUTTONDOWN, 270, 240, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),  // made up by SDL
          finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f),                                            // a second finger
          finger(SDL_FINGERMOTION, 8, 0.8f, 0.8f), finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f),
          finger(SDL_FINGERUP, 8, 0.8f, 0.8f), finger(SDL_FINGERUP, 7, 0.25f, 0.5f)});
  const auto events = p.drain();
  // Seven events go in; only the three of finger 7 come out.
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].action, PointerAction::Down);
  // 0.5 * 1080 = 540 and 0.25 * 1920 = 480.
  EXPECT_EQ(events[0].position_px, (engine::Vec2{540, 480}));
  EXPECT_EQ(events[1].action, PointerAction::Move);
  EXPECT_EQ(events[1].position_px, (engine::Vec2{270, 960}));
  EXPECT_EQ(events[2].action, PointerAction::Up);
}

TEST(SdlPointerInput, AFingerDoesNotTakeOverAPressOfTheMouse) {
  Pointer p;
  p.feed({mouse_button(SDL_MOUSEBUTTONDOWN, 10, 10), finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), finger(SDL_FINGERUP, 1, 0.5f, 0.5f),
          mouse_button(SDL_MOUSEBUTTONUP, 12, 12)});
  const auto events = p.drain();
  // The finger came and went while the mouse button was held: its press is ignored, and its
  // release must not end the mouse's press.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].action, PointerAction::Down);
  EXPECT_EQ(events[1].action, PointerAction::Up);
  EXPECT_EQ(events[1].position_px, (engine::Vec2{24, 24}));
}

}  // namespace
}  // namespace app::sdl
