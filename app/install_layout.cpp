/*
 * Works out an installed game's folders from the path of its own executable; when that path cannot
 * be read, the folder and both lookups built on it come back empty.
 */
#include "app/install_layout.h"

#include <system_error>

namespace app {

std::filesystem::path executable_folder() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : exe.parent_path();
}

std::filesystem::path installed_assets_dir() {
#ifdef WW_INSTALLED_ASSETS_FROM_BIN
  const std::filesystem::path folder = executable_folder();
  if (folder.empty()) return {};
  const std::filesystem::path assets = (folder / WW_INSTALLED_ASSETS_FROM_BIN).lexically_normal();
  std::error_code ec;
  // The error_code form answers false where the other would throw, so a missing folder falls
  // through to the empty result below.
  if (std::filesystem::is_directory(assets, ec)) return assets;
#endif
  return {};
}

std::vector<std::filesystem::path> window_module_candidates(const char* file_name) {
  const std::filesystem::path folder = executable_folder();
  if (folder.empty()) return {};
  std::vector<std::filesystem::path> candidates{folder / file_name};
#ifdef WW_INSTALLED_MODULE_FROM_BIN
  candidates.push_back((folder / WW_INSTALLED_MODULE_FROM_BIN / file_name).lexically_normal());
#endif
  return candidates;
}

}  // namespace app
