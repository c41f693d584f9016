// Draw cost of a busy scene with the software renderer: 150 emoji objects and 10 text
// fields on the 800 by 480 stage, against a bare SDL loop copying the same textures.
// Goals: under 2 ms per frame; at most 1.5 times the bare loop.
#include <SDL.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <cstdio>

#include "runtime/Stage.h"
#include "runtime/sdl/Painter.h"
#include "runtime/sdl/Sdl.h"

namespace {

// There are 25 glyphs for 150 objects, so each one appears six times and a raster made for one
// object can serve others.
const char* const kGlyphs[] = {"🐰", "🐱", "🐦", "🐶", "👧", "👦", "🧑‍⚕️", "🩺", "🔦", "💉",
                               "🪥", "🦷", "📷", "🩻", "🩹", "🪮", "🧼", "🛁", "🚿", "🦴",
                               "🚗", "🛝", "🎠", "⭐", "🌳"};

// One copy for the bare loop with everything worked out beforehand, so its timing holds no layout
// or lookup. The texture is only pointed to and belongs to the painter.
struct Placed {
    const rt::sdl::Painter::Tex* tex;
    SDL_FRect dst;
    Uint32 tint;
};

// Returns the mean over the timed frames, so `frames` must be above zero. The callback has to
// flush the renderer itself, or drawing still queued by SDL would fall outside the measured time.
double msPerFrame(int frames, const std::function<void()>& frame) {
    for (int i = 0; i < 20; ++i) frame();  // warm caches
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) frame();
    auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(t1 - t0).count() / frames;
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::atoi(argv[1]) : 400;
    rt::RecordingAudio audio;
    rt::RecordingApp app;
    rt::resetRuntime(&audio, &app);
    rt::Stage& stage = rt::stage();

    // A fixed seed gives the same scene on every run, so timings can be compared. The generator
    // wraps at 32 bits, and its low eight bits are dropped because they repeat with short periods.
    std::uint32_t seed = 12345;
    auto rnd = [&](int n) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(n));
    };
    for (int i = 0; i < 150; ++i) {
        auto o = std::make_shared<rt::DisplayObject>();
        // Positions run from 40 to 759 across and 40 to 439 down, and sizes from 40 to 89, so many
        // objects overlap.
        o->x = 40 + rnd(720);
        o->y = 40 + rnd(400);
        double size = 40 + rnd(50);
        o->looks.push_back(rt::Look::emoji(kGlyphs[i % std::size(kGlyphs)], size));
        // Objects 0, 7, 14 and so on to 147 are mirrored, 22 in all, which brings flipped rasters
        // into the measurement.
        if (i % 7 == 0) o->scaleX = -1;
        stage.addChild(o);
    }
    for (int i = 0; i < 10; ++i) {
        auto t = std::make_shared<rt::TextField>(160, 36, 22, 0x202060ff);
        t->text = "Score " + std::to_string(1000 * i + 250);
        // Two rows of five: x goes 90, 245, 400, 555, 710, at y 30 for the first five and 450 for
        // the rest.
        t->x = 90 + (i % 5) * 155;
        t->y = i < 5 ? 30 : 450;
        stage.addChild(t);
    }

    // The software renderer draws into this surface, so the surface must outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* ren = SDL_CreateSoftwareRenderer(surface);
    if (!ren) {
        std::fprintf(stderr, "no software renderer: %s\n", SDL_GetError());
        return 1;
    }

    const double clearOnly = msPerFrame(frames, [&] {
        SDL_SetRenderDrawColor(ren, 255, 255, 255, 255);
        SDL_RenderClear(ren);
        SDL_RenderFlush(ren);
    });
    // The front end's frame: draw list, caches, shapes and all.
    const double ours = msPerFrame(frames, [&] {
        rt::sdl::draw(ren, stage);
        SDL_RenderFlush(ren);
    });

    // The bare loop: the same rasters at the same places, copied straight.
    rt::sdl::Painter painter(ren);
    std::vector<rt::DrawItem> items;
    rt::collectDrawItems(stage, items);
    std::vector<Placed> placed;
    for (const rt::DrawItem& it : items) {
        const rt::Rect box = it.world.apply(it.look.box);
        const rt::sdl::Painter::Tex* tex = nullptr;
        // White leaves a texture's colours as they are; only text takes its fill as a tint.
        Uint32 tint = 0xffffffff;
        if (it.look.kind == rt::Look::Kind::Emoji) {
            tex = painter.emoji(it.look.text, it.world.sx < 0, false);
        } else if (it.look.kind == rt::Look::Kind::Text && !it.look.text.empty()) {
            tex = painter.text(it.look.text, static_cast<int>(it.look.fontSize), false, it.look.align, false, false);
            tint = it.look.fill;
        }
        if (!tex) continue;
        // The smaller ratio fits the raster inside the box without distorting it: 100 by 50 in a
        // 60 by 60 box gives 0.6, so 60 by 30. Text keeps its own size.
        double k = it.look.kind == rt::Look::Kind::Emoji ? std::min(box.w / tex->w, box.h / tex->h) : 1.0;
        rt::Point c = box.centre();
        // The raster the front end copies for this size (pre-scaled on software renderers).
        const auto& use = painter.sized(*tex, painter.lastKey(), int(std::lround(tex->w * k)),
                                        int(std::lround(tex->h * k)));
        // Corners are rounded to whole pixels: centre 100 with width 61 gives 69.5, drawn at 70.
        placed.push_back({&use,
                          SDL_FRect{float(std::round(c.x - use.w / 2.0)), float(std::round(c.y - use.h / 2.0)),
                                    float(use.w), float(use.h)},
                          tint});
    }
    const double bare = msPerFrame(frames, [&] {
        SDL_SetRenderDrawColor(ren, 255, 255, 255, 255);
        SDL_RenderClear(ren);
        for (const Placed& p : placed) {
            // The tint is packed as red, green, blue, alpha from the top byte down. Both settings
            // stay on the texture, so they are set again before each copy.
            SDL_SetTextureColorMod(p.tex->texture, p.tint >> 24, p.tint >> 16 & 0xff, p.tint >> 8 & 0xff);
            SDL_SetTextureAlphaMod(p.tex->texture, p.tint & 0xff);
            SDL_RenderCopyF(ren, p.tex->texture, nullptr, &p.dst);
        }
        SDL_RenderFlush(ren);
    });

    std::printf("scene: 150 emoji objects, 10 text fields, 800x480, software renderer, %d frames\n", frames);
    std::printf("front end draw: %.3f ms per frame (goal under 2 ms)\n", ours);
    std::printf("bare SDL loop : %.3f ms per frame\n", bare);
    std::printf("clearing alone: %.3f ms per frame\n", clearOnly);
    std::printf("ratio         : %.2f (goal at most 1.5)\n", ours / bare);
    // The front end lets go of this renderer while it still exists; the surface goes last because
    // the renderer draws into it.
    rt::sdl::releaseRenderer(ren);
    SDL_DestroyRenderer(ren);
    SDL_FreeSurface(surface);
    return 0;
}
