// The window, its run loop and headless screenshots.
#include <SDL.h>
#include <SDL_image.h>

#if defined(__linux__) && !defined(__ANDROID__)
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Frontend.h"
#include "Fullscreen.h"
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
// True when the accelerated renderer draws with a graphics card. Asked in a child process,
// so that a software OpenGL never loads into ours. SDL_RENDER_DRIVER, when set, decides.
bool graphicsCard() {
    if (const char* d = SDL_GetHint(SDL_HINT_RENDER_DRIVER); d && *d) return std::strcmp(d, "software") != 0;
#if defined(__linux__) && !defined(__ANDROID__)
    if (const char* v = SDL_GetHint(SDL_HINT_VIDEODRIVER); v && (!std::strcmp(v, "dummy") || !std::strcmp(v, "offscreen")))
        return false;
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        int code = 1;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
            SDL_Window* w = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
            if (w && SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED)) {
                using GetString = const unsigned char* (*)(unsigned);
                auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
                const auto* name = get ? reinterpret_cast<const char*>(get(0x1F01)) : nullptr;  // GL_RENDERER
                if (name && !std::strstr(name, "llvmpipe") && !std::strstr(name, "softpipe") &&
                    !std::strstr(name, "Software"))
                    code = 0;
            }
        }
        _exit(code);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
#else
    return true;
#endif
}

// The process's peak resident memory as the kernel counts it ("?" where it does not say).
std::string peakMemory() {
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return "?";
    char line[256];
    std::string out = "?";
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, "VmHWM:", 6) == 0) {
            long kb = std::atol(line + 6);
            out = std::to_string(kb / 1024) + " MB";
        }
    std::fclose(f);
    return out;
}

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

// Work time of each frame (input, game, drawing; on the clock and in this thread's CPU
// time, which a busy machine does not stretch) and the time between frame starts.
struct FrameStats {
    std::vector<double> work, cpu, gaps;
    Uint64 lastBegin = 0;
    double cpuBegin = 0;
    static double threadMs() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
    }
    void begin(Uint64 now, Uint64 freq) {
        if (lastBegin) gaps.push_back(double(now - lastBegin) * 1000 / freq);
        lastBegin = now;
        cpuBegin = threadMs();
    }
    void end(Uint64 now, Uint64 freq) {
        work.push_back(double(now - lastBegin) * 1000 / freq);
        cpu.push_back(threadMs() - cpuBegin);
    }
    static double pct(std::vector<double> v, double q) {
        if (v.empty()) return 0;
        std::sort(v.begin(), v.end());
        return v[std::min(v.size() - 1, static_cast<std::size_t>(q * v.size()))];
    }
    void print() const {
        double sum = 0;
        for (double c : cpu) sum += c;
        const auto late = std::count_if(gaps.begin(), gaps.end(), [](double g) { return g > 80; });
        std::fprintf(stderr,
                     "frames %zu: work (CPU) mean %.2f ms, p50 %.2f, p99 %.2f, max %.2f; on the clock p99 %.2f, "
                     "max %.2f; between frames p99 %.1f ms, max %.1f, over 80 ms: %ld\n",
                     cpu.size(), cpu.empty() ? 0 : sum / cpu.size(), pct(cpu, 0.5), pct(cpu, 0.99), pct(cpu, 1),
                     pct(work, 0.99), pct(work, 1), pct(gaps, 0.99), pct(gaps, 1), static_cast<long>(late));
        std::vector<std::size_t> order(work.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return work[a] > work[b]; });
        std::fprintf(stderr, "longest frames (number: clock/CPU ms):");
        for (std::size_t i = 0; i < std::min<std::size_t>(8, order.size()); ++i)
            std::fprintf(stderr, " %zu: %.1f/%.1f", order[i] + 1, work[order[i]], cpu[order[i]]);
        std::fprintf(stderr, "\n");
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
    // Our frames are texture copies: without a graphics card SDL's software renderer draws
    // them for less than a software OpenGL, which also holds tens of megabytes and a thread
    // per core. The window's own picture then goes straight to the display too.
    const bool software = !graphicsCard();
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "window: cannot start video: %s\n", SDL_GetError());
        return 1;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // Shown once the way to full screen is chosen, which needs the window.
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_HIDDEN;
    SDL_Window* win = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                       SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (!win) {
        std::fprintf(stderr, "window: cannot open: %s\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return 1;
    }
    SDL_Renderer* ren = software ? nullptr : SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED);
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
    Fullscreen fullscreen(win, {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height});
    if (options.fullscreen) {
        fullscreen.set(true);
        SDL_ShowWindow(win);
    }

    // Nothing is drawn while the window is hidden or minimised, and a frame that looks like
    // the one on show is not drawn again unless the window lost its picture.
    bool repaint = true;
    Painter& painter = painterFor(ren);
    painter.setOutputSurface([win] { return SDL_GetWindowSurface(win); });  // asked on software renderers only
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
        stats.begin(SDL_GetPerformanceCounter(), freq);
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
            if (t.toggleFullscreen) fullscreen.set(!fullscreen.on());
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
        stats.end(now, freq);

        // Sleep to the next frame's deadline; far behind (a modal box) means start afresh.
        next += period;
        if (now < next) SDL_Delay(static_cast<Uint32>((next - now) * 1000 / freq));
        else if (now - next > 5 * period) next = now;
    }
    if (std::getenv("VETWICK_FRAME_STATS")) {
        stats.print();
        std::fprintf(stderr, "raster cache %.1f MB in %zu rasters; peak resident memory %s\n",
                     painter.cachedBytes() / 1048576.0, painter.cachedTextures(), peakMemory().c_str());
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
    return result;
}

bool screenshot(Stage& stage, const std::string& pngFile) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
        0, static_cast<int>(kStageWidth), static_cast<int>(kStageHeight), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return false;
    bool ok = false;
    if (SDL_Renderer* ren = SDL_CreateSoftwareRenderer(surface)) {
        painterFor(ren).setOutputSurface([surface] { return surface; });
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
