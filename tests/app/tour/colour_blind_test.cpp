// The word display's verdicts and the hinted letter as a red-green colour-blind player sees them:
// the tour's pictures of each verdict and of the hint, drawn as the window draws them, then seen
// through Machado, Oliveira and Fernandes's (2009) simulation of full deuteranopia and
// protanopia. Each verdict keeps its words readable, the four stay apart in colour as well as in
// words, and the hinted letter stays readable on its cell.
//
// With WW_TOUR_CVD_DIR set, the pictures are saved there as {view}-theme{N}-9x16-{vision}.png.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/tour/tour_session.h"
#include "app/tour/tour_views.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/screens/level/empty.h"
#include "src/screens/level/game_scene.h"
#include "tests/app/tour/drawn_contrast.h"
#include "tests/app/tour/software_drawing.h"

namespace app {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// A kind of colour vision as a matrix: row i gives output channel i from the red, green and blue
// inputs. Each row sums to 1 within rounding, so greys and white come out unchanged. Some entries
// are negative, so a result can fall outside 0 to 1.
struct Vision {
  const char* name;
  Matrix m;  // on linear RGB
};

// Machado et al. 2009, severity 1.
constexpr Vision kVisions[] = {
    {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
};

// Decodes an sRGB channel, which must be 0 to 255 because it is the index, to linear light: 128
// gives about 0.216. The table is filled on the first call, since this runs three times for every
// pixel and pow() would be slow there.
double to_linear(int c) {
  static const std::array<double, 256> table = [] {
    std::array<double, 256> t{};
    for (int i = 0; i < 256; ++i) {
      const double v = i / 255.0;
      t[static_cast<std::size_t>(i)] = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    }
    return t;
  }();
  return table[static_cast<std::size_t>(c)];
}
// The inverse of to_linear, by the nearest table entry: 0.216 falls on entry 885 and gives 128
// again. The table has kSteps + 1 entries so that 1.0 has one of its own.
int to_srgb(double v) {
  constexpr int kSteps = 4096;  // finer than a channel's 256 steps in the dark, where sRGB is steep
  static const std::array<int, kSteps + 1> table = [] {
    std::array<int, kSteps + 1> t{};
    for (int i = 0; i <= kSteps; ++i) {
      const double l = static_cast<double>(i) / kSteps;
      const double s = l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1 / 2.4) - 0.055;
      t[static_cast<std::size_t>(i)] = static_cast<int>(std::lround(s * 255));
    }
    return t;
  }();
  // The clamp keeps the index inside the table. Pure blue seen with deuteranopia has a red of
  // -0.228, which becomes 0.
  return table[static_cast<std::size_t>(std::lround(std::clamp(v, 0.0, 1.0) * kSteps))];
}

// The picture as `vision` sees it.
std::vector<std::uint32_t> seen_by(const tour::DrawnPicture& p, const Vision& vision) {
  std::vector<std::uint32_t> out(static_cast<std::size_t>(p.width_px) * static_cast<std::size_t>(p.height_px));
  for (int y = 0; y < p.height_px; ++y)
    for (int x = 0; x < p.width_px; ++x) {
      const tour::Rgb8 c = p.at(x, y);
      // The matrix holds for linear light only, so channels are decoded before it and encoded
      // after it. Pure red (255, 0, 0) seen with deuteranopia is about (0.367, 0.280, -0.012) in
      // linear light, and so (163, 144, 0).
      const double rgb[3] = {to_linear(c.r), to_linear(c.g), to_linear(c.b)};
      int o[3];
      for (int i = 0; i < 3; ++i)
        o[i] = to_srgb(vision.m[static_cast<std::size_t>(i)][0] * rgb[0] +
                       vision.m[static_cast<std::size_t>(i)][1] * rgb[1] +
                       vision.m[static_cast<std::size_t>(i)][2] * rgb[2]);
      // Rows are packed without padding, and each pixel is opaque ARGB, the layout save_seen hands
      // to SDL.
      out[static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width_px) + static_cast<std::size_t>(x)] =
          0xFF000000u | static_cast<std::uint32_t>(o[0] << 16 | o[1] << 8 | o[2]);
    }
  return out;
}

