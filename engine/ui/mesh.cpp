/*
 * Checks a mesh's arrays against each other and returns the first mismatch as text, or an empty
 * string when they agree. Empty uvs or colors count as absent, and a mesh with no triangles passes
 * the index checks.
 */
#include "engine/ui/mesh.h"

namespace engine {

std::string Mesh::problem() const {
  if (triangles.size() % 3 != 0)
    return "triangles hold " + std::to_string(triangles.size()) + " indices, not a multiple of 3";
  for (std::size_t i = 0; i < triangles.size(); ++i)
    if (triangles[i] < 0 || static_cast<std::size_t>(triangles[i]) >= vertices.size())
      return "triangle index " + std::to_string(triangles[i]) + " at " + std::to_string(i) + " is outside the " +
             std::to_string(vertices.size()) + " vertices";
  if (!uvs.empty() && uvs.size() != vertices.size())
    return std::to_string(uvs.size()) + " uvs for " + std::to_string(vertices.size()) + " vertices";
  if (!colors.empty() && colors.size() != vertices.size())
    return std::to_string(colors.size()) + " colors for " + std::to_string(vertices.size()) + " vertices";
  return {};
}

}  // namespace engine
