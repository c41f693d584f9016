// Draw cost of the game's own scenes (tests/scenes/SceneTour.h: the welcome screen, a
// tutorial card, every level at a busy moment, a close-up, the level-complete panel, the
// you-win screen) through the window's drawing code, against a bare SDL loop that copies as
// many ready textures, each the size of the object it stands for, to the same places.
//
//   bench_scenes [FRAMES] [--shots DIR]     (SCENE=name: that scene only)
//
// Renderers: SDL's software renderer at 800 by 480 and at 1920 by 1080, and the accelerated
// renderer of a hidden window where the video driver has one. Goals (software): 800 by 480
// at most 2 ms per frame and 1.3 times the bare loop; 1920 by 1080 at most 6 ms.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Stage.h"
#include "runtime/sdl/Painter.h"
#include "runtime/sdl/Sdl.h"
#include "tests/scenes/SceneTour.h"

namespace {

double threadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// CPU time of one frame (this thread's, which other work on a busy machine does not
// stretch): the median of five runs of `frames` / 5 frames each.
double msPerFrame(int frames, const std::function<void()>& frame) {
    for (int i = 0; i < 5; ++i) frame();  // warm caches
    const int n = std::max(1, frames / 5);
    std::vector<double> runs;
    for (int r = 0; r < 5; ++r) {
        const double t0 = threadMs();
        for (int i = 0; i < n; ++i) frame();
        runs.push_back((threadMs() - t0) / n);
    }
    std::sort(runs.begin(), runs.end());
    return runs[2];
}

// One way of drawing: a renderer with its output, kept across scenes as the window keeps it.
struct Target {
    std::string name;
    int w = 0, h = 0;
    SDL_Surface* surface = nullptr;  // software renderers draw into this
    SDL_Window* window = nullptr;    // the accelerated renderer draws into this
    SDL_Renderer* ren = nullptr;
    double goalMs = 0, goalRatio = 0;

    void finish() const {  // the frame's drawing is done, not just queued
        if (window) {
            Uint32 px = 0;
            SDL_Rect one{0, 0, 1, 1};
            SDL_RenderReadPixels(ren, &one, SDL_PIXELFORMAT_ARGB8888, &px, 4);
        } else {
            SDL_RenderFlush(ren);
        }
    }
    ~Target() {
        if (ren) {
            rt::sdl::releaseRenderer(ren);
            SDL_DestroyRenderer(ren);
        }
        if (surface) SDL_FreeSurface(surface);
        if (window) SDL_DestroyWindow(window);
    }
};

// Drawn into a picture in the pixel format of an X11 window at depth 24, as the window's
// software renderer draws into the window's own picture.
std::unique_ptr<Target> software(int w, int h, double goalMs, double goalRatio) {
    auto t = std::make_unique<Target>();
    t->name = "software " + std::to_string(w) + "x" + std::to_string(h);
    t->w = w, t->h = h, t->goalMs = goalMs, t->goalRatio = goalRatio;
    t->surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
    t->ren = t->surface ? SDL_CreateSoftwareRenderer(t->surface) : nullptr;
    if (!t->ren) return nullptr;
    rt::sdl::painterFor(t->ren).setOutputSurface([s = t->surface] { return s; });
    return t;
}

std::unique_ptr<Target> accelerated(int w, int h) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
    auto t = std::make_unique<Target>();
    t->w = w, t->h = h;
    t->window = SDL_CreateWindow("bench_scenes", 0, 0, w, h, SDL_WINDOW_HIDDEN);
    if (!t->window) return nullptr;
    t->ren = SDL_CreateRenderer(t->window, -1, SDL_RENDERER_ACCELERATED);
    SDL_RendererInfo info{};
    if (!t->ren || SDL_GetRendererInfo(t->ren, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE)) return nullptr;
    t->name = std::string("accelerated (") + info.name + ") " + std::to_string(w) + "x" + std::to_string(h);
    return t;
}

// The bare loop's textures for a scene: for each object drawn, a ready texture of its size
// on the output (opaque inside, a soft one-pixel rim), copied with blending to its place.
struct Bare {
    std::map<std::pair<int, int>, SDL_Texture*> bySize;  // one texture per size, owned
    std::vector<std::pair<SDL_Texture*, SDL_Rect>> copies;  // in draw order
    ~Bare() {
        for (auto& [size, t] : bySize) SDL_DestroyTexture(t);
    }
};

