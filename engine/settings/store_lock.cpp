#include "engine/settings/store_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>

namespace engine {
namespace {

std::string describe(std::string_view what, const std::filesystem::path& path, int error_number) {
  return std::string(what) + " " + path.string() + ": " + std::strerror(error_number);
}

// The process id an owner wrote, or empty when the file holds none.
std::string read_owner(int fd) {
  char text[32] = {};
  const ssize_t got = ::pread(fd, text, sizeof text - 1, 0);
  std::string owner;
  for (ssize_t i = 0; i < got && std::isdigit(static_cast<unsigned char>(text[i])); ++i) owner += text[i];
  return owner;
}

void write_owner(int fd) {
  const std::string pid = std::to_string(::getpid()) + "\n";
  // Only the message of a second start reads it; a failure here costs nothing else.
  if (::ftruncate(fd, 0) != 0) return;
  if (::pwrite(fd, pid.data(), pid.size(), 0) < 0) return;
}

// The store file itself, locked without waiting: a descriptor, -1 when there is no file yet (nothing
// to share then), or -2 when another open file of it holds the lock. Another failure to open it is
// left to SQLite, which names it better.
int lock_store_file(const std::filesystem::path& store) {
#ifdef __EMSCRIPTEN__
  // The page is the only process on its file system: no second owner to keep out.
  (void)store;
  return -1;
#else
  const int fd = ::open(store.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return -1;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return -2;
  }
  return fd;
#endif
}

}  // namespace

std::filesystem::path StoreLock::resolved_store_path(const std::filesystem::path& store) {
  std::error_code ec;
  std::filesystem::path resolved = std::filesystem::weakly_canonical(store, ec);
  return ec || resolved.empty() ? store : resolved;
}

std::filesystem::path StoreLock::lock_path_for(const std::filesystem::path& store) {
  return std::filesystem::path(store.string() + ".lock");
}

StoreLockResult StoreLock::take(const std::filesystem::path& store) {
  StoreLockResult result;
  const std::filesystem::path path = lock_path_for(store);
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    result.error = describe("cannot make the lock file", path, errno);
    return result;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int lock_errno = errno;
    if (lock_errno == EWOULDBLOCK) {
      const std::string owner = read_owner(fd);
      result.held_elsewhere = true;
      result.error = store.string() + " is in use by another Wordwheel" +
                     (owner.empty() ? std::string() : " (process " + owner + ")") +
                     "; quit that one first, or pass another --settings PATH";
    } else {
      result.error = describe("cannot lock", path, lock_errno);
    }
    ::close(fd);
    return result;
  }
  const int store_fd = lock_store_file(store);
  if (store_fd == -2) {
    // Another path to the same file (a hard link) whose owner wrote its process beside that path.
    result.held_elsewhere = true;
    result.error = store.string() + " is in use by another Wordwheel through another path to the same file" +
                   "; quit that one first, or pass another --settings PATH";
    ::close(fd);
    return result;
  }
  ::fchmod(fd, 0600);  // the umask may have taken bits away when it was made
  write_owner(fd);
  result.lock.reset(new StoreLock(fd));
  result.lock->store_fd_ = store_fd;
  return result;
}

std::string StoreLock::hold_store_file(const std::filesystem::path& store) {
  // A second lock on the file already held would be refused by the first one.
  struct stat held {
  }, named{};
  if (store_fd_ >= 0 && ::fstat(store_fd_, &held) == 0 && ::stat(store.c_str(), &named) == 0 &&
      held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
    return {};
  }
  const int store_fd = lock_store_file(store);
  if (store_fd == -2) return store.string() + " is locked by another Wordwheel";
  if (store_fd_ >= 0) ::close(store_fd_);
  store_fd_ = store_fd;
  return {};
}

StoreLock::~StoreLock() {
  // Closing drops the locks; the lock file stays, empty of meaning until the next owner writes it.
  if (store_fd_ >= 0) ::close(store_fd_);
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
