/*
 * Stages each view in a game session of its own, draws it into an off-screen texture, saves that
 * as a PNG and copies it, scaled down, onto the theme's contact sheet. run_tour() drives this in
 * nested loops over themes, views and shapes, while SheetLayout fixes beforehand where each copy
 * goes. The helpers all work on the renderer's current target, which is shared state:
 * show_in_window() leaves it on the window, so the loops set it again before each use. The first
 * picture that cannot be saved ends the whole tour.
 */
#include "app/sdl/screenshot_tour.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "app/runner.h"
#include "app/scene_services.h"
#include "app/sdl/font_cache.h"
#include "app/sdl/scene_renderer.h"
#include "app/sdl/sdl_window.h"
#include "app/sdl/texture_cache.h"
#include "app/tour/tour_session.h"
#include "app/tour/tour_views.h"

namespace app::sdl {
namespace {

constexpr int kSheetScaleDivisor = 4;  // a contact sheet shows every picture at a quarter of its size
constexpr int kSheetGapPx = 12;
// Height of the line of names; draw_label() sets its text 4 pixels smaller, at 18.
constexpr int kSheetLabelPx = 22;
constexpr SDL_Color kSheetBackground{40, 40, 46, 255};
constexpr SDL_Color kSheetInk{235, 235, 240, 255};

// Passes on what the game finds wrong while a view is staged, naming the picture; its chatter
// (analytics lines, panel changes) stays out of the tour's log.
class ProblemsSink final : public engine::LogSink {
 public:
  // Holds `out` by reference, so that log must outlive the view's log that owns this sink.
  ProblemsSink(engine::Log& out, std::string picture) : out_(out), picture_(std::move(picture)) {}
  void write(const engine::LogLine& line) override {
    if (line.level != engine::LogLevel::Log) out_.write(line.level, picture_ + ": " + line.text);
  }

 private:
  engine::Log& out_;
  std::string picture_;
};

// Lets a TexturePtr free its texture on every way out of the loops, including the breaks after a
// failed save. The renderer must still exist at that point.
struct TextureDeleter {
  void operator()(SDL_Texture* t) const {
    if (t) SDL_DestroyTexture(t);
  }
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

TexturePtr make_target(SDL_Renderer* renderer, int w, int h) {
  TexturePtr texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
  // Without blending, a copy onto the sheet or the window replaces the pixels there, whatever
  // alpha the picture holds.
  if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
  return texture;
}

// Saves what the renderer's current target holds.
bool save_target_png(SDL_Renderer* renderer, int w, int h, const std::filesystem::path& file,
                     engine::Log& log) {
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  // Each step runs only if the one before succeeded, so a failed surface is never read into. The
  // pixels come from the current target, which the caller must have set to a texture of w x h.
  const bool saved =
      shot &&
      SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0 &&
      IMG_SavePNG(shot, file.c_str()) == 0;
  if (!saved) log.error("tour = cannot save " + file.string() + ": " + SDL_GetError());
  if (shot) SDL_FreeSurface(shot);
  return saved;
}

// A line of text in the default face, top-left at (x, y) pixels.
void draw_label(SDL_Renderer* renderer, FontCache& fonts, const std::string& text, int x, int y) {
  // A missing face costs only the label; the tour goes on.
  FontFace* face = fonts.face("", static_cast<float>(kSheetLabelPx - 4));
  if (!face) return;
  // The face may be rasterised at another size than asked for, so glyphs and advances are scaled:
  // a face of 36 pixels gives k = 0.5, and an advance of 10 moves the pen by 5.
  const float k = static_cast<float>(kSheetLabelPx - 4) / static_cast<float>(face->pixel_size());
  float pen = static_cast<float>(x);
  for (char32_t c : decode_utf8(text)) {
    const Glyph& g = face->glyph(c);
    if (g.atlas) {
      SDL_SetTextureColorMod(g.atlas, kSheetInk.r, kSheetInk.g, kSheetInk.b);
      const SDL_Rect from{g.x, g.y, g.w, g.h};
      const SDL_FRect to{pen, static_cast<float>(y), static_cast<float>(g.w) * k,
                         static_cast<float>(g.h) * k};
      SDL_RenderCopyF(renderer, g.atlas, &from, &to);
      // The scene draws from the same font cache, so the tint must not stay on the shared atlas.
      SDL_SetTextureColorMod(g.atlas, 255, 255, 255);
    }
    // The pen moves on even for a glyph without an atlas picture, which keeps the gap in the text.
    pen += static_cast<float>(g.advance_px) * k;
  }
}

// Where the contact sheet puts a view's picture of a shape: a column per view, as wide as the
// widest shape; a row per shape, as tall as that shape, under a line for the names.
struct SheetLayout {
  int column_w = 0;
  int width = 0;
  int height = 0;
  // The top of each shape's row, by its index in kTourShapes.
  int row_top[kTourShapes.size()] = {};

