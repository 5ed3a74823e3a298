/*
 * Decodes text, opens fonts at fixed pixel sizes and packs their glyphs into texture pages.
 * FontCache turns a font key into a file and a wanted size into a ladder step, then opens or
 * reuses the face for that pair; the face renders glyphs on demand and remembers them. Measuring
 * takes the same path but needs only advances at the reference size. Faces hold open SDL_ttf
 * fonts, so they must be gone before the library shuts down.
 */
#include "app/sdl/font_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <filesystem>

namespace app::sdl {
namespace {

constexpr std::array<int, 8> kLadderPx = {16, 24, 32, 48, 64, 96, 128, 192};
constexpr int kLargestAtlasPx = 1024;
constexpr int kGlyphPaddingPx = 2;  // keeps linear filtering from bleeding the neighbour in

const char* const kDefaultFontFiles[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
const char* const kRegularFontFiles[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};

// Picks the first step at least as big as asked, relying on kLadderPx being in ascending order: 40
// gives 48, 64 gives 64, and 300 gives the last step, 192.
int ladder_step(float wanted_px) {
  for (int px : kLadderPx)
    if (static_cast<float>(px) >= wanted_px) return px;
  return kLadderPx.back();
}

}  // namespace

std::u32string decode_utf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    // A byte that cannot start a sequence, or a sequence cut off by the end of the text, costs one
    // U+FFFD and one byte; this also keeps the reads below in range.
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    // The mask drops the lead byte's length bits. In hexadecimal, for C3 A9 extra is 1, C3 & 1F
    // leaves 3, and (3 << 6) | 29 gives E9.
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (next & 0x3F);
    }
    out.push_back(ok ? cp : U'\uFFFD');
    // After a bad continuation byte only the lead is skipped, so a valid character starting inside
    // the broken sequence is still read.
    i += ok ? static_cast<std::size_t>(extra) + 1 : 1;
  }
  return out;
}

// --- FontFace --------------------------------------------------------------------------------------

FontFace::FontFace(SDL_Renderer& renderer, TTF_Font* font, int pixel_size)
    : renderer_(renderer),
      font_(font),
      pixel_size_(pixel_size),
      atlas_size_px_(pixel_size <= 24 ? 256 : pixel_size <= 64 ? 512 : kLargestAtlasPx) {
  height_px_ = TTF_FontHeight(font_);
  line_skip_px_ = TTF_FontLineSkip(font_);
}

FontFace::~FontFace() {
  for (SDL_Texture* atlas : atlases_) SDL_DestroyTexture(atlas);
  TTF_CloseFont(font_);
}

// Shelf packing: glyphs go left to right, a full row starts a new one below its tallest cell, and
// a full page starts a new texture. The first 20 by 30 glyph lands at (1, 1) and leaves shelf_x_
// at 22 and shelf_h_ at 32. False means the glyph is too big for a page or no texture could be
// made.
bool FontFace::place(int w, int h, int& x, int& y) {
  const int page = atlas_size_px_;
  if (w + kGlyphPaddingPx > page || h + kGlyphPaddingPx > page) return false;
  if (atlases_.empty() || shelf_x_ + w + kGlyphPaddingPx > page) {
    shelf_y_ += shelf_h_;
    shelf_x_ = 0;
    shelf_h_ = 0;
  }
  if (atlases_.empty() || shelf_y_ + h + kGlyphPaddingPx > page) {
    SDL_Texture* atlas = SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, page, page);
    if (!atlas) return false;
    SDL_SetTextureBlendMode(atlas, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(atlas, SDL_ScaleModeLinear);
    // Transparent white rather than transparent black, so linear filtering at a glyph's edge fades
    // its alpha without darkening its colour.
    std::vector<Uint32> clear(static_cast<std::size_t>(page) * static_cast<std::size_t>(page), 0x00FFFFFFu);
    SDL_UpdateTexture(atlas, nullptr, clear.data(), page * 4);
    atlases_.push_back(atlas);
    shelf_x_ = shelf_y_ = shelf_h_ = 0;
  }
  x = shelf_x_ + kGlyphPaddingPx / 2;
  y = shelf_y_ + kGlyphPaddingPx / 2;
  shelf_x_ += w + kGlyphPaddingPx;
  shelf_h_ = std::max(shelf_h_, h + kGlyphPaddingPx);
  return true;
}

Uint32 FontFace::provided(char32_t code_point) const {
  return TTF_GlyphIsProvided32(font_, code_point) ? code_point : 0xFFFD;
}

int FontFace::advance_px(char32_t code_point) {
  if (auto it = glyphs_.find(code_point); it != glyphs_.end()) return it->second.advance_px;
  if (auto it = advances_.find(code_point); it != advances_.end()) return it->second;
  int min_x = 0, max_x = 0, min_y = 0, max_y = 0, advance = 0;
  if (TTF_GlyphMetrics32(font_, provided(code_point), &min_x, &max_x, &min_y, &max_y, &advance) != 0) advance = 0;
  return advances_.emplace(code_point, advance).first->second;
}

