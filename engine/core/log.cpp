/*
 * Copies each message into one LogLine and passes it to the sinks in the order they were added.
 * One sink keeps lines in memory for queries; the other formats them to a C stream.
 */
#include "engine/core/log.h"

#include <algorithm>

namespace engine {

std::string_view to_string(LogLevel level) {
  switch (level) {
    case LogLevel::Log: return "log";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Exception: return "exception";
  }
  // Reached only by a value outside the enum.
  return "log";
}

void Log::write(LogLevel level, std::string_view text) {
  const LogLine line{level, std::string(text)};
  for (auto& sink : sinks_) sink->write(line);
}

int CaptureSink::count(LogLevel level) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                        [level](const LogLine& l) { return l.level == level; }));
}

bool CaptureSink::contains(std::string_view fragment) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [fragment](const LogLine& l) { return l.text.find(fragment) != std::string::npos; });
}

StreamSink::~StreamSink() {
  if (owns_ && stream_) std::fclose(stream_);
}

void StreamSink::write(const LogLine& line) {
  if (!stream_) return;
  // A string_view need not end in a null, which %s requires, hence the temporary string.
  std::fprintf(stream_, "[%s] %s\n", std::string(to_string(line.level)).c_str(), line.text.c_str());
  std::fflush(stream_);
}

}  // namespace engine
