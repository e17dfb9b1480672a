// The yardstick for launch time and memory: a phone-sized SDL window that shows one picture.

#include <SDL.h>
#include <SDL_image.h>

int main(int argc, char** argv) {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  if (argc != 2 || SDL_Init(SDL_INIT_VIDEO) != 0 ||
      SDL_CreateWindowAndRenderer(750, 1334, 0, &window, &renderer) != 0) {
    return 1;
  }
  SDL_Texture* picture = IMG_LoadTexture(renderer, argv[1]);
  if (!picture) return 1;
  SDL_RenderCopy(renderer, picture, nullptr, nullptr);
  SDL_RenderPresent(renderer);

  for (SDL_Event event; SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT;) {
  }
  SDL_Quit();
}
