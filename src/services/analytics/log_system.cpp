/*
 * Sends game messages to the engine log. Each public method picks a level, builds its text if
 * needed through WithContext or Format, and passes it to Write, the one place that tests the
 * shared log pointer. That test comes last, so the text is built even when no log is bound.
 */
#include "src/services/analytics/log_system.h"

#include <charconv>
#include <vector>

#include "engine/core/log.h"

namespace wordwheel {
namespace {

void Write(engine::Log* log, engine::LogLevel level, std::string_view text) {
  if (log) log->write(level, text);
}

std::string WithContext(std::string_view message, std::string_view context) {
  std::string line(message);
  if (!context.empty()) line += " [" + std::string(context) + "]";
  return line;
}

}  // namespace

void LogSystem::Log(std::string_view message) { Write(log_, engine::LogLevel::Log, message); }

void LogSystem::Log(std::string_view message, std::string_view context) {
  Write(log_, engine::LogLevel::Log, WithContext(message, context));
}

void LogSystem::LogFormat(std::string_view format, std::initializer_list<std::string_view> args) {
  Write(log_, engine::LogLevel::Log, Format(format, args));
}

void LogSystem::LogWarning(std::string_view message) { Write(log_, engine::LogLevel::Warning, message); }

void LogSystem::LogWarningFormat(std::string_view format, std::initializer_list<std::string_view> args) {
  Write(log_, engine::LogLevel::Warning, Format(format, args));
}

void LogSystem::LogError(std::string_view message) { Write(log_, engine::LogLevel::Error, message); }

void LogSystem::LogError(std::string_view message, std::string_view context) {
  Write(log_, engine::LogLevel::Error, WithContext(message, context));
}

void LogSystem::LogErrorFormat(std::string_view format, std::initializer_list<std::string_view> args) {
  Write(log_, engine::LogLevel::Error, Format(format, args));
}

void LogSystem::LogException(const std::exception& exception) {
  Write(log_, engine::LogLevel::Exception, exception.what());
}

std::string LogSystem::Format(std::string_view format, std::initializer_list<std::string_view> args) {
  // An initializer_list has no index operator, so the views are copied into a vector. The
  // characters themselves stay with the caller.
  const std::vector<std::string_view> values(args);
  std::string out;
  std::size_t i = 0;
  while (i < format.size()) {
    if (format[i] == '{') {
      // The search finds the nearest '}', so the candidate runs from this brace to the first close
      // after it. "{}" gives close == i + 1 and fails the next test.
      const std::size_t close = format.find('}', i + 1);
      std::size_t index = 0;
      if (close != std::string_view::npos && close > i + 1) {
        const char* first = format.data() + i + 1;
        const char* last = format.data() + close;
        const auto [end, err] = std::from_chars(first, last, index);
        // All three tests must hold: the digits parse without overflow, they fill the braces
        // ("{1x}" stops early and fails), and the argument exists.
        if (err == std::errc() && end == last && index < values.size()) {
          out += values[index];
          // The scan resumes after the brace, so braces inside an inserted argument are not
          // expanded.
          i = close + 1;
          continue;
        }
      }
    }
    // Only one character is copied on a failed match, so a placeholder further on is still found:
    // "{a{0}" with {"x"} gives "{ax".
    out += format[i++];
  }
  return out;
}

}  // namespace wordwheel
