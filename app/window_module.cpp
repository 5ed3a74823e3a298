#include "app/window_module.h"

#include <dlfcn.h>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "app/install_layout.h"

namespace app {
namespace {

struct Loaded {
  const WindowModule* module = nullptr;
  std::string error;
};

Loaded load_once() {
  const std::vector<std::filesystem::path> candidates = window_module_candidates(kWindowModuleFile);
  if (candidates.empty()) return {nullptr, "cannot find the window front end: the executable's folder is unknown"};
  std::error_code ec;
  const auto found = std::find_if(candidates.begin(), candidates.end(),
                                  [&](const std::filesystem::path& f) { return std::filesystem::is_regular_file(f, ec); });
  if (found == candidates.end()) {
    std::string where = candidates.front().string();
    for (std::size_t i = 1; i < candidates.size(); ++i) where += " nor " + candidates[i].string();
    return {nullptr, "the window front end is missing: no " + where +
                         " (the build makes it beside the executable, an install in its lib folder; --headless runs without it)"};
  }
  const std::filesystem::path& file = *found;
  // An absolute path: dlopen then searches nowhere else. RTLD_NOW: a module that does not fit this
  // executable is refused here, with the symbol it lacks, rather than in the middle of a frame.
  void* handle = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = ::dlerror();
    return {nullptr, "the window front end " + file.string() + " cannot be loaded: " + (why ? why : "unknown error")};
  }
  using Entry = const WindowModule* (*)();
  auto entry = reinterpret_cast<Entry>(::dlsym(handle, kWindowModuleEntryName));
  const WindowModule* module = entry ? entry() : nullptr;
  if (!module || !module->run_window || !module->run_tour || !module->run_walk)
    return {nullptr, "the window front end " + file.string() + " is not this game's (no " + kWindowModuleEntryName + ")"};
  // Never unloaded: its code runs until the process ends.
  return {module, {}};
}

}  // namespace

const WindowModule* load_window_module(std::string& error) {
  static const Loaded loaded = load_once();
  error = loaded.error;
  return loaded.module;
}

}  // namespace app
