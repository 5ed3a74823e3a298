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

}  // namespace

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
  ::fchmod(fd, 0600);  // the umask may have taken bits away when it was made
  write_owner(fd);
  result.lock.reset(new StoreLock(fd));
  return result;
}

StoreLock::~StoreLock() {
  // Closing drops the lock; the file stays, empty of meaning until the next owner writes it.
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
