#include "engine/settings/clean_close_mark.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace engine {
namespace {

// Bumped whenever what a marked file promises changes, so an older build's mark is not trusted.
constexpr int kMarkVersion = 1;
// How long a close waits at most for the file system's clock to move past the file's stamp. A
// coarse clock ticks every 1-10 ms; a file system that stamps whole seconds gets no mark.
constexpr auto kMaxWaitForLaterStamp = std::chrono::milliseconds(30);

struct FileIdentity {
  unsigned long long device = 0, inode = 0, size_bytes = 0;
  long long modified_sec = 0, modified_nsec = 0, changed_sec = 0, changed_nsec = 0;
  bool operator==(const FileIdentity&) const = default;
};

bool identify(const std::filesystem::path& file, FileIdentity& identity) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  identity = {static_cast<unsigned long long>(info.st_dev),  static_cast<unsigned long long>(info.st_ino),
              static_cast<unsigned long long>(info.st_size), static_cast<long long>(info.st_mtim.tv_sec),
              static_cast<long long>(info.st_mtim.tv_nsec),  static_cast<long long>(info.st_ctim.tv_sec),
              static_cast<long long>(info.st_ctim.tv_nsec)};
  return true;
}

bool changed_later(const FileIdentity& later, const FileIdentity& earlier) {
  return later.changed_sec != earlier.changed_sec ? later.changed_sec > earlier.changed_sec
                                                  : later.changed_nsec > earlier.changed_nsec;
}

std::string text_of(const FileIdentity& id) {
  std::ostringstream out;
  out << "wordwheel-settings-clean-close " << kMarkVersion << ' ' << id.device << ' ' << id.inode << ' '
      << id.size_bytes << ' ' << id.modified_sec << ' ' << id.modified_nsec << ' ' << id.changed_sec << ' '
      << id.changed_nsec << '\n';
  return out.str();
}

bool parse(const std::string& text, FileIdentity& id) {
  std::istringstream in(text);
  std::string banner;
  int version = 0;
  in >> banner >> version >> id.device >> id.inode >> id.size_bytes >> id.modified_sec >> id.modified_nsec >>
      id.changed_sec >> id.changed_nsec;
  return in && banner == "wordwheel-settings-clean-close" && version == kMarkVersion;
}

bool companion_exists(const std::filesystem::path& store, const char* suffix) {
  std::error_code ec;
  return std::filesystem::exists(store.string() + suffix, ec) || ec;
}

// Writes the whole mark or nothing usable: a short write leaves text that does not parse.
bool write_text(const std::filesystem::path& file, const std::string& text) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  return ::close(fd) == 0 && written;
}

}  // namespace

std::filesystem::path clean_close_mark_path(const std::filesystem::path& store) {
  return store.string() + ".clean-close";
}

bool take_clean_close_mark(const std::filesystem::path& store) {
  const std::filesystem::path mark = clean_close_mark_path(store);
#ifdef __EMSCRIPTEN__
  // The page's file system cannot vouch for a file (see the header): whatever mark is there goes.
  std::error_code gone;
  std::filesystem::remove(mark, gone);
  return false;
#endif
  FileIdentity recorded, mark_itself, now;
  std::string text;
  {
    std::ifstream in(mark, std::ios::binary);
    if (!in) return false;
    std::getline(in, text);
  }
  const bool vouches = parse(text, recorded) && identify(mark, mark_itself) &&
                       changed_later(mark_itself, recorded) && identify(store, now) && now == recorded &&
                       !companion_exists(store, "-wal");
  std::error_code ignored;
  std::filesystem::remove(mark, ignored);
  return vouches;
}

bool write_clean_close_mark(const std::filesystem::path& store) {
#ifdef __EMSCRIPTEN__
  // No mark the next start could trust (see the header), and no waiting on the page's only thread.
  std::error_code gone;
  std::filesystem::remove(clean_close_mark_path(store), gone);
  return false;
#endif
  if (companion_exists(store, "-wal")) return false;  // another connection still has the file open
  FileIdentity file;
  if (!identify(store, file)) return false;
  const std::filesystem::path mark = clean_close_mark_path(store);
  const auto deadline = std::chrono::steady_clock::now() + kMaxWaitForLaterStamp;
  while (true) {
    FileIdentity mark_itself;
    if (!write_text(mark, text_of(file)) || !identify(mark, mark_itself)) break;
    if (changed_later(mark_itself, file)) return true;
    if (std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  std::error_code ignored;
  std::filesystem::remove(mark, ignored);
  return false;
}

}  // namespace engine
