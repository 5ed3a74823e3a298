#pragma once
// One drawer per kind of graphic. Each draws its graphic into the frame's batch with `alpha`, the
// product of the canvas groups above it (the graphic's own alpha is applied here).
#include "app/sdl/draw_context.h"
#include "engine/ui/image.h"
#include "engine/ui/line_renderer.h"
#include "engine/ui/mesh_renderer.h"
#include "engine/ui/particle_system.h"
#include "engine/ui/text.h"

namespace app::sdl {

// `pressed` darkens a button that has no pressed picture of its own, so a tap is seen.
void draw_image(DrawContext& ctx, const engine::Image& image, float alpha, bool pressed);
void draw_text(DrawContext& ctx, const engine::Text& text, float alpha);
// Renders into the atlases the glyphs draw_text will need for `text`, ahead of the frame's drawing.
void prepare_glyphs(DrawContext& ctx, const engine::Text& text);
// Thick polylines as quad strips with a one-pixel transparent fringe: cheap anti-aliasing.
void draw_line(DrawContext& ctx, const engine::LineRenderer& line, float alpha);
void draw_mesh(DrawContext& ctx, const engine::MeshRenderer& mesh, float alpha);
void draw_particles(DrawContext& ctx, const engine::ParticleSystem& particles, float alpha);

}  // namespace app::sdl
