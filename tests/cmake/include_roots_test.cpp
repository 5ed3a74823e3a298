// The include roots of cmake/layers.cmake, read from the configured build's compile commands: a
// file of a layer of src/ (or of tools/) must compile where no header of a higher layer can be
// found, or an include that points up would build again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/src/support/include_layers.h"

namespace wordwheel::testing {
namespace {

namespace fs = std::filesystem;

// The -I folders of one compile command ("-I/x" or "-I /x").
std::vector<fs::path> IncludeFolders(const std::string& command) {
  std::vector<fs::path> folders;
  std::istringstream words(command);
  std::string word;
  while (words >> word) {
    if (word == "-I" && words >> word)
      folders.emplace_back(word);
    else if (word.rfind("-I", 0) == 0)
      folders.emplace_back(word.substr(2));
  }
  return folders;
}

// The sources a compile command builds: the file itself, or those a unity batch includes.
std::vector<fs::path> SourcesOf(const fs::path& file) {
  if (file.extension() != ".cxx") return {file};
  std::vector<fs::path> sources;
  std::ifstream in(file);
  std::string line;
  const std::string mark = "#include \"";
  while (std::getline(in, line))
    if (line.rfind(mark, 0) == 0)
      sources.emplace_back(line.substr(mark.size(), line.size() - mark.size() - 1));
  return sources;
}

TEST(IncludeRootsTest, NoFileOfALayerOrOfToolsCanFindAHeaderOfALayerAboveIt) {
  const char* source_root = std::getenv("WW_SOURCE_DIR");
  ASSERT_NE(source_root, nullptr) << "WW_SOURCE_DIR names the source tree";
  const fs::path source_dir = source_root;
  const LayerTable table = ReadLayerTable(source_dir / "src" / "layers.txt");
  std::ifstream in(fs::path(WW_BUILD_DIR) / "compile_commands.json");
  ASSERT_TRUE(in) << "the build exports its compile commands (CMAKE_EXPORT_COMPILE_COMMANDS)";
  const nlohmann::json commands = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(commands.is_array());
  int checked = 0;
  for (const auto& entry : commands) {
    for (const fs::path& source : SourcesOf(entry.value("file", ""))) {
      const std::string relative = source.lexically_relative(source_dir).generic_string();
      int highest = -1;
      if (relative.rfind("src/", 0) == 0)
        highest = LayerOf(table, relative.substr(4));
      else if (relative.rfind("tools/", 0) == 0)
        highest = 0;  // tools stand on the state layer at most
      if (highest < 0) continue;
      ++checked;
      for (const fs::path& folder : IncludeFolders(entry.value("command", ""))) {
        for (const LayerTable::Folder& above : table.folders) {
          if (above.layer <= highest) continue;
          EXPECT_FALSE(fs::exists(folder / "src" / above.path))
              << relative << " compiles with " << folder.string() << " on its include path, where src/"
              << above.path << " (layer " << table.layer_names[static_cast<std::size_t>(above.layer)]
              << ") can be found";
        }
      }
    }
  }
  EXPECT_GT(checked, 150) << "the sources of src/ and tools/ are in the compile commands";
}

}  // namespace
}  // namespace wordwheel::testing
