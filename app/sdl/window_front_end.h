#pragma once
// The window front end: the game in an SDL2 window, drawn every frame, played with the mouse or a
// finger, with sound through SDL_mixer.
//
// Frames (window_session.h): each drawn frame steps the game by as many fixed 1/60 s steps as the
// real time since the last one holds (at most four); --speed K and the bot step K a frame, so a run
// with --autoplay plays exactly as the headless runner does. Drawn frames are paced to 60 a second
// (the loop waits out what a present for the display did not). A minimised window tells the game it
// went to the background and stops stepping until it is shown again. Who calls the frames is run_frames' (frame_loop.h): a
// loop on the desktop; in the browser build the page's animation callback, where run_window does not
// return (the page stays on its last frame when the run ends).
//
// Exit codes: 0, or the autoplay bot's; 2 when no window can be opened (no display), with a hint
// to run headless or under xvfb-run.
#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/settings/settings.h"
#include "app/options.h"

namespace app::sdl {

int run_window(const AppOptions& options, engine::Log& log, engine::SteppedLocalClock& clock,
               engine::Settings& settings);

}  // namespace app::sdl
