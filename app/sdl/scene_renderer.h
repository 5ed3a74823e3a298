#pragma once
// SceneRenderer: draws the world's object tree into the window, every frame, in the order hit
// testing stacks it (depth first, later siblings over earlier ones, children over parents).
//
// Per object: inactive subtrees are skipped; each enabled graphic (image, text, line, mesh,
// particles) is drawn with its alpha times every canvas group above it (a group that ignores its
// parents ends the product); the children of a scroll view's viewport are clipped to the viewport's
// rectangle on screen. Drawing changes nothing in the world.
//
// Before drawing, a first pass finds what the frame shows for the first time: the pictures not yet
// decoded (decoded together, side by side; or, where the texture cache does not wait for decodes,
// as a live window's does not, started in the background and drawn from the frame they land in)
// and the glyphs not yet in an atlas (rendered then), so no texture is written while the frame's
// drawing is under way. Pictures of objects still invisible (a panel fading in from nothing) start
// decoding in the background, for the frames to come.
//
//   SceneRenderer renderer(sdl_renderer, textures, fonts);
//   renderer.draw(world.root(), camera);   // between SDL_RenderClear and SDL_RenderPresent
#include <SDL.h>

#include <string>
#include <vector>

#include "app/sdl/font_cache.h"
#include "app/sdl/geometry_batch.h"
#include "app/sdl/texture_cache.h"
#include "engine/core/game_object.h"
#include "engine/ui/camera.h"

namespace app::sdl {

struct DrawContext;

class SceneRenderer {
 public:
  SceneRenderer(SDL_Renderer& renderer, TextureCache& textures, FontCache& fonts);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  void draw(engine::GameObject& root, const engine::Camera& camera);
  // SDL_RenderGeometry calls of the last frame.
  int draw_calls() const { return batch_.calls(); }

 private:
  void visit(DrawContext& ctx, engine::GameObject& object, float alpha_above, const SDL_Rect* clip);
  void prepare(DrawContext& ctx, engine::GameObject& root);
  void gather(DrawContext& ctx, engine::GameObject& object, float alpha_above);

  SDL_Renderer& renderer_;
  TextureCache& textures_;
  FontCache& fonts_;
  GeometryBatch batch_;
  SDL_Texture* dot_ = nullptr;
  // Kept between frames for their capacity: pictures this frame shows first, and those it holds
  // invisible.
  std::vector<std::string> missing_pictures_;
  std::vector<std::string> coming_pictures_;
};

}  // namespace app::sdl
