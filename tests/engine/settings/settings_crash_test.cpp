// A game killed mid-frame (the player swipes it away, the phone runs out of battery for the app,
// the OOM killer) must find its settings intact and complete up to the last committed frame.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "engine/settings/clean_close_mark.h"
#include "engine/settings/settings.h"
#include "tests/engine/settings/settings_test_support.h"

namespace engine {
namespace {

// Runs in the child: one commit per frame, then tells the parent which frame is safe on disk.
[[noreturn]] void write_frames_until_killed(const std::filesystem::path& file, int report_fd) {
  Log quiet;
  SteppedLocalClock clock(DateTime::from_fields(2024, 1, 1));
  SettingsOpenResult opened = Settings::open(file, clock, quiet);
  if (!opened.settings) ::_exit(3);
  Settings& settings = *opened.settings;
  for (int frame = settings.get_int("frame") + 1; frame < 1'000'000; ++frame) {
    settings.set_int("frame", frame);
    settings.set_int("k" + std::to_string(frame), frame);
    settings.set_string("last", std::string(static_cast<std::size_t>(frame % 200), 'x'));
    if (!settings.commit()) ::_exit(4);
    if (::write(report_fd, &frame, sizeof frame) != sizeof frame) ::_exit(5);
  }
  ::_exit(0);
}

// Reads the frame numbers the child reported; returns the last, or 0 when none came.
int read_reports(int fd, int stop_after) {
  int last = 0, frame = 0;
  while (last < stop_after) {
    const ssize_t got = ::read(fd, &frame, sizeof frame);
    if (got == static_cast<ssize_t>(sizeof frame)) {
      last = frame;
    } else if (got < 0 && errno == EINTR) {
      continue;
    } else {
      break;  // the child is gone (or the pipe sent part of a number: that report does not count)
    }
  }
  return last;
}

TEST(SettingsCrashTest, AKilledWriterLeavesAnIntactFileWithEveryCommittedFrame) {
  test::ScratchFolder folder;
  const std::filesystem::path file = folder.path() / "settings.db";
  int last_committed = 0;
  // Several kills, each at a different point of the run, each resuming on the same file.
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int pipe_fds[2];
    ASSERT_EQ(::pipe(pipe_fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipe_fds[0]);
      write_frames_until_killed(file, pipe_fds[1]);
    }
    ::close(pipe_fds[1]);
    last_committed = read_reports(pipe_fds[0], last_committed + 150 + 37 * round);
    ::kill(child, SIGKILL);
    // Reports already in the pipe were committed before the kill too.
    last_committed = std::max(last_committed, read_reports(pipe_fds[0], INT32_MAX));
    ::close(pipe_fds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own with " << WEXITSTATUS(status);
    ASSERT_GT(last_committed, 0);
    // The last start's mark of a clean close was used up by the writer: the next start checks the
    // whole file.
    EXPECT_FALSE(std::filesystem::exists(clean_close_mark_path(file)));

    {
      test::OutsideReader outside(file);
      EXPECT_EQ(outside.scalar("PRAGMA quick_check"), "ok");
    }
    Log log;
    CaptureSink& lines = log.add_sink<CaptureSink>();
    SteppedLocalClock clock(DateTime::from_fields(2024, 1, 1));
    SettingsOpenResult opened = Settings::open(file, clock, log);
    ASSERT_TRUE(opened.settings) << opened.error;
    EXPECT_TRUE(opened.moved_aside_to.empty());
    EXPECT_EQ(lines.count(LogLevel::Error), 0);
    const Settings& settings = *opened.settings;
    // The kill may land after a commit and before its report: one frame more is fine, fewer is not.
    EXPECT_GE(settings.get_int("frame"), last_committed);
    EXPECT_LE(settings.get_int("frame"), last_committed + 1);
    int missing = 0;
    for (int frame = 1; frame <= last_committed; ++frame) {
      if (settings.get_int("k" + std::to_string(frame), -1) != frame) ++missing;
    }
    EXPECT_EQ(missing, 0);
    last_committed = settings.get_int("frame");
  }
}

}  // namespace
}  // namespace engine
