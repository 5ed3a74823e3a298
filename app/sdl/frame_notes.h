#pragma once
// What happened in a frame, for the frame recorder's label of it: what the picture, font and sound
// caches did (counted before and after the frame) and the first line the game logged.
//
//   auto notes = std::make_shared<FrameLogNotes>();
//   log.add_sink<FrameLogSink>(notes);
//   FrameWork before = FrameWork::of(textures, fonts, &audio);  *notes = {};
//   ... step and draw ...
//   std::string what = describe_frame(n, before, FrameWork::of(textures, fonts, &audio), *notes);
#include <memory>
#include <string>

#include "engine/core/log.h"

namespace app::sdl {

class FontCache;
class SdlAudioBackend;
class TextureCache;

// What the log said during a frame: a long frame is named by its first line (the game logs what it
// does: a button pressed, a level started). The notes are shared with whoever reads them, as the
// sink lives as long as the log and may outlast them.
struct FrameLogNotes {
  std::string first_line;
  int lines = 0;
};

class FrameLogSink final : public engine::LogSink {
 public:
  explicit FrameLogSink(std::shared_ptr<FrameLogNotes> notes) : notes_(std::move(notes)) {}
  void write(const engine::LogLine& line) override;

 private:
  std::shared_ptr<FrameLogNotes> notes_;
};

// The caches' counts at one moment; `audio` may be null (a run without sound).
struct FrameWork {
  int pictures = 0;
  double picture_ms = 0;
  int faces = 0;
  int glyphs = 0;
  int clips = 0;
  static FrameWork of(const TextureCache& textures, const FontCache& fonts, const SdlAudioBackend* audio);
};

// "12 pictures decoded (30.1 ms); 40 glyphs rendered; log: "..."", or "" for an ordinary frame;
// frame 1 is called the first frame.
std::string describe_frame(long number, const FrameWork& before, const FrameWork& after,
                           const FrameLogNotes& notes);

}  // namespace app::sdl