// CIE L*a*b* of an sRGB colour, for how far apart two colours look (CIE76).
std::array<double, 3> lab_of(tour::Rgb8 c) {
  const double r = to_linear(c.r), g = to_linear(c.g), b = to_linear(c.b);
  // XYZ divided by the D65 white point, so that white gets L* 100 with a* and b* near 0.
  const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047, y = 0.2126 * r + 0.7152 * g + 0.0722 * b,
               z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
  // The cube root gives way to a straight line near black; the two meet at 0.008856, where both
  // are about 0.207.
  auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}
// Lightness counts as much as hue here: black and white are 100 apart, so two verdicts may differ
// enough by lightness alone.
double lab_distance(tour::Rgb8 a, tour::Rgb8 b) {
  const auto la = lab_of(a), lb = lab_of(b);
  return std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]);
}

// The upright box, in screen pixels, around an object's rectangle. All four corners are projected
// because a rotation or a flipped axis can make any of them the outermost; a rotated object gets a
// box larger than itself.
tour::PixelBox drawn_box(const engine::GameObject& o, const engine::Camera& camera) {
  const engine::Transform& t = o.transform();
  // Starts inside out, so the first corner replaces all four limits.
  tour::PixelBox box{1e9f, 1e9f, -1e9f, -1e9f};
  const engine::Vec2 a = t.rect_min(), b = t.rect_max();
  for (const engine::Vec2 corner : {a, b, engine::Vec2{a.x, b.y}, engine::Vec2{b.x, a.y}}) {
    const engine::Vec2 px = camera.world_to_screen(t.transform_point({corner.x, corner.y, 0}).xy());
    box = {std::min(box.min_x, px.x), std::min(box.min_y, px.y), std::max(box.max_x, px.x), std::max(box.max_y, px.y)};
  }
  return box;
}

// Takes the fraction off every side, not off the whole: 0.15 leaves the middle 70% of the width
// and height. It must stay below 0.5, or the box turns inside out.
tour::PixelBox inset_box(tour::PixelBox b, float fraction) {
  const float dx = (b.max_x - b.min_x) * fraction, dy = (b.max_y - b.min_y) * fraction;
  return {b.min_x + dx, b.min_y + dy, b.max_x - dx, b.max_y - dy};
}

// The mean colour of a few pixels around (x, y).
tour::Rgb8 colour_around(const tour::DrawnPicture& p, int x, int y) {
  // Nine pixels are read, one step to each side, so (x, y) must lie at least one pixel inside the
  // picture. The division drops the remainder.
  int r = 0, g = 0, b = 0, n = 0;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx, ++n) {
      const tour::Rgb8 c = p.at(x + dx, y + dy);
      r += c.r, g += c.g, b += c.b;
    }
  return {r / n, g / n, b / n};
}

// Null for an unknown name; the callers assert on it, so a renamed view fails the test instead of
// being passed over.
const TourView* view_named(std::string_view name) {
  for (const TourView& v : tour_views())
    if (v.name == name) return &v;
  return nullptr;
}

// The position of a view in this list is also its second index in the test's bands.
constexpr std::string_view kVerdictViews[] = {"verdict-new-answer", "verdict-not-a-word", "verdict-found-already",
                                              "verdict-bonus"};
// Every picture here is drawn in this one shape, and save_seen takes its width, height and row
// length from it.
constexpr const TourShape& kShape = kTourShapes[0];
// The verdict's band lies just inside the display's edge: at this share of its width from the left.
constexpr float kBandAt = 9.0f / 120;
// Apart by more than the old green and red of the display were to a deuteranope (about 13).
constexpr double kLeastVerdictDistance = 20;

