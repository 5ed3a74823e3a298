#pragma once
// What the canvas groups up the tree say about an object: how transparent it is drawn, whether its
// controls take clicks and whether it takes pointer hits at all.
//
// The walk starts at the object itself and goes up through its parents. Only enabled CanvasGroups
// count. A group with ignore_parent_groups is the last one asked. Works on detached trees too
// (templates): nothing here needs a world.
//
//   float drawn = effective_alpha(image);   // image alpha × each group's alpha
#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"

namespace engine {

// Product of the alpha of every canvas group from `object` up.
float group_alpha(const GameObject& object);
// The alpha a front end draws a graphic with: its own alpha × group_alpha(its object).
float effective_alpha(const Graphic& graphic);
// False when some canvas group from `object` up has interactable off.
bool groups_allow_interaction(const GameObject& object);
// False when some canvas group from `object` up has blocks_raycasts off.
bool groups_allow_raycasts(const GameObject& object);

}  // namespace engine
