// The walk through every panel (--walk) leaves out the tour's views that only pass through panels
// other views open: staged as the walk stages them, its views still open every panel any view of
// the tour opens, and a panel's first frame is drawn by the walk's frame hook like every other.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "app/tour/tour_session.h"
#include "app/tour/tour_views.h"
#include "engine/core/game_object.h"
#include "src/screens/scene_ctrl.h"

namespace app {
namespace {

// The panels (children of the canvas with a panel component) each frame of a staging shows.
std::set<std::string> panels_opened_by(const TourView& view) {
  engine::Log log;
  TourSession session(log, 1, kTourShapes[0], {.platform = view.platform});
  std::set<std::string> opened;
  TourPlayer& player = session.player();
  player.set_after_frame([&] {
    engine::GameObject& canvas = player.canvas();
    for (int i = 0; i < canvas.child_count(); ++i) {
      const engine::GameObject& panel = canvas.child(i);
      if (panel.active_in_hierarchy() && panel.get_component<wordwheel::SceneCtrl>())
        opened.insert(panel.name());
    }
  });
  view.stage(player);
  return opened;
}

TEST(TourViewsWalk, TheWalksViewsOpenEveryPanelThatAnyViewOfTheTourOpens) {
  std::set<std::string> by_tour, by_walk;
  for (const TourView& view : tour_views()) {
    const std::set<std::string> opened = panels_opened_by(view);
    by_tour.insert(opened.begin(), opened.end());
    const bool walked = std::any_of(walk_views().begin(), walk_views().end(),
                                    [&view](const TourView& w) { return w.name == view.name; });
    if (walked) by_walk.insert(opened.begin(), opened.end());
  }
  EXPECT_GE(by_tour.size(), 15u) << "home, level, dialogs, daily screen, ...";
  for (const std::string& panel : by_tour)
    EXPECT_TRUE(by_walk.count(panel)) << panel << " is never opened by the walk";
  EXPECT_LT(walk_views().size(), tour_views().size());
}

}  // namespace
}  // namespace app
