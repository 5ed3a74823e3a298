#include "src/core/util/loop_scroll_manager.h"

#include "engine/core/game_object.h"
#include "src/core/util/grid_size_fitter.h"

namespace wordwheel {

void LoopScrollManager::Start(engine::RecyclingList* list, int total_count, FillCallback fill,
                              DespawnCallback despawn, SpawnCallback spawn, MoveCallback move) {
  if (!list) return;
  list->clear_cells();
  // No items while the callbacks change, so no cell is made for the old count with the new ones.
  list->set_total_count(0);
  list->set_callbacks({.spawn = std::move(spawn),
                       .fill = std::move(fill),
                       .despawn = std::move(despawn),
                       .scrolled = std::move(move)});
  list->set_total_count(total_count);
  if (auto* fitter = list->game_object().get_component<GridSizeFitter>()) {
    fitter->StartFit();
  } else {
    list->set_enabled(true);
  }
}

}  // namespace wordwheel
