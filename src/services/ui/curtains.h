#pragma once
// Curtains: a cloth-like sheet that ripples — a grid mesh whose points are child objects swayed by
// endless tweens.
//
// When it starts it builds a (Density + 1) × (Density + 1) grid, Horizontal × Vertical units, with
// its origin at the bottom left of the object: one vertex, one texture coordinate and one child
// object (named by the vertex index, with a Rigidbody that ignores gravity) per grid point, and two
// triangles per cell. The children of every row above the bottom one sway to the right and back,
// further the higher the row (0.6 × row ÷ (Density + 1) units, 1.5 s each way, InOutQuad), each
// starting after row ÷ 10 + column ÷ 7 seconds. Every frame, after the tweens, the children's local
// positions are copied into the mesh.
//
// The mesh goes to the MeshRenderer on the object (one is added when there is none). The sway
// needs the world's Tweener; without one the sheet stays flat. Density below 1 counts as 1.
//
//   auto& curtains = stage.add_component<Curtains>();   // defaults: 3.3 × 5.77 units, density 10
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/mesh.h"

namespace wordwheel {

class Curtains : public engine::Component {
 public:
  static constexpr const char* kMeshName = "Curtains Mesh";

  float Horizontal = 3.3f;
  float Vertical = 5.77f;
  int Density = 10;

  // What start() built; the mesh drawn is the renderer's copy, refreshed every frame.
  const std::vector<engine::Vec3>& vertices() const { return vertices_; }
  const std::vector<int>& triangles() const { return triangles_; }
  const std::vector<engine::Vec2>& uvs() const { return uvs_; }
  const std::vector<engine::Handle<engine::GameObject>>& points() const { return points_; }

 protected:
  void start() override;
  void late_update() override;

 private:
  std::vector<engine::Vec3> vertices_;
  std::vector<int> triangles_;
  std::vector<engine::Vec2> uvs_;
  std::vector<engine::Handle<engine::GameObject>> points_;
};

}  // namespace wordwheel
