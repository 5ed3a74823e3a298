// The layers of src/ (src/layers.txt, drawn in src/README.md) and the check that keeps them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/src/support/include_layers.h"

namespace wordwheel::testing {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

// Checks the include rules first on the real tree named by WW_SOURCE_DIR, then on small trees
// written to a scratch folder. A table text becomes a LayerTable, lowest layer first, and the two
// finders compare the include lines of source files with it. They return their findings as
// strings, so an empty list means the rules hold. The scratch tests compare whole lists, which
// pins the wording, the line numbers and the order of the findings.
TEST(LayersTest, SrcIncludesObeyTheLayers) {
  const char* source_dir = std::getenv("WW_SOURCE_DIR");
  ASSERT_NE(source_dir, nullptr) << "WW_SOURCE_DIR names the source tree";
  const fs::path src = fs::path(source_dir) / "src";
  const LayerTable table = ReadLayerTable(src / "layers.txt");
  for (const std::string& fault : FindUpwardIncludes(src, table)) ADD_FAILURE() << fault;
}

TEST(LayersTest, ToolsStandOnTheEngineAndTheStateLayerAlone) {
  const char* source_dir = std::getenv("WW_SOURCE_DIR");
  ASSERT_NE(source_dir, nullptr) << "WW_SOURCE_DIR names the source tree";
  const LayerTable table = ReadLayerTable(fs::path(source_dir) / "src" / "layers.txt");
  // Calling front() on an empty container is undefined, so the test has to stop here if the table
  // has no layers.
  ASSERT_FALSE(table.layer_names.empty());
  // The 0 passed below is a position in the table, not a name. If another layer were put beneath
  // state, the same 0 would hold the tools to that layer instead.
  ASSERT_EQ(table.layer_names.front(), "state");
  for (const std::string& fault : FindToolIncludesAbove(fs::path(source_dir) / "tools", table, 0))
    ADD_FAILURE() << fault;
}

// A small src/ tree of its own in a scratch folder.
class IncludeCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep test processes running side by side out of each
    // other's trees.
    root_ = fs::temp_directory_path() / ("ww_layers_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that ended before TearDown may have left files under the same name, and the checks
    // would read them as part of this tree.
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  void Write(const std::string& relative, const std::string& text) {
    const fs::path file = root_ / relative;
    fs::create_directories(file.parent_path());
    // The temporary stream is closed at the end of the statement, so the text is on disk before a
    // check reads the file.
    std::ofstream(file) << text;
  }
  // Each call overwrites layers.txt, so one test can judge the same source files against a second
  // table.
  LayerTable Table(const std::string& text) {
    Write("layers.txt", text);
    return ReadLayerTable(root_ / "layers.txt");
  }

  fs::path root_;
};

TEST_F(IncludeCheckTest, AnIncludeOfAHigherLayerIsAFaultAndOneOfTheSameOrALowerIsNot) {
  const LayerTable table = Table(
      "# lowest first\n"
      "state     core\n"
      "services  services\n"
      "panels    screens daily\n");
  Write("core/a.h", "#include <string>\n#include \"src/core/util/b.h\"\n  #  include \"src/screens/p.h\"\n");
  Write("core/util/b.h", "#include \"engine/core/world.h\"\n");
  Write("services/s.cpp",
        "#include \"src/services/t.h\"\n#include \"src/core/a.h\"\n#include \"src/daily/d.h\"\n");
  Write("screens/p.h",
        "#include \"src/core/a.h\"\n#include \"src/services/s.h\"\n#include \"src/daily/d.h\"\n");
  Write("daily/d.h", "#include \"src/screens/p.h\"\n");
  // Were this file read, its include would show up in the exact list below.
  Write("layers.md", "#include \"src/screens/p.h\"\n");  // not a source file

  EXPECT_EQ(
      FindUpwardIncludes(root_, table),
      (Strings{"src/core/a.h:3 includes src/screens/p.h: layer state may not include layer panels",
               "src/services/s.cpp:3 includes src/daily/d.h: layer services may not include layer panels"}));
}

TEST_F(IncludeCheckTest, FilesAndTargetsOutsideTheTableAreFaultsUntilTheirFolderIsPlaced) {
  const std::string layers = "state core\npanels screens\n";
  Write("core/a.h", "#include \"src/themes/t.h\"\n");
  Write("themes/t.h", "#include \"src/core/a.h\"\n");
  // An unplaced folder shows up twice: once where a placed file includes it, and once for its own
  // file. The include inside themes/t.h is not judged, as that file has no layer to compare.
  EXPECT_EQ(FindUpwardIncludes(root_, Table(layers)),
            (Strings{"src/core/a.h:1 includes src/themes/t.h, which is in no layer of the table",
                     "src/themes/t.h is in no layer of the table"}));
  // Placing the folder on a line is the only edit a new folder needs.
  EXPECT_EQ(FindUpwardIncludes(root_, Table("state core\npanels screens themes\n")),
            (Strings{"src/core/a.h:1 includes src/themes/t.h: layer state may not include layer panels"}));
}

TEST_F(IncludeCheckTest, ASubFolderGivenALayerOfItsOwnTakesItOverItsParent) {
  const LayerTable table = Table("state core\nservices services screens/audio/\npanels screens\n");
  // Layers count from 0, so services is 1 and panels is 2. The longer entry screens/audio/ wins
  // over screens, but it has to match a whole folder name: audiox.h merely begins alike and stays
  // in panels. A file core.h is not in the folder core and gets -1.
  EXPECT_EQ(LayerOf(table, "screens/audio/mixer.h"), 1);
  EXPECT_EQ(LayerOf(table, "screens/audiox.h"), 2);
  EXPECT_EQ(LayerOf(table, "core.h"), -1);
  Write("services/s.cpp", "#include \"src/screens/audio/mixer.h\"\n#include \"src/screens/home.h\"\n");
  Write("screens/audio/mixer.h", "#include \"src/services/s.h\"\n");
  Write("screens/home.h", "");
  EXPECT_EQ(
      FindUpwardIncludes(root_, table),
      (Strings{
          "src/services/s.cpp:2 includes src/screens/home.h: layer services may not include layer panels"}));
}

TEST_F(IncludeCheckTest, AToolMayIncludeTheEngineToolsAndTheLowestLayerButNothingAbove) {
  const LayerTable table = Table("state core\nservices services\npanels screens\n");
  // None of these five lines is a fault: engine/ and tools/ are open to tools, src/core is in the
  // lowest layer, and neither a quoted name without a folder nor an include in angle brackets is
  // held against the table.
  Write("tools/gen/a.h",
        "#include \"engine/core/math.h\"\n#include \"tools/gen/b.h\"\n#include \"src/core/points.h\"\n"
        "#include \"local.h\"\n#include <CLI/CLI.hpp>\n");
  Write("tools/gen/b.cpp",
        "#include \"src/services/s.h\"\n#include \"app/options.h\"\n#include \"src/assets/x.h\"\n"
        "#include \"tests/support/f.h\"\n  # include \"src/screens/p.h\"\n");
  EXPECT_EQ(
      FindToolIncludesAbove(root_ / "tools", table, 0),
      (Strings{
          "tools/gen/b.cpp:1 includes src/services/s.h: tools may stand on layer state at most, "
          "not layer services",
          "tools/gen/b.cpp:2 includes app/options.h: tools may include only engine/, src/ and tools/",
          "tools/gen/b.cpp:3 includes src/assets/x.h, which is in no layer of the table",
          "tools/gen/b.cpp:4 includes tests/support/f.h: tools may include only engine/, src/ and tools/",
          "tools/gen/b.cpp:5 includes src/screens/p.h: tools may stand on layer state at most, "
          "not layer panels"}));
  // One layer higher lets the services include through, and only it.
  EXPECT_EQ(FindToolIncludesAbove(root_ / "tools", table, 1).size(), 4u);
}

TEST_F(IncludeCheckTest, ATableLineWithoutAFolderOrAMissingTableIsRefusedByName) {
  // The words after # are a comment, so panels is left with no folder although a folder's name
  // stands on its line.
  Write("layers.txt", "state core\npanels   # screens to come\n");
  try {
    ReadLayerTable(root_ / "layers.txt");
    FAIL() << "a layer without a folder was taken";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("layers.txt:2: layer panels names no folder"), std::string::npos)
        << e.what();
  }
  EXPECT_THROW(ReadLayerTable(root_ / "missing.txt"), std::runtime_error);
}

}  // namespace
}  // namespace wordwheel::testing
