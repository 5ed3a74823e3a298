#pragma once
// GeometryBatch: triangles gathered for SDL_RenderGeometry, sent in one call per run of the same
// texture, so a board of fifty tiles from one picture costs one call. Order is kept: adding with
// another texture (or changing the clip) first sends what was gathered.
//
// SDL_RenderGeometry ignores a texture's colour and alpha modulation: every vertex carries its
// colour (alpha included), which multiplies the texture's pixels.
#include <vector>

#include <SDL.h>

namespace app::sdl {

class GeometryBatch {
 public:
  explicit GeometryBatch(SDL_Renderer& renderer) : renderer_(renderer) {}

  // Triangles over `vertices` by `indices` (three per triangle), textured by `texture` or plain.
  void add(SDL_Texture* texture, const SDL_Vertex* vertices, int vertex_count, const int* indices, int index_count);
  // A quad given clockwise or counter-clockwise: v[0] v[1] v[2] v[3].
  void add_quad(SDL_Texture* texture, const SDL_Vertex (&v)[4]);
  // Clips everything added after it to `clip` (null: no clip).
  void set_clip(const SDL_Rect* clip);
  void flush();

  int calls() const { return calls_; }
  void reset_stats() { calls_ = 0; }

 private:
  SDL_Renderer& renderer_;
  SDL_Texture* texture_ = nullptr;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  int calls_ = 0;
};

}  // namespace app::sdl
