// No two folders of src/ include each other, directly or through others.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "tests/src/support/folder_includes.h"

namespace wordwheel::testing {
namespace {

// Reads which folders under src/ include which others and reports each circle found in that graph
// as a failure of its own. The second test runs the same search over small hand-written graphs
// whose circles are known.
TEST(FolderCirclesTest, NoTwoFoldersOfSrcIncludeEachOtherDirectlyOrThroughOthers) {
  const char* source_dir = std::getenv("WW_SOURCE_DIR");
  ASSERT_NE(source_dir, nullptr) << "WW_SOURCE_DIR names the source tree";
  const FolderIncludes includes = ReadFolderIncludes(std::filesystem::path(source_dir) / "src");
  // A graph without folders has no circles either, so a misread tree would otherwise pass.
  EXPECT_FALSE(includes.empty());
  for (const std::string& circle : FindFolderCircles(includes))
    ADD_FAILURE() << "a circle of folders: " << circle;
}

TEST(FolderCirclesTest, ACircleIsFoundWhetherTwoFoldersOrThreeMakeItAndToldOnce) {
  struct Case {
    FolderIncludes includes;
    std::vector<std::string> circles;
  };
  // The first graph lists screens before daily, yet its circle is told from daily; the last shares
  // targets without any way back.
  const Case cases[] = {
      {{{"screens", {"core", "daily"}}, {"daily", {"core", "screens"}}}, {"daily -> screens -> daily"}},
      {{{"a", {"b"}}, {"b", {"c"}}, {"c", {"a"}}}, {"a -> b -> c -> a"}},
      {{{"scene", {"screens", "core"}}, {"screens", {"core"}}, {"daily", {"screens"}}}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(FindFolderCircles(c.includes), c.circles);
}

}  // namespace
}  // namespace wordwheel::testing
