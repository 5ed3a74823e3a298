#pragma once
// GameStartSequence: what the game does once its scene exists. It readies the object pools, links
// the level panel and the chapter map to their class-wide instances, writes the first run's keys
// (GameManager::FirstEnter) once per install, opens the home screen (GameStart) and, 0.1 s later,
// sends the start report (ZunGA::T0F).
//
// One component beside GameManager on the main scene's "GameManager" object, added after it. Its
// start() runs after every object of the scene exists (the panel manager has registered the panels).
#include "engine/core/component.h"
#include "engine/routine/routine.h"

namespace wordwheel {

class GameStartSequence : public engine::Component {
 public:
  static constexpr float kStartReportDelaySec = 0.1f;

  // Links the chapter map and opens the home screen; nothing without a panel manager.
  void GameStart();

 protected:
  void awake() override;
  void start() override;

 private:
  engine::Routine SendStartReport();
};

}  // namespace wordwheel
