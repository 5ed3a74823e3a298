/*
 * Builds a map from each top folder to the other folders its files include, then searches that map
 * for circles. The reader works line by line with a pattern, so it sees include lines as text,
 * whatever the preprocessor would do with them. The search is a recursive walk that shares one
 * path and one set of circles already told.
 */
#include "tests/src/support/folder_includes.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <regex>

namespace wordwheel::testing {

namespace fs = std::filesystem;

FolderIncludes ReadFolderIncludes(const fs::path& src_dir) {
  // Needs a slash after the folder: "src/core/x.h" gives "core", while "src/x.h" does not match.
  static const std::regex kInclude(R"(^\s*#\s*include\s*"src/([^/"]+)/)");
  FolderIncludes includes;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(src_dir)) {
    if (!entry.is_regular_file()) continue;
    const std::string extension = entry.path().extension().string();
    if (extension != ".h" && extension != ".cpp") continue;
    const fs::path relative = fs::relative(entry.path(), src_dir);
    // A file directly in src_dir has a one-part relative path, so it belongs to no folder and is
    // skipped.
    if (relative.begin() == relative.end() || std::next(relative.begin()) == relative.end()) continue;
    const std::string folder = relative.begin()->string();
    std::ifstream file(entry.path());
    std::smatch match;
    for (std::string line; std::getline(file, line);)
      if (std::regex_search(line, match, kInclude) && match[1] != folder) includes[folder].insert(match[1]);
  }
  return includes;
}

std::vector<std::string> FindFolderCircles(const FolderIncludes& includes) {
  std::vector<std::string> circles;
  std::set<std::set<std::string>> seen;  // the folders of each circle told, however it is entered
  std::vector<std::string> path;
  // Depth first from each folder back to itself, only through folders after it in name order, so a
  // circle is walked from its first folder alone.
  std::function<void(const std::string&, const std::string&)> walk = [&](const std::string& start,
                                                                         const std::string& at) {
    const auto edges = includes.find(at);
    if (edges == includes.end()) return;
    for (const std::string& next : edges->second) {
      if (next == start) {
        const std::set<std::string> members(path.begin(), path.end());
        // Circles are compared by members, not order: a -> b -> c -> a and a -> c -> b -> a count
        // as one, and the first one walked is told.
        if (!seen.insert(members).second) continue;
        std::string text;
        for (const std::string& folder : path) text += folder + " -> ";
        circles.push_back(text + start);
      } else if (next > start && std::find(path.begin(), path.end(), next) == path.end()) {
        path.push_back(next);
        walk(start, next);
        path.pop_back();
      }
    }
  };
  for (const auto& [folder, _] : includes) {
    path = {folder};
    walk(folder, folder);
  }
  return circles;
}

}  // namespace wordwheel::testing
