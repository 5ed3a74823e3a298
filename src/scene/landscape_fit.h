#pragma once
// LandscapeFit: lays a panel out anew on a wide screen (a phone turned on its side, a desktop
// window made wide), and back when the screen turns upright again.
//
// Panels are designed upright (7.2 x 12.8 units; screen_fit.h narrows them for taller phones). On
// a wide screen the same 12.8 units span the screen's height, so the upright design drawn as it is
// would crowd into a column with buttons about half the size a finger needs. Instead the layout
// puts its controls into groups, each a child of the panel stretched over it, and tells this
// component, for each group, the part of the upright design the group holds (its design box) and
// the room it takes on a wide screen (a rectangle in fractions of the panel). On a wide screen the
// group is scaled so that its box fills its room (at most `max_scale`) and is centred in it; on an
// upright one it is stretched over the panel again at scale 1, so every control stands exactly
// where its layout put it. Only the groups move: the controls keep their own places, scales and
// the game's animations inside them, and hit tests follow the drawn places.
//
// A group holds controls anchored at its centre (or at its edges as the design panel's, 7.2 x
// 12.8, on a wide screen). What fills a room of its own (the level's board, board_room_fit.h)
// reads the group it stands in as its panel.
//
// Call order: the layout builds its controls inside the groups, adds the groups here and calls
// Refit once; the component lays them out again in every late update where the panel's size has
// changed (a rotate, a resized window).
//
//   auto& wide = panel.add_component<LandscapeFit>();
//   wide.AddGroup(wheel_side, {{0, -2.4f}, {7.2f, 7.0f}}, {{0.5f, 0}, {1, 1}});
//   wide.Refit();
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace wordwheel::scene {

class LandscapeFit : public engine::Component {
 public:
  // A panel at least this much wider than tall takes its landscape layout. Below it (a tablet, a
  // square window) the upright design has room enough.
  static constexpr float kLeastAspect = 1.25f;
  static constexpr engine::Vec2 kDesignPanelUnits{7.2f, 12.8f};
  static constexpr float kDefaultMaxScale = 2.0f;

  // A part of the upright design: its centre and size in the panel's units, around its centre.
  struct Box {
    engine::Vec2 centre;
    engine::Vec2 size;
  };
  // A rectangle of the panel in fractions of its size, (0, 0) at the bottom left.
  struct Room {
    engine::Vec2 min;
    engine::Vec2 max;
  };

  static bool IsWide(engine::Vec2 panel_size);
  // The scale at which `box` fills `room_units` (a size in panel units), at most `max_scale`.
  static float FitScale(const Box& box, engine::Vec2 room_units, float max_scale);

  void AddGroup(engine::GameObject& group, Box design_box, Room room, float max_scale = kDefaultMaxScale);
  // A group gathered only when the panel is first wide: `controls` (children of the panel, in
  // order, side by side) move into a new group `name` where the first of them stood. Until then
  // the panel's tree is as its layout built it.
  void AddGroupWhenWide(std::string name, std::vector<engine::GameObject*> controls, Box design_box, Room room,
                        float max_scale = kDefaultMaxScale);
  // Lays every group out for the panel's current size now.
  void Refit();

 protected:
  void on_enable() override;
  void late_update() override;

 private:
  struct Group {
    engine::Handle<engine::GameObject> object;
    Box box;
    Room room;
    float max_scale;
    std::string name;  // of a group still to gather
    std::vector<engine::Handle<engine::GameObject>> controls;
  };
  void Gather(Group& group);
  std::vector<Group> groups_;
  engine::Vec2 fitted_size_{-1, -1};
};

// A group for LandscapeFit: a child of `parent` stretched over it, drawing nothing itself.
engine::GameObject& MakeGroup(engine::GameObject& parent, std::string name);

// Lets the controls of a dialog or panel built without groups fill the screen's height on a wide
// screen as one group: every child of `panel` from the first with a place of its own to the last
// (a board, its buttons, a ribbon; a veil stretched over the whole panel before or after them
// stays where it is) is gathered, in order, into a group "Landscape" when the panel is first wide,
// and `design_box` of the upright design is scaled into the whole panel less `margin` (a fraction
// of its height) at the top and bottom. Nothing happens when the panel has no such child.
void FitWholeToLandscape(engine::GameObject& panel, LandscapeFit::Box design_box,
                         float max_scale = LandscapeFit::kDefaultMaxScale, float margin = 0.03f);

}  // namespace wordwheel::scene
