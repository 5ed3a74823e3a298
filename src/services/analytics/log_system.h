#pragma once
// LogSystem: the game's logging facade over the engine log. Every call writes one line of its
// level, with no filtering and no switch of its own; unbound (tests without a log, shutdown) the
// line is dropped.
//
//   LogSystem::Log("AwakenAD");
//   LogSystem::LogFormat("{0} = {1}", {"placeId", id});
//   try { ... } catch (const std::exception& e) { LogSystem::LogException(e); }
#include <exception>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {
class Log;
}

namespace wordwheel {

class LogSystem {
 public:
  static void Bind(engine::Log* log) { log_ = log; }
  static engine::Log* Bound() { return log_; }

  static void Log(std::string_view message);
  // `context` names the object the line is about; it follows the message in brackets.
  static void Log(std::string_view message, std::string_view context);
  static void LogFormat(std::string_view format, std::initializer_list<std::string_view> args);
  static void LogWarning(std::string_view message);
  static void LogWarningFormat(std::string_view format, std::initializer_list<std::string_view> args);
  static void LogError(std::string_view message);
  static void LogError(std::string_view message, std::string_view context);
  static void LogErrorFormat(std::string_view format, std::initializer_list<std::string_view> args);
  static void LogException(const std::exception& exception);

  // "{0} = {1}" with {"a", "b"} gives "a = b": each {N} becomes the N-th argument; a {N} past the
  // arguments, or anything else in braces, stays as written.
  static std::string Format(std::string_view format, std::initializer_list<std::string_view> args);

 private:
  static inline engine::Log* log_ = nullptr;
};

}  // namespace wordwheel