// The reference stays valid while more glyphs are added, since unordered_map does not move its
// elements. A glyph that fails to render is stored without an atlas, so it is not tried again but
// still moves the pen.
const Glyph& FontFace::glyph(char32_t code_point) {
  if (auto it = glyphs_.find(code_point); it != glyphs_.end()) return it->second;
  Glyph g;
  g.advance_px = advance_px(code_point);
  const Uint32 cp = provided(code_point);
  if (code_point != U' ' && code_point != U'\t') {
    const SDL_Color white{255, 255, 255, 255};
    if (SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font_, cp, white)) {
      if (SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0)) {
        int x = 0, y = 0;
        if (argb->w > 0 && argb->h > 0 && place(argb->w, argb->h, x, y)) {
          const SDL_Rect where{x, y, argb->w, argb->h};
          SDL_UpdateTexture(atlases_.back(), &where, argb->pixels, argb->pitch);
          g.atlas = atlases_.back();
          g.x = x;
          g.y = y;
          g.w = argb->w;
          g.h = argb->h;
        }
        SDL_FreeSurface(argb);
      }
      SDL_FreeSurface(rendered);
    }
  }
  return glyphs_.emplace(code_point, g).first->second;
}

// --- FontCache -------------------------------------------------------------------------------------

FontCache::FontCache(SDL_Renderer& renderer, engine::Assets& assets, engine::Log& log)
    : renderer_(renderer), assets_(assets), log_(log) {
  if (!TTF_WasInit() && TTF_Init() != 0) {
    log_.error(std::string("Renderer = fonts unavailable: ") + TTF_GetError());
    return;
  }
  auto pick = [&](const char* asset_key, auto& fallbacks) -> std::string {
    if (auto shipped = assets_.resolve(asset_key)) return shipped->string();
    for (const char* file : fallbacks)
      if (std::filesystem::exists(file)) return file;
    return {};
  };
  std::string regular = pick("Fonts/Regular.ttf", kRegularFontFiles);
  std::string bold = pick("Fonts/Default.ttf", kDefaultFontFiles);
  // Each face stands in for the other, so bold is empty after this only when neither was found.
  if (bold.empty()) bold = regular;
  if (regular.empty()) regular = bold;
  if (bold.empty()) {
    log_.error("Renderer = no font found: install fonts-dejavu-core or ship assets/Fonts/Default.ttf; texts stay blank");
    return;
  }
  files_.emplace("", bold);
  files_.emplace("Regular", regular);
}

FontCache::~FontCache() {
  faces_.clear();
  if (TTF_WasInit()) TTF_Quit();
}

// Needs the "" entry, which is why face() checks ready() first. The answer is kept, fallback
// included, so a key is resolved against the assets once.
std::string FontCache::file_for(std::string_view font) {
  if (auto it = files_.find(font); it != files_.end()) return it->second;
  std::string file;
  if (auto shipped = assets_.resolve("Fonts/" + std::string(font) + ".ttf")) file = shipped->string();
  else file = files_.at("");
  files_.emplace(std::string(font), file);
  return file;
}

FontFace* FontCache::face(std::string_view font, float wanted_px) {
  if (!ready()) return nullptr;
  const int px = ladder_step(wanted_px);
  const std::string file = file_for(font);
  // Keyed by file rather than font name, so unknown keys that fall back to the default share its
  // faces.
  auto key = std::make_pair(file, px);
  if (auto it = faces_.find(key); it != faces_.end()) return it->second.get();
  TTF_Font* opened = TTF_OpenFont(file.c_str(), px);
  if (!opened) {
    log_.error("Renderer = cannot open font " + file + ": " + TTF_GetError());
    // The null entry makes later requests return null without opening the file or logging again.
    faces_.emplace(key, nullptr);
    return nullptr;
  }
  ++faces_opened_;
  TTF_SetFontHinting(opened, TTF_HINTING_LIGHT);
  return faces_.emplace(key, std::make_unique<FontFace>(renderer_, opened, px)).first->second.get();
}

int FontCache::glyphs_rendered() const {
  int glyphs = 0;
  for (const auto& [key, face] : faces_)
    if (face) glyphs += face->glyphs_rendered();
  return glyphs;
}

engine::Vec2 FontCache::measure(std::string_view text, std::string_view font, float font_size,
                                float line_spacing) const {
  // Measuring renders glyphs on first use, as drawing does; the cache is logically unchanged.
  auto* self = const_cast<FontCache*>(this);
  FontFace* ref = self->face(font, kReferencePx);
  if (!ref || text.empty()) return engine::estimate_text_size(text, font_size, line_spacing);
  // With font_size 32 and a 64 px reference face this is 0.5, so advances adding up to 100 px
  // measure 50 units. A trailing newline counts as one more line.
  const float units_per_px = font_size / static_cast<float>(ref->pixel_size());
  float widest = 0, line = 0;
  int lines = 1;
  for (char32_t cp : decode_utf8(text)) {
    if (cp == U'\n') {
      widest = std::max(widest, line);
      line = 0;
      ++lines;
      continue;
    }
    line += static_cast<float>(ref->advance_px(cp));
  }
  widest = std::max(widest, line);
  const float line_height = static_cast<float>(ref->line_skip_px()) * units_per_px * line_spacing;
  return {widest * units_per_px, static_cast<float>(lines) * line_height};
}

}  // namespace app::sdl
