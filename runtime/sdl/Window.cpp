// The window, its run loop and headless screenshots.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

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
// A piloted pointer input as the mouse events a real mouse would send the window.
void pushMouse(SDL_Window* win, const PointerInput& p, int w, int h) {
    SDL_Event e{};
    const int x = static_cast<int>(std::lround(p.x * w / kStageWidth));
    const int y = static_cast<int>(std::lround(p.y * h / kStageHeight));
    if (p.kind == PointerInput::Kind::Move) {
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = SDL_GetWindowID(win);
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.type = p.kind == PointerInput::Kind::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.windowID = SDL_GetWindowID(win);
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = p.kind == PointerInput::Kind::Down ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
    }
    SDL_PushEvent(&e);
}

// Work time of each frame (input, game, drawing) and the time between frame starts.
struct FrameStats {
    std::vector<double> work, gaps;
    Uint64 lastBegin = 0;
    void add(Uint64 begin, Uint64 end, Uint64 freq) {
        work.push_back(double(end - begin) * 1000 / freq);
        if (lastBegin) gaps.push_back(double(begin - lastBegin) * 1000 / freq);
        lastBegin = begin;
    }
    static double pct(std::vector<double> v, double q) {
        if (v.empty()) return 0;
        std::sort(v.begin(), v.end());
        return v[std::min(v.size() - 1, static_cast<std::size_t>(q * v.size()))];
    }
    void print() const {
        double sum = 0;
        for (double w : work) sum += w;
        const auto late = std::count_if(gaps.begin(), gaps.end(), [](double g) { return g > 80; });
        std::fprintf(stderr,
                     "frames %zu: work mean %.2f ms, p50 %.2f, p99 %.2f, max %.2f; "
                     "between frames p99 %.1f ms, max %.1f, over 80 ms: %ld\n",
                     work.size(), work.empty() ? 0 : sum / work.size(), pct(work, 0.5), pct(work, 0.99),
                     pct(work, 1), pct(gaps, 0.99), pct(gaps, 1), static_cast<long>(late));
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

    // Nothing is drawn while the window is hidden or minimised, and a frame that looks like
    // the one on show is not drawn again unless the window lost its picture.
    bool repaint = true;
    Painter& painter = painterFor(ren);
    Stage& stage = rt::stage();
    stage.renderer = [&](Stage& s) {
        cursor.update(s);
        if (SDL_GetWindowFlags(win) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) return;
        if (!painter.drawStage(s, repaint)) return;
        repaint = false;
        SDL_RenderPresent(ren);
    };
    if (boot) boot();

    FrameStats stats;
    const Uint64 freq = SDL_GetPerformanceFrequency();
    const Uint64 period = freq / kFramesPerSecond;
    Uint64 next = SDL_GetPerformanceCounter();
    std::vector<PointerInput> piloted;
    int result = 0;
    bool running = true;
    while (running) {
        const Uint64 begin = SDL_GetPerformanceCounter();
        if (options.pilot) {
            piloted.clear();
            if (auto rc = options.pilot(piloted)) {
                result = *rc;
                break;
            }
            int w = 0, h = 0;
            SDL_GetWindowSize(win, &w, &h);
            for (const PointerInput& p : piloted) pushMouse(win, p, w, h);
        }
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
            if (e.type == SDL_WINDOWEVENT &&
                (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                 e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
                repaint = true;
        }
        if (app && app->quitRequested()) running = false;
        if (!running) break;
        rt::stage().runFrame();
        const Uint64 now = SDL_GetPerformanceCounter();
        stats.add(begin, now, freq);

        // Sleep to the next frame's deadline; far behind (a modal box) means start afresh.
        next += period;
        if (now < next) SDL_Delay(static_cast<Uint32>((next - now) * 1000 / freq));
        else if (now - next > 5 * period) next = now;
    }
    if (std::getenv("VETWICK_FRAME_STATS")) stats.print();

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
    return result;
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
