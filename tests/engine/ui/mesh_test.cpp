/*
 * Spoils a sound quad in one way per case and checks the exact text that problem() gives, which is
 * empty for the untouched quad and has to agree with is_valid().
 */
#include "engine/ui/mesh.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Two triangles share the diagonal from 0 to 2; colours are left out, which counts as sound.
Mesh quad() {
  Mesh m;
  m.vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  m.triangles = {0, 1, 2, 0, 2, 3};
  m.uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  return m;
}

TEST(MeshTest, SaysWhatIsWrongWithAMeshThatCannotBeDrawn) {
  struct Case {
    std::string name;
    void (*spoil)(Mesh&);
    std::string problem;
  };
  const std::vector<Case> cases = {
      {"a sound quad", [](Mesh&) {}, ""},
      {"a dangling index", [](Mesh& m) { m.triangles.push_back(1); }, "triangles hold 7 indices, not a multiple of 3"},
      {"an index past the vertices", [](Mesh& m) { m.triangles[4] = 4; },
       "triangle index 4 at 4 is outside the 4 vertices"},
      {"too few uvs", [](Mesh& m) { m.uvs.pop_back(); }, "3 uvs for 4 vertices"},
      {"colours for some vertices", [](Mesh& m) { m.colors = {Color::white()}; }, "1 colors for 4 vertices"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh quad for each case, since spoil changes it in place.
    Mesh m = quad();
    c.spoil(m);
    EXPECT_EQ(m.problem(), c.problem);
    EXPECT_EQ(m.is_valid(), c.problem.empty());
  }
  EXPECT_EQ(quad().triangle_count(), 2);
}

}  // namespace
}  // namespace engine
