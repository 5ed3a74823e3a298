/*
 * Keeps a bounded list sorted by work time and formats it as text. Each added frame is placed by
 * binary search and pushes out the shortest one when the list overflows.
 */
#include "app/sdl/frame_recorder.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>

namespace app::sdl {
namespace {

constexpr std::size_t kMostFramesReported = 1000;

}  // namespace

void FrameRecorder::add(RecordedFrame frame) {
  ++seen_;
  if (keep_ == 0) return;
  // Once the list is full, a frame no longer than the shortest kept is turned away, so ties favour
  // the earlier one. The keep_ check above guarantees that back() exists here.
  if (longest_.size() == keep_ && frame.work_ms() <= longest_.back().work_ms()) return;
  // Insert after every frame at least as long, so an equal later frame ranks below the earlier.
  const auto at = std::upper_bound(longest_.begin(), longest_.end(), frame.work_ms(),
                                   [](double ms, const RecordedFrame& kept) { return ms > kept.work_ms(); });
  longest_.insert(at, std::move(frame));
  if (longest_.size() > keep_) longest_.pop_back();
}

std::string FrameRecorder::report() const {
  char line[160];
  std::snprintf(line, sizeof line, "frames = the %zu longest of %ld drawn (work = steps + drawing, before the present)",
                longest_.size(), seen_);
  std::string out = line;
  for (const RecordedFrame& f : longest_) {
    std::snprintf(line, sizeof line, "\n  frame %5ld at %7.2f s: %6.2f ms (step %6.2f, draw %6.2f; present %5.2f)",
                  f.number, f.at_sec, f.work_ms(), f.step_ms, f.draw_ms, f.present_ms);
    out += line;
    if (!f.what.empty()) out += " " + f.what;
  }
  return out;
}

std::size_t frames_to_report(const char* text) {
  if (!text || !*text) return 0;
  std::size_t n = 0;
  const char* end = text + std::strlen(text);
  const auto [rest, error] = std::from_chars(text, end, n);
  // The whole text must be a number: "10" gives 10, while "10x" stops before the end, "-1" does
  // not parse as unsigned and "1001" is over the limit, so these give 0.
  if (error != std::errc{} || rest != end || n > kMostFramesReported) return 0;
  return n;
}

}  // namespace app::sdl
