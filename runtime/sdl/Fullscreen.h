#pragma once
// Full screen for the window: the desktop's own where its window manager does it, else our
// own borderless window over the display.
//
// SDL's X11 driver asks the window manager for full screen and, with none to answer (a bare
// X server, a kiosk), reports the display's size anyway while the window keeps its own:
// the game would draw for a picture larger than its window. With no window manager X
// grants the client's own moves and resizes, so there we cover the display ourselves.
#include <SDL.h>

#include <optional>
#include <vector>

namespace rt::sdl {

// What the X server's root window says about the window manager (EWMH), as raw ids.
struct WmProperties {
    std::optional<unsigned long> check;         // _NET_SUPPORTING_WM_CHECK on the root
    std::optional<unsigned long> checkOfCheck;  // the same property on the window it names
    std::vector<unsigned long> supported;       // _NET_SUPPORTED on the root
    unsigned long fullscreenAtom = 0;           // _NET_WM_STATE_FULLSCREEN
};

// True when a live window manager says it does full screen: the root names a check window
// that names itself (a window manager that died leaves the root's property behind, and its
// window gone or its id reused), and the supported list holds the full-screen state.
bool wmDoesFullscreen(const WmProperties& p);

class Fullscreen {
public:
    // `windowed`: where the window goes back to when it leaves a full screen it was created
    // in (SDL_WINDOWPOS_CENTERED allowed); later it goes back to where it was.
    Fullscreen(SDL_Window* window, SDL_Rect windowed);

    bool on() const;
    // Enters or leaves full screen. The way is chosen on entering, from the window manager
    // running then. A window created full screen (SDL_WINDOW_FULLSCREEN_DESKTOP) and still
    // hidden is SDL's until set(true) has asked, and shows full screen either way.
    void set(bool on);

private:
    bool desktopDoesIt() const;

    SDL_Window* window_;
    SDL_Rect windowed_;
    bool own_ = false;  // in our own full screen
    bool bordered_ = true;
};

}  // namespace rt::sdl
