/*
 * Measures the content on the fitted axes, then resizes and refreshes the affected layout groups.
 */
#include "engine/ui/content_size_fitter.h"

#include "engine/core/game_object.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"

namespace engine {

bool ContentSizeFitter::fit() {
  GameObject& self = game_object();
  const Vec2 old_size = transform().size();
  Vec2 size = old_size;
  if (horizontal_ == FitMode::PreferredSize) size.x = preferred_size_of(self, 0);
  if (vertical_ == FitMode::PreferredSize) size.y = preferred_size_of(self, 1);
  // Leaving here when nothing changed spares both layout groups a refresh every frame.
  if (size == old_size) return false;
  transform().set_size(size);
  // The object's own group is refreshed first, so its children are arranged in the new size before
  // the parent's group moves the neighbours.
  if (LayoutGroup* own = self.get_component<LayoutGroup>(); own && own->enabled()) own->refresh();
  if (GameObject* parent = self.parent())
    if (LayoutGroup* outer = parent->get_component<LayoutGroup>(); outer && outer->enabled()) outer->refresh();
  return true;
}

}  // namespace engine
