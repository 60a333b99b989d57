// The least SDL program that shows one frame: a window of the given size, the
// software renderer, one clear and one filled rectangle, presented; then it waits
// to be closed. startup.py times it next to the app as the floor of a first frame.
//
//   SdlFloor WIDTH HEIGHT
#include <SDL.h>

#include <cstdlib>

int main(int argc, char** argv) {
    const int w = argc > 2 ? std::atoi(argv[1]) : 576;
    const int h = argc > 2 ? std::atoi(argv[2]) : 1024;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, 0);
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    const SDL_Rect box{w / 4, h / 4, w / 2, h / 2};
    SDL_Event e{};
    do {  // drawn once, and again whenever the window is shown anew
        SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
        SDL_RenderClear(r);
        SDL_SetRenderDrawColor(r, 30, 60, 120, 255);
        SDL_RenderFillRect(r, &box);
        SDL_RenderPresent(r);
        while (SDL_WaitEvent(&e) != 0 && e.type != SDL_QUIT && e.type != SDL_WINDOWEVENT) {
        }
    } while (e.type != SDL_QUIT);
    SDL_Quit();
    return 0;
}
