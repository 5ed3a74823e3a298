// The --analytics-log file: one JSON line per record, appended, and a place that cannot be written
// only costs the log.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "src/services/analytics/analytics_records.h"

namespace wordwheel {
namespace {

namespace fs = std::filesystem;
using Kind = AnalyticsRecord::Kind;

// Gives the tests a scratch folder of their own. Its destructor runs after the locals of the test
// body are gone, so the folder is removed once the log files in it have been destroyed.
class AnalyticsLogFileTest : public ::testing::Test {
 protected:
  AnalyticsLogFileTest() : lines(log.add_sink<engine::CaptureSink>()) {
    // The process id keeps test processes running at the same time out of each other's folder.
    dir = fs::temp_directory_path() / ("ww_analytics_" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  ~AnalyticsLogFileTest() override { fs::remove_all(dir); }
  std::string Read(const fs::path& path) {
    // Binary mode keeps line ends untouched, so the comparison sees the exact bytes.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  engine::Log log;
  // Bound to a sink made from log, so log has to be declared first.
  engine::CaptureSink& lines;
  fs::path dir;
};

TEST_F(AnalyticsLogFileTest, EveryRecordIsALineAndALaterRunAppends) {
  const fs::path path = dir / "a.jsonl";
  {
    AnalyticsLogFile file = AnalyticsLogFile::Open(path, &log);
    ASSERT_TRUE(file.is_open());
    AnalyticsRecords::Connect(&file);
    AnalyticsRecords::Record({Kind::Count, "Home_Play", std::nullopt});
    AnalyticsRecords::Record({Kind::Log, "T06", "Home_Play"});
    // Disconnected before file leaves the scope, so the global recorder is not left pointing at a
    // destroyed object.
    AnalyticsRecords::Connect(nullptr);
    // Flushed at once: a run that is killed keeps what it reported.
    EXPECT_EQ(Read(path),
              "{\"kind\":\"count\",\"key\":\"Home_Play\",\"value\":null}\n"
              "{\"kind\":\"log\",\"key\":\"T06\",\"value\":\"Home_Play\"}\n");
  }
  AnalyticsLogFile again = AnalyticsLogFile::Open(path, &log);
  again.record({Kind::Log, "T01", std::nullopt});
  // The leading newline in the searched text proves that an earlier line still precedes this one,
  // so opening the file again did not truncate it.
  EXPECT_NE(Read(path).find("\n{\"kind\":\"log\",\"key\":\"T01\",\"value\":null}\n"), std::string::npos);
  EXPECT_EQ(lines.count(engine::LogLevel::Error), 0);
}

TEST_F(AnalyticsLogFileTest, AFileThatCannotBeWrittenIsAnErrorInTheLogAndNothingMore) {
  AnalyticsLogFile file = AnalyticsLogFile::Open(dir, &log);  // a folder
  EXPECT_FALSE(file.is_open());
  file.record({Kind::Count, "Home_Play", std::nullopt});
  // Still one error after both the opening and the record, so a dropped record adds no further
  // error.
  EXPECT_EQ(lines.count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(lines.contains("AnalyticsLog = cannot write"));
}

}  // namespace
}  // namespace wordwheel
