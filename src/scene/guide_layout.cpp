/*
 * Builds the finger as an empty moving point with an offset picture under it, then gives the point
 * to a Guide component on the panel.
 */
#include "src/scene/guide_layout.h"

#include "src/screens/level/guide.h"
#include "src/scene/scene_pictures.h"
#include "src/scene/ui_builders.h"

namespace wordwheel::scene {
namespace {

constexpr const char* kFingerKey = "Guide/Finger.png";
// The fingertip, not the picture's centre, is on the letter.
constexpr engine::Vec2 kFingerOffset{0.28f, -0.42f};
constexpr engine::Vec2 kFingerSize{0.9f, 1.1f};

}  // namespace

engine::Handle<Guide> BuildGuide(engine::GameObject& panel) {
  engine::GameObject& finger = MakeRect(panel, "Guide", {0, 0}, {0.1f, 0.1f});
  engine::Image& picture = MakeImage(finger, "Finger", kFingerOffset, kFingerSize);
  SetPicture(picture, kFingerKey);
  picture.set_raycast_target(false);
  // Hidden twice, by zero alpha and by the inactive object below, so activating the finger alone
  // does not show it.
  picture.set_alpha(0);
  finger.set_active(false);
  finger.set_as_last_sibling();

  auto& guide = panel.add_component<Guide>();
  guide.guide = finger;
  return guide;
}

}  // namespace wordwheel::scene
