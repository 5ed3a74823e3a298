#pragma once
// The include check of src/ and tools/: reads the layer table (src/layers.txt) and every `#include "src/..."`
// of every file under src/, and lists each include that points into a layer above the file's own.
//
//   const LayerTable table = ReadLayerTable(src / "layers.txt");
//   for (const std::string& fault : FindUpwardIncludes(src, table)) ADD_FAILURE() << fault;
//
// A fault reads "src/core/a.cpp:3 includes src/screens/b.h: layer state may not include layer
// panels". A file or an include target in a folder the table does not name is a fault too
// ("... is in no layer of the table"), so a new top folder is placed on purpose.
#include <filesystem>
#include <string>
#include <vector>

namespace wordwheel::testing {

struct LayerTable {
  struct Folder {
    std::string path;  // under src/, without a slash at either end: "core", "screens/level"
    int layer = 0;     // 0 is the lowest
  };
  std::vector<std::string> layer_names;  // lowest first
  std::vector<Folder> folders;
};

// Lines "name folder..." in order, lowest layer first; '#' starts a comment. Throws
// std::runtime_error naming the file when it cannot be read or a line names no folder.
LayerTable ReadLayerTable(const std::filesystem::path& file);

// The layer of a path relative to src/ ("core/util/timer.h"): that of the longest folder holding
// it; -1 when none does.
int LayerOf(const LayerTable& table, const std::string& relative_path);

// Every upward include (and every file or target in no layer) under `src_dir`, sorted by file.
std::vector<std::string> FindUpwardIncludes(const std::filesystem::path& src_dir, const LayerTable& table);

// The content tools stand on engine/ and the lowest layers of src/ alone. Every include under
// `tools_dir` (files named "tools/...") of src/ above layer `highest_layer`, of a src/ folder in no
// layer, or of any other top folder than engine/, src/ and tools/ (app/, tests/), sorted by file;
// an include of a bare name ("local.h") is the tool's own. A fault reads
// "tools/a/b.h:3 includes src/screens/p.h: tools may stand on layer state at most, not layer panels".
std::vector<std::string> FindToolIncludesAbove(const std::filesystem::path& tools_dir,
                                               const LayerTable& table, int highest_layer);

}  // namespace wordwheel::testing
