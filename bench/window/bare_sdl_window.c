/* The floor of a window's memory: SDL2 with a window and a renderer made as the game makes them
 * (540 x 960 points, accelerated with vsync, software where that fails), presenting 60 cleared
 * frames, then quitting. Whatever the game's window run holds above this peak is the game's own.
 *
 *   bare_sdl_window [WIDTH HEIGHT]      (under a display: xvfb-run -a bare_sdl_window) */
#include <SDL.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv) {
  int width = 540, height = 960;
  if (argc == 3) {
    width = atoi(argv[1]);
    height = atoi(argv[2]);
  }
  if (argc != 1 && argc != 3) {
    fprintf(stderr, "usage: bare_sdl_window [WIDTH HEIGHT]\n");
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
  for (int frame = 0; frame < 60; ++frame) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
