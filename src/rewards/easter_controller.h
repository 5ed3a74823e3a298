#pragma once
// EasterController: swaps the home screen's title for its Easter version between 27 March and
// 2 April. The test runs once, when the controller's object starts: strictly after 27 March
// 00:00:00 and strictly before 2 April 00:00:00 (local time, the current year) the letter
// animation is off and `easterTitle` shown; otherwise the animation is on and the Easter title
// hidden. A game left running across a bound keeps the title it started with.
#include "engine/core/component.h"
#include "engine/core/date_time.h"
#include "engine/core/handle.h"
#include "src/rewards/finder_anim.h"

namespace wordwheel {

class EasterController : public engine::Component {
 public:
  engine::Handle<FinderAnim> titleFinderAnim;
  engine::Handle<engine::GameObject> easterTitle;

  static bool isEaster(const engine::DateTime& now);
  bool isEaster() const;

 protected:
  void start() override;
};

}  // namespace wordwheel
