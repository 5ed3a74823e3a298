#pragma once
// CanvasGroup: alpha and input switches for an object and everything under it. The drawn alpha of
// a graphic is its own alpha times every canvas group's alpha up the tree. With blocks_raycasts
// off, nothing under the group takes pointer hits; with interactable off, buttons under it refuse
// clicks. ignore_parent_groups stops the walk up the tree at this group.
#include "engine/core/component.h"

namespace engine {

class CanvasGroup : public Component {
 public:
  float alpha() const { return alpha_; }
  void set_alpha(float a) { alpha_ = a; }
  bool interactable() const { return interactable_; }
  void set_interactable(bool on) { interactable_ = on; }
  bool blocks_raycasts() const { return blocks_raycasts_; }
  void set_blocks_raycasts(bool on) { blocks_raycasts_ = on; }
  bool ignore_parent_groups() const { return ignore_parent_groups_; }
  void set_ignore_parent_groups(bool on) { ignore_parent_groups_ = on; }

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocks_raycasts_ = true;
  bool ignore_parent_groups_ = false;
};

}  // namespace engine
