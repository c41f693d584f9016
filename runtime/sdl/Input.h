#pragma once
// SDL events to runtime input. Kept apart from the window so that tests can feed it events.
#include <SDL.h>

#include <optional>
#include <vector>

#include "runtime/App.h"
#include "runtime/Stage.h"

namespace rt::sdl {

struct Translated {
    std::vector<PointerInput> pointer;
    std::optional<AppEvent> app;
    bool toggleFullscreen = false;
    bool quit = false;
};

class EventTranslator {
public:
    // `windowW`/`windowH`: the window's size in the coordinates mouse events use.
    Translated translate(const SDL_Event& e, int windowW, int windowH);

    // Our own modal dialog was open from `start` to `end` (SDL ticks): the window's focus
    // loss while it showed (or reported just after it closed), and the focus coming back,
    // are not the app leaving.
    void dialogShown(Uint32 start, Uint32 end);
    void setOrientation(Orientation o) { orientation_ = o; }

    static Orientation fromSdl(SDL_DisplayOrientation o);

private:
    std::optional<SDL_FingerID> finger_;  // the one finger that drives the pointer
    Uint32 dialogStart_ = 0, dialogEnd_ = 0;
    bool swallowFocusGain_ = false;
    Orientation orientation_ = Orientation::Default;
};

}  // namespace rt::sdl
