#pragma once
// Where the settings file lives and the file-system steps around it, kept apart from SQLite so
// each step's failure has its own clear message.
//
// Every function reports failure as text ("cannot create the folder /x: Permission denied") and
// never throws.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"

namespace engine {

// `$XDG_DATA_HOME/<app_name>/settings.db`, else `$HOME/.local/share/<app_name>/settings.db`; the
// application names its own folder ("wordwheel"). A relative XDG_DATA_HOME is ignored, as the XDG
// rules say. Empty when neither gives a place.
std::filesystem::path settings_path_for(std::string_view app_name, std::string_view xdg_data_home,
                                        std::string_view home);
// The same from this process's environment.
std::filesystem::path default_settings_path(std::string_view app_name);

// Creates `folder` and its missing parents (new ones with mode 0700). Empty result = success.
std::string make_private_folders(const std::filesystem::path& folder);
// Creates `file` with mode 0600 (whatever the umask) unless it exists; either way checks that it is
// a regular file this process may read and write. Empty result = success.
std::string create_private_file(const std::filesystem::path& file);

// "YYYYMMDD-HHMMSS", for names of files moved aside.
std::string file_stamp(const DateTime& when);

// Renames `file` and its SQLite companions (`-wal`, `-shm`) to `<file>.damaged-<stamp>` (plus the
// same companion suffixes), so the moved copy still opens with its log. Adds "-2", "-3", ... when
// that name is taken: nothing is ever overwritten. Returns the new name of `file`, or empty with
// `error` set; on error, the file itself has not been moved.
std::filesystem::path move_aside(const std::filesystem::path& file, std::string_view stamp, std::string& error);

}  // namespace engine
