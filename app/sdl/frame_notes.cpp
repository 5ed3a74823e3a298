/*
 * Labels a frame by subtracting two readings of running totals. FrameWork::of takes a reading,
 * FrameLogSink gathers log lines between readings, and describe_frame joins whatever rose into one
 * text. Nothing here clears the shared notes, so the caller resets them for each frame.
 */
#include "app/sdl/frame_notes.h"

#include <cstdio>

#include "app/sdl/font_cache.h"
#include "app/sdl/sdl_audio_backend.h"
#include "app/sdl/texture_cache.h"

namespace app::sdl {

void FrameLogSink::write(const engine::LogLine& line) {
  // A count of one means only this sink still holds the notes.
  if (notes_.use_count() == 1) return;  // nobody reads them any more
  // The post-increment stores the text only when the count was zero; later lines just raise it.
  if (notes_->lines++ == 0) notes_->first_line = line.text;
}

FrameWork FrameWork::of(const TextureCache& textures, const FontCache& fonts, const SdlAudioBackend* audio) {
  return {textures.pictures_decoded(), textures.decoding_ms(), fonts.faces_opened(), fonts.glyphs_rendered(),
          audio ? audio->clips_decoded() : 0};
}

std::string describe_frame(long number, const FrameWork& before, const FrameWork& after,
                           const FrameLogNotes& notes) {
  constexpr std::size_t kLogTextChars = 60;
  std::string what = number == 1 ? "first frame" : "";
  // The separator goes in only once there is text, so a label never starts with "; ".
  auto note = [&what](const std::string& text) { what += (what.empty() ? "" : "; ") + text; };
  if (after.pictures > before.pictures) {
    char text[80];
    std::snprintf(text, sizeof text, "%d pictures decoded (%.1f ms)", after.pictures - before.pictures,
                  after.picture_ms - before.picture_ms);
    note(text);
  }
  if (after.faces > before.faces) note(std::to_string(after.faces - before.faces) + " font faces opened");
  if (after.glyphs > before.glyphs) note(std::to_string(after.glyphs - before.glyphs) + " glyphs rendered");
  if (after.clips > before.clips) note(std::to_string(after.clips - before.clips) + " sounds decoded");
  if (notes.lines > 0) {
    std::string line = notes.first_line.size() > kLogTextChars
                           ? notes.first_line.substr(0, kLogTextChars) + "..."
                           : notes.first_line;
    // Three logged lines read as the first one quoted, then "and 2 more".
    note("log: \"" + line + "\"" +
         (notes.lines > 1 ? " and " + std::to_string(notes.lines - 1) + " more" : ""));
  }
  return what;
}

}  // namespace app::sdl
