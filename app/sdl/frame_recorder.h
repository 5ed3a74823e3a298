#pragma once
// FrameRecorder: the longest frames of a windowed run, each with when it came and what happened in
// it, so a hitch a player would feel can be traced to its cause.
//
// A frame's time is its work: the game's steps plus the drawing, before the frame is handed to the
// display (the present, which with vsync waits for the next refresh, is kept beside it). Only the
// `keep` longest are held, however long the run, so recording costs the same at any length.
//
//   FrameRecorder recorder(10);
//   recorder.add({.number = 1, .at_sec = 0.2, .step_ms = 30, .draw_ms = 12, .present_ms = 4, .what = "first frame"});
//   log.log(recorder.report());   // the ten longest, longest first, one line each
#include <cstddef>
#include <string>
#include <vector>

namespace app::sdl {

struct RecordedFrame {
  long number = 0;      // 1 for the first drawn frame
  double at_sec = 0;    // since the window opened
  double step_ms = 0;   // the game's steps (and the events before them)
  double draw_ms = 0;   // walking the scene and drawing it
  double present_ms = 0;
  std::string what;     // what happened in it, "" for an ordinary frame
  double work_ms() const { return step_ms + draw_ms; }
};

class FrameRecorder {
 public:
  explicit FrameRecorder(std::size_t keep) : keep_(keep) {}

  void add(RecordedFrame frame);
  // The kept frames, longest work first; of two equally long, the earlier.
  const std::vector<RecordedFrame>& longest() const { return longest_; }
  long frames_seen() const { return seen_; }
  // A heading and one line per kept frame.
  std::string report() const;

 private:
  std::size_t keep_;
  long seen_ = 0;
  std::vector<RecordedFrame> longest_;
};

// How many frames the recorder keeps from the environment variable's text (WW_FRAME_REPORT):
// 0 (no report) when it is unset, empty or not a whole number from 1 to 1000.
std::size_t frames_to_report(const char* text);

}  // namespace app::sdl
