// The command lines of artgen, soundgen and shotcheck as the build and CI call them: the usage on
// --help, and a refusal with exit 2 for a missing or extra word or an option where a word belongs.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The result starts at -1, a code none of the cases expects, so a tool that could not be started
// fails its comparison.
struct ToolRun {
  int exit_code = -1;
  std::string output;  // standard output and error together
};

// Builds one shell command, runs it and gathers what it prints. The words are put between single
// quotes as they stand, so an empty list gives just the program, and a word must not hold a single
// quote itself.
ToolRun RunTool(const std::string& exe, const std::vector<std::string>& args) {
  std::string command = "'" + exe + "'";
  for (const std::string& a : args) command += " '" + a + "'";
  ToolRun r;
  // Standard error joins the pipe, so one string holds both streams. Input comes from /dev/null,
  // so a tool that reads it meets the end of input instead of waiting on the terminal.
  std::FILE* pipe = popen((command + " 2>&1 </dev/null").c_str(), "r");
  if (!pipe) return r;
  std::array<char, 4096> buffer{};
  while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) r.output += buffer.data();
  const int status = pclose(pipe);
  // pclose gives a wait status, not the exit code. A tool ended by a signal has no exit code and
  // stays at -1.
  r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

TEST(SmallToolsCli, HelpPrintsTheUsageAndABadCommandLineIsRefusedWithExitTwo) {
  struct Case {
    const char* exe;
    std::vector<std::string> args;
    int exit_code;
    const char* output;
  };
  const std::string artgen_usage = "usage: artgen OUT_DIR\n";
  const std::string soundgen_usage = "usage: soundgen OUT_DIR\n";
  const std::string shotcheck_usage = "usage: shotcheck FILE.png [MIN_COLOURS]\n";
  // A refusal adds the allowed range to the usage line that --help prints, so shotcheck needs two
  // texts where the other tools use one for both.
  const std::string shotcheck_refusal =
      "usage: shotcheck FILE.png [MIN_COLOURS]   (MIN_COLOURS a whole number from 1)\n";
  // The cases keep bare pointers into the strings above, which must therefore outlive the table.
  // --help counts only as the sole word: with "a" after it, artgen must end with 2.
  const Case cases[] = {
      {WW_ARTGEN_EXE, {"--help"}, 0, artgen_usage.c_str()},
      {WW_ARTGEN_EXE, {"-h"}, 0, artgen_usage.c_str()},
      {WW_ARTGEN_EXE, {}, 2, artgen_usage.c_str()},
      {WW_ARTGEN_EXE, {"--out"}, 2, artgen_usage.c_str()},
      {WW_ARTGEN_EXE, {"a", "b"}, 2, artgen_usage.c_str()},
      {WW_ARTGEN_EXE, {"--help", "a"}, 2, artgen_usage.c_str()},
      {WW_SOUNDGEN_EXE, {"--help"}, 0, soundgen_usage.c_str()},
      {WW_SOUNDGEN_EXE, {}, 2, soundgen_usage.c_str()},
      {WW_SOUNDGEN_EXE, {"-x"}, 2, soundgen_usage.c_str()},
      {WW_SOUNDGEN_EXE, {"a", "b"}, 2, soundgen_usage.c_str()},
      {WW_SHOTCHECK_EXE, {"--help"}, 0, shotcheck_usage.c_str()},
      {WW_SHOTCHECK_EXE, {}, 2, shotcheck_refusal.c_str()},
      {WW_SHOTCHECK_EXE, {"shot.png", "0"}, 2, shotcheck_refusal.c_str()},
      {WW_SHOTCHECK_EXE, {"shot.png", "12x"}, 2, shotcheck_refusal.c_str()},
      {WW_SHOTCHECK_EXE, {"shot.png", "5", "6"}, 2, shotcheck_refusal.c_str()},
      {WW_SHOTCHECK_EXE, {"--colours", "shot.png"}, 2, shotcheck_refusal.c_str()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.exe) + " " + ::testing::PrintToString(c.args));
    const ToolRun r = RunTool(c.exe, c.args);
    EXPECT_EQ(r.exit_code, c.exit_code);
    // The whole output is compared, so an extra line on either stream fails the case too.
    EXPECT_EQ(r.output, c.output);
  }
}

}  // namespace
