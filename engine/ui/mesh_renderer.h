#pragma once
// MeshRenderer: a Mesh drawn in its object's local space, textured with a sprite (invalid: plain
// colours), tinted by the graphic's colour. Meshes take no pointer hits by default.
#include "engine/ui/graphic.h"
#include "engine/ui/mesh.h"
#include "engine/resources/sprite.h"

namespace engine {

class MeshRenderer : public Graphic {
 public:
  MeshRenderer() { set_raycast_target(false); }

  const Mesh& mesh() const { return mesh_; }
  Mesh& mesh() { return mesh_; }
  void set_mesh(Mesh mesh) { mesh_ = std::move(mesh); }
  const Sprite& texture() const { return texture_; }
  void set_texture(Sprite texture) { texture_ = std::move(texture); }

 private:
  Mesh mesh_;
  Sprite texture_;
};

}  // namespace engine
