// The window, its run loop and headless screenshots.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <memory>

#include "Frontend.h"
#include "Input.h"
#include "Painter.h"
#include "Sdl.h"
#include "runtime/Stage.h"

namespace rt::sdl {

namespace {
SDL_Window* g_window = nullptr;
EventTranslator* g_translator = nullptr;

struct CursorState {
    SDL_Cursor* arrow = nullptr;
    SDL_Cursor* hand = nullptr;
    int shownHand = -1, visible = -1;

    void update(const Stage& s) {
        int vis = s.systemCursorVisible ? 1 : 0;
        if (vis != visible) SDL_ShowCursor(vis ? SDL_ENABLE : SDL_DISABLE);
        visible = vis;
        int h = s.handCursorShown() ? 1 : 0;
        if (h != shownHand) {
            SDL_Cursor*& c = h ? hand : arrow;
            if (!c) c = SDL_CreateSystemCursor(h ? SDL_SYSTEM_CURSOR_HAND : SDL_SYSTEM_CURSOR_ARROW);
            if (c) SDL_SetCursor(c);
        }
        shownHand = h;
    }
    ~CursorState() {
        if (arrow) SDL_FreeCursor(arrow);
        if (hand) SDL_FreeCursor(hand);
    }
};
}  // namespace

SDL_Window* currentWindow() { return g_window; }
EventTranslator* currentTranslator() { return g_translator; }
void setCurrentWindow(SDL_Window* window, EventTranslator* translator) {
    g_window = window;
    g_translator = translator;
}

int runWindow(const Options& options, std::function<void()> boot) {
    // Landscape only on phones; the back key comes to us instead of closing the app; touches
    // and mouse clicks are not echoed as each other.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "window: cannot start video: %s\n", SDL_GetError());
        return 1;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* win = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                       SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (!win) {
        std::fprintf(stderr, "window: cannot open: %s\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return 1;
    }
    SDL_Renderer* ren = SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED);
    if (!ren) ren = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
    if (!ren) {
        std::fprintf(stderr, "window: no renderer: %s\n", SDL_GetError());
        SDL_DestroyWindow(win);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return 1;
    }

    // A host that did not build the runtime around its own services gets ours.
    std::unique_ptr<SdlAudio> ownAudio;
    std::unique_ptr<SdlApp> ownApp;
    if (!runtime().stage || !runtime().audio || !runtime().app) {
        ownAudio = std::make_unique<SdlAudio>();
        ownApp = std::make_unique<SdlApp>();
        resetRuntime(ownAudio.get(), ownApp.get());
    }

    EventTranslator input;
    input.setOrientation(EventTranslator::fromSdl(SDL_GetDisplayOrientation(0)));
    setCurrentWindow(win, &input);
    auto* app = dynamic_cast<SdlApp*>(runtime().app);
    if (app) app->setKeepAwake(app->keepAwake());  // asked for before the window existed
    CursorState cursor;
    bool fullscreen = options.fullscreen;

    Stage& stage = rt::stage();
    stage.renderer = [&](Stage& s) {
        draw(ren, s);
        cursor.update(s);
        SDL_RenderPresent(ren);
    };
    if (boot) boot();

    const Uint64 freq = SDL_GetPerformanceFrequency();
    const Uint64 period = freq / kFramesPerSecond;
    Uint64 next = SDL_GetPerformanceCounter();
    bool running = true;
    while (running) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            int w = 0, h = 0;
            SDL_GetWindowSize(win, &w, &h);
            Translated t = input.translate(e, w, h);
            for (const PointerInput& p : t.pointer) rt::stage().queue(p);
            if (t.app) runtime().appEvents.dispatch(*t.app);
            if (t.toggleFullscreen) {
                fullscreen = !fullscreen;
                SDL_SetWindowFullscreen(win, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
            }
            if (t.quit) running = false;
        }
        if (app && app->quitRequested()) running = false;
        if (!running) break;
        rt::stage().runFrame();

        next += period;
        const Uint64 now = SDL_GetPerformanceCounter();
        if (now < next) SDL_Delay(static_cast<Uint32>((next - now) * 1000 / freq));
        else if (now - next > 5 * period) next = now;  // far behind (a modal box): don't race
    }

    if (runtime().stage) rt::stage().renderer = nullptr;
    if (ownApp) {  // the stage and its game go before the services they use
        resetRuntime(nullptr, nullptr);
        ownApp.reset();
        ownAudio.reset();
    }
    setCurrentWindow(nullptr, nullptr);
    releaseRenderer(ren);
    SDL_DestroyRenderer(ren);
    SDL_DestroyWindow(win);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return 0;
}

bool screenshot(Stage& stage, const std::string& pngFile) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
        0, static_cast<int>(kStageWidth), static_cast<int>(kStageHeight), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return false;
    bool ok = false;
    if (SDL_Renderer* ren = SDL_CreateSoftwareRenderer(surface)) {
        draw(ren, stage);
        SDL_RenderPresent(ren);
        releaseRenderer(ren);
        SDL_DestroyRenderer(ren);
        ok = IMG_SavePNG(surface, pngFile.c_str()) == 0;
        if (!ok) std::fprintf(stderr, "screenshot: cannot write %s: %s\n", pngFile.c_str(), IMG_GetError());
    }
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace rt::sdl
