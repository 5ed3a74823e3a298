#pragma once
// A picture as the runtime knows it: the key it was asked by and its native size in pixels.
//
// The headless runtime never decodes pixels; a front end that draws looks the file up again by
// `key` (Assets::resolve). An invalid sprite stands for a missing or unreadable picture and keeps
// its key so the miss can be named: an image given one shows nothing and its native size is 0 x 0.
//
// Assets makes these and the UI shows them: there must be one definition of this type in the
// engine, which the UI includes from here.
#include <string>

#include "engine/core/math.h"

namespace engine {

struct Sprite {
  std::string key;
  int width_px = 0;
  int height_px = 0;
  bool valid = false;

  Vec2 native_size_px() const { return {static_cast<float>(width_px), static_cast<float>(height_px)}; }
  // Width over height; 0 for a sprite without a size.
  float aspect() const {
    return height_px > 0 ? static_cast<float>(width_px) / static_cast<float>(height_px) : 0;
  }
  friend bool operator==(const Sprite&, const Sprite&) = default;
};

}  // namespace engine
