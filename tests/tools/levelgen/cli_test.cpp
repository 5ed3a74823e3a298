// The command line as a designer or CI uses it: in process for the messages, and the built
// program once for its exit status.
#include "tools/levelgen/cli.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <sstream>

#include "tests/tools/levelgen/test_files.h"

namespace levelgen {
namespace {

using testing::ScratchDir;

struct Outcome {
  int status;
  std::string out, err;
};

// Runs the command inside the test process with string streams for its output and errors, so that
// both texts can be examined along with the status.
Outcome run(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = run_levelgen(args, build_defaults(), out, err, false);
  return {status, out.str(), err.str()};
}

TEST(LevelgenCli, HelpListsTheCommands) {
  const Outcome r = run({"--help"});
  EXPECT_EQ(r.status, 0);
  for (const char* command : {"levelgen generate", "levelgen check", "levelgen xml", "levelgen stats"})
    EXPECT_NE(r.out.find(command), std::string::npos) << command;
}

TEST(LevelgenCli, RefusesABadCommandLineWithAClearMessageAndStatusTwo) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  // The seed limit is 2^64 - 1, the largest unsigned 64-bit value. "--seed=-1" also covers the
  // form with an equals sign. --chapters is a count for generate but a range for xml, hence the
  // different messages.
  const std::vector<Case> cases = {
      {{}, "no command given"},
      {{"make"}, "unknown command \"make\""},
      {{"check", "--fast"}, "unknown option --fast for check"},
      {{"generate", "--seed"}, "--seed needs a value"},
      {{"generate", "--seed", "abc"}, "--seed wants a whole number from 0 to 18446744073709551615, not \"abc\""},
      {{"generate", "--seed=-1"}, "--seed wants a whole number"},
      {{"generate", "--chapters", "0"}, "--chapters wants a whole number from 1 to 5000, not \"0\""},
      {{"generate", "extra"}, "generate takes no folder or file argument"},
      {{"check", "a", "b"}, "check takes at most one folder or file argument"},
      {{"xml", "--chapters", "3-1"}, "--chapters wants A-B with A <= B"},
      {{"xml", "--chapters", "2.5"}, "--chapters wants a whole number"},
  };
  for (const Case& c : cases) {
    const Outcome r = run(c.args);
    SCOPED_TRACE(::testing::PrintToString(c.args));
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    // Each refusal must point to the help and leave the normal output empty, so that nothing
    // reading that output takes an error for a result.
    EXPECT_NE(r.err.find("levelgen --help"), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty()) << r.out;
  }
}

TEST(LevelgenCli, CheckPassesTheShippedDataAndFailsAFaultyCopyNamingFileAndLine) {
  EXPECT_EQ(run({"check", testing::shipped_data_dir().string()}).status, 0);

  ScratchDir dir;
  testing::copy_shipped_data(dir.path());
  std::vector<std::string> lines = testing::read_lines(dir.path() / "ExtraWords.txt");
  lines[6] = "Cat";
  testing::write_lines(dir.path() / "ExtraWords.txt", lines);
  const Outcome r = run({"check", dir.path().string()});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find((dir.path() / "ExtraWords.txt").string() + ":7: \"Cat\""), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("1 fault in"), std::string::npos) << r.out;
}

TEST(LevelgenCli, XmlWritesTheChosenChaptersToAFile) {
  ScratchDir dir;
  const std::string out = (dir.path() / "levels.xml").string();
  ASSERT_EQ(run({"xml", "--chapters", "2", "--out", out}).status, 0);
  const std::string xml = testing::read_text(out);
  // A single number selects just that chapter. The neighbours on both sides are looked for too,
  // and the quotes around the id keep 11_1 from passing for 1_1.
  EXPECT_NE(xml.find("<level id=\"2_1\""), std::string::npos) << xml;
  EXPECT_EQ(xml.find("id=\"1_1\""), std::string::npos) << xml;
  EXPECT_EQ(xml.find("id=\"3_1\""), std::string::npos) << xml;
}

TEST(LevelgenCli, WorkThatFailsSaysWhyWithStatusOne) {
  ScratchDir dir;
  // The command line itself is valid, so this is status 1 and not 2: the folder named does not
  // exist in the fresh scratch folder.
  const Outcome r = run({"generate", "--scowl", (dir.path() / "none").string(), "--out", dir.path().string()});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("no such folder"), std::string::npos) << r.err;
}

TEST(LevelgenCli, TheBuiltProgramExitsWithTheStatusOfItsCommand) {
  const auto status_of = [](const std::string& args) {
    const std::string command = std::string(LEVELGEN_BINARY) + " " + args + " >/dev/null 2>&1";
    const int raw = std::system(command.c_str());
    // std::system returns a wait status, not the exit code. WEXITSTATUS has meaning only after a
    // normal exit; a program ended by a signal gives -1, which matches no expected status.
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  };
  EXPECT_EQ(status_of("--help"), 0);
  EXPECT_EQ(status_of("check " + testing::shipped_data_dir().string()), 0);
  EXPECT_EQ(status_of("check --nope"), 2);
  ScratchDir empty;
  // A folder without the data files counts as failed work, not as a bad command line.
  EXPECT_EQ(status_of("check " + empty.path().string()), 1);
}

}  // namespace
}  // namespace levelgen
