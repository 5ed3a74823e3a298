#pragma once
// LoopScrollManager: starts a recycling scroll list with its item count and callbacks, the way
// every list of the game is started.
//
// Start(list, total, fill, despawn, spawn, move):
//   - a missing list: nothing happens;
//   - otherwise the list's cells are cleared, the count and callbacks stored, then the list's
//     GridSizeFitter (if its object has one) is started, which enables the list once the grid fits;
//     without a fitter the list is enabled at once and fills from the top.
// `move` may be empty (the list then reports no scrolling). The callbacks are those of
// engine::RecyclingList (spawn hands out a cell, fill shows item `index` in it, despawn takes it back).
//
//   LoopScrollManager::Start(&list, 2000, fill, despawn, spawn, {});
#include "engine/ui/recycling_list.h"

namespace wordwheel {

class LoopScrollManager {
 public:
  using FillCallback = std::function<void(engine::GameObject& cell, int index)>;
  using DespawnCallback = std::function<void(engine::GameObject& cell, int index)>;
  using SpawnCallback = std::function<engine::GameObject&(int index)>;
  using MoveCallback = std::function<void(int first, int last)>;

  static void Start(engine::RecyclingList* list, int total_count, FillCallback fill, DespawnCallback despawn,
                    SpawnCallback spawn, MoveCallback move);
};

}  // namespace wordwheel