void buildBare(Bare& bare, const Target& t, rt::Stage& stage) {
    std::vector<rt::DrawItem> items;
    rt::collectDrawItems(stage, items);
    const double sx = t.w / rt::kStageWidth, sy = t.h / rt::kStageHeight;
    for (const rt::DrawItem& it : items) {
        if (it.look.kind == rt::Look::Kind::HitArea || it.alpha <= 0) continue;
        if (it.look.kind == rt::Look::Kind::Text && it.look.text.empty()) continue;
        rt::Rect r = it.world.apply(it.look.box);
        if (it.clip) r = r.intersected(*it.clip);
        r = r.intersected(rt::Rect::of(0, 0, rt::kStageWidth, rt::kStageHeight));
        if (r.empty) continue;
        SDL_Rect d{int(std::lround(r.x * sx)), int(std::lround(r.y * sy)), int(std::lround(r.w * sx)),
                   int(std::lround(r.h * sy))};
        if (d.w <= 0 || d.h <= 0) continue;
        SDL_Texture*& tx = bare.bySize[{d.w, d.h}];
        if (!tx) {
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, d.w, d.h, 32, SDL_PIXELFORMAT_ARGB8888);
            auto* px = static_cast<Uint32*>(s->pixels);
            for (int y = 0; y < d.h; ++y)
                for (int x = 0; x < d.w; ++x) {
                    bool rim = x == 0 || y == 0 || x == d.w - 1 || y == d.h - 1;
                    px[y * (s->pitch / 4) + x] = (rim ? 0x80u : 0xffu) << 24 | 0x4080c0u;
                }
            tx = SDL_CreateTextureFromSurface(t.ren, s);
            SDL_SetTextureBlendMode(tx, SDL_BLENDMODE_BLEND);
            SDL_FreeSurface(s);
        }
        bare.copies.push_back({tx, d});
    }
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 100;
    std::string shots;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--shots" && i + 1 < argc) shots = argv[++i];
        else frames = std::max(1, std::atoi(argv[i]));
    }
    std::vector<std::unique_ptr<Target>> targets;
    targets.push_back(software(800, 480, 2.0, 1.3));
    targets.push_back(software(1920, 1080, 6.0, 0));
    if (auto a = accelerated(800, 480)) targets.push_back(std::move(a));
    else std::printf("no accelerated renderer here (video driver %s)\n", SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "none");

    std::printf("%d frames per scene and renderer; CPU ms per frame (median of 5 runs), and the ratio to the bare loop\n", frames);
    std::printf("%-10s %6s", "scene", "items");
    for (const auto& t : targets) std::printf("  | %-42s", t->name.c_str());
    std::printf("\n");
    std::map<std::string, double> worstMs, worstRatio;
    std::string why;
    const bool ok = scenes::walk(
        [&](const scenes::Scene& s, rt::Stage& stage) {
            if (const char* only = std::getenv("SCENE"); only && std::string(only) != s.name) return;
            std::vector<rt::DrawItem> items;
            rt::collectDrawItems(stage, items);
            std::printf("%-10s %6zu", s.name, items.size());
            for (const auto& t : targets) {
                // The scene's first frame makes the rasters it does not share with the scenes before.
                const double c0 = threadMs();
                rt::sdl::draw(t->ren, stage);
                t->finish();
                const double first = threadMs() - c0;
                const double ours = msPerFrame(frames, [&] {
                    rt::sdl::draw(t->ren, stage);
                    t->finish();
                });
                if (!shots.empty() && t->surface && t->w == 800) {
                    std::string file = shots + "/" + s.name + ".png";
                    IMG_SavePNG(t->surface, file.c_str());
                }
                Bare bare;
                buildBare(bare, *t, stage);
                const double bareMs = msPerFrame(frames, [&] {
                    SDL_SetRenderDrawColor(t->ren, 255, 255, 255, 255);
                    SDL_RenderClear(t->ren);
                    for (const auto& [tx, d] : bare.copies) SDL_RenderCopy(t->ren, tx, nullptr, &d);
                    t->finish();
                });
                std::printf("  | %6.3f ms %5.2fx (bare %6.3f, first %5.1f)", ours, ours / bareMs, bareMs, first);
                worstMs[t->name] = std::max(worstMs[t->name], ours);
                worstRatio[t->name] = std::max(worstRatio[t->name], ours / bareMs);
            }
            std::printf("\n");
            std::fflush(stdout);
        },
        why);
    if (!ok) {
        std::fprintf(stderr, "bench_scenes: %s\n", why.c_str());
        return 1;
    }
    for (const auto& t : targets) {
        std::printf("%-32s worst %.3f ms per frame", t->name.c_str(), worstMs[t->name]);
        if (t->goalMs > 0) std::printf(" (goal at most %.0f ms)", t->goalMs);
        std::printf(", worst ratio %.2f", worstRatio[t->name]);
        if (t->goalRatio > 0) std::printf(" (goal at most %.1f)", t->goalRatio);
        std::printf("\n");
    }
    targets.clear();
    return 0;
}
