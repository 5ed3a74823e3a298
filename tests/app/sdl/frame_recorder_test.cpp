/*
 * Feeds hand-made frame times to a FrameRecorder and checks which frames it keeps, in what order,
 * how many it has seen and what its report says. A frame's reported length is its step plus its
 * draw time; present is listed beside it but not added. The last test covers frames_to_report,
 * which turns a text into a frame count and answers 0 for text it cannot use.
 */
#include "app/sdl/frame_recorder.h"

#include <gtest/gtest.h>

#include <vector>

namespace app::sdl {
namespace {

std::vector<long> numbers_of(const FrameRecorder& recorder) {
  std::vector<long> numbers;
  for (const RecordedFrame& f : recorder.longest()) numbers.push_back(f.number);
  return numbers;
}

TEST(FrameRecorder, KeepsOnlyTheLongestFramesLongestFirstAndTheEarlierOfTwoEqual) {
  struct Case {
    const char* what;
    std::size_t keep;
    std::vector<double> work_ms;  // frame i + 1 takes work_ms[i]
    std::vector<long> kept;
  };
  // With room for 3, times 5, 8, 5, 5 keep frames 2, 1, 3: frame 4 ties with two kept frames but
  // came last, so it finds no place.
  const Case cases[] = {
      {"fewer frames than kept", 5, {3, 9, 1}, {2, 1, 3}},
      {"a long run keeps its worst", 2, {1, 40, 2, 2, 25, 3, 1}, {2, 5}},
      {"equal frames rank by arrival", 3, {5, 8, 5, 5}, {2, 1, 3}},
      {"a frame no longer than the shortest kept is not kept", 2, {7, 6, 6}, {1, 2}},
      {"nothing kept", 0, {50, 60}, {}},
  };
  for (const Case& c : cases) {
    FrameRecorder recorder(c.keep);
    long number = 0;
    for (double ms : c.work_ms) recorder.add({.number = ++number, .step_ms = ms / 2, .draw_ms = ms / 2, .present_ms = 0, .what = ""});
    EXPECT_EQ(numbers_of(recorder), c.kept) << c.what;
    EXPECT_EQ(recorder.frames_seen(), static_cast<long>(c.work_ms.size())) << c.what;
  }
}

TEST(FrameRecorder, TheReportNamesEachKeptFrameWithItsTimesAndWhatHappenedInIt) {
  FrameRecorder recorder(2);
  recorder.add({.number = 1, .at_sec = 0.25, .step_ms = 20, .draw_ms = 12.5, .present_ms = 3, .what = "first frame"});
  // Present takes 15 ms here, yet the report must say 1.00 ms, which is 0.5 + 0.5.
  recorder.add({.number = 2, .at_sec = 0.27, .step_ms = 0.5, .draw_ms = 0.5, .present_ms = 15, .what = ""});
  recorder.add({.number = 3, .at_sec = 0.29, .step_ms = 0.1, .draw_ms = 0.1, .present_ms = 0, .what = ""});
  const std::string report = recorder.report();
  EXPECT_NE(report.find("the 2 longest of 3 drawn"), std::string::npos) << report;
  EXPECT_NE(report.find("frame     1 at    0.25 s:  32.50 ms (step  20.00, draw  12.50; present  3.00) first frame"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("frame     2 at    0.27 s:   1.00 ms"), std::string::npos) << report;
  EXPECT_EQ(report.find("frame     3"), std::string::npos) << report;
}

TEST(FramesToReport, TheEnvironmentNamesAWholeNumberOfFramesOrNone) {
  struct Case {
    const char* text;
    std::size_t frames;
  };
  // 1000 is the largest count taken; a larger or negative number, a trailing space or a fraction
  // gives 0, just like an unset variable.
  const Case cases[] = {{nullptr, 0}, {"", 0},   {"10", 10},   {"1", 1},     {"1000", 1000},
                        {"1001", 0},  {"-3", 0}, {"ten", 0},   {"5 ", 0},    {"2.5", 0}};
  for (const Case& c : cases) EXPECT_EQ(frames_to_report(c.text), c.frames) << (c.text ? c.text : "(unset)");
}

}  // namespace
}  // namespace app::sdl
