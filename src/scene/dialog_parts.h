#pragma once
// The parts the dialog layouts share: the dimmed backdrop, the board with its title, the coloured
// plate buttons, the round close button and the binding of a button to a panel's action. Every
// board is 5.4 units wide at most, so it stays clear of the edges on a 9:19.5 screen before the
// dialog scale shrinks it further.
//
//   Dim(panel);
//   engine::GameObject& board = Board(panel, "Board", {5.4f, 6.4f}, "Settings");
//   PlateButton(board, "Close", {0, -2.6f}, {2.4f, 0.8f}, "Close", "Red", Call(handle, &SettingsScene::Close));
#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace wordwheel::scene {

// A full-screen dark veil behind the board; it takes the touches meant for the panel below.
void Dim(engine::GameObject& panel);
// The board picture centred a little above the middle, with its title near the top edge.
engine::GameObject& Board(engine::GameObject& panel, std::string name, engine::Vec2 size, std::string title);
// A labelled button on a coloured plate ("Green" on, "Blue" elsewhere, "Grey" put off, "Red" close).
engine::Button& PlateButton(engine::GameObject& parent, std::string name, engine::Vec2 position, engine::Vec2 size,
                            std::string label, const char* colour, std::function<void()> on_click);
// The round close button in the board's top right corner; its picture is its cross.
engine::Button& CloseButton(engine::GameObject& board, std::function<void()> on_click);
// Text on the board, painted with the palette's ink (paint.h; repaint it for another role).
engine::Text& BoardText(engine::GameObject& parent, std::string name, engine::Vec2 position, engine::Vec2 size,
                        std::string text, float font_size);

// A button action that calls `action` on the panel while it exists.
template <class Panel>
std::function<void()> Call(engine::Handle<Panel> panel, void (Panel::*action)()) {
  return [panel, action] {
    if (Panel* p = panel.get()) (p->*action)();
  };
}

}  // namespace wordwheel::scene
