// The plainest SDL2 programs the game window is measured against, made the way the game makes
// its window and renderer:
//   morris-window-reference wait  WxH          one cleared frame, then waits for events until
//                                              SIGTERM (SDL turns it into a quit event)
//   morris-window-reference first WxH          one cleared frame, then quits
//   morris-window-reference clear WxH FRAMES   clears and presents FRAMES frames
//   morris-window-reference copy  WxH FRAMES   copies one full-screen picture a frame
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct Size {
  int w = 0, h = 0;
};

int Fail(const char* what) {
  std::fprintf(stderr, "morris-window-reference: %s: %s\n", what, SDL_GetError());
  return 1;
}

void Clear(SDL_Renderer* renderer) {
  SDL_SetRenderDrawColor(renderer, 40, 60, 90, 255);
  SDL_RenderClear(renderer);
}

// A picture with something in every pixel, opaque, the size of the screen.
SDL_Texture* FullScreenPicture(SDL_Renderer* renderer, Size size) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, size.w, size.h, 32, SDL_PIXELFORMAT_RGB888);
  if (!surface) return nullptr;
  for (int y = 0; y < size.h; ++y) {
    auto* row =
        reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < size.w; ++x) row[x] = Uint32(x * 255 / size.w) << 16 | Uint32(y % 256);
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  return texture;
}

int Run(const std::string& mode, SDL_Renderer* renderer, Size size, int frames) {
  if (mode == "first") {
    Clear(renderer);
    SDL_RenderPresent(renderer);
    return 0;
  }
  if (mode == "wait") {
    Clear(renderer);
    SDL_RenderPresent(renderer);
    SDL_Event event;
    while (SDL_WaitEvent(&event) && event.type != SDL_QUIT) {
    }
    return 0;
  }
  SDL_Texture* picture = nullptr;
  if (mode == "copy" && !(picture = FullScreenPicture(renderer, size))) return Fail("picture");
  for (int frame = 0; frame < frames; ++frame) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    if (picture) {
      SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    } else {
      Clear(renderer);
    }
    SDL_RenderPresent(renderer);
  }
  if (picture) SDL_DestroyTexture(picture);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Size size;
  std::string mode = argc > 2 ? argv[1] : "";
  int frames = argc > 3 ? std::atoi(argv[3]) : 0;
  bool known = mode == "wait" || mode == "first" || mode == "clear" || mode == "copy";
  if (!known || std::sscanf(argv[2], "%dx%d", &size.w, &size.h) != 2 || size.w <= 0 ||
      size.h <= 0 || ((mode == "clear" || mode == "copy") && frames <= 0)) {
    std::fprintf(stderr, "usage: morris-window-reference wait|first WxH | clear|copy WxH FRAMES\n");
    return 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return Fail("SDL_Init");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Window* window =
      SDL_CreateWindow("reference", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w, size.h,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) return Fail("window");
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) return Fail("renderer");
  int status = Run(mode, renderer, size, frames);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return status;
}
