/*
 * Draws a tree of objects in two walks that share one DrawContext. The first, gather(), only
 * collects pictures and prepares glyphs; the second, visit(), hands each graphic to its drawer,
 * which adds to the batch. Both walks skip the same objects and compute alpha through
 * group_alpha_at(), so what the first prepares matches what the second shows. Clip rectangles are
 * passed down the recursion and put back on the way up.
 */
#include "app/sdl/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/sdl/draw_context.h"
#include "app/sdl/graphic_drawers.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"

namespace app::sdl {
namespace {

constexpr int kDotSizePx = 64;

// A white spot that fades out to its rim, the picture of every particle.
SDL_Texture* make_dot(SDL_Renderer& renderer) {
  std::vector<Uint32> pixels(static_cast<std::size_t>(kDotSizePx) * kDotSizePx);
  const float r = kDotSizePx * 0.5f;
  for (int y = 0; y < kDotSizePx; ++y)
    for (int x = 0; x < kDotSizePx; ++x) {
      // Distance is measured from the pixel's centre, in radii: 1 at the rim and more in the
      // corners, which the clamp below turns into alpha 0.
      const float d = std::hypot(static_cast<float>(x) + 0.5f - r, static_cast<float>(y) + 0.5f - r) / r;
      const float a = std::clamp(1.0f - d, 0.0f, 1.0f);
      // The power below 1 keeps the spot fuller than a straight fade: halfway out, 0.5 becomes
      // about 0.66, so alpha is 168 instead of 127.
      const auto alpha = static_cast<Uint32>(std::pow(a, 0.6f) * 255.0f);
      // Even clear pixels stay white, so linear scaling blends no dark fringe into the rim.
      pixels[static_cast<std::size_t>(y) * kDotSizePx + static_cast<std::size_t>(x)] = (alpha << 24) | 0xFFFFFFu;
    }
  SDL_Texture* dot =
      SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kDotSizePx, kDotSizePx);
  if (!dot) return nullptr;
  SDL_UpdateTexture(dot, nullptr, pixels.data(), kDotSizePx * 4);
  SDL_SetTextureBlendMode(dot, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(dot, SDL_ScaleModeLinear);
  return dot;
}

// The alpha an object's own canvas groups give on top of `alpha_above`.
float group_alpha_at(const engine::GameObject& object, float alpha_above) {
  // The first loop settles whether the alpha from above counts, before anything is multiplied, so
  // the order of the groups on the object does not matter. With 0.5 above and groups of 0.5 and
  // 0.8, the result is 0.2; if either group ignores its parents it is 0.4.
  float alpha = alpha_above;
  for (const engine::CanvasGroup* g : object.get_components<engine::CanvasGroup>()) {
    if (!g->enabled()) continue;
    if (g->ignore_parent_groups()) alpha = 1;
  }
  for (const engine::CanvasGroup* g : object.get_components<engine::CanvasGroup>())
    if (g->enabled()) alpha *= g->alpha();
  return alpha;
}

// Whether `object` is the viewport of a scroll view on itself or on its parent.
bool is_scroll_viewport(const engine::GameObject& object) {
  for (const engine::GameObject* holder : {&object, static_cast<const engine::GameObject*>(object.parent())}) {
    if (!holder) continue;
    for (const engine::ScrollRect* scroll : holder->get_components<engine::ScrollRect>())
      if (scroll->enabled() && &scroll->viewport() == &object) return true;
  }
  return false;
}

SDL_Rect screen_bounds(const engine::Transform& transform, const engine::Camera& camera) {
  const ScreenMapping map = ScreenMapping::of(transform, camera);
  const engine::Vec2 lo = transform.rect_min(), hi = transform.rect_max();
  float min_x = 1e9f, min_y = 1e9f, max_x = -1e9f, max_y = -1e9f;
  for (engine::Vec2 corner : {lo, engine::Vec2{hi.x, lo.y}, hi, engine::Vec2{lo.x, hi.y}}) {
    const engine::Vec2 p = map.map(corner);
    min_x = std::min(min_x, p.x);
    min_y = std::min(min_y, p.y);
    max_x = std::max(max_x, p.x);
    max_y = std::max(max_y, p.y);
  }
  const int x0 = static_cast<int>(std::floor(min_x)), y0 = static_cast<int>(std::floor(min_y));
  return {x0, y0, static_cast<int>(std::ceil(max_x)) - x0, static_cast<int>(std::ceil(max_y)) - y0};
}

// True while an enabled Selectable on the object is held down and has no transition to show it;
// visit() passes this on to draw_image().
bool pressed_without_picture(const engine::GameObject& object) {
  for (const engine::Selectable* s : object.get_components<engine::Selectable>())
    if (s->enabled() && s->transition() == engine::Transition::None && s->is_pressed()) return true;
  return false;
}

}  // namespace

// Three points are enough for an affine mapping: where the local origin lands, and how far one
// local unit along x and along y moves from there. With the origin at (100, 50) and (1, 0) at
// (102, 50), the x step is (2, 0).
ScreenMapping ScreenMapping::of(const engine::Transform& transform, const engine::Camera& camera) {
  const engine::Vec3 o = transform.transform_point({0, 0, 0});
  const engine::Vec3 x = transform.transform_point({1, 0, 0});
  const engine::Vec3 y = transform.transform_point({0, 1, 0});
  const engine::Vec2 so = camera.world_to_screen(o.xy());
  return {so, camera.world_to_screen(x.xy()) - so, camera.world_to_screen(y.xy()) - so};
}

// The renderer and both caches are held by reference and must outlive this object; the renderer
// also owns the dot, which the destructor still has to destroy. The dot stays null if its texture
// could not be made.
SceneRenderer::SceneRenderer(SDL_Renderer& renderer, TextureCache& textures, FontCache& fonts)
    : renderer_(renderer), textures_(textures), fonts_(fonts), batch_(renderer), dot_(make_dot(renderer)) {}

SceneRenderer::~SceneRenderer() {
  if (dot_) SDL_DestroyTexture(dot_);
}

void SceneRenderer::draw(engine::GameObject& root, const engine::Camera& camera) {
  DrawContext ctx{renderer_, batch_, textures_, fonts_, camera, dot_};
  prepare(ctx, root);
  // Cleared only once prepare() is done, so draw_calls() counts the drawing walk alone.
  batch_.reset_stats();
  batch_.set_clip(nullptr);
  visit(ctx, root, 1.0f, nullptr);
  // The last batch must go out before the texture cache is told that the frame has ended.
  batch_.flush();
  textures_.end_frame();
}

// The lists start empty each frame, gather() fills them, and only then are they handed over whole,
// so the missing pictures can be decoded together.
void SceneRenderer::prepare(DrawContext& ctx, engine::GameObject& root) {
  missing_pictures_.clear();
  coming_pictures_.clear();
  gather(ctx, root, 1.0f);
  ctx.textures.prefetch(missing_pictures_);
  ctx.textures.decode_ahead(coming_pictures_);
}

void SceneRenderer::gather(DrawContext& ctx, engine::GameObject& object, float alpha_above) {
  if (!object.active_in_hierarchy() || object.destroy_requested()) return;
  const float alpha = group_alpha_at(object, alpha_above);
  for (engine::Component* c : object.get_components<engine::Component>()) {
    if (!c->enabled()) continue;
    if (auto* image = dynamic_cast<engine::Image*>(c)) {
      const engine::Sprite& sprite = image->active_sprite();
      // A picture the scene holds, shown or not, is kept.
      if (!sprite.valid || sprite.key.empty() || ctx.textures.keep(sprite.key)) continue;
      // Shown now: decoded before this frame is drawn; still invisible (fading in from nothing):
      // decoded in the background for the frames to come.
      const bool shown = alpha > 0 && image->color().a > 0;
      (shown ? missing_pictures_ : coming_pictures_).push_back(sprite.key);
    } else if (auto* text = dynamic_cast<engine::Text*>(c)) {
      // Text with no group alpha gets no glyphs ahead of time; they are prepared in the first
      // frame where its alpha rises above 0.
      if (alpha > 0) prepare_glyphs(ctx, *text);
    }
  }
  // Children are walked even at alpha 0: their pictures may be wanted soon, and a group below that
  // ignores its parents can be visible already.
  for (int i = 0; i < object.child_count(); ++i) gather(ctx, object.child(i), alpha);
}

void SceneRenderer::visit(DrawContext& ctx, engine::GameObject& object, float alpha_above, const SDL_Rect* clip) {
  if (!object.active_in_hierarchy() || object.destroy_requested()) return;
  const float alpha = group_alpha_at(object, alpha_above);
  // Zero alpha skips this object's own graphics but not its children, since a group further down
  // may start again from 1.
  if (alpha > 0) {
    for (engine::Component* c : object.get_components<engine::Component>()) {
      if (!c->enabled()) continue;
      // The drawers take the groups' alpha; each graphic's own alpha is in its colour.
      if (auto* image = dynamic_cast<engine::Image*>(c))
        draw_image(ctx, *image, alpha, pressed_without_picture(object));
      else if (auto* text = dynamic_cast<engine::Text*>(c))
        draw_text(ctx, *text, alpha);
      else if (auto* line = dynamic_cast<engine::LineRenderer*>(c))
        draw_line(ctx, *line, alpha);
      else if (auto* mesh = dynamic_cast<engine::MeshRenderer*>(c))
        draw_mesh(ctx, *mesh, alpha);
      else if (auto* particles = dynamic_cast<engine::ParticleSystem*>(c))
        draw_particles(ctx, *particles, alpha);
    }
  }
  SDL_Rect own_clip;
  const SDL_Rect* child_clip = clip;
  if (object.child_count() > 0 && object.transform().has_rect() && is_scroll_viewport(object)) {
    own_clip = screen_bounds(object.transform(), ctx.camera);
    // A viewport inside another may show only what both let through.
    if (clip) SDL_IntersectRect(&own_clip, clip, &own_clip);
    child_clip = &own_clip;
    // Set after the viewport's own graphics were drawn, so those are cut by the outer clip alone.
    // own_clip lives on this call's stack, which lasts until the children are done.
    ctx.batch.set_clip(child_clip);
  }
  for (int i = 0; i < object.child_count(); ++i) visit(ctx, object.child(i), alpha, child_clip);
  // The pointers differ only if this object set a clip; later siblings must get the outer one
  // back.
  if (child_clip != clip) ctx.batch.set_clip(clip);
}

}  // namespace app::sdl
