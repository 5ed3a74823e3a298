/*
 * Asks the home screen's gate directly; no home screen means not finished.
 */
#include "app/gate_watch.h"

#include "src/screens/home_scene.h"

namespace app {

bool GateWatch::finished() const {
  const wordwheel::HomeScene* home = wordwheel::HomeScene::instance;
  return home && home->GateOpen();
}

}  // namespace app
