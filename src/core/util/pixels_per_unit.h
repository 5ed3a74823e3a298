#pragma once
// The density the game's pictures are made at: a picture of 100 pixels is one canvas unit wide.
// Images sized to their pictures (Image::set_native_size) and things sized to the screen in pixels
// divide by it.
namespace wordwheel {

inline constexpr float kPixelsPerUnit = 100.0f;

}  // namespace wordwheel
