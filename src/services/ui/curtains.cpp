/*
 * Builds a grid mesh once in start(), with one child object per vertex, then lets tweens move the
 * children and copies their local positions back into the mesh in late_update(). Vertices, texture
 * coordinates and children share one index, column + row × (density + 1), which the triangles use
 * too.
 */
#include "src/services/ui/curtains.h"

#include <algorithm>
#include <string>

#include "engine/core/world.h"
#include "engine/tween/tweener.h"
#include "engine/ui/mesh_renderer.h"
#include "src/services/ui/rigidbody.h"

namespace wordwheel {

namespace {

constexpr float kSwayUnitsPerRow = 0.6f;
constexpr float kSwayLegSec = 1.5f;

engine::MeshRenderer& RendererOf(engine::GameObject& object) {
  if (auto* renderer = object.get_component<engine::MeshRenderer>()) return *renderer;
  return object.add_component<engine::MeshRenderer>();
}

}  // namespace

void Curtains::start() {
  const int d = std::max(1, Density);
  const int n = d + 1;
  const auto df = static_cast<float>(d);
  vertices_.clear();
  uvs_.clear();
  triangles_.clear();
  points_.clear();
  vertices_.reserve(static_cast<std::size_t>(n * n));
  uvs_.reserve(static_cast<std::size_t>(n * n));
  points_.reserve(static_cast<std::size_t>(n * n));
  engine::Tweener* tweens = world().find_service<engine::Tweener>();

  for (int i = 0; i <= d; ++i) {
    for (int j = 0; j <= d; ++j) {
      const engine::Vec3 at{Horizontal / df * static_cast<float>(j), Vertical / df * static_cast<float>(i), 0};
      vertices_.push_back(at);
      uvs_.push_back({static_cast<float>(j) / df, static_cast<float>(i) / df});
      engine::GameObject& point = world().create(std::to_string(j + i * n), &game_object());
      point.transform().set_local_position(at);
      point.add_component<Rigidbody>().use_gravity = false;
      points_.emplace_back(&point);
      // At density 10 the top row sways 0.6 × 10 ÷ 11, about 0.55 units, and its last column
      // starts after 1 + 10 ÷ 7, about 2.43 seconds.
      if (i > 0 && tweens) {
        const engine::Vec3 sway{kSwayUnitsPerRow * static_cast<float>(i) / static_cast<float>(n), 0, 0};
        tweens->local_move_to(point, at + sway, kSwayLegSec)
            .ease(engine::Ease::InOutQuad)
            .loops(-1, engine::LoopType::Yoyo)
            .delay(static_cast<float>(i) / 10.0f + static_cast<float>(j) / 7.0f);
      }
    }
  }

  for (int a = 0; a < d; ++a) {
    for (int c = 0; c < d; ++c) {
      const int low = c + a * n;
      const int high = c + (a + 1) * n;
      // At density 10 the first cell gives (0, 11, 12) and (0, 12, 1): two triangles that share a
      // diagonal and wind the same way.
      triangles_.insert(triangles_.end(), {low, high, high + 1, low, high + 1, low + 1});
    }
  }

  // The members are copied, not moved, because late_update() still writes into vertices_.
  engine::Mesh mesh;
  mesh.vertices = vertices_;
  mesh.triangles = triangles_;
  mesh.uvs = uvs_;
  RendererOf(game_object()).set_mesh(std::move(mesh));
}

void Curtains::late_update() {
  if (points_.empty()) return;
  // A point whose handle is empty keeps its vertex at the last copied position.
  for (std::size_t k = 0; k < points_.size(); ++k)
    if (const engine::GameObject* point = points_[k].get()) vertices_[k] = point->transform().local_position();
  RendererOf(game_object()).mesh().vertices = vertices_;
}

}  // namespace wordwheel
