#pragma once
// What every drawer of one frame shares: the batch, the caches, the camera, and the mapping of an
// object's local units onto screen pixels.
#include <SDL.h>

#include "app/sdl/font_cache.h"
#include "app/sdl/geometry_batch.h"
#include "app/sdl/texture_cache.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/ui/camera.h"

namespace app::sdl {

// An object's local plane seen on the screen: pixel = origin + x_axis * x + y_axis * y. The view
// looks straight along z, so a tilted object is drawn as its flat projection.
struct ScreenMapping {
  engine::Vec2 origin;
  engine::Vec2 x_axis;
  engine::Vec2 y_axis;

  static ScreenMapping of(const engine::Transform& transform, const engine::Camera& camera);
  engine::Vec2 map(engine::Vec2 local) const { return origin + x_axis * local.x + y_axis * local.y; }
  // Pixels per local unit along y (how big a line of text shows).
  float y_scale() const { return y_axis.length(); }
};

struct DrawContext {
  SDL_Renderer& renderer;
  GeometryBatch& batch;
  TextureCache& textures;
  FontCache& fonts;
  const engine::Camera& camera;
  SDL_Texture* dot = nullptr;  // a soft round spot for particles
};

inline SDL_Color to_sdl_color(engine::Color c, float alpha) {
  auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a * alpha)};
}

inline SDL_Vertex vertex(engine::Vec2 px, SDL_Color color, engine::Vec2 uv = {}) {
  return SDL_Vertex{{px.x, px.y}, color, {uv.x, uv.y}};
}

}  // namespace app::sdl
