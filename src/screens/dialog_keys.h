#pragma once
// Which of a dialog's buttons the keyboard presses, and what a screen reader is told about it when
// it opens, so that a player who uses the keys alone (and may not see the screen) can answer every
// dialog the game puts in the way:
//
//   Escape  the dialog's close button, or the dialog itself where a tap anywhere answers it
//   Enter   the dialog's one other button, when it has exactly one (the lucky spin's "Spin")
//
// Only buttons a player can see count (active in the tree); a dialog with two or more answers
// besides its close button (an offer and its refusal) takes no Enter.
#include <string>

#include "src/screens/scene_name.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace wordwheel {

engine::Button* EscapeButton(engine::GameObject& dialog);
engine::Button* EnterButton(engine::GameObject& dialog);

// What is said as `name` opens, e.g. "Lucky spin. Enter: Spin. Escape closes it."; empty for the
// panels that are screens rather than dialogs, and for the level clear, which says its own.
std::string DialogAnnouncement(SceneName name, engine::GameObject& dialog);

}  // namespace wordwheel
