/*
 * Turns the engine's lines, meshes and particles into coloured vertices in screen pixels and adds
 * them to the context's batch. Lines become a strip with soft edges, meshes keep their own
 * triangles, and particles become squares that face the screen. Colours are multiplied component
 * by component before the caller's alpha is applied.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/sdl/graphic_drawers.h"
#include "engine/core/game_object.h"

namespace app::sdl {
namespace {

// A vector too short to have a direction becomes zero, which draw_line relies on to detect a line
// that doubles back.
engine::Vec2 normalized(engine::Vec2 v) {
  const float len = v.length();
  return len > 1e-6f ? v * (1.0f / len) : engine::Vec2{0, 0};
}

engine::Color multiply(engine::Color a, engine::Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

void draw_line(DrawContext& ctx, const engine::LineRenderer& line, float alpha) {
  const std::vector<engine::Vec3> world = line.world_points();
  std::vector<engine::Vec2> px;
  px.reserve(world.size() + 1);
  for (const engine::Vec3& p : world) {
    const engine::Vec2 s = ctx.camera.world_to_screen(p.xy());
    if (px.empty() || (s - px.back()).length() > 0.25f) px.push_back(s);  // drop doubled points
  }
  // A loop is closed by repeating its first point, so the last segment is built like the others.
  // Two points make no ring and stay an open line.
  if (line.loop() && px.size() > 2) px.push_back(px.front());
  if (px.size() < 2) return;

  std::vector<float> along(px.size(), 0.0f);  // 0..1 along the line, for widths and colours
  // Segments of 30 and 10 pixels give distances 0, 30 and 40, which become 0, 0.75 and 1.
  for (std::size_t i = 1; i < px.size(); ++i) along[i] = along[i - 1] + (px[i] - px[i - 1]).length();
  const float total = along.back();
  for (float& a : along) a = total > 0 ? a / total : 0;

  const float ppu = ctx.camera.pixels_per_unit();
  std::vector<SDL_Vertex> v;
  std::vector<int> idx;
  v.reserve(px.size() * 4);
  for (std::size_t i = 0; i < px.size(); ++i) {
    // The first and last points have one neighbour each, so that segment's direction serves as
    // both incoming and outgoing.
    const engine::Vec2 in = i > 0 ? normalized(px[i] - px[i - 1]) : normalized(px[1] - px[0]);
    const engine::Vec2 out = i + 1 < px.size() ? normalized(px[i + 1] - px[i]) : in;
    engine::Vec2 tangent = normalized(in + out);
    // Opposite directions sum to zero and leave no tangent. The outgoing one is used, so the strip
    // still has a width there.
    if (tangent.length() < 0.5f) tangent = out;  // a full turn back
    const engine::Vec2 normal{-tangent.y, tangent.x};
    const engine::Vec2 seg_normal{-out.y, out.x};
    // Mitre: keep the strip's width across a corner, but never spike past twice the width.
    const float mitre = 1.0f / std::max(0.5f, std::abs(normal.x * seg_normal.x + normal.y * seg_normal.y));
    const float t = along[i];
    // Half the width in pixels: 0.1 units at 100 pixels per unit gives 5.
    const float half = std::max(0.0f, engine::lerp(line.start_width(), line.end_width(), t) * ppu * 0.5f);
    const engine::Color c =
        multiply(engine::Color::lerp(line.start_color(), line.end_color(), t), line.color());
    // A line thinner than a pixel keeps a one-pixel core and fades instead.
    const float core = std::max(0.0f, half - 0.5f);
    // The fringe runs from half a pixel inside the true edge to half a pixel outside it: a half
    // width of 2 has its core to 1.5 and fades out at 2.5. At a half width of 0.25 the core is 0
    // and the alpha is halved.
    const float core_alpha = alpha * std::min(1.0f, half * 2.0f);
    const SDL_Color solid = to_sdl_color(c, core_alpha);
    SDL_Color fringe = solid;
    fringe.a = 0;
    const engine::Vec2 n_core = normal * (core * mitre), n_edge = normal * ((core + 1.0f) * mitre);
    // The four vertices lie in order across the strip, from one outer edge to the other. The
    // indices below depend on that order.
    v.push_back(vertex(px[i] + n_edge, fringe));
    v.push_back(vertex(px[i] + n_core, solid));
    v.push_back(vertex(px[i] - n_core, solid));
    v.push_back(vertex(px[i] - n_edge, fringe));
    if (i > 0) {
      const int a = static_cast<int>((i - 1) * 4), b = static_cast<int>(i * 4);
      // Three bands join this point to the previous one: fringe, core, fringe. For the second
      // point a is 0 and b is 4, so the first band is the triangles 0, 1, 5 and 0, 5, 4.
      for (int band = 0; band < 3; ++band)
        idx.insert(idx.end(), {a + band, a + band + 1, b + band + 1, a + band, b + band + 1, b + band});
    }
  }
  ctx.batch.add(nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

void draw_mesh(DrawContext& ctx, const engine::MeshRenderer& renderer, float alpha) {
  const engine::Mesh& mesh = renderer.mesh();
  if (!mesh.is_valid() || mesh.triangles.empty()) return;
  SDL_Texture* texture = renderer.texture().valid ? ctx.textures.get(renderer.texture().key) : nullptr;
  const ScreenMapping map = ScreenMapping::of(renderer.game_object().transform(), ctx.camera);
  std::vector<SDL_Vertex> v;
  v.reserve(mesh.vertices.size());
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    engine::Color c = renderer.color();
    // Colours and texture coordinates are optional, but when present they are read by vertex
    // index, so each list must be as long as the vertices.
    if (!mesh.colors.empty()) c = multiply(c, mesh.colors[i]);
    // The v coordinate is flipped: the mesh counts it from the bottom of the picture, SDL from the
    // top.
    const engine::Vec2 uv = mesh.uvs.empty() ? engine::Vec2{} : engine::Vec2{mesh.uvs[i].x, 1 - mesh.uvs[i].y};
    v.push_back(vertex(map.map(mesh.vertices[i].xy()), to_sdl_color(c, alpha), uv));
  }
  ctx.batch.add(texture, v.data(), static_cast<int>(v.size()), mesh.triangles.data(),
                static_cast<int>(mesh.triangles.size()));
}

void draw_particles(DrawContext& ctx, const engine::ParticleSystem& system, float alpha) {
  const float ppu = ctx.camera.pixels_per_unit();
  for (const engine::Particle& p : system.particles()) {
    const engine::Vec2 centre = ctx.camera.world_to_screen(system.world_position_of(p).xy());
    // A particle is never drawn narrower than one pixel, so tiny ones stay visible instead of
    // slipping between pixel centres.
    const float half = std::max(0.5f, p.size * ppu * 0.5f);
    const SDL_Color c = to_sdl_color(multiply(p.color, system.color()), alpha);
    if (c.a == 0) continue;
    SDL_Vertex v[4] = {vertex({centre.x - half, centre.y - half}, c, {0, 0}),
                       vertex({centre.x + half, centre.y - half}, c, {1, 0}),
                       vertex({centre.x + half, centre.y + half}, c, {1, 1}),
                       vertex({centre.x - half, centre.y + half}, c, {0, 1})};
    ctx.batch.add_quad(ctx.dot, v);
  }
}

}  // namespace app::sdl
