// The smallest SDL2 page, built as the game's page is: the benchmark's yardstick for download
// size and time to the first frame (tests/web/bench.mjs).
#include <SDL.h>
#include <emscripten.h>

namespace {

SDL_Renderer* renderer = nullptr;

void Frame() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
  }
  SDL_SetRenderDrawColor(renderer, 27, 42, 58, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
}

}  // namespace

int main(int, char**) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("Empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        540, 1200, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer) return 1;
  emscripten_set_main_loop(Frame, 0, true);
  return 0;
}