// Does nothing unless the variable is set and not empty. The pixels must fill exactly one kShape
// picture.
void save_seen(const std::vector<std::uint32_t>& pixels, const std::string& name) {
  const char* dir = std::getenv("WW_TOUR_CVD_DIR");
  if (!dir || !*dir) return;
  // The surface borrows the vector's memory instead of copying it, so freeing the surface leaves
  // the pixels alone. The const_cast is there because SDL takes a non-const pointer, though saving
  // only reads.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.data()), kShape.width_px,
                                                      kShape.height_px, 32, kShape.width_px * 4,
                                                      SDL_PIXELFORMAT_ARGB8888);
  if (s) {
    IMG_SavePNG(s, (std::string(dir) + "/" + name).c_str());
    SDL_FreeSurface(s);
  }
}

// The parameter is the number of the theme.
class ColourBlindTest : public tour::DrawingSuite<int> {};

// Each verdict is staged and drawn once, and that picture is then seen through every vision.
// Readability is checked on the spot, but the band colours are gathered first, since they can be
// compared only when all four verdicts have been drawn. The hinted letter follows in a session of
// its own.
TEST_P(ColourBlindTest, TheVerdictsStayApartAndReadableAndTheHintedLetterReadable) {
  const int theme = GetParam();
  ASSERT_NE(drawing_->surface(), nullptr);
  // Per vision, the band colour of each verdict.
  std::array<std::array<tour::Rgb8, std::size(kVerdictViews)>, std::size(kVisions)> bands{};
  for (std::size_t v = 0; v < std::size(kVerdictViews); ++v) {
    const TourView* view = view_named(kVerdictViews[v]);
    ASSERT_NE(view, nullptr) << kVerdictViews[v];
    SCOPED_TRACE(tour_picture_name(*view, theme, kShape));
    engine::Log log;
    FrontEndParts parts;
    // The session measures text with the fonts that draw it, so the layout matches the picture.
    parts.text_measurer = drawing_->fonts();
    TourSession session(log, theme, kShape, parts);
    view->stage(session.player());
    const engine::Camera& camera = session.services().input().camera();
    const tour::DrawnPicture drawn = drawing_->draw(session.services().world().root(), camera, kShape);
    // Read only after the view is staged, and anew for each view, because every pass has its own
    // session.
    const wordwheel::GameScene* level = wordwheel::GameScene::instance;
    ASSERT_NE(level, nullptr);
    const engine::Image* display = level->ConnectWordsImg.get();
    const engine::Text* verdict = level->Text_Verdict.get();
    // Without this check, a view that no longer shows its verdict would have the contrast of an
    // empty place measured.
    ASSERT_TRUE(display && display->enabled() && verdict && verdict->game_object().active_in_hierarchy())
        << "the view shows no verdict";
    const tour::PixelBox chip = drawn_box(display->game_object(), camera);
    const tour::PixelBox words = inset_box(drawn_box(verdict->game_object(), camera), 0.05f);
    for (std::size_t s = 0; s < std::size(kVisions); ++s) {
      const Vision& vision = kVisions[s];
      SCOPED_TRACE(vision.name);
      const std::vector<std::uint32_t> pixels = seen_by(drawn, vision);
      // Points into pixels, which must stay alive and unchanged while it is read.
      const tour::DrawnPicture seen{pixels.data(), kShape.width_px, kShape.width_px, kShape.height_px};
      save_seen(pixels, std::string(view->name) + "-theme" + std::to_string(theme) + "-" + std::string(kShape.name) +
                       "-" + vision.name + ".png");
      EXPECT_GE(tour::ink_contrast(seen, words), tour::kLeastTextContrast) << "'" << verdict->text() << "'";
      for (const auto& letter : level->List_ConnectLetter) {
        const engine::Image* image = letter.get();
        // Slots that are empty or switched off have no letter on screen to measure.
        if (!image || !image->game_object().active_in_hierarchy()) continue;
        EXPECT_GE(tour::ink_contrast(seen, inset_box(drawn_box(image->game_object(), camera), 0.15f)),
                  tour::kLeastTextContrast)
            << "a letter of the display";
      }
      // Sampled 7.5% in from the left at half height: a display from x = 100 to 340 is read around
      // x = 118.
      bands[s][v] = colour_around(seen, static_cast<int>(chip.min_x + (chip.max_x - chip.min_x) * kBandAt),
                           static_cast<int>((chip.min_y + chip.max_y) / 2));
    }
  }
  // Each pair is compared once within the same vision: four verdicts make six pairs.
  for (std::size_t s = 0; s < std::size(kVisions); ++s)
    for (std::size_t a = 0; a < std::size(kVerdictViews); ++a)
      for (std::size_t b = a + 1; b < std::size(kVerdictViews); ++b)
        EXPECT_GE(lab_distance(bands[s][a], bands[s][b]), kLeastVerdictDistance)
            << kVisions[s].name << ": " << kVerdictViews[a] << " and " << kVerdictViews[b] << " look alike";

  // The hinted letter, on its cell.
  const TourView* hint = view_named("hint");
  ASSERT_NE(hint, nullptr);
  engine::Log log;
  FrontEndParts parts;
  parts.text_measurer = drawing_->fonts();
  TourSession session(log, theme, kShape, parts);
  hint->stage(session.player());
  const engine::Camera& camera = session.services().input().camera();
  const tour::DrawnPicture drawn = drawing_->draw(session.services().world().root(), camera, kShape);
  const wordwheel::Empty* hinted = nullptr;
  // Should several cells be hinted, the last one found is the one measured.
  for (const wordwheel::Empty* cell : session.player().canvas().get_components_in_children<wordwheel::Empty>())
    if (cell->IsHinted()) hinted = cell;
  ASSERT_NE(hinted, nullptr) << "no letter is hinted";
  for (const Vision& vision : kVisions) {
    const std::vector<std::uint32_t> pixels = seen_by(drawn, vision);
    const tour::DrawnPicture seen{pixels.data(), kShape.width_px, kShape.width_px, kShape.height_px};
    save_seen(pixels, "hint-theme" + std::to_string(theme) + "-" + std::string(kShape.name) + "-" + vision.name + ".png");
    // The same inset as for the display's letters, so both are held to the same measure.
    EXPECT_GE(tour::ink_contrast(seen, inset_box(drawn_box(hinted->Img_Word->game_object(), camera), 0.15f)),
              tour::kLeastTextContrast)
        << vision.name << ": the hinted letter";
  }
}

