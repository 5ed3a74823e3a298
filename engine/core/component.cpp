/*
 * Reaches transform and world through the owning object, and has the owner refresh the component
 * when its enabled flag really changes.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }

World& Component::world() const { return *owner_->world(); }

void Component::set_enabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (owner_) owner_->refresh_component(*this);
}

}  // namespace engine