  // A gap stands before the first column and after each one: two views with columns of 270 make 12
  // + 2 * 282 = 576 pixels. Rows start at 12 + 22 + 6 = 40; a shape 1280 high takes 320 plus a
  // gap, so the next row starts at 372. The gap after the last row becomes the bottom margin.
  explicit SheetLayout(std::size_t view_count) {
    for (const TourShape& s : kTourShapes) column_w = std::max(column_w, s.width_px / kSheetScaleDivisor);
    width = kSheetGapPx + static_cast<int>(view_count) * (column_w + kSheetGapPx);
    int top = kSheetGapPx + kSheetLabelPx + kSheetGapPx / 2;
    for (std::size_t i = 0; i < kTourShapes.size(); ++i) {
      row_top[i] = top;
      top += kTourShapes[i].height_px / kSheetScaleDivisor + kSheetGapPx;
    }
    height = top;
  }
  // A shape narrower than the column is centred in it: at 180 in a column of 270, it starts 45
  // pixels in. The picture keeps its proportions, as both sides are divided by the same number.
  SDL_Rect cell(std::size_t view, std::size_t shape) const {
    const TourShape& s = kTourShapes[shape];
    const int w = s.width_px / kSheetScaleDivisor, h = s.height_px / kSheetScaleDivisor;
    const int left = kSheetGapPx + static_cast<int>(view) * (column_w + kSheetGapPx);
    return {left + (column_w - w) / 2, row_top[shape], w, h};
  }
};

// Shows a picture in the window, letterboxed, so a person watching sees the tour go by.
void show_in_window(SdlWindow& window, SDL_Texture* picture, int w, int h) {
  SDL_SetRenderTarget(window.renderer(), nullptr);
  SDL_SetRenderDrawColor(window.renderer(), 0, 0, 0, 255);
  SDL_RenderClear(window.renderer());
  const engine::Vec2 out = window.output_size_px();
  // The smaller ratio lets the whole picture fit. One of 1000x2000 in a window of 800x600 gets
  // 0.3, so it is 300x600 with a black bar of 250 on either side.
  const float scale = std::min(out.x / static_cast<float>(w), out.y / static_cast<float>(h));
  const SDL_FRect to{(out.x - static_cast<float>(w) * scale) / 2, (out.y - static_cast<float>(h) * scale) / 2,
                     static_cast<float>(w) * scale, static_cast<float>(h) * scale};
  SDL_RenderCopyF(window.renderer(), picture, nullptr, &to);
  SDL_RenderPresent(window.renderer());
}

}  // namespace

int run_tour(const AppOptions& options, engine::Log& log, const std::vector<TourView>& views) {
  // A steady clock, so a change of the system's time during the tour cannot distort the seconds
  // reported.
  const auto started = std::chrono::steady_clock::now();
  const std::filesystem::path dir = options.tour_dir;
  // Checked before the folder is made, so a run without a display leaves nothing behind on disk.
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) {
    log.error(
        "tour = it draws with the window's renderer and there is no display: run it as xvfb-run -a wordwheel "
        "--tour " +
        dir.string());
    return kBadOptionsExitCode;
  }
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec || !std::filesystem::is_directory(dir)) {
    log.error("tour = cannot make the folder " + dir.string() + ": " + (ec ? ec.message() : "not a folder"));
    return kBadOptionsExitCode;
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    log.error(std::string("tour = cannot start SDL: ") + SDL_GetError());
    return kBadOptionsExitCode;
  }
  IMG_Init(IMG_INIT_PNG);
  int exit_code = 0;
  int written = 0;
  {
    SdlWindow window("Wordwheel tour", options.window_width, options.window_height, log);
    if (!window.is_open()) {
      IMG_Quit();
      SDL_Quit();
      return kBadOptionsExitCode;
    }
    SDL_Renderer* renderer = window.renderer();
    engine::Assets files(asset_roots(options), log);
    // Order matters from here: locals are destroyed in reverse, so the scene goes before the
    // caches it refers to, and all of them before the window whose renderer they use.
    FontCache fonts(*renderer, files, log);
    TextureCache textures(*renderer, files, log);
    SceneRenderer scene(*renderer, textures, fonts);
    const SheetLayout layout(views.size());

    for (int theme = 1; theme <= kTourThemeCount && exit_code == 0; ++theme) {
      TexturePtr sheet = make_target(renderer, layout.width, layout.height);
      SDL_SetRenderTarget(renderer, sheet.get());
      SDL_SetRenderDrawColor(renderer, kSheetBackground.r, kSheetBackground.g, kSheetBackground.b, 255);
      SDL_RenderClear(renderer);
      for (std::size_t v = 0; v < views.size() && exit_code == 0; ++v) {
        const TourView& view = views[v];
        // The previous view ended in show_in_window(), which left the target on the window.
        SDL_SetRenderTarget(renderer, sheet.get());
        draw_label(renderer, fonts, std::string(view.name), layout.cell(v, 0).x, kSheetGapPx);
        for (std::size_t s = 0; s < kTourShapes.size(); ++s) {
          const TourShape& shape = kTourShapes[s];
          const std::string name = tour_picture_name(view, theme, shape);
          // A log per picture, so that each problem is passed on under the name of the picture it
          // belongs to.
          engine::Log view_log;
          view_log.add_sink<ProblemsSink>(log, name);
          TexturePtr picture = make_target(renderer, shape.width_px, shape.height_px);
          {
            // The session ends with this block, so no game state carries over to the next picture;
            // the drawn pixels stay in the texture.
            FrontEndParts parts;
            parts.text_measurer = fonts.ready() ? &fonts : nullptr;
            parts.has_window = true;
            parts.platform = view.platform;
            TourSession session(view_log, theme, shape, parts, options.assets_dir);
            view.stage(session.player());
            SDL_SetRenderTarget(renderer, picture.get());
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderClear(renderer);
            scene.draw(session.services().world().root(), session.services().input().camera());
          }
          // The picture is still the current target here, so this must come before the switch to
          // the sheet. The break leaves only the loop over shapes; the outer loops stop on
          // exit_code.
          if (!save_target_png(renderer, shape.width_px, shape.height_px, dir / name, log)) {
            exit_code = 1;
            break;
          }
          ++written;
          SDL_SetRenderTarget(renderer, sheet.get());
          const SDL_Rect cell = layout.cell(v, s);
          SDL_RenderCopy(renderer, picture.get(), nullptr, &cell);
          show_in_window(window, picture.get(), shape.width_px, shape.height_px);
          // Lets SDL take in the window system's events during the long run; nothing here acts on
          // them.
          SDL_PumpEvents();
        }
      }
      // A sheet with pictures missing is not saved.
      if (exit_code != 0) break;
      SDL_SetRenderTarget(renderer, sheet.get());
      if (!save_target_png(renderer, layout.width, layout.height, dir / tour_sheet_name(theme), log))
        exit_code = 1;
      else
        ++written;
      // Back to the window before the sheet's texture is destroyed at the end of this pass.
      SDL_SetRenderTarget(renderer, nullptr);
    }
  }
  IMG_Quit();
  SDL_Quit();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  char summary[160];
  // A long folder name is cut to fit the buffer, and the time after it is then lost from the line.
  // The count written before it includes the contact sheets and is reported after a failed save
  // too.
  std::snprintf(summary, sizeof summary, " pictures to %s in %.1f s", dir.string().c_str(), seconds);
  log.log("tour = wrote " + std::to_string(written) + summary);
  return exit_code;
}

}  // namespace app::sdl
