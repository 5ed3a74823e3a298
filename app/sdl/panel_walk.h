#pragma once
// The walk through every panel (--walk): the views of walk_views() (app/tour/tour_views.h), each
// staged on a fresh game of theme 1 at the window's size, one after another in one window with
// one set of picture, font and sound caches, as a player would meet them in one long session.
// Unlike the tour, every frame a view's staging steps is drawn and presented, unpaced (the walk
// takes a few seconds of the machine, not its game minutes), so the frames a player would see
// first on each panel are all drawn: a picture decoded on the draw path shows as a long frame.
//
// At the end it logs how many frames were drawn, their median work and how many were drawn without
// a picture they show, still decoding (the window's frames do not wait), and with WW_FRAME_REPORT=N
// the N longest frames with what happened in them, as the window's own run does. A frame's work
// is the game's steps (with the staging's taps and slides) and the drawing, before the present.
//
// Exit codes: 0; 2 when there is no display.
#include "app/options.h"
#include "engine/core/log.h"

namespace app::sdl {

int run_panel_walk(const AppOptions& options, engine::Log& log);

}  // namespace app::sdl
