#include <algorithm>
#include <cmath>
#include <vector>

#include "app/sdl/graphic_drawers.h"
#include "engine/core/game_object.h"

namespace app::sdl {
namespace {

constexpr float kPressedShade = 0.82f;
constexpr int kPieSegments = 72;

// Texture coordinates of a local point within the picture's rectangle (textures run top-down).
engine::Vec2 uv_in(const engine::Rect2& picture, engine::Vec2 p) {
  const engine::Vec2 size = picture.size();
  return {size.x != 0 ? (p.x - picture.min.x) / size.x : 0, size.y != 0 ? 1 - (p.y - picture.min.y) / size.y : 0};
}

// Where a ray from the centre of `r` at `angle_rad` leaves it.
engine::Vec2 rect_edge_at(const engine::Rect2& r, float angle_rad) {
  const engine::Vec2 c = r.center();
  const engine::Vec2 half = r.size() * 0.5f;
  const float dx = std::cos(angle_rad), dy = std::sin(angle_rad);
  float t = 1e30f;
  if (std::abs(dx) > 1e-6f) t = std::min(t, half.x / std::abs(dx));
  if (std::abs(dy) > 1e-6f) t = std::min(t, half.y / std::abs(dy));
  return {c.x + dx * t, c.y + dy * t};
}

void draw_pie(DrawContext& ctx, const engine::Image& image, SDL_Texture* texture, const ScreenMapping& map,
              SDL_Color color) {
  const engine::Rect2 r = image.drawn_rect();
  static constexpr float kOriginDeg[4] = {-90, 0, 90, 180};  // Bottom, Right, Top, Left
  const float start = kOriginDeg[std::clamp(image.fill_origin(), 0, 3)] * engine::kDegToRad;
  const float sweep = 2 * engine::kPi * image.fill_amount() * (image.fill_clockwise() ? -1.0f : 1.0f);
  const int steps = std::max(1, static_cast<int>(std::ceil(kPieSegments * image.fill_amount())));
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  vertices.push_back(vertex(map.map(r.center()), color, uv_in(r, r.center())));
  for (int i = 0; i <= steps; ++i) {
    const engine::Vec2 p = rect_edge_at(r, start + sweep * static_cast<float>(i) / static_cast<float>(steps));
    vertices.push_back(vertex(map.map(p), color, uv_in(r, p)));
    if (i > 0) indices.insert(indices.end(), {0, i, i + 1});
  }
  ctx.batch.add(texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                static_cast<int>(indices.size()));
}

// An unturned picture is copied as a rectangle: every renderer has a fast path for that (SDL's
// software renderer blits it, where it would rasterise two triangles pixel by pixel).
bool is_axis_aligned(const ScreenMapping& map) {
  return std::abs(map.x_axis.y) < 1e-4f && std::abs(map.y_axis.x) < 1e-4f && map.x_axis.x > 0 && map.y_axis.y < 0;
}

void copy_rect(DrawContext& ctx, SDL_Texture* texture, const ScreenMapping& map, const engine::Rect2& picture,
               const engine::Rect2& shown, SDL_Color color) {
  const engine::Vec2 a = map.map(shown.min), b = map.map(shown.max);
  const SDL_FRect dst{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
  ctx.batch.flush();  // keep the order of what was drawn before
  if (!texture) {
    SDL_SetRenderDrawColor(&ctx.renderer, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(&ctx.renderer, &dst);
    return;
  }
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  const engine::Vec2 uv_min = uv_in(picture, {shown.min.x, shown.max.y});  // the top-left corner
  const engine::Vec2 uv_max = uv_in(picture, {shown.max.x, shown.min.y});
  const SDL_Rect src{static_cast<int>(std::lround(uv_min.x * static_cast<float>(tw))),
                     static_cast<int>(std::lround(uv_min.y * static_cast<float>(th))),
                     static_cast<int>(std::lround((uv_max.x - uv_min.x) * static_cast<float>(tw))),
                     static_cast<int>(std::lround((uv_max.y - uv_min.y) * static_cast<float>(th)))};
  if (src.w <= 0 || src.h <= 0) return;
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
  SDL_RenderCopyF(&ctx.renderer, texture, &src, &dst);
}

}  // namespace

void draw_image(DrawContext& ctx, const engine::Image& image, float alpha, bool pressed) {
  if (image.type() == engine::ImageType::Filled && image.fill_amount() <= 0) return;
  engine::Color tint = image.color();
  if (pressed) tint = {tint.r * kPressedShade, tint.g * kPressedShade, tint.b * kPressedShade, tint.a};
  const SDL_Color color = to_sdl_color(tint, alpha);
  // Nothing shows: its picture is not fetched either (one fading in from nothing is on its way
  // from the decoding threads, and fetching it would wait for it).
  if (color.a == 0) return;
  const engine::Sprite& sprite = image.active_sprite();
  SDL_Texture* texture = sprite.valid ? ctx.textures.get(sprite.key) : nullptr;
  // No picture at all draws the plain colour rectangle; a named picture that is missing or cannot
  // be decoded shows nothing, rather than a box where art should be.
  if ((sprite.valid && !texture) || (!sprite.valid && !sprite.key.empty())) return;
  const ScreenMapping map = ScreenMapping::of(image.game_object().transform(), ctx.camera);
  const bool radial =
      image.type() == engine::ImageType::Filled && image.fill_method() == engine::FillMethod::Radial360;
  if (radial && image.fill_amount() < 1) {
    draw_pie(ctx, image, texture, map, color);
    return;
  }
  const engine::Rect2 picture = image.drawn_rect();
  const engine::Rect2 shown = image.linear_fill_rect();
  if (is_axis_aligned(map)) return copy_rect(ctx, texture, map, picture, shown, color);
  const engine::Vec2 corners[4] = {shown.min, {shown.max.x, shown.min.y}, shown.max, {shown.min.x, shown.max.y}};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = vertex(map.map(corners[i]), color, uv_in(picture, corners[i]));
  ctx.batch.add_quad(texture, v);
}

}  // namespace app::sdl