// The marks of the verdicts are drawn by the window's font itself, not as its box for a missing
// glyph.
TEST(VerdictGlyphs, EveryLetterOfEveryVerdictIsInTheWindowsFont) {
  tour::SoftwareDrawing drawing;
  ASSERT_NE(drawing.fonts(), nullptr);
  sdl::FontFace* face = drawing.fonts()->face("", 24);
  ASSERT_NE(face, nullptr);
  // Decoded to whole characters first, because a mark outside ASCII takes several bytes and must
  // be looked up as one glyph.
  for (std::string_view verdict :
       {wordwheel::GameScene::kVerdictNewAnswer, wordwheel::GameScene::kVerdictNotAWord,
        wordwheel::GameScene::kVerdictFoundAlready, wordwheel::GameScene::kVerdictExtraWord})
    for (char32_t c : sdl::decode_utf8(std::string(verdict))) EXPECT_TRUE(face->provides(c)) << verdict;
}

// Range leaves out its end, hence the + 1: themes run from 1 to kTourThemeCount, and each test's
// name ends in its theme, such as theme3.
INSTANTIATE_TEST_SUITE_P(EveryTheme, ColourBlindTest, ::testing::Range(1, kTourThemeCount + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "theme" + std::to_string(info.param); });

}  // namespace
}  // namespace app
