// The floor numbrook's start-up and exit are measured against: an SDL2 program that opens a window of the
// same size and kind (resizable, high-DPI, an accelerated vsynced renderer, software where there is none),
// draws one frame of the kinds of calls the title draws (a clear, a triangle mesh, a line of text in the
// game's font) and presents frames until it is asked to quit, then closes what it opened.
//   startup_minimal FONT_FILE
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

void DrawFrame(SDL_Renderer* renderer, SDL_Texture* text) {
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  const SDL_Color blue{40, 90, 200, 255};
  const SDL_Vertex quad[] = {
      {{60, 700}, blue, {0, 0}}, {{480, 700}, blue, {0, 0}}, {{480, 800}, blue, {0, 0}}, {{60, 800}, blue, {0, 0}}};
  const int corners[] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer, nullptr, quad, 4, corners, 6);
  if (text) {
    int w = 0, h = 0;
    SDL_QueryTexture(text, nullptr, nullptr, &w, &h);
    const SDL_Rect at{(kWidth - w) / 2, 300, w, h};
    SDL_RenderCopy(renderer, text, nullptr, &at);
  }
  SDL_RenderPresent(renderer);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: startup_minimal FONT_FILE\n");
    return 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "startup_minimal: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("Minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  TTF_Init();
  TTF_Font* font = TTF_OpenFont(argv[1], 64);
  SDL_Texture* text = nullptr;
  if (SDL_Surface* line = font ? TTF_RenderUTF8_Blended(font, "Numbrook", {255, 255, 255, 255}) : nullptr) {
    text = SDL_CreateTextureFromSurface(renderer, line);
    SDL_FreeSurface(line);
  }
  for (bool quit = false; !quit;) {
    const Uint64 start = SDL_GetTicks64();
    for (SDL_Event event; SDL_PollEvent(&event);) quit = quit || event.type == SDL_QUIT;
    if (quit) break;
    DrawFrame(renderer, text);
    const Uint64 spent = SDL_GetTicks64() - start;
    if (spent < 16) SDL_Delay(static_cast<Uint32>(16 - spent));
  }
  // The line numbrook logs when a quit signal ends its loop, so both are timed from the same moment.
  std::fprintf(stderr, "quit on signal\n");
  if (text) SDL_DestroyTexture(text);
  if (font) TTF_CloseFont(font);
  TTF_Quit();
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
