// A picture shrunk to the size it is drawn at: its shape kept, never enlarged, each new pixel the
// average of what it covers with see-through pixels lending no colour.
#include "app/sdl/picture_shrinker.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace app::sdl {
namespace {

SDL_Surface* filled(int w, int h, Uint32 format, SDL_Color c) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, SDL_BITSPERPIXEL(format), format);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
  return s;
}

SDL_Color pixel_at(SDL_Surface* s, int x, int y) {
  Uint32 px = 0;
  SDL_memcpy(&px, static_cast<Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel,
             s->format->BytesPerPixel);
  SDL_Color c{};
  SDL_GetRGBA(px, s->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

TEST(PictureShrinker, APictureShrinksToTheSideThatNeedsMostKeepingItsShapeAndColour) {
  struct Case {
    int w, h, fit_w, fit_h;
    Uint32 format;
    int want_w, want_h;
  };
  const Case cases[] = {
      {720, 1280, 540, 960, SDL_PIXELFORMAT_ARGB8888, 540, 960},  // three quarters both ways
      {720, 1280, 540, 400, SDL_PIXELFORMAT_ARGB8888, 540, 960},  // the wider need wins: no squashing
      {120, 90, 76, 57, SDL_PIXELFORMAT_ABGR8888, 76, 57},        // another byte order
      {100, 100, 33, 33, SDL_PIXELFORMAT_RGB888, 33, 33},         // opaque, an odd factor
      {100, 100, 150, 150, SDL_PIXELFORMAT_ARGB8888, 100, 100},   // drawn bigger: never enlarged
      {100, 100, 0, 0, SDL_PIXELFORMAT_ARGB8888, 100, 100},       // size unknown: as it is
      {100, 100, 50, 50, SDL_PIXELFORMAT_RGB24, 100, 100},        // not 32-bit: as it is
  };
  const SDL_Color colour{30, 90, 200, 255};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " into " << c.fit_w << "x" << c.fit_h);
    SDL_Surface* s = shrink_to_fit(filled(c.w, c.h, c.format, colour), c.fit_w, c.fit_h);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, c.want_w);
    EXPECT_EQ(s->h, c.want_h);
    EXPECT_EQ(s->format->format, c.format);
    for (auto [x, y] : {std::pair{0, 0}, std::pair{s->w - 1, s->h - 1}, std::pair{s->w / 2, s->h / 3}}) {
      const SDL_Color got = pixel_at(s, x, y);
      EXPECT_EQ(got.r, colour.r);
      EXPECT_EQ(got.g, colour.g);
      EXPECT_EQ(got.b, colour.b);
      EXPECT_EQ(got.a, colour.a);
    }
    SDL_FreeSurface(s);
  }
}

TEST(PictureShrinker, SeeThroughPixelsLendNoColourToTheEdgeTheyAreAveragedInto) {
  // Blue on the left, fully see-through red on the right: halved, the one column left is blue at
  // half alpha (a plain average would make it purple and dark at the rim of every picture).
  SDL_Surface* s = filled(2, 2, SDL_PIXELFORMAT_ARGB8888, {255, 0, 0, 0});
  const SDL_Rect left{0, 0, 1, 2};
  SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 0, 0, 255, 255));
  s = shrink_to_fit(s, 1, 1);
  ASSERT_EQ(s->w, 1);
  const SDL_Color got = pixel_at(s, 0, 0);
  EXPECT_EQ(got.r, 0);
  EXPECT_EQ(got.b, 255);
  EXPECT_NEAR(got.a, 128, 1);
  SDL_FreeSurface(s);
}

TEST(PictureShrinker, FineDetailIsAveragedNotDropped) {
  // One-pixel black and white stripes shrunk to a third: every new pixel is the grey they make,
  // where picking every third pixel would give solid black or white.
  SDL_Surface* s = filled(90, 3, SDL_PIXELFORMAT_ARGB8888, {0, 0, 0, 255});
  for (int x = 0; x < 90; x += 2) {
    const SDL_Rect stripe{x, 0, 1, 3};
    SDL_FillRect(s, &stripe, SDL_MapRGBA(s->format, 255, 255, 255, 255));
  }
  s = shrink_to_fit(s, 30, 1);
  ASSERT_EQ(s->w, 30);
  for (int x = 0; x < 30; ++x) EXPECT_NEAR(pixel_at(s, x, 0).r, 128, 43) << x;  // 1/3 to 2/3 white
  SDL_FreeSurface(s);
}

}  // namespace
}  // namespace app::sdl
