/*
 * Sizes this object to a reference element, then drops grid columns until a row fits. StartFit
 * stores the fit, start runs it as a routine, and Fit passes the measured width to FitGrid.
 */
#include "src/core/util/grid_size_fitter.h"

#include "engine/routine/routine_runner.h"
#include "engine/ui/recycling_list.h"

namespace wordwheel {

void GridSizeFitter::StartFit() {
  fitCallBack = [](GridSizeFitter& self) { return self.Fit(); };
}

void GridSizeFitter::start() {
  if (_mBInitInStart) StartFit();
  if (!fitCallBack) return;
  auto fit = std::move(fitCallBack);
  // A moved-from std::function may hold anything, so it is cleared explicitly.
  fitCallBack = nullptr;
  engine::start_routine(*this, fit(*this));
}

engine::Routine GridSizeFitter::Fit() {
  co_await engine::next_frame();
  const engine::GameObject* reference = m_reference.get();
  // Without a reference, FitGrid is not reached and the list is not enabled.
  if (!reference) co_return;
  const engine::Vec2 frame = reference->transform().size();
  transform().set_size(frame);
  m_size = frame;
  if (frame.x > 0) FitGrid(frame.x);
}

void GridSizeFitter::FitGrid(float width) {
  engine::GridLayoutGroup* grid = m_content.get();
  if (!grid) return;
  while (grid->constraint() == engine::GridConstraint::FixedColumnCount) {
    const int columns = grid->constraint_count();
    const float needed = grid->cell_size().x * static_cast<float>(columns) +
                         grid->spacing().x * static_cast<float>(columns - 1);
    // Four columns of 100 with gaps of 10 need 430 and three need 320, so a width of 320 keeps
    // three.
    if (width < needed && columns > 1) {
      grid->set_constraint_count(columns - 1);
      continue;
    }
    if (auto* list = game_object().get_component<engine::RecyclingList>()) list->set_enabled(true);
    return;
  }
}

}  // namespace wordwheel
