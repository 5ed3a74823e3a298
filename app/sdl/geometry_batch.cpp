/*
 * Gathers triangles for one texture at a time and submits them on a change of texture or clip, or
 * on flush(). Code that draws directly or presents must flush first, or gathered triangles come
 * out late.
 */
#include "app/sdl/geometry_batch.h"

namespace app::sdl {

void GeometryBatch::add(SDL_Texture* texture, const SDL_Vertex* vertices, int vertex_count, const int* indices,
                        int index_count) {
  if (vertex_count <= 0 || index_count <= 0) return;
  if (texture != texture_) {
    flush();
    texture_ = texture;
  }
  const int base = static_cast<int>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices, vertices + vertex_count);
  // Callers number their vertices from 0, so indices shift past those already gathered: a second
  // quad's 0, 2, 3 become 4, 6, 7.
  for (int i = 0; i < index_count; ++i) indices_.push_back(base + indices[i]);
}

void GeometryBatch::add_quad(SDL_Texture* texture, const SDL_Vertex (&v)[4]) {
  static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
  add(texture, v, 4, kQuad, 6);
}

void GeometryBatch::set_clip(const SDL_Rect* clip) {
  flush();
  SDL_RenderSetClipRect(&renderer_, clip);
}

void GeometryBatch::flush() {
  if (!indices_.empty()) {
    SDL_RenderGeometry(&renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    ++calls_;
  }
  vertices_.clear();
  indices_.clear();
}

}  // namespace app::sdl
