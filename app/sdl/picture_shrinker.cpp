/*
 * Resamples a 32-bit surface with a separable box filter. spans() works out once per side which
 * old pixels each new one covers and by how much, and shrink_to_fit() multiplies the two lists of
 * shares while it builds the picture row by row. The caller must go on with the returned pointer:
 * it is the surface passed in, untouched, or a new one after the old was freed.
 */
#include "app/sdl/picture_shrinker.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace app::sdl {
namespace {

// How much of old pixel i lies under each new pixel along one side: for new pixel j, the old ones
// [first, first + weights.size()) with their share of it.
struct Span {
  int first = 0;
  std::vector<float> weights;
};

// The shares of one new pixel add up to 1, and an old pixel on a border is split between its
// neighbours. From 10 to 4 the step is 2.5: pixel 0 covers 0 to 2.5 and takes 0.4, 0.4 and 0.2 of
// old pixels 0 to 2; pixel 1 starts at old pixel 2 with the other 0.2.
std::vector<Span> spans(int old_px, int new_px) {
  std::vector<Span> out(static_cast<std::size_t>(new_px));
  const double step = static_cast<double>(old_px) / new_px;
  for (int j = 0; j < new_px; ++j) {
    const double lo = j * step, hi = (j + 1) * step;
    Span& s = out[static_cast<std::size_t>(j)];
    s.first = static_cast<int>(std::floor(lo));
    const int last = std::min(old_px - 1, static_cast<int>(std::ceil(hi)) - 1);
    for (int i = s.first; i <= last; ++i)
      s.weights.push_back(static_cast<float>((std::min(hi, i + 1.0) - std::max(lo, static_cast<double>(i))) / step));
  }
  return out;
}


}  // namespace

SDL_Surface* shrink_to_fit(SDL_Surface* picture, int fit_w_px, int fit_h_px) {
  if (!picture || fit_w_px <= 0 || fit_h_px <= 0 || picture->format->BytesPerPixel != 4) return picture;
  // The larger ratio wins, so the result covers the box and may exceed it on one side: 800x800 for
  // a box of 200x400 gives 0.5, hence 400x400.
  const double scale = std::max(static_cast<double>(fit_w_px) / picture->w, static_cast<double>(fit_h_px) / picture->h);
  if (scale >= 1) return picture;
  const int new_w = std::max(1, static_cast<int>(std::ceil(picture->w * scale)));
  const int new_h = std::max(1, static_cast<int>(std::ceil(picture->h * scale)));
  // Rounding up can bring both sides back to the old size, where a copy would gain nothing.
  if (new_w >= picture->w && new_h >= picture->h) return picture;
  const SDL_PixelFormat& f = *picture->format;
  const int alpha_shift = f.Amask ? static_cast<int>(f.Ashift) : -1;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, new_w, new_h, 32, f.format);
  if (!out) return picture;
  const std::vector<Span> xs = spans(picture->w, new_w), ys = spans(picture->h, new_h);
  // One row of the new picture at a time: alpha-weighted sums of the four channels.
  std::vector<float> sums(static_cast<std::size_t>(new_w) * 4);
  SDL_LockSurface(picture);
  for (int y = 0; y < new_h; ++y) {
    std::fill(sums.begin(), sums.end(), 0.0f);
    const Span& sy = ys[static_cast<std::size_t>(y)];
    for (std::size_t k = 0; k < sy.weights.size(); ++k) {
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture->pixels) +
                                                        static_cast<std::ptrdiff_t>(sy.first + static_cast<int>(k)) * picture->pitch);
      for (int x = 0; x < new_w; ++x) {
        const Span& sx = xs[static_cast<std::size_t>(x)];
        float* s = &sums[static_cast<std::size_t>(x) * 4];
        for (std::size_t m = 0; m < sx.weights.size(); ++m) {
          const Uint32 px = row[sx.first + static_cast<int>(m)];
          const float w = sy.weights[k] * sx.weights[m];
          const float a = alpha_shift >= 0 ? static_cast<float>((px >> alpha_shift) & 0xFF) / 255.0f : 1.0f;
          for (int c = 0; c < 4; ++c) {
            const float v = static_cast<float>((px >> (8 * c)) & 0xFF);
            s[c] += (8 * c == alpha_shift) ? w * v : w * a * v;
          }
        }
      }
    }
    auto* dst = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + static_cast<std::ptrdiff_t>(y) * out->pitch);
    for (int x = 0; x < new_w; ++x) {
      const float* s = &sums[static_cast<std::size_t>(x) * 4];
      // Dividing by the mean alpha undoes the weighting. Half opaque white and half clear black
      // sums to 127.5 in colour and alpha; a is 0.5, so the colour returns to 255 at alpha 128
      // instead of turning grey.
      const float a = alpha_shift >= 0 ? s[alpha_shift / 8] / 255.0f : 1.0f;
      Uint32 px = 0;
      for (int c = 0; c < 4; ++c) {
        const float v = (8 * c == alpha_shift) ? s[c] : (a > 0 ? s[c] / a : 0.0f);
        px |= static_cast<Uint32>(std::clamp(std::lround(v), 0L, 255L)) << (8 * c);
      }
      dst[x] = px;
    }
  }
  SDL_UnlockSurface(picture);
  SDL_FreeSurface(picture);
  return out;
}

}  // namespace app::sdl
