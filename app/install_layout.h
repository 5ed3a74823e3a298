#pragma once
// Where an installed game finds its own files: from the executable itself (/proc/self/exe, links
// resolved), never from the current folder, so the game runs from any working folder and from a
// prefix moved elsewhere (/usr, /opt/wordwheel, a folder a package was unpacked into). The layout
// below the prefix is the one `cmake --install` makes (cmake/install.cmake):
//
//   PREFIX/bin/wordwheel                            the executable
//   PREFIX/lib/ARCH/wordwheel/wordwheel-window.so   its window front end (WW_INSTALL_MODULE_DIR)
//   PREFIX/share/wordwheel/                         the assets: shipped files and baked art, sound, meanings
//
// An executable in the build tree has no such folders beside it and keeps the build's own.
#include <filesystem>
#include <vector>

namespace app {

// The folder of the running executable; empty when the system does not say (a browser).
std::filesystem::path executable_folder();

// PREFIX/share/wordwheel of an installed executable; empty for one in the build tree.
std::filesystem::path installed_assets_dir();

// Where the window front end may be, in the order looked at: beside the executable (the build
// tree), then the install's folder for it.
std::vector<std::filesystem::path> window_module_candidates(const char* file_name);

}  // namespace app
