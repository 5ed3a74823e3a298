#pragma once
// Runs a program the way a user or CI runs it, and gives back its exit code and everything it
// printed (standard output and error together, standard input empty).
//
// The program is started straight from an argument vector (posix_spawnp, searched on PATH), never
// through a shell, so a path with spaces or quotes reaches it as one argument. A run that has not
// ended after `time_limit_sec` is killed and reported as timed out, so a hanging program fails its
// test instead of holding up the whole suite.
//
//   AppRun r = run_process({WW_APP_EXE, "--settings", dir / "my store.db", "--seconds", "1"});
//   AppRun r = run_process({"env", "-u", "DISPLAY", WW_APP_EXE, "--seconds", "1"});
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <string>
#include <vector>

extern char** environ;

namespace app::testing {

struct AppRun {
  int exit_code = -1;  // -1: killed by a signal, timed out, or never started
  bool timed_out = false;
  std::string output;
};

inline constexpr double kDefaultTimeLimitSec = 60;

inline AppRun run_process(const std::vector<std::string>& argv, double time_limit_sec = kDefaultTimeLimitSec) {
  AppRun r;
  if (argv.empty()) return r;
  int out[2];
  if (::pipe2(out, O_CLOEXEC) != 0) return r;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  if (spawned != 0) {
    ::close(out[0]);
    r.output = "cannot start " + argv[0] + ": " + std::to_string(spawned);
    return r;
  }

  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<long long>(time_limit_sec * 1000));
  std::array<char, 4096> buffer{};
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      r.timed_out = true;
      ::kill(pid, SIGKILL);
      break;
    }
    pollfd p{out[0], POLLIN, 0};
    const int ready = ::poll(&p, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) continue;  // the deadline is checked above
    const ssize_t n = ::read(out[0], buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // every writer closed: the program (and what it started) is done
    r.output.append(buffer.data(), static_cast<std::size_t>(n));
  }
  ::close(out[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (r.timed_out) {
    r.output += "\n[killed after " + std::to_string(time_limit_sec) + " s]\n";
    return r;
  }
  r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

}  // namespace app::testing
