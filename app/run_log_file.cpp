/*
 * Buffers log lines in memory until open() succeeds, then writes them straight to the file. A
 * failed open() drops the buffer and sets given_up_, so write() does not gather lines that would
 * have nowhere to go.
 */
#include "app/run_log_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace app {

std::filesystem::path RunLogFile::beside(const std::filesystem::path& settings_file) {
  std::filesystem::path file = settings_file;
  file += ".log";
  return file;
}

std::string RunLogFile::open(const std::filesystem::path& file) {
  std::filesystem::path older = file;
  older += ".1";
  std::error_code ec;
  // Moved aside before the open below, whose O_TRUNC would empty the previous run's log.
  if (std::filesystem::exists(file, ec)) std::filesystem::rename(file, older, ec);
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  std::FILE* stream = fd < 0 ? nullptr : ::fdopen(fd, "w");
  if (!stream) {
    // Taken before close(), which may change errno.
    const std::string reason = std::strerror(errno);
    if (fd >= 0) ::close(fd);
    given_up_ = true;
    pending_.clear();
    return "cannot write " + file.string() + ": " + reason;
  }
  file_ = std::make_unique<engine::StreamSink>(stream, true);
  // Replayed before any later write(), which keeps the lines in order.
  for (const engine::LogLine& line : pending_) file_->write(line);
  pending_.clear();
  return {};
}

void RunLogFile::write(const engine::LogLine& line) {
  if (file_)
    file_->write(line);
  else if (!given_up_)
    pending_.push_back(line);
}

}  // namespace app
