#pragma once
// State the window shares with the app services: the window dialogs belong to, and the
// input translator that must know when our own dialog took the focus.
#include <SDL.h>

namespace rt::sdl {

class EventTranslator;

SDL_Window* currentWindow();
EventTranslator* currentTranslator();
void setCurrentWindow(SDL_Window* window, EventTranslator* translator);

}  // namespace rt::sdl
