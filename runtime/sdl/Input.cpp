/*
 * Turns one SDL event at a time into pointer input, an app event or a window request, with
 * positions scaled to the stage. translate() carries state between calls: the finger being
 * followed, the last orientation and whether the next focus gain is to be ignored. dialogShown()
 * has to record a dialog's time span before the focus loss it caused is translated, since that
 * loss is judged by its timestamp.
 */
#include "Input.h"

#include "Sdl.h"

namespace rt::sdl {

Point windowToStage(double wx, double wy, int windowW, int windowH) {
    // A window with no size would mean dividing by zero, so the position passes through unscaled.
    // Otherwise x = 400 in a window 1600 wide lands at a quarter of the stage's width.
    if (windowW <= 0 || windowH <= 0) return {wx, wy};
    return {wx * kStageWidth / windowW, wy * kStageHeight / windowH};
}

// SDL gives finger positions as fractions from 0 to 1, so the window's size is not needed.
Point touchToStage(double nx, double ny) { return {nx * kStageWidth, ny * kStageHeight}; }

Orientation EventTranslator::fromSdl(SDL_DisplayOrientation o) {
    switch (o) {
        case SDL_ORIENTATION_LANDSCAPE: return Orientation::RotatedLeft;
        case SDL_ORIENTATION_LANDSCAPE_FLIPPED: return Orientation::RotatedRight;
        case SDL_ORIENTATION_PORTRAIT_FLIPPED: return Orientation::UpsideDown;
        default: return Orientation::Default;
    }
}

void EventTranslator::dialogShown(Uint32 start, Uint32 end) {
    dialogStart_ = start;
    dialogEnd_ = end;
}

Translated EventTranslator::translate(const SDL_Event& e, int windowW, int windowH) {
    Translated out;
    auto pointer = [&](PointerInput::Kind k, Point p) {
        out.pointer.push_back(PointerInput{k, p.x, p.y});
    };
    switch (e.type) {
        case SDL_QUIT: out.quit = true; break;

        // Mouse events SDL makes up from touches are dropped: the touch itself is delivered.
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            pointer(PointerInput::Kind::Move, windowToStage(e.motion.x, e.motion.y, windowW, windowH));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            pointer(e.type == SDL_MOUSEBUTTONDOWN ? PointerInput::Kind::Down : PointerInput::Kind::Up,
                    windowToStage(e.button.x, e.button.y, windowW, windowH));
            break;

        // Touches SDL makes up from the mouse are dropped likewise; one finger at a time.
        case SDL_FINGERDOWN:
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || finger_) break;
            finger_ = e.tfinger.fingerId;
            // The move comes first so that the pointer is already under the finger when the press
            // is handled; a finger, unlike a mouse, sends no motion beforehand.
            pointer(PointerInput::Kind::Move, touchToStage(e.tfinger.x, e.tfinger.y));
            pointer(PointerInput::Kind::Down, touchToStage(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || finger_ != e.tfinger.fingerId) break;
            pointer(PointerInput::Kind::Move, touchToStage(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || finger_ != e.tfinger.fingerId) break;
            // Frees the slot for the next finger that goes down; one already resting on the screen
            // is not adopted.
            finger_.reset();
            pointer(PointerInput::Kind::Up, touchToStage(e.tfinger.x, e.tfinger.y));
            break;

        case SDL_KEYDOWN:
            if (e.key.repeat) break;
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
                out.app = AppEvent{AppEventType::BackKey};
            else if (e.key.keysym.sym == SDLK_F11)
                out.toggleFullscreen = true;
            break;

        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // The 300 ms cover a loss reported late: for a dialog from 5000 to 7000, a loss at
                // 7200 is ignored and one at 7400 deactivates the app. dialogEnd_ is 0 until a
                // dialog has been recorded, and without that test losses in the first 300 ms would
                // match.
                if (e.window.timestamp >= dialogStart_ && e.window.timestamp <= dialogEnd_ + 300 &&
                    dialogEnd_ != 0) {
                    swallowFocusGain_ = true;
                    break;
                }
                // A real loss clears the flag, so the gain that follows it is reported.
                swallowFocusGain_ = false;
                out.app = AppEvent{AppEventType::Deactivate};
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                if (swallowFocusGain_) {
                    swallowFocusGain_ = false;
                    break;
                }
                out.app = AppEvent{AppEventType::Activate};
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND: out.app = AppEvent{AppEventType::Deactivate}; break;
        case SDL_APP_DIDENTERFOREGROUND: out.app = AppEvent{AppEventType::Activate}; break;

        case SDL_DISPLAYEVENT:
            if (e.display.event == SDL_DISPLAYEVENT_ORIENTATION) {
                Orientation next = fromSdl(static_cast<SDL_DisplayOrientation>(e.display.data1));
                if (next == orientation_) break;
                AppEvent ev{AppEventType::OrientationChanging};
                ev.before = orientation_;
                ev.after = next;
                orientation_ = next;  // the hint keeps the picture landscape either way
                out.app = ev;
            }
            break;
        default: break;
    }
    return out;
}

}  // namespace rt::sdl
