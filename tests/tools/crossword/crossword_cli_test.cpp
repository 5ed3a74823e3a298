/*
 * Checks the crossword command line from its arguments to the printed grid, the JSON file, the
 * error text and the exit code. Some tests call run_crossword inside the test process, where waits
 * are recorded instead of slept; others start the built program through the shell and see its real
 * exit status and separate streams. Both ways fill the same RunResult, so the checks read alike.
 * The fixture gives every test a fresh folder with a list of three levels, the last of which
 * cannot be laid out in full.
 */
#include "tools/crossword/crossword_cli.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace crossword {
namespace {

namespace fs = std::filesystem;

// Stands in for the real wait: it notes the seconds asked for and returns at once, so a test of
// --every 3 takes no time and can still check how often and how long the tool would wait.
class RecordingSleeper : public Sleeper {
 public:
  void sleep_for_sec(double seconds) override { waits_sec.push_back(seconds); }
  std::vector<double> waits_sec;
};

struct RunResult {
  int exit_code = -1;
  std::string out, err;
};

// Reads the file byte for byte. A file that cannot be opened gives an empty string, which then
// fails the JSON parse or text search of the caller.
std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class CrosswordCliTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep tests that run side by side out of each other's
    // folder.
    dir = fs::temp_directory_path() / ("ww-crossword-" + std::to_string(::getpid()) + "-" +
                                       testing::UnitTest::GetInstance()->current_test_info()->name());
    // A folder left by an earlier run with the same process id would otherwise bring its old
    // out.json into the check that nothing was written.
    fs::remove_all(dir);
    fs::create_directories(dir);
    xml = (dir / "levels.xml").string();
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file is complete before a test reads it.
    std::ofstream(xml) << R"(<objects>
  <level id="1_1" letters="s;t;o;n;e" answers="stone;tone;set"/>
  <level id="1_2" letters="a;r;t" answers="art;rat;tar"/>
  <level id="1_3" letters="p;l;a;n;e;t;d;r;y" answers="planet;dry;trendy"/>
</objects>
)";
    json = (dir / "out.json").string();
  }
  void TearDown() override { fs::remove_all(dir); }

  // Every call shares the fixture's sleeper, so waits from several calls in one test add up until
  // the test clears them.
  RunResult run_here(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    RunResult result;
    result.exit_code = run_crossword(args, out, err, sleeper);
    result.out = out.str();
    result.err = err.str();
    return result;
  }

  // Runs the built executable through the shell, as a designer would.
  RunResult run_executable(const std::vector<std::string>& args) {
    // Inside single quotes the shell leaves everything alone except the quote itself, so each one
    // closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
    auto quoted = [](const std::string& text) {
      std::string q = "'";
      for (char c : text) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
      return q + "'";
    };
    std::string command = quoted(WW_CROSSWORD_EXE);
    for (const std::string& arg : args) command += " " + quoted(arg);
    const fs::path err_path = dir / "stderr.txt";
    // The pipe carries standard output alone; errors go to a file in the test's folder, so the two
    // can be checked apart.
    command += " 2>" + quoted(err_path.string());
    RunResult result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return result;
    char buffer[4096];
    // Reads blocks by their length until nothing is left, so the output may hold any bytes and be
    // longer than the buffer.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) result.out.append(buffer, n);
    const int status = ::pclose(pipe);
    result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Read after pclose, which waits for the program to end, so the error text is complete.
    result.err = read_file(err_path);
    return result;
  }

  fs::path dir;
  std::string xml, json;
  RecordingSleeper sleeper;
};

TEST_F(CrosswordCliTest, ALevelIsPrintedAsAGridAndItsTilesWrittenAsJson) {
  const RunResult run = run_here({xml, "--level", "1", "--out", json});
  EXPECT_EQ(run.exit_code, kLaidOutExitCode) << run.err;
  EXPECT_EQ(run.out,
            "level 1 of 3, id 1_1, letters s t o n e, answers stone tone set\n"
            ". . . . s\n"
            "s t o n e\n"
            ". o . . t\n"
            ". n . . .\n"
            ". e . . .\n"
            "\n");
  const nlohmann::json written = nlohmann::json::parse(read_file(json));
  EXPECT_EQ(written["tile_spacing"], 40);
  ASSERT_EQ(written["levels"].size(), 1u);
  EXPECT_EQ(written["levels"][0]["id"], "1_1");
  // Stone, tone and set give 5 + 4 + 3 = 12 tiles. The grid above shows ten letters, because each
  // of the two crossings holds two tiles in one cell.
  EXPECT_EQ(written["levels"][0]["tiles"].size(), 12u);
  EXPECT_TRUE(sleeper.waits_sec.empty());
}

TEST_F(CrosswordCliTest, WithoutALevelNumberTheFirstLevelIsShown) {
  // Also covers the --level=2 spelling and an option that comes before the file name.
  const RunResult run = run_here({"--level=2", xml});
  EXPECT_EQ(run.exit_code, kLaidOutExitCode) << run.err;
  EXPECT_TRUE(run.out.starts_with("level 2 of 3, id 1_2")) << run.out;
  EXPECT_TRUE(run_here({xml}).out.starts_with("level 1 of 3, id 1_1"));
}

