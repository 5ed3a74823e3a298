#pragma once
// A picture as the runtime knows it: the key it was asked by and its native size in pixels.
//
// The headless runtime never decodes pixels; a front end that draws looks the file up again by
// `key` (Assets::resolve). An invalid sprite stands for a missing or unreadable picture: an image
// given one shows nothing and its native size is 0 x 0.
#include <string>

namespace engine {

struct Sprite {
  std::string key;  // relative to an assets root, '/' separated, e.g. "Theme1/Letters/a.png"
  int width_px = 0;
  int height_px = 0;
  bool valid = false;

  bool operator==(const Sprite&) const = default;
};

}  // namespace engine
