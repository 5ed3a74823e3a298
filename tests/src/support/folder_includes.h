#pragma once
// Which top folders of src/ include which: the map a reader uses to see where a change goes. Two
// folders that include each other, directly or through others, are one knot to read as a whole, so
// the check lists every circle of folders it finds.
//
//   const FolderIncludes includes = ReadFolderIncludes(src);   // {"screens", {"core", "services"}}, ...
//   for (const std::string& circle : FindFolderCircles(includes)) ADD_FAILURE() << circle;
//
// A folder is a direct child of src/ (screens/level belongs to screens); an include names its
// target by its path from the source tree ("src/core/x.h"). Includes within one folder are not
// edges.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace wordwheel::testing {

using FolderIncludes = std::map<std::string, std::set<std::string>>;

FolderIncludes ReadFolderIncludes(const std::filesystem::path& src_dir);

// Each circle once, as "screens -> daily -> screens", found from its alphabetically first folder.
std::vector<std::string> FindFolderCircles(const FolderIncludes& includes);

}  // namespace wordwheel::testing
