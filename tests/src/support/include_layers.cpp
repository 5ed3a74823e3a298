/*
 * Reads a table of layers and checks include lines against it. Both finders turn paths into layer
 * numbers with LayerOf and collect faults as text instead of stopping at the first. For src/ the
 * limit is the including file's own layer; for tools/ it is one fixed layer given by the caller.
 * Include lines are matched as text, one line at a time, so conditional compilation plays no part.
 */
#include "tests/src/support/include_layers.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace wordwheel::testing {
namespace {

bool IsSource(const std::filesystem::path& file) {
  const std::string ext = file.extension().string();
  return ext == ".h" || ext == ".cpp" || ext == ".hpp" || ext == ".inc";
}

std::string Describe(const LayerTable& table, int layer) {
  // Layer -1, the answer of LayerOf for an unplaced path, must not reach the index below.
  return layer < 0 ? std::string("(none)") : table.layer_names[static_cast<std::size_t>(layer)];
}

// Calls `visit(file relative to dir, line number, include target)` for every quoted include of every
// source file under `dir`, in no particular order.
template <typename Visit>
void ForEachQuotedInclude(const std::filesystem::path& dir, Visit visit) {
  // The backslash before the last quote keeps the bracket and quote from ending the raw string
  // early; the pattern itself just matches a quote there.
  static const std::regex kInclude(R"(^\s*#\s*include\s*"([^"]+)\")");
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
    // Generic form uses forward slashes on every platform, so fault texts read the same
    // everywhere.
    const std::string file = entry.path().lexically_relative(dir).generic_string();
    std::ifstream in(entry.path());
    std::string line;
    int line_number = 0;
    while (std::getline(in, line)) {
      ++line_number;
      std::smatch match;
      if (std::regex_search(line, match, kInclude)) visit(file, line_number, match[1].str());
    }
  }
}

}  // namespace

LayerTable ReadLayerTable(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read the layer table " + file.string());
  LayerTable table;
  std::string line;
  int line_number = 0;
  while (std::getline(in, line)) {
    ++line_number;
    // Comments are cut before the words are split, so a line holding nothing else yields no name
    // and is skipped as blank.
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string name;
    if (!(words >> name)) continue;
    // A layer's number is the count of names read before it, so the order of the lines alone
    // decides which layer is higher.
    const int layer = static_cast<int>(table.layer_names.size());
    table.layer_names.push_back(name);
    std::string folder;
    bool any = false;
    while (words >> folder) {
      while (!folder.empty() && folder.back() == '/') folder.pop_back();
      // The path is stored without trailing slashes because LayerOf adds its own.
      table.folders.push_back({folder, layer});
      any = true;
    }
    if (!any)
      throw std::runtime_error(file.string() + ":" + std::to_string(line_number) + ": layer " + name +
                               " names no folder");
  }
  return table;
}

int LayerOf(const LayerTable& table, const std::string& relative_path) {
  int layer = -1;
  std::size_t longest = 0;
  for (const LayerTable::Folder& folder : table.folders) {
    // The slash makes the match end at a folder border: "core" holds "core/a.h" but not
    // "core2/a.h".
    const std::string prefix = folder.path + "/";
    // With both "screens" and "screens/level" in the table, "screens/level/a.h" matches prefixes
    // of 8 and 14 characters, and the longer wins whatever their order.
    if (relative_path.compare(0, prefix.size(), prefix) == 0 && prefix.size() > longest) {
      longest = prefix.size();
      layer = folder.layer;
    }
  }
  return layer;
}

std::vector<std::string> FindUpwardIncludes(const std::filesystem::path& src_dir, const LayerTable& table) {
  static const std::regex kInclude(R"(^\s*#\s*include\s*"src/([^"]+)\")");
  std::vector<std::string> faults;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(src_dir)) {
    if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
    const std::string file = entry.path().lexically_relative(src_dir).generic_string();
    const int own = LayerOf(table, file);
    // An unplaced file has no layer to compare with, so it gives one fault and its includes are
    // not read.
    if (own < 0) {
      faults.push_back("src/" + file + " is in no layer of the table");
      continue;
    }
    std::ifstream in(entry.path());
    std::string line;
    int line_number = 0;
    while (std::getline(in, line)) {
      ++line_number;
      std::smatch match;
      if (!std::regex_search(line, match, kInclude)) continue;
      const std::string target = match[1].str();
      const int theirs = LayerOf(table, target);
      const std::string where = "src/" + file + ":" + std::to_string(line_number) + " includes src/" + target;
      if (theirs < 0)
        faults.push_back(where + ", which is in no layer of the table");
      else if (theirs > own)
        faults.push_back(where + ": layer " + Describe(table, own) + " may not include layer " +
                         Describe(table, theirs));
    }
  }
  std::sort(faults.begin(), faults.end());
  return faults;
}

std::vector<std::string> FindToolIncludesAbove(const std::filesystem::path& tools_dir,
                                               const LayerTable& table, int highest_layer) {
  std::vector<std::string> faults;
  ForEachQuotedInclude(tools_dir, [&](const std::string& file, int line_number, const std::string& target) {
    const std::string where = "tools/" + file + ":" + std::to_string(line_number) + " includes " + target;
    // Without a slash, find gives npos and substr returns the whole target, which is how the test
    // below recognises a bare name.
    const std::string top = target.substr(0, target.find('/'));
    if (top == "engine" || top == "tools" || top == target) return;  // a bare name is the tool's own
    if (top != "src") {
      faults.push_back(where + ": tools may include only engine/, src/ and tools/");
      return;
    }
    // Drops the four characters of "src/", since the table's folders are relative to src/.
    const int theirs = LayerOf(table, target.substr(4));
    if (theirs < 0)
      faults.push_back(where + ", which is in no layer of the table");
    else if (theirs > highest_layer)
      faults.push_back(where + ": tools may stand on layer " + Describe(table, highest_layer) +
                       " at most, not layer " + Describe(table, theirs));
  });
  std::sort(faults.begin(), faults.end());
  return faults;
}

}  // namespace wordwheel::testing
