/* The floor of a window's memory: SDL2 with a window and a renderer made as the game makes them
 * (540 x 960 points, accelerated with vsync, software where that fails), presenting 60 cleared
 * frames, then quitting. Whatever the game's window run holds above this peak is the game's own.
 *
 * With --draw each frame also draws what any 2D frame is made of, with one small picture: a filled
 * rectangle and the picture blended and filtered, as a copy and as triangles. A renderer that
 * compiles its drawing code on first use (Mesa's software GL does) pays for that here, so the
 * difference between the two floors is the driver's own cost of drawing anything at all.
 *
 *   bare_sdl_window [--draw] [WIDTH HEIGHT]      (under a display: xvfb-run -a bare_sdl_window) */
#include <SDL.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* A 64 x 64 picture with soft edges, as a texture blended and filtered the way the game's are. */
static SDL_Texture* make_picture(SDL_Renderer* renderer) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return NULL;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const int d = abs(x - 32) + abs(y - 32);
      const Uint8 a = d >= 32 ? 0 : (Uint8)(255 - d * 8);
      ((Uint32*)((Uint8*)s->pixels + y * s->pitch))[x] = SDL_MapRGBA(s->format, 240, 200, (Uint8)(x * 4), a);
    }
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
  SDL_FreeSurface(s);
  if (t) {
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  }
  return t;
}

static void draw_things(SDL_Renderer* renderer, SDL_Texture* picture, int frame) {
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, 40, 120, 200, 160);
  const SDL_Rect box = {20 + frame, 40, 200, 120};
  SDL_RenderFillRect(renderer, &box);
  const SDL_FRect to = {60.0f + (float)frame, 200.0f, 150.0f, 150.0f};
  SDL_RenderCopyF(renderer, picture, NULL, &to);
  const SDL_Vertex v[4] = {
      {{100, 400}, {255, 255, 255, 200}, {0, 0}},
      {{300, 420}, {255, 255, 255, 200}, {1, 0}},
      {{290, 620}, {255, 255, 255, 200}, {1, 1}},
      {{90, 600}, {255, 255, 255, 200}, {0, 1}},
  };
  const int corners[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer, picture, v, 4, corners, 6);
}

int main(int argc, char** argv) {
  int width = 540, height = 960;
  int draw = 0;
  if (argc > 1 && strcmp(argv[1], "--draw") == 0) {
    draw = 1;
    --argc;
    ++argv;
  }
  if (argc == 3) {
    width = atoi(argv[1]);
    height = atoi(argv[2]);
  }
  if (argc != 1 && argc != 3) {
    fprintf(stderr, "usage: bare_sdl_window [--draw] [WIDTH HEIGHT]\n");
    return 2;
  }
  if (width < 64 || height < 64 || SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    fprintf(stderr, "bare_sdl_window: cannot start: %s\n", SDL_GetError());
    return 2;
  }
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : NULL;
  if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    fprintf(stderr, "bare_sdl_window: no window or renderer: %s\n", SDL_GetError());
    SDL_Quit();
    return 2;
  }
  SDL_Texture* picture = draw ? make_picture(renderer) : NULL;
  if (draw && !picture) {
    fprintf(stderr, "bare_sdl_window: no texture: %s\n", SDL_GetError());
    return 2;
  }
  for (int frame = 0; frame < 60; ++frame) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    if (draw) draw_things(renderer, picture, frame);
    SDL_RenderPresent(renderer);
  }
  if (picture) SDL_DestroyTexture(picture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
