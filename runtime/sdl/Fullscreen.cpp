/*
 * Switches an SDL window in and out of full screen by one of two routes. On entering, set() reads
 * the X11 root window's properties and has wmDoesFullscreen() judge them: a yes leads to SDL's
 * desktop full screen, a no to a borderless window laid over the display. Other video drivers, and
 * builds without the X11 part, take SDL's route. own_ records that the borderless route is in use,
 * so that leaving undoes the right one.
 */
#include "Fullscreen.h"

#include <SDL_syswm.h>

#include <algorithm>
#include <cstring>

#if defined(VETWICK_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
#define VETWICK_ASK_X11 1
#endif

namespace rt::sdl {

bool wmDoesFullscreen(const WmProperties& p) {
    // If the root names window 7 and that window is gone, checkOfCheck is empty, which never
    // equals 7, so the answer is no.
    if (!p.check || p.checkOfCheck != p.check) return false;
    return std::find(p.supported.begin(), p.supported.end(), p.fullscreenAtom) != p.supported.end();
}

namespace {
#ifdef VETWICK_ASK_X11
int ignoreXError(Display*, XErrorEvent*) { return 0; }

// The property as a list of 32-bit items (Xlib hands them over as longs); empty when absent
// or of another type.
std::vector<unsigned long> longs(Display* d, Window w, Atom property, Atom type) {
    Atom actual = 0;
    int format = 0;
    unsigned long n = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> out;
    if (XGetWindowProperty(d, w, property, 0, 4096, False, type, &actual, &format, &n, &after, &data) == Success &&
        actual == type && format == 32 && data) {
        const auto* items = reinterpret_cast<const unsigned long*>(data);
        out.assign(items, items + n);
    }
    // Xlib can hand over a buffer even when the type or format is refused, so freeing does not
    // depend on the checks above.
    if (data) XFree(data);
    return out;
}

std::optional<unsigned long> windowProperty(Display* d, Window w, Atom property) {
    const auto v = longs(d, w, property, XA_WINDOW);
    if (v.empty()) return std::nullopt;
    return v.front();
}

WmProperties readWmProperties(Display* d) {
    const Window root = DefaultRootWindow(d);
    const Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
    WmProperties p;
    p.fullscreenAtom = XInternAtom(d, "_NET_WM_STATE_FULLSCREEN", False);
    p.check = windowProperty(d, root, check);
    if (p.check) {
        // The named window may be gone: its error must not end the game.
        XSync(d, False);
        // The handler is process-wide: the sync before the swap leaves errors of earlier requests
        // to the old one, and the sync after the read collects its errors before the old one
        // returns.
        auto* old = XSetErrorHandler(ignoreXError);
        p.checkOfCheck = windowProperty(d, *p.check, check);
        XSync(d, False);
        XSetErrorHandler(old);
    }
    p.supported = longs(d, root, XInternAtom(d, "_NET_SUPPORTED", False), XA_ATOM);
    return p;
}
#endif
}  // namespace

Fullscreen::Fullscreen(SDL_Window* window, SDL_Rect windowed) : window_(window), windowed_(windowed) {}

bool Fullscreen::on() const { return own_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN); }

// Other drivers (Wayland, the phones', the dummy one) do full screen themselves.
bool Fullscreen::desktopDoesIt() const {
#ifdef VETWICK_ASK_X11
    const char* driver = SDL_GetCurrentVideoDriver();
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo fails unless the caller has filled in the version.
    SDL_VERSION(&info.version);
    if (!driver || std::strcmp(driver, "x11") != 0 || !SDL_GetWindowWMInfo(window_, &info) ||
        info.subsystem != SDL_SYSWM_X11)
        return true;
    return wmDoesFullscreen(readWmProperties(info.info.x11.display));
#else
    return true;
#endif
}

void Fullscreen::set(bool on) {
    const bool sdlFullscreen = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
    if (!on) {
        if (own_) {
            own_ = false;
            SDL_SetWindowBordered(window_, bordered_ ? SDL_TRUE : SDL_FALSE);
            // Size goes before position because SDL centres by the current size: 1280 wide on a
            // 1920 display gives x = 320, while the full-screen width would give 0.
            SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
            SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
        } else if (sdlFullscreen) {
            SDL_SetWindowFullscreen(window_, 0);
        }
        return;
    }
    // Going on would overwrite windowed_ with the display's own rectangle and lose the way back.
    if (own_) return;
    if (desktopDoesIt()) {
        if (!sdlFullscreen) SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    // Ours. A window created full screen leaves SDL's first and keeps the place it was
    // created for; any other remembers where it is.
    if (sdlFullscreen) {
        SDL_SetWindowFullscreen(window_, 0);
    } else {
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
    }
    SDL_Rect bounds{};
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &bounds) != 0) return;
    own_ = true;
    // Read before the border is removed, so that leaving restores a borderless window as
    // borderless.
    bordered_ = !(SDL_GetWindowFlags(window_) & SDL_WINDOW_BORDERLESS);
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, bounds.x, bounds.y);
    SDL_SetWindowSize(window_, bounds.w, bounds.h);
}

}  // namespace rt::sdl
