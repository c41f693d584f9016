// Whether this machine can show a window at all.
#include <SDL.h>

#include "Sdl.h"

namespace rt::sdl {

bool canShowWindows(std::string* driver) {
    std::string name;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        if (const char* d = SDL_GetCurrentVideoDriver()) name = d;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    if (driver) *driver = name;
    // With DISPLAY naming no server SDL falls back to drivers whose windows nobody sees.
    return !name.empty() && name != "offscreen" && name != "dummy" && name != "evdev";
}

}  // namespace rt::sdl
