#include <algorithm>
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

float advance_of(FontFace& face, const std::u32string& s) {
  float w = 0;
  for (char32_t c : s) w += static_cast<float>(face.advance_px(c));
  return w;
}

// Splits at '\n' and, when `wrap_px` is above 0, wraps at spaces (a word longer than the line
// stays whole on its own line).
std::vector<Line> lay_out_lines(FontFace& face, const std::u32string& text, float wrap_px) {
  std::vector<Line> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(U'\n', start);
    if (end == std::u32string::npos) end = text.size();
    const std::u32string paragraph = text.substr(start, end - start);
    if (wrap_px <= 0) {
      lines.push_back({paragraph, advance_of(face, paragraph)});
    } else {
      Line current;
      std::size_t i = 0;
      while (i <= paragraph.size()) {
        std::size_t space = paragraph.find(U' ', i);
        if (space == std::u32string::npos) space = paragraph.size();
        std::u32string word = paragraph.substr(i, space - i);
        const float word_w = advance_of(face, word);
        const float space_w = static_cast<float>(face.advance_px(U' '));
        if (!current.glyphs.empty() && current.width + space_w + word_w > wrap_px) {
          lines.push_back(current);
          current = {};
        }
        if (!current.glyphs.empty()) {
          current.glyphs += U' ';
          current.width += space_w;
        }
        current.glyphs += word;
        current.width += word_w;
        i = space + 1;
      }
      lines.push_back(current);
    }
    start = end + 1;
  }
  return lines;
}

}  // namespace

void draw_text(DrawContext& ctx, const engine::Text& text, float alpha) {
  if (text.text().empty() || text.font_size() <= 0) return;
  const SDL_Color color = to_sdl_color(text.color(), alpha);
  if (color.a == 0) return;
  const engine::Transform& transform = text.game_object().transform();
  const ScreenMapping map = ScreenMapping::of(transform, ctx.camera);
  FontFace* face = ctx.fonts.face(text.font(), text.font_size() * map.y_scale());
  if (!face) return;
  // Laid out in face pixels, placed in local units: k units per face pixel.
  const float k = text.font_size() / static_cast<float>(face->pixel_size());
  const engine::Vec2 rect_min = transform.has_rect() ? transform.rect_min() : engine::Vec2{};
  const engine::Vec2 rect_max = transform.has_rect() ? transform.rect_max() : engine::Vec2{};
  const float box_w = rect_max.x - rect_min.x, box_h = rect_max.y - rect_min.y;
  const bool wrap = text.horizontal_overflow() == engine::HorizontalOverflow::Wrap && box_w > 0;
  std::vector<Line> lines = lay_out_lines(*face, decode_utf8(text.text()), wrap ? box_w / k : 0);

  const float line_h = static_cast<float>(face->line_skip_px()) * k * text.line_spacing();
  if (text.vertical_overflow() == engine::VerticalOverflow::Truncate && box_h > 0 && line_h > 0) {
    // Lines that do not fit are dropped; the first one always shows, as a tight box is common.
    const auto fitting = std::max<std::size_t>(1, static_cast<std::size_t>((box_h + line_h * 0.05f) / line_h));
    if (lines.size() > fitting) lines.resize(fitting);
  }
  const engine::Vec2 align = engine::alignment_fraction_from_top_left(text.alignment());
  const float block_h = line_h * static_cast<float>(lines.size());
  float top = rect_max.y - (box_h - block_h) * align.y;
  const float cell_h = static_cast<float>(face->height_px()) * k;

  for (const Line& line : lines) {
    float pen = rect_min.x + (box_w - line.width * k) * align.x;
    const float cell_top = top - (line_h - cell_h) * 0.5f;  // the glyph cells sit centred in the line
    for (char32_t c : line.glyphs) {
      const Glyph& g = face->glyph(c);
      if (g.atlas) {
        int atlas_w = 0, atlas_h = 0;
        SDL_QueryTexture(g.atlas, nullptr, nullptr, &atlas_w, &atlas_h);
        const float u0 = static_cast<float>(g.x) / static_cast<float>(atlas_w);
        const float u1 = static_cast<float>(g.x + g.w) / static_cast<float>(atlas_w);
        const float v0 = static_cast<float>(g.y) / static_cast<float>(atlas_h);
        const float v1 = static_cast<float>(g.y + g.h) / static_cast<float>(atlas_h);
        const float x0 = pen, x1 = pen + static_cast<float>(g.w) * k;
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
