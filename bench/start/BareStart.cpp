// The bare program the game's cold start is measured against: SDL opens the game's window (the same size
// and flags) and renderer and shows Logo.png in the middle, then waits for the window to close.
//   bare_start RES_DIR
#include <SDL.h>
#include <SDL_image.h>

#include <string>

int main(int argc, char** argv) {
  if (argc != 2 || SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("Zindarou", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1136, 640,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (!renderer) return 1;
  SDL_Texture* logo = IMG_LoadTexture(renderer, (std::string(argv[1]) + "/Logo.png").c_str());
  int w = 0, h = 0;
  SDL_QueryTexture(logo, nullptr, nullptr, &w, &h);
  SDL_Rect middle{(1136 - w) / 2, (640 - h) / 2, w, h};
  for (bool open = true; open;) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, logo, nullptr, &middle);
    SDL_RenderPresent(renderer);
    SDL_Event e;
    while (SDL_WaitEventTimeout(&e, 100)) open = open && e.type != SDL_QUIT;
  }
  SDL_DestroyTexture(logo);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
