#pragma once
// Mesh: triangles for a front end to draw — vertices, triangles (three vertex indices each,
// counter-clockwise is the front), and per-vertex texture coordinates and colours.
//
// uvs and colors are either empty (none) or one per vertex. problem() says what is wrong with a
// mesh in words, or returns an empty string for a mesh that can be drawn.
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Mesh {
  std::vector<Vec3> vertices;
  std::vector<int> triangles;
  std::vector<Vec2> uvs;
  std::vector<Color> colors;

  void clear() {
    vertices.clear();
    triangles.clear();
    uvs.clear();
    colors.clear();
  }
  int triangle_count() const { return static_cast<int>(triangles.size() / 3); }
  std::string problem() const;
  bool is_valid() const { return problem().empty(); }
};

}  // namespace engine
