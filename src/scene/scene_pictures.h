#pragma once
// Pictures for the layouts, as an editor would drop them on an image: by key, straight from the
// packaged art (the picture table is only filled once the scene wakes, after the layouts ran).
//
// A key the packaged art does not hold gives no picture (Sprite{}), without a log line, so the
// layouts build the same in tests that ship no art; the image then shows its plain colour.
//
//   SetPicture(image, "Theme1/Play.png");
//   SetPressedPicture(button, "Theme1/Play1.png");   // shown while the button is held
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
// The theme-1 look of a themed object: "Theme1/{name}.png", pressed "Theme1/{name}1.png".
void SetThemedPictures(engine::Button& button, std::string_view name);

}  // namespace wordwheel::scene
