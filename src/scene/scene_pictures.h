#pragma once
// Pictures for the layouts, as an editor would drop them on an image: by key, straight from the
// packaged art (the picture table is only filled once the scene wakes, after the layouts ran).
//
// A key the packaged art does not hold gives no picture (Sprite{}), without a log line, so the
// layouts build the same in tests that ship no art; the image then shows its plain colour.
//
//   SetPicture(image, "Theme1/Play.png");
//   SetPressedPicture(button, "Theme1/Play1.png");   // shown while the button is held
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace wordwheel::scene {

engine::Sprite ScenePicture(const engine::GameObject& near, std::string_view key);
// Gives the image its picture and white colour (so the picture shows as drawn); returns whether
// the picture was found. Without it the image keeps its colour.
bool SetPicture(engine::Image& image, std::string_view key);
// The pressed look of a button whose image has a picture.
void SetPressedPicture(engine::Button& button, std::string_view key);
// A dialog button's plate, "Dialog/Button_{colour}.png", pressed "Dialog/Button_{colour}1.png";
// the colour tells the player what the button does: "Green" goes on, "Blue" goes elsewhere,
// "Grey" puts off, "Red" closes.
void SetDialogButtonPictures(engine::Button& button, std::string_view colour);
// The stored theme's key of `file`: "Theme{ThemeID}/{file}".
std::string ThemedKey(std::string_view file);
// The stored theme's look of a themed object, "Theme{n}/{name}.png", pressed "Theme{n}/{name}1.png",
// as it is when the scene is built; FollowTheme (themed_objects.h) gives one that follows the theme.
void SetThemedPictures(engine::Button& button, std::string_view name);

}  // namespace wordwheel::scene
