#pragma once
// shrink_to_fit: a decoded picture made smaller, to the size it is drawn at, so the renderer holds
// no pixels it never shows (art is baked for a big screen; a small window draws it at a fraction).
//
// The picture keeps its shape: both sides are scaled by the one factor that brings it within
// `fit_w_px` x `fit_h_px` where it needs most (never enlarged). Each new pixel is the average of the
// area of old pixels it covers, weighted by their alpha, so edges stay clean and nothing is lost to
// aliasing. Pictures of 32-bit pixels only; any other is handed back as it is.
//
//   SDL_Surface* small = shrink_to_fit(big, 405, 720);   // big is freed when a new one is made
struct SDL_Surface;

namespace app::sdl {

SDL_Surface* shrink_to_fit(SDL_Surface* picture, int fit_w_px, int fit_h_px);

}  // namespace app::sdl
