#pragma once
// The engine log. Everything the runtime or the game wants to say goes through a Log; nothing
// writes to stdout or stderr directly. A Log fans each line out to its sinks in order.
//
//   Log log;                        // no sinks: lines are dropped
//   auto& lines = log.add_sink<CaptureSink>();
//   log.warning("Settings = damaged file moved aside");
//   EXPECT_EQ(lines.count(LogLevel::Warning), 1);
//
// Sinks live as long as the Log. Not thread-safe: the game runs on one thread.
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Log, Warning, Error, Exception };

std::string_view to_string(LogLevel level);

struct LogLine {
  LogLevel level;
  std::string text;
};

class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void write(const LogLine& line) = 0;
};

class Log {
 public:
  void log(std::string_view text) { write(LogLevel::Log, text); }
  void warning(std::string_view text) { write(LogLevel::Warning, text); }
  void error(std::string_view text) { write(LogLevel::Error, text); }
  void exception(std::string_view text) { write(LogLevel::Exception, text); }
  void write(LogLevel level, std::string_view text);

  template <class Sink, class... Args>
  Sink& add_sink(Args&&... args) {
    auto sink = std::make_unique<Sink>(std::forward<Args>(args)...);
    Sink& ref = *sink;
    sinks_.push_back(std::move(sink));
    return ref;
  }

 private:
  std::vector<std::unique_ptr<LogSink>> sinks_;
};

// Keeps every line in memory; for tests.
class CaptureSink : public LogSink {
 public:
  void write(const LogLine& line) override { lines_.push_back(line); }
  const std::vector<LogLine>& lines() const { return lines_; }
  int count(LogLevel level) const;
  // True when some line contains `fragment`.
  bool contains(std::string_view fragment) const;
  void clear() { lines_.clear(); }

 private:
  std::vector<LogLine> lines_;
};

// Writes "[level] text" lines to a C stream (stderr for the app, a file for --log).
// Does not own the stream unless `owns` is set.
class StreamSink : public LogSink {
 public:
  StreamSink(std::FILE* stream, bool owns) : stream_(stream), owns_(owns) {}
  ~StreamSink() override;
  StreamSink(const StreamSink&) = delete;
  StreamSink& operator=(const StreamSink&) = delete;
  void write(const LogLine& line) override;

 private:
  std::FILE* stream_;
  bool owns_;
};

}  // namespace engine
