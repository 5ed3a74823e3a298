#pragma once
// FontCache: the game's fonts through SDL_ttf, with their glyphs kept in texture atlases, and the
// world's TextMeasurer so layout measures texts with the very advances they are drawn with.
//
// Sizes: a text is drawn from the smallest face of a fixed ladder of pixel sizes that is at least
// as big as it shows (largest face scaled up beyond that), so a text that pops in from scale 0
// makes no new faces, and the cache stays a few atlases big. Glyphs are rendered white once per
// face; the drawer colours them per vertex.
//
// Font keys: "" is the default (bold) face, "Regular" the book face; any other key is looked for
// as "Fonts/{key}.ttf" in the assets first, then falls back to the default. The DejaVu families
// of Debian's fonts-dejavu-core are used unless the assets ship "Fonts/Default.ttf" /
// "Fonts/Regular.ttf".
//
// Units: measure() takes and gives text-local units (a line is about font_size tall); drawing
// works in pixels of the face and leaves the scaling to the caller.
#include <SDL_stdinc.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"
#include "engine/resources/assets.h"
#include "engine/ui/text_measurer.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace app::sdl {

struct Glyph {
  SDL_Texture* atlas = nullptr;  // null for a glyph without pixels (a space)
  int x = 0, y = 0, w = 0, h = 0;  // where it sits in the atlas, pixels; h is the face's height
  int advance_px = 0;
};

class FontFace {
 public:
  FontFace(SDL_Renderer& renderer, TTF_Font* font, int pixel_size);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  int pixel_size() const { return pixel_size_; }
  int height_px() const { return height_px_; }        // ascent to descent: the glyph cells' height
  int line_skip_px() const { return line_skip_px_; }  // from one baseline to the next
  // The glyph of `code_point` (rendered on first use); a missing glyph shows the font's box.
  const Glyph& glyph(char32_t code_point);
  // Only how far the glyph moves the pen: measuring needs no pixels.
  int advance_px(char32_t code_point);
  // The font draws `code_point` itself (not its box for a missing glyph).
  bool provides(char32_t code_point) const { return provided(code_point) == code_point; }
  int glyphs_rendered() const { return static_cast<int>(glyphs_.size()); }

 private:
  bool place(int w, int h, int& x, int& y);
  Uint32 provided(char32_t code_point) const;

  SDL_Renderer& renderer_;
  TTF_Font* font_;
  int pixel_size_;
  int height_px_ = 0;
  int line_skip_px_ = 0;
  int atlas_size_px_;  // pages grow with the face: a small face's glyphs fill a small page
  std::vector<SDL_Texture*> atlases_;
  int shelf_x_ = 0, shelf_y_ = 0, shelf_h_ = 0;
  std::unordered_map<char32_t, Glyph> glyphs_;
  std::unordered_map<char32_t, int> advances_;
};

class FontCache : public engine::TextMeasurer {
 public:
  FontCache(SDL_Renderer& renderer, engine::Assets& assets, engine::Log& log);
  ~FontCache() override;
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // False when not even the default font could be opened (texts are then not drawn).
  bool ready() const { return !files_.empty(); }

  // The face to draw `font` at `wanted_px` pixels per line: the ladder step at or above it.
  FontFace* face(std::string_view font, float wanted_px);
  // The reference face that measuring uses.
  FontFace* reference_face(std::string_view font) { return face(font, kReferencePx); }

  engine::Vec2 measure(std::string_view text, std::string_view font, float font_size,
                       float line_spacing) const override;

  static constexpr float kReferencePx = 64;

  // Faces opened and glyphs rendered so far (over every face), for the frame recorder.
  int faces_opened() const { return faces_opened_; }
  int glyphs_rendered() const;

 private:
  std::string file_for(std::string_view font);

  SDL_Renderer& renderer_;
  engine::Assets& assets_;
  engine::Log& log_;
  std::map<std::string, std::string, std::less<>> files_;  // font key -> file
  std::map<std::pair<std::string, int>, std::unique_ptr<FontFace>> faces_;
  int faces_opened_ = 0;
};

// UTF-8 to code points; a bad byte reads as U+FFFD.
std::u32string decode_utf8(std::string_view text);

}  // namespace app::sdl
