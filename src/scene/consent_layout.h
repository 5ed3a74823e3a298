#pragma once
// The "GDPRDialog" template: a dimmed screen with a board holding the Android and the iPhone
// content, the permission list with its row template, the "don't show again" toggle (on in the
// template) and the two answer buttons. The consent check makes one when it must ask.
#include <optional>
#include <string>

#include "engine/core/game_object.h"

namespace wordwheel {
class GDPRDialog;
}

namespace wordwheel::scene {

// The permission table shipped with the dialog: assets/data/<kPermissionFile>.txt.
inline constexpr const char* kPermissionFile = "GDPRPermissions";

// A new dialog under `parent` (the main canvas), last sibling so it covers every panel.
GDPRDialog& BuildGDPRDialog(engine::GameObject& parent, std::optional<std::string> permission_text);

// Lets the consent check make the dialog over `canvas`, with the packaged permission table.
void RegisterGDPRDialog(engine::GameObject& canvas);

}  // namespace wordwheel::scene