TEST_F(CrosswordCliTest, AllLevelsComeInTurnWithTheWaitBetweenThemAndNoneAfterTheLast) {
  const RunResult run = run_here({xml, "--all", "--every", "3", "--out", json});
  // One level that cannot be laid out decides the exit code of the whole run, although the first
  // two succeed and all three are shown and written.
  EXPECT_EQ(run.exit_code, kNotLaidOutExitCode);
  // Three levels have two gaps between them, hence two waits of 3 seconds.
  EXPECT_EQ(sleeper.waits_sec, (std::vector<double>{3, 3}));
  EXPECT_NE(run.out.find("level 2 of 3"), std::string::npos);
  EXPECT_NE(run.out.find("level 3 of 3, id 1_3, letters p l a n e t d r y, answers planet dry trendy\n"
                         "not laid out; no place for: dry\n"),
            std::string::npos)
      << run.out;
  const nlohmann::json written = nlohmann::json::parse(read_file(json));
  ASSERT_EQ(written["levels"].size(), 3u);
  EXPECT_EQ(written["levels"][2]["number"], 3);
  EXPECT_EQ(written["levels"][2]["laid_out"], false);

  // Without this the two waits of the first run would still stand in front of the new ones.
  sleeper.waits_sec.clear();
  run_here({xml, "--all"});
  // Without --every the sleeper is still asked between levels, each time for 0 seconds.
  EXPECT_EQ(sleeper.waits_sec, (std::vector<double>{0, 0}));
}

TEST_F(CrosswordCliTest, BadNumbersAndOptionsAreRefusedWithExitTwoBeforeAnythingIsWritten) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // Each message is the start or the whole of what must follow the program's name on standard
  // error. Only the first case spells out the ending that names the file and its number of levels.
  const Case cases[] = {
      {{"--level", "0"}, "level number \"0\" is not a whole number from 1 to 3 (" + xml + " has 3 levels)"},
      {{"--level", "4"}, "level number \"4\" is not a whole number from 1 to 3"},
      {{"--level", "99999999999999999999"},
       "level number \"99999999999999999999\" is not a whole number from 1 to 3"},
      {{"--level", "-2"}, "level number \"-2\" is not a whole number"},
      {{"--level", "1.5"}, "level number \"1.5\" is not a whole number"},
      {{"--level", "two"}, "level number \"two\" is not a whole number"},
      {{"--level"}, "--level needs a value"},
      {{"--all", "--every", "1.5"}, "seconds between levels \"1.5\" is not a whole number from 0 to 3600"},
      {{"--all", "--every", "-1"}, "seconds between levels \"-1\" is not a whole number from 0 to 3600"},
      {{"--all", "--every", "3601"}, "seconds between levels \"3601\" is not a whole number from 0 to 3600"},
      {{"--all", "--every=soon"}, "seconds between levels \"soon\" is not a whole number from 0 to 3600"},
      {{"--every", "2"}, "--every needs --all"},
      {{"--level", "1", "--all"}, "--level and --all cannot be used together"},
      {{"--colour"}, "unknown option --colour"},
  };
  for (const Case& c : cases) {
    // A good list and an output path come first in every case, so the added words are the only
    // reason for the refusal, and a bare --level stands last with no value after it.
    std::vector<std::string> args = {xml, "--out", json};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const RunResult run = run_executable(args);
    EXPECT_EQ(run.exit_code, kBadCommandLineExitCode) << run.err;
    EXPECT_NE(run.err.find("wordwheel-crossword: " + c.message), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
    // The output was asked for, so a missing file shows that the command line was refused before
    // writing began.
    EXPECT_FALSE(fs::exists(json)) << c.message;
  }
  // With no words at all the file name is missing, which is refused in the same way.
  EXPECT_EQ(run_executable({}).exit_code, kBadCommandLineExitCode);
}

TEST_F(CrosswordCliTest, HelpDescribesTheCommandLine) {
  const RunResult run = run_executable({"--help"});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_TRUE(run.out.starts_with(
      "usage: wordwheel-crossword FILE.xml [--level N | --all [--every SECONDS]] [--out FILE.json]\n"));
  EXPECT_EQ(run.err, "");
}

// Covers three lists that cannot be used and one output that cannot be written; all four share an
// exit code, and the message tells them apart.
TEST_F(CrosswordCliTest, AnUnreadableOrEmptyListEndsWithExitThreeAndSaysWhy) {
  const std::string broken = (dir / "broken.xml").string();
  std::ofstream(broken) << "<objects>\n  <level id=\"1_1\"\n";
  const std::string empty = (dir / "empty.xml").string();
  std::ofstream(empty) << "<objects/>\n";
  const struct {
    std::string file, message;
  } cases[] = {
      {(dir / "none.xml").string(), (dir / "none.xml").string() + ": cannot open"},
      {broken, broken + ":2:18: not well-formed XML"},
      {empty, empty + ": holds no <level>"},
  };
  for (const auto& c : cases) {
    const RunResult run = run_executable({c.file});
    EXPECT_EQ(run.exit_code, kFileProblemExitCode) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
  // The list itself is good here, so the failure comes from the output path, whose folder does not
  // exist.
  const RunResult unwritable = run_here({xml, "--out", (dir / "no-such-dir" / "out.json").string()});
  EXPECT_EQ(unwritable.exit_code, kFileProblemExitCode);
  EXPECT_NE(unwritable.err.find("cannot write"), std::string::npos);
}

}  // namespace
}  // namespace crossword
