#pragma once
// Guide: the first-play finger of the level panel. Five seconds after the last touch it slides over
// the wheel letters of the first unfound word, 0.5 s a letter, and again every 5 s, for as long as
// the player has not completed level 5 of chapter 2 ("Chapter2" <= 5).
//
// One component on the level panel (its `guide` is the finger object, with an image, hidden until
// it slides). Call order:
//   StartGuide()   at the end of every build, and at every release of the primary pointer while
//                  the panel is active: (re)starts the repeating timer "DelayGuide" (5 s).
//   CloseGuide()   at every press of the primary pointer while the panel is active: stops the
//                  timer and hides the finger at once.
//   CheckGuide()   each tick of "DelayGuide": one slide over the first unfound row's letters.
// The press and release are read every frame from the primary pointer wherever they happen, not
// through the hit test. The timer belongs to no panel and keeps ticking after the level panel is
// left; ticks while the panel is inactive show nothing.
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace engine {
class Image;
}

namespace wordwheel {

class Guide : public engine::Component {
 public:
  static inline Guide* instance = nullptr;

  static constexpr std::string_view kTimerName = "DelayGuide";
  static constexpr double kIdleSec = 5.0;
  static constexpr float kFadeSec = 0.2f;
  static constexpr float kSecPerLetter = 0.5f;
  static constexpr int kPathResolution = 10;
  // The finger is shown while the stored "Chapter2" is at most this.
  static constexpr int kLastGuidedChapter2 = 5;

  // The finger; its image (on it or below it) is faded in and out. Set by the layout.
  engine::Handle<engine::GameObject> guide;
  // The running slide and fade-out; empty handles when none runs.
  engine::Tween guide1;
  engine::Tween guide2;

  // "Chapter2" <= 5: builds fill the wheel's letter map and start the timer.
  static bool IsActive();

  void StartGuide();
  void CloseGuide();
  void CheckGuide();
  // Shows the finger at the first point and slides it through all of them, 0.5 s a point.
  void GuidePath(std::vector<engine::Vec3> points);

  // The finger is on screen (sliding or fading out).
  bool IsShowing() const;

 protected:
  void awake() override;
  void update() override;
  void on_destroy() override;

 private:
  void FadeOut();
  engine::Image* FingerImage() const;
};

}  // namespace wordwheel
