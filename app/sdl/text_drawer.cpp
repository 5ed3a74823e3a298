/*
 * Draws text as one textured quad per glyph, from faces chosen at the size the text has on screen.
 * The engine's fitted lines are measured in face pixels, aligned within the text's rectangle in
 * local units, then mapped to the screen. Glyphs can be requested beforehand through the same
 * choice of face, so that preparing and drawing use the same one.
 */
#include <string>
#include <vector>

#include "app/sdl/graphic_drawers.h"
#include "engine/core/game_object.h"

namespace app::sdl {
namespace {

struct Line {
  std::u32string glyphs;
  float width = 0;  // face pixels
};

// Sums the advances alone, with no kerning, just as the pen moves when the line is drawn.
float advance_of(FontFace& face, const std::u32string& s) {
  float w = 0;
  for (char32_t c : s) w += static_cast<float>(face.advance_px(c));
  return w;
}

// The face `text` is drawn from where `map` puts it; null when it draws nothing.
FontFace* face_for(DrawContext& ctx, const engine::Text& text, const ScreenMapping& map) {
  if (text.text().empty() || text.font_size() <= 0) return nullptr;
  const engine::TextFit& fit = text.fitted();
  if (fit.font_size <= 0) return nullptr;
  return ctx.fonts.face(text.font(), fit.font_size * map.y_scale());
}

}  // namespace

// Checks the text's own colour at full alpha, so text that is faded out for now still gets its
// glyphs. The glyphs returned are not used; the calls are made for their effect on the face.
void prepare_glyphs(DrawContext& ctx, const engine::Text& text) {
  if (text.text().empty() || text.font_size() <= 0 || to_sdl_color(text.color(), 1).a == 0) return;
  FontFace* face = face_for(ctx, text, ScreenMapping::of(text.game_object().transform(), ctx.camera));
  if (!face) return;
  for (const std::string& line : text.fitted().lines)
    for (char32_t c : decode_utf8(line)) face->glyph(c);
}

void draw_text(DrawContext& ctx, const engine::Text& text, float alpha) {
  if (text.text().empty() || text.font_size() <= 0) return;
  const SDL_Color color = to_sdl_color(text.color(), alpha);
  if (color.a == 0) return;
  const engine::Transform& transform = text.game_object().transform();
  const ScreenMapping map = ScreenMapping::of(transform, ctx.camera);
  // The engine decides the lines and the size (best fit), so what is drawn is what layout checks.
  FontFace* face = face_for(ctx, text, map);
  if (!face) return;
  const engine::TextFit& fit = text.fitted();
  // Laid out in face pixels, placed in local units: k units per face pixel.
  const float k = fit.font_size / static_cast<float>(face->pixel_size());
  // Without a rectangle the box has no size and sits at the local origin, so alignment places the
  // text around that point.
  const engine::Vec2 rect_min = transform.has_rect() ? transform.rect_min() : engine::Vec2{};
  const engine::Vec2 rect_max = transform.has_rect() ? transform.rect_max() : engine::Vec2{};
  const float box_w = rect_max.x - rect_min.x, box_h = rect_max.y - rect_min.y;
  std::vector<Line> lines;
  lines.reserve(fit.lines.size());
  for (const std::string& line : fit.lines) {
    std::u32string glyphs = decode_utf8(line);
    const float width = advance_of(*face, glyphs);
    lines.push_back({std::move(glyphs), width});
  }

  const float line_h = static_cast<float>(face->line_skip_px()) * k * text.line_spacing();
  const engine::Vec2 align = engine::alignment_fraction_from_top_left(text.alignment());
  const float block_h = line_h * static_cast<float>(lines.size());
  // Local y points up and the fraction counts from the top. In a box from 0 to 10, a block 4 high
  // aligned at 0.5 starts at 10 - 6 * 0.5 = 7. A block taller than the box makes the difference
  // negative, and centred text then overflows equally above and below.
  float top = rect_max.y - (box_h - block_h) * align.y;
  const float cell_h = static_cast<float>(face->height_px()) * k;

  for (const Line& line : lines) {
    // Each line is aligned by its own width, so the lines of a centred text are centred one by
    // one.
    float pen = rect_min.x + (box_w - line.width * k) * align.x;
    const float cell_top = top - (line_h - cell_h) * 0.5f;  // the glyph cells sit centred in the line
    for (char32_t c : line.glyphs) {
      const Glyph& g = face->glyph(c);
      // A glyph without an atlas draws nothing but still moves the pen by its advance.
      if (g.atlas) {
        int atlas_w = 0, atlas_h = 0;
        SDL_QueryTexture(g.atlas, nullptr, nullptr, &atlas_w, &atlas_h);
        // Atlas pixels become fractions: x 64 in an atlas 256 wide is 0.25.
        const float u0 = static_cast<float>(g.x) / static_cast<float>(atlas_w);
        const float u1 = static_cast<float>(g.x + g.w) / static_cast<float>(atlas_w);
        const float v0 = static_cast<float>(g.y) / static_cast<float>(atlas_h);
        const float v1 = static_cast<float>(g.y + g.h) / static_cast<float>(atlas_h);
        const float x0 = pen, x1 = pen + static_cast<float>(g.w) * k;
        // The glyph's bottom is at the smaller y, while v grows downwards in the atlas, so y0
        // pairs with v0.
        const float y0 = cell_top, y1 = cell_top - static_cast<float>(g.h) * k;
        SDL_Vertex v[4] = {vertex(map.map({x0, y0}), color, {u0, v0}), vertex(map.map({x1, y0}), color, {u1, v0}),
                           vertex(map.map({x1, y1}), color, {u1, v1}), vertex(map.map({x0, y1}), color, {u0, v1})};
        ctx.batch.add_quad(g.atlas, v);
      }
      pen += static_cast<float>(g.advance_px) * k;
    }
    top -= line_h;
  }
}

}  // namespace app::sdl
