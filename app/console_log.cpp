#include "app/console_log.h"

#include <algorithm>

namespace app {

bool reaches_quiet_console(const engine::LogLine& line) {
  if (line.level != engine::LogLevel::Log) return true;
  // A line is a name, " = " and a value; a line without that form is nobody's the console knows.
  const std::string_view text = line.text;
  const std::size_t equals = text.find(" = ");
  if (equals == std::string_view::npos) return false;
  const std::string_view name = text.substr(0, equals);
  return std::find(kConsoleNames.begin(), kConsoleNames.end(), name) != kConsoleNames.end();
}

}  // namespace app
