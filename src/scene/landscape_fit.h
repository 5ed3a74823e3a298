#pragma once
// LandscapeFit: lays a panel out anew on a wide screen (a phone turned on its side, a desktop
// window made wide), and back when the screen turns upright again.
//
// Panels are designed upright (7.2 x 12.8 units; screen_fit.h narrows them for taller phones). On
// a wide screen the same 12.8 units span the screen's height, so the upright design drawn as it is
// would crowd into a column with buttons about half the size a finger needs. Instead the layout
// names groups of its controls, and for each the part of the upright design the group holds (its
// design box) and the room it takes on a wide screen (a rectangle in fractions of the panel). On a
// wide screen the group's controls are gathered under one object, which is scaled so that the box
// fills its room (at most `max_scale`) and centred in it; upright again, the controls go back to
// where the layout put them, in their order, and the panel's tree is as it was built. The controls
// keep their own places, scales and the game's animations inside the group, so a rotate re-lays a
// level in play without touching it, and hit tests follow the drawn places.
//
// A group's controls are side by side under one parent (the panel, or a holder stretched over it),
// anchored at its centre or at its edges; on a wide screen they stand in a rectangle of the design
// panel's size (7.2 x 12.8). What fills a room of its own (the level's board, board_room_fit.h)
// reads the group it stands in as its panel.
//
// A dialog whose controls lie on a board (a plate drawn behind them, their parent) names the board
// first: on a wide screen it is drawn over a room of the panel, as wide as the arrangement on it
// needs, and the rooms of the groups on it are fractions of the board; upright, it takes back the
// size and place it was built at. What a group's scale cannot give (a list with more columns on a
// wide screen) the layout changes itself when the screen turns wide, and back when it turns upright
// (OnTurn).
//
// Call order: the layout builds its controls, adds the groups here and calls Refit once; the
// component lays them out again when it is enabled and in every late update where the panel's size
// has changed (a rotate, a resized window).
//
//   auto& wide = panel.add_component<LandscapeFit>();
//   wide.AddGroup("WheelSide", {&wheel, &shuffle}, {{0, -2.75f}, {7.2f, 6.2f}}, {{0.5f, 0}, {1, 1}});
//   wide.Refit();
#include <functional>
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
  // A finger's least target on a phone on its side: 44 CSS px of a screen 390 CSS px tall, which
  // shows the 12.8 units, is 1.44 units.
  static constexpr float kLeastTargetUnits = 1.5f;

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
  // The part of the upright design `controls` take: the box around their rectangles, each placed
  // about its parent's centre. A null control is left out.
  static Box BoxAround(const std::vector<engine::GameObject*>& controls);
  // The scale at which `box` fills `room_units` (a size in panel units), at most `max_scale`.
  static float FitScale(const Box& box, engine::Vec2 room_units, float max_scale);

  // `controls` share one parent; the group's object, `name`, is made under it where the first of
  // them stands the first time the panel is wide. A null control is left out.
  void AddGroup(std::string name, std::vector<engine::GameObject*> controls, Box design_box, Room room,
                float max_scale = kDefaultMaxScale);
  // A board placed about the panel's centre, a child of the panel, whose controls groups gather.
  void AddBoard(engine::GameObject& board, Room room);
  // A button of the last group added (of none, when there is none) that grows about its own
  // place on a wide screen until it is at least kLeastTargetUnits wide and tall there (a dialog's
  // close button, which has a corner to itself where its neighbours would not let it grow).
  // With `height_only` it grows taller alone, its width kept (a button beside another in a row).
  void AddFingerTarget(engine::GameObject& button, bool height_only = false);
  // Called with true as the panel turns wide, before its boards and groups are laid out there, and
  // with false as it turns upright again (not for the upright panel as built).
  void OnTurn(std::function<void(bool wide)> turn);
  // Lays every group out for the panel's current size now.
  void Refit();

 protected:
  void on_enable() override;
  void late_update() override;

 private:
  struct Group {
    std::string name;
    engine::Handle<engine::GameObject> parent;
    std::vector<engine::Handle<engine::GameObject>> controls;  // in their order under the parent
    Box box;
    Room room;
    float max_scale;
    engine::Handle<engine::GameObject> holder;  // made the first time the panel is wide
    bool gathered = false;
  };
  struct Board {
    engine::Handle<engine::GameObject> board;
    Room room;
    engine::Vec2 built_size, built_position;  // kept while it is spread
    bool spread = false;
  };
  void Gather(Group& group);
  void Scatter(Group& group);
  // The group's scale on a panel of `panel_size`.
  float Place(Group& group, engine::Vec2 panel_size);
  void Spread(Board& board, engine::Vec2 panel_size);
  void Fold(Board& board);
  // The size the group's rooms are fractions of: its board's, or the panel's.
  engine::Vec2 RoomsOf(const Group& group, engine::Vec2 panel_size) const;
  static constexpr std::size_t kNoGroup = static_cast<std::size_t>(-1);
  struct Target {
    engine::Handle<engine::GameObject> button;
    std::size_t group;
    bool height_only;
    float applied = 1;  // the growth the button stands at now
  };
  void Grow(Target& target, float growth);
  std::vector<std::function<void(bool)>> turns_;
  bool turned_wide_ = false;
  std::vector<Board> boards_;
  std::vector<Group> groups_;
  std::vector<Target> targets_;
  engine::Vec2 fitted_size_{-1, -1};
};

// Lets the controls of a dialog or panel built without groups fill the screen's height on a wide
// screen as one group, "Landscape": every child of `panel` from the first placed about its centre
// to the last (a board, its buttons, a ribbon; a veil stretched over the whole panel before or
// after them, and what keeps to an edge, a balance at the top, stay where they are), with
// `design_box` of the upright design scaled into the whole panel less `margin` (a fraction of its
// height) at the top and bottom. The panel's fit, or null when it has no such child.
LandscapeFit* FitWholeToLandscape(engine::GameObject& panel, LandscapeFit::Box design_box,
                                  float max_scale = LandscapeFit::kDefaultMaxScale, float margin = 0.02f);

}  // namespace wordwheel::scene
