#pragma once
// GridSizeFitter: fits a grid of cells inside a recycling scroll list to its frame, dropping
// columns until they fit, then lets the list fill.
//
// Fields as the layout sets them: `m_reference`, the element whose rectangle is the frame;
// `m_content`, the grid layout; `_mBInitInStart` (default true), fit by itself when started.
// `m_size` is the size last measured and `fitCallBack` the fit waiting to run.
//
// Order: StartFit() queues one fit. When the component starts it queues one itself if
// _mBInitInStart is set, then runs the queued fit, if any, once. A fit queued after the component
// has started is not run.
// A fit waits one frame (the layout settles), sets this object's rectangle to the reference's size
// and stores it in m_size; when the width is above 0, and while the grid has a fixed column count,
// it takes one column away as long as cell width × columns + spacing × (columns − 1) exceeds the
// width, then enables the RecyclingList on this object. It never goes below one column. A grid
// with another constraint is left as it is, and the list is not enabled.
// Needs the world's RoutineRunner.
//
//   fitter.m_reference = frame;          // 320 units wide
//   fitter.m_content = grid;             // 4 columns of 100 with 10 between
//   ...                                  // two frames later: 3 columns, the list enabled
#include <functional>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/routine/routine.h"
#include "engine/ui/grid_layout_group.h"

namespace wordwheel {

class GridSizeFitter : public engine::Component {
 public:
  engine::Handle<engine::GameObject> m_reference;
  engine::Handle<engine::GridLayoutGroup> m_content;
  engine::Vec2 m_size{};
  bool _mBInitInStart = true;
  // Takes the fitter rather than capturing it, so a copied component queues its own fit.
  std::function<engine::Routine(GridSizeFitter&)> fitCallBack;

  void StartFit();

 protected:
  void start() override;

 private:
  engine::Routine Fit();
  void FitGrid(float width);
};

}  // namespace wordwheel
