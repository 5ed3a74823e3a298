#pragma once
// The screenshot tour (--tour DIR): every view of the tour's table (app/tour/tour_views.h) in each
// of the five themes and each screen shape, staged on a fresh game, drawn by the window's renderer
// into a picture of the shape's size and saved as DIR/{view}-theme{N}-{shape}.png; then one
// contact sheet per theme, DIR/contact-sheet-theme{N}.png (a column per view, a row per shape,
// each picture at a quarter of its size under its name). The window shows each picture as it is
// taken.
//
// The player's settings are never touched: every view plays on a store of its own. Problems the
// game logs while a view is staged (warnings, errors) are passed on naming the picture.
//
// Exit codes: 0 with a last line "tour = wrote N pictures to DIR"; 2 when there is no display or
// DIR cannot be made; 1 when a picture could not be saved.
#include <vector>

#include "app/options.h"
#include "app/tour/tour_views.h"
#include "engine/core/log.h"

namespace app::sdl {

// Photographs `views` (every view of the tour unless a caller picks some) into options.tour_dir.
int run_tour(const AppOptions& options, engine::Log& log, const std::vector<TourView>& views = tour_views());

}  // namespace app::sdl
