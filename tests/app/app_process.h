#pragma once
// Runs a command line the way a user or CI runs the executable, and gives back its exit code and
// everything it printed (standard output and error together).
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace app::testing {

struct AppRun {
  int exit_code = -1;
  std::string output;
};

inline AppRun run_command(const std::string& command_line) {
  AppRun r;
  std::FILE* pipe = popen((command_line + " 2>&1 </dev/null").c_str(), "r");
  if (!pipe) return r;
  std::array<char, 4096> buffer{};
  while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) r.output += buffer.data();
  const int status = pclose(pipe);
  r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

}  // namespace app::testing
