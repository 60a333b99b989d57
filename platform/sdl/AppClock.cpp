/*
 * Measures seconds with SDL's performance counter from the first call, which fixes origin and
 * frequency for later ones.
 */
#include "platform/sdl/AppClock.h"

#include <SDL.h>

namespace plat::sdl {

double AppClock::Seconds() {
    static const Uint64 origin = SDL_GetPerformanceCounter();
    static const auto frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    return static_cast<double>(SDL_GetPerformanceCounter() - origin) / frequency;
}

}  // namespace plat::sdl
