/*
 * Chooses where the settings file goes, makes its folders and the file, and renames a damaged
 * store out of the way. The SQLite backend's open makes the folders first, then the file; after
 * damage it calls move_aside and then creates the file again. No state is kept between calls.
 * Failures come back as text built from errno, so errno must be picked up before another system
 * call can change it.
 */
#include "engine/settings/settings_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

std::string describe(std::string_view what, const std::filesystem::path& path, int error_number) {
  std::string text(what);
  text += ' ';
  text += path.string();
  text += ": ";
  text += std::strerror(error_number);
  return text;
}

// Uses lstat, not stat, so a dangling symbolic link counts as present; rename would replace the
// link itself.
bool exists_at_all(const std::filesystem::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm"};

std::filesystem::path with_suffix(const std::filesystem::path& file, std::string_view suffix) {
  std::string name = file.string();
  name += suffix;
  return name;
}

}  // namespace

std::filesystem::path settings_path_for(std::string_view app_name, std::string_view xdg_data_home,
                                        std::string_view home) {
  std::filesystem::path data_home;
  if (!xdg_data_home.empty() && xdg_data_home.front() == '/') {
    data_home = xdg_data_home;
  } else if (!home.empty()) {
    data_home = std::filesystem::path(home) / ".local" / "share";
  } else {
    return {};
  }
  return data_home / app_name / "settings.db";
}

std::filesystem::path default_settings_path(std::string_view app_name) {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  // An unset variable comes back as null, which a string_view cannot be built from, so it is
  // passed on as empty.
  return settings_path_for(app_name, xdg ? xdg : "", home ? home : "");
}

std::string make_private_folders(const std::filesystem::path& folder) {
  if (folder.empty()) return {};
  std::filesystem::path partial;
  // For "/a/b" the parts are "/", "a" and "b", so mkdir is tried on "/", "/a" and "/a/b", parents
  // first.
  for (const auto& part : folder) {
    partial /= part;
    // EEXIST is also the answer when a plain file has the name; the next mkdir below it or the
    // final stat catches that.
    if (::mkdir(partial.c_str(), 0700) == 0 || errno == EEXIST) continue;
    const int mkdir_errno = errno;
    // Some file systems answer another error for a folder that is there (the browser's, for "/").
    struct stat there {};
    if (::stat(partial.c_str(), &there) == 0 && S_ISDIR(there.st_mode)) continue;
    return describe("cannot create the folder", partial, mkdir_errno);
  }
  struct stat info {};
  if (::stat(folder.c_str(), &info) != 0) return describe("cannot reach the folder", folder, errno);
  if (!S_ISDIR(info.st_mode)) return describe("cannot use the folder", folder, ENOTDIR);
  return {};
}

std::string create_private_file(const std::filesystem::path& file) {
  // O_EXCL makes the test and the creation one step, so the fchmod below touches only a file made
  // here; an existing file keeps its mode.
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd >= 0) {
    // The umask may have taken bits away; 0600 is what we promise, no more and no less.
    const bool mode_set = ::fchmod(fd, 0600) == 0;
    // Saved because close may change errno.
    const int mode_errno = errno;
    ::close(fd);
    if (!mode_set) return describe("cannot make private the settings file", file, mode_errno);
    return {};
  }
  if (errno != EEXIST) return describe("cannot create the settings file", file, errno);
  fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return describe("cannot write the settings file", file, errno);
  struct stat info {};
  // Asks the open descriptor rather than the path, so the answer is about the very file that was
  // opened.
  const bool is_regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  ::close(fd);
  if (!is_regular) return describe("cannot use the settings file", file, EINVAL);
  return {};
}

std::string file_stamp(const DateTime& when) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", when.year(), when.month(), when.day(),
                when.hour(), when.minute(), when.second());
  return text;
}

std::filesystem::path move_aside(const std::filesystem::path& file, std::string_view stamp, std::string& error) {
  const std::string base = file.string() + ".damaged-" + std::string(stamp);
  std::filesystem::path target = base;
  for (int attempt = 2;; ++attempt) {
    bool taken = exists_at_all(target);
    // A leftover companion alone also makes the name taken, since the renames below would replace
    // it.
    for (const char* suffix : kCompanionSuffixes) taken = taken || exists_at_all(with_suffix(target, suffix));
    if (!taken) break;
    target = base + "-" + std::to_string(attempt);
  }
  // Companions go first: a stale log left beside a fresh file would be replayed into it.
  for (const char* suffix : kCompanionSuffixes) {
    const auto companion = with_suffix(file, suffix);
    // ENOENT is normal here: a store closed cleanly has no companions left to move.
    if (::rename(companion.c_str(), with_suffix(target, suffix).c_str()) != 0 && errno != ENOENT) {
      error = describe("cannot move aside", companion, errno);
      return {};
    }
  }
  if (::rename(file.c_str(), target.c_str()) != 0) {
    error = describe("cannot move aside", file, errno);
    return {};
  }
  return target;
}

}  // namespace engine
