// The look of the game's scenes stays as it was: every scene of the tour, drawn by the SDL
// software renderer at 800 by 480 and at 1920 by 1080, matches the reference pictures in
// tests/scenes/ref/ (drawn by the front end before its shapes were cached as textures, then
// shrunk 2 and 4 times) up to anti-aliasing.
//
// After a deliberate change of the art: VETWICK_SCENES_UPDATE=1 test_scenes writes new
// references (look at them before committing).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "SceneTour.h"
#include "runtime/sdl/Painter.h"
#include "runtime/sdl/Sdl.h"

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

Uint32 pixel(const SDL_Surface* s, int x, int y) { return static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x]; }

// Each k by k block's mean colour: small enough to commit, and edges that moved by a pixel
// fraction blur into the same shade.
Surface shrink(const SDL_Surface* s, int k) {
    Surface out(SDL_CreateRGBSurfaceWithFormat(0, s->w / k, s->h / k, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < out->h; ++y)
        for (int x = 0; x < out->w; ++x) {
            unsigned sum[3] = {0, 0, 0};
            for (int j = 0; j < k; ++j)
                for (int i = 0; i < k; ++i) {
                    Uint32 p = pixel(s, x * k + i, y * k + j);
                    sum[0] += p >> 16 & 0xff, sum[1] += p >> 8 & 0xff, sum[2] += p & 0xff;
                }
            const unsigned n = k * k;
            static_cast<Uint32*>(out->pixels)[y * (out->pitch / 4) + x] =
                0xff000000u | (sum[0] + n / 2) / n << 16 | (sum[1] + n / 2) / n << 8 | (sum[2] + n / 2) / n;
        }
    return out;
}

struct Difference {
    double mean = 0;      // mean absolute difference per channel, in levels of 255
    double farShare = 0;  // share of pixels with a channel off by more than 48 levels
};

Difference compare(const SDL_Surface* a, const SDL_Surface* b) {
    Difference d;
    long total = 0, far = 0;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
            Uint32 p = pixel(a, x, y), q = pixel(b, x, y);
            int worst = 0;
            for (int sh : {16, 8, 0}) {
                int e = std::abs(int(p >> sh & 0xff) - int(q >> sh & 0xff));
                total += e;
                worst = std::max(worst, e);
            }
            far += worst > 48;
        }
    d.mean = double(total) / (3.0 * a->w * a->h);
    d.farShare = double(far) / (a->w * a->h);
    return d;
}

struct Size {
    int w, h, shrinkBy;
};

TEST(SceneLook, EveryTourSceneLooksAsBeforeAtBothSizes) {
    const bool update = std::getenv("VETWICK_SCENES_UPDATE") != nullptr;
    const std::string refDir = std::string(VETWICK_SOURCE_DIR) + "/tests/scenes/ref/";
    const Size sizes[] = {{800, 480, 2}, {1920, 1080, 4}};
    // One renderer per size for the whole tour, as the window keeps its own.
    std::map<int, std::pair<Surface, SDL_Renderer*>> targets;
    for (const Size& z : sizes) {
        Surface s(SDL_CreateRGBSurfaceWithFormat(0, z.w, z.h, 32, SDL_PIXELFORMAT_ARGB8888));
        SDL_Renderer* r = SDL_CreateSoftwareRenderer(s.get());
        ASSERT_NE(r, nullptr) << SDL_GetError();
        rt::sdl::painterFor(r).setOutputSurface([p = s.get()] { return p; });  // as the window's
        targets[z.w] = {std::move(s), r};
    }
    int seen = 0;
    std::string why;
    const bool walked = scenes::walk(
        [&](const scenes::Scene& scene, rt::Stage& stage) {
            ++seen;
            for (const Size& z : sizes) {
                auto& [surface, ren] = targets[z.w];
                rt::sdl::draw(ren, stage);
                SDL_RenderFlush(ren);
                Surface now = shrink(surface.get(), z.shrinkBy);
                const std::string file = refDir + scene.name + "_" + std::to_string(z.w) + ".png";
                if (update) {
                    EXPECT_EQ(IMG_SavePNG(now.get(), file.c_str()), 0) << file;
                    continue;
                }
                SDL_Surface* raw = IMG_Load(file.c_str());
                ASSERT_NE(raw, nullptr) << file << ": " << IMG_GetError();
                Surface ref(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0));
                SDL_FreeSurface(raw);
                ASSERT_EQ(ref->w, now->w) << file;
                ASSERT_EQ(ref->h, now->h) << file;
                const Difference d = compare(ref.get(), now.get());
                EXPECT_LT(d.mean, 1.5) << scene.name << " at " << z.w << "x" << z.h;
                EXPECT_LT(d.farShare, 0.002) << scene.name << " at " << z.w << "x" << z.h;
            }
        },
        why);
    EXPECT_TRUE(walked) << why;
    EXPECT_EQ(seen, static_cast<int>(scenes::tour().size()));
    for (auto& [w, t] : targets) {
        rt::sdl::releaseRenderer(t.second);
        SDL_DestroyRenderer(t.second);
    }
}

}  // namespace
