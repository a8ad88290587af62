// The least that an SDL program does to show a frame, which the game's start is measured against.
#include <SDL.h>

#include <cstdlib>

int main() {
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  std::_Exit(renderer ? 0 : 1);
}
