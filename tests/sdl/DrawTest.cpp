// Screenshots of small scenes: each kind of look lands where it should, in its colour.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <vector>

#include "runtime/Stage.h"
#include "runtime/sdl/Painter.h"
#include "runtime/sdl/Sdl.h"

namespace {

using rt::Look;

struct Pixel {
    int r, g, b;
};

class Picture {
public:
    explicit Picture(const std::string& file) {
        if (SDL_Surface* raw = IMG_Load(file.c_str())) {
            s_ = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(raw);
        }
    }
    ~Picture() {
        if (s_) SDL_FreeSurface(s_);
    }
    bool ok() const { return s_ != nullptr; }
    int w() const { return s_->w; }
    int h() const { return s_->h; }
    Pixel at(int x, int y) const {
        Uint32 p = static_cast<const Uint32*>(s_->pixels)[y * (s_->pitch / 4) + x];
        return {int(p >> 16 & 0xff), int(p >> 8 & 0xff), int(p & 0xff)};
    }
    // Pixels in the box that are not the white background.
    int ink(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                Pixel p = at(x, y);
                if (p.r + p.g + p.b < 720) ++n;
            }
        return n;
    }

private:
    SDL_Surface* s_ = nullptr;
};

rt::Ptr object(double x, double y, std::vector<Look> looks) {
    auto o = std::make_shared<rt::DisplayObject>();
    o->x = x;
    o->y = y;
    o->looks = std::move(looks);
    return o;
}

class DrawTest : public ::testing::Test {
protected:
    void SetUp() override { rt::resetRuntime(&audio_, &app_); }
    std::string shoot(const char* name) {
        std::string file = (std::filesystem::temp_directory_path() / name).string();
        EXPECT_TRUE(rt::sdl::screenshot(rt::stage(), file));
        return file;
    }
    rt::RecordingAudio audio_;
    rt::RecordingApp app_;
};

TEST_F(DrawTest, ShapesTextGlowAlphaAndClipLandInTheirColours) {
    rt::Stage& st = rt::stage();
    st.addChild(object(100, 80, {Look::rect(120, 80, 0xff0000ff)}));
    st.addChild(object(300, 80, {Look::ellipse(140, 80, 0x0000ffff)}));
    auto glowing = object(500, 80, {Look::rect(100, 60, 0xffff00ff, 10)});
    glowing->filters.push_back(rt::GlowFilter{0x00ff00ff, 1, 10, 10, 3, 3, false, false});
    st.addChild(glowing);
    auto faded = object(700, 80, {Look::rect(100, 60, 0xff0000ff)});
    faded->alpha = 0.5;
    st.addChild(faded);
    st.addChild(object(700, 250, {Look::label("Hello", 30, 0x000000ff, 180, 50)}));
    auto window = object(300, 400, {});
    window->scrollRect = rt::Rect::of(0, 0, 50, 50);
    window->addChild(object(0, 0, {Look::rect(100, 100, 0x000000ff)}));
    st.addChild(window);
    auto hidden = object(100, 400, {Look::rect(60, 60, 0x000000ff)});
    hidden->visible = false;
    st.addChild(hidden);
    st.addChild(object(500, 400, {Look::hitArea(80, 80)}));
    auto outlined = object(650, 400, {Look::rect(80, 60, 0x00000000).outline(0x0000ffff, 6)});
    st.addChild(outlined);

    Picture pic(shoot("vetwick_draw_scene.png"));
    ASSERT_TRUE(pic.ok());
    ASSERT_EQ(pic.w(), 800);
    ASSERT_EQ(pic.h(), 480);

    struct Case {
        const char* what;
        int x, y;
        Pixel want;
        int tolerance;
    } cases[] = {
        {"red rectangle", 100, 80, {255, 0, 0}, 2},
        {"background left of the rectangle", 30, 80, {255, 255, 255}, 2},
        {"blue ellipse", 300, 80, {0, 0, 255}, 2},
        {"corner of the ellipse's box", 236, 46, {255, 255, 255}, 2},
        {"glowing yellow rectangle", 500, 80, {255, 255, 0}, 2},
        {"green halo just outside it", 552, 80, {0, 255, 0}, 130},
        {"no halo far away", 600, 80, {255, 255, 255}, 2},
        {"half-transparent red over white", 700, 80, {255, 128, 128}, 6},
        {"visible quarter of the clipped square", 325, 425, {0, 0, 0}, 2},
        {"clipped-away part of the square", 275, 425, {255, 255, 255}, 2},
        {"invisible object", 100, 400, {255, 255, 255}, 2},
        {"hit area draws nothing", 500, 400, {255, 255, 255}, 2},
        {"outline", 610, 400, {0, 0, 255}, 20},
        {"transparent fill inside the outline", 650, 400, {255, 255, 255}, 2},
    };
    for (const Case& c : cases) {
        Pixel p = pic.at(c.x, c.y);
        EXPECT_NEAR(p.r, c.want.r, c.tolerance) << c.what;
        EXPECT_NEAR(p.g, c.want.g, c.tolerance) << c.what;
        EXPECT_NEAR(p.b, c.want.b, c.tolerance) << c.what;
    }
    // The text is drawn inside its box and nowhere else.
    EXPECT_GT(pic.ink(610, 225, 790, 275), 100);
    EXPECT_EQ(pic.ink(610, 180, 790, 222), 0);
}

TEST_F(DrawTest, EmojiAreDrawnInColourAndMirroredEitherWay) {
    rt::Stage& st = rt::stage();
    st.addChild(object(100, 240, {Look::emoji("\U0001F34E", 100)}));  // red apple
    st.addChild(object(300, 240, {Look::emoji("\U0001F449", 100)}));  // pointing right
    st.addChild(object(500, 240, {Look::emoji("\U0001F449", 100).flipped()}));
    auto turned = object(700, 240, {Look::emoji("\U0001F449", 100)});
    turned->scaleX = -1;
    st.addChild(turned);

    Picture pic(shoot("vetwick_draw_emoji.png"));
    ASSERT_TRUE(pic.ok());
    // The apple is mostly red.
    int red = 0;
    for (int y = 200; y < 280; ++y)
        for (int x = 60; x < 140; ++x) {
            Pixel p = pic.at(x, y);
            if (p.r > 150 && p.g < 90 && p.b < 90) ++red;
        }
    EXPECT_GT(red, 1500);
    // Nothing spills out of the 100 by 100 box.
    EXPECT_EQ(pic.ink(0, 0, 800, 185), 0);
    EXPECT_EQ(pic.ink(0, 295, 800, 480), 0);
    // The hand's heavy part (wrist) is on the left when it points right, on the right when
    // it is mirrored by its look or by a negative scale.
    auto balance = [&](int cx) { return pic.ink(cx - 50, 190, cx, 290) - pic.ink(cx, 190, cx + 50, 290); };
    EXPECT_GT(balance(300), 300);
    EXPECT_LT(balance(500), -300);
    EXPECT_LT(balance(700), -300);
}

TEST_F(DrawTest, GlowingEmojiHasAGreenHaloAndASnapshotCopiesItsSource) {
    rt::Stage& st = rt::stage();
    auto tool = object(200, 240, {Look::emoji("\U0001F9F4", 100)});  // a lotion bottle
    tool->filters.push_back(rt::GlowFilter{0x00ff00ff, 1, 10, 10, 3, 3, false, false});
    st.addChild(tool);
    auto source = object(0, 0, {});
    source->addChild(object(150, 100, {Look::rect(100, 60, 0xff0000ff)}));
    auto snap = std::make_shared<rt::Snapshot>(*source);  // taken while the source is at 0,0
    snap->x = 450;
    snap->y = 140;
    st.addChild(snap);

    Picture pic(shoot("vetwick_draw_glow.png"));
    ASSERT_TRUE(pic.ok());
    int green = 0;
    for (int y = 170; y < 310; ++y)
        for (int x = 130; x < 270; ++x) {
            Pixel p = pic.at(x, y);
            if (p.g > 200 && p.r < 150 && p.b < 150) ++green;
        }
    EXPECT_GT(green, 300);
    Pixel copied = pic.at(600, 240);
    EXPECT_EQ(copied.r, 255);
    EXPECT_EQ(copied.g, 0);
    EXPECT_EQ(pic.ink(440, 0, 800, 205), 0);
}

TEST_F(DrawTest, SteadyFramesMakeNoRastersAndShapesThatChangeEveryFrameStayInTheBudget) {
    rt::Stage& st = rt::stage();
    st.addChild(object(100, 80, {Look::rect(120, 80, 0xff0000ff, 12).outline(0x0000ffff, 3)}));
    st.addChild(object(300, 80, {Look::ellipse(140, 80, 0x0000ffff)}));
    auto glowing = object(500, 80, {Look::rect(100, 60, 0xffff00ff, 10)});
    glowing->filters.push_back(rt::GlowFilter{0x00ff00ff, 1, 10, 10, 3, 3, false, false});
    st.addChild(glowing);
    st.addChild(object(700, 250, {Look::label("Hello", 30, 0x000000ff, 180, 50)}));
    st.addChild(object(100, 240, {Look::emoji("\U0001F34E", 100)}));
    auto bar = object(400, 400, {Look::rect(40, 24, 0x40c040ff, 12)});
    st.addChild(bar);

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* ren = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(ren, nullptr);
    rt::sdl::Painter& painter = rt::sdl::painterFor(ren);
    EXPECT_TRUE(painter.drawStage(st, false));
    const std::size_t rasters = painter.cachedTextures();
    EXPECT_GT(rasters, 0u);
    // The same picture again: nothing to draw, and when drawn anyway, no new raster.
    EXPECT_FALSE(painter.drawStage(st, false));
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(painter.drawStage(st));
    EXPECT_EQ(painter.cachedTextures(), rasters);

    // A bar filling up (a rounded rectangle wider every frame) reuses one raster.
    for (int i = 0; i < 100; ++i) {
        bar->looks[0] = Look::rect(45.0 + 5 * i, 24, 0x40c040ff, 12);
        EXPECT_TRUE(painter.drawStage(st, false));
    }
    EXPECT_EQ(painter.cachedTextures(), rasters);
    // Those frames were drawn only where the bar changed: the picture is what drawing the
    // whole stage gives.
    SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* wholeRen = SDL_CreateSoftwareRenderer(whole);
    rt::sdl::draw(wholeRen, st);
    SDL_RenderFlush(wholeRen);
    SDL_RenderFlush(ren);
    int differ = 0;
    for (int i = 0; i < 800 * 480; ++i)
        differ += static_cast<Uint32*>(surface->pixels)[i] != static_cast<Uint32*>(whole->pixels)[i];
    EXPECT_EQ(differ, 0);
    rt::sdl::releaseRenderer(wholeRen);
    SDL_DestroyRenderer(wholeRen);
    SDL_FreeSurface(whole);

    // A glow growing every frame leaves a raster per frame behind; the cache keeps to its
    // budget by dropping the ones no longer drawn.
    auto ball = object(400, 240, {Look::ellipse(100, 100, 0xff8000ff)});
    st.addChild(ball);
    std::size_t most = 0;
    for (int i = 0; i < 200; ++i) {
        ball->looks[0] = Look::ellipse(300.0 + 2 * i, 300.0 + i, 0xff8000ff);
        ball->filters = {rt::GlowFilter{0x00ff00ff, 1, 4.0 + i / 10.0, 4.0 + i / 10.0, 3, 3, false, false}};
        painter.drawStage(st);
        most = std::max(most, painter.cachedBytes());
    }
    EXPECT_LE(most, std::size_t(20) << 20);  // the budget and the frame's own rasters
    EXPECT_GT(most, std::size_t(12) << 20);  // it did fill up: the budget, not luck, held it

    rt::sdl::releaseRenderer(ren);
    SDL_DestroyRenderer(ren);
    SDL_FreeSurface(surface);
}

// What later opaque shapes hide is left out, or drawn only where it shows: the picture is
// the one drawing every item on its own gives, and a glyph wholly hidden is never rastered.
TEST_F(DrawTest, WhatOpaqueShapesHideIsLeftOutWithoutChangingThePicture) {
    rt::Stage& st = rt::stage();
    auto root = object(0, 0, {});
    root->scrollRect = rt::Rect::of(0, 0, rt::kStageWidth, rt::kStageHeight);  // as the game's own
    st.addChild(root);
    root->addChild(object(400, 240, {Look::rect(800, 480, 0xa8dcffff)}));
    // Under the shapes below: text, emoji, soft and see-through shapes, a glow.
    root->addChild(object(200, 240, {Look::label("Half hidden", 28, 0x203040ff, 300, 60)}));
    root->addChild(object(200, 150, {Look::emoji("\U0001F9A9", 40)}));  // wholly under the panel
    root->addChild(object(560, 300, {Look::emoji("\U0001F34E", 120)}));
    root->addChild(object(400, 420, {Look::ellipse(900, 200, 0x9bd67aff)}));
    root->addChild(object(620, 120, {Look::rect(200, 120, 0xffffff80, 20)}));
    auto glowing = object(300, 330, {Look::rect(120, 70, 0xffd84aff, 12)});
    glowing->filters.push_back(rt::GlowFilter{0x00ff00ff, 1, 10, 10, 3, 3, false, false});
    root->addChild(glowing);
    // The hiding shapes: a rounded panel with a see-through outline, a band, an ellipse, a
    // panel in a scroll window, and ones that hide nothing (faded, glowing, see-through).
    root->addChild(object(200, 150, {Look::rect(340, 180, 0xfffdf6ff, 30).outline(0xc9b48a80, 6)}));
    root->addChild(object(400, 440, {Look::rect(800, 80, 0xd8c3a5ff)}));
    root->addChild(object(560, 300, {Look::ellipse(110, 90, 0xf6b26bff)}));
    auto window = object(620, 100, {});
    window->scrollRect = rt::Rect::of(-90, -30, 180, 70);
    window->addChild(object(0, 0, {Look::rect(300, 300, 0x3cb44bff, 10).outline(0x23873aff, 3)}));
    root->addChild(window);
    auto faded = object(300, 330, {Look::rect(60, 40, 0x000000ff)});
    faded->alpha = 0.5;
    root->addChild(faded);
    auto haloed = object(100, 400, {Look::rect(120, 80, 0xff0000ff)});
    haloed->filters.push_back(rt::GlowFilter{0x0000ffff, 1, 8, 8, 3, 3, false, false});
    root->addChild(haloed);
    root->addChild(object(700, 400, {Look::rect(160, 100, 0x000000aa)}));

    std::vector<rt::DrawItem> items;
    rt::collectDrawItems(st, items);
    for (auto [w, h] : {std::pair{800, 480}, std::pair{1920, 1080}, std::pair{1000, 700}}) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Surface* each = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* ren = SDL_CreateSoftwareRenderer(surface);
        SDL_Renderer* eachRen = SDL_CreateSoftwareRenderer(each);
        ASSERT_NE(ren, nullptr);
        ASSERT_NE(eachRen, nullptr);
        rt::sdl::Painter& painter = rt::sdl::painterFor(ren);
        painter.drawStage(st);
        SDL_RenderFlush(ren);
        // And blended by the painter itself into the renderer's picture.
        SDL_Surface* own = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* ownRen = SDL_CreateSoftwareRenderer(own);
        rt::sdl::painterFor(ownRen).setOutputSurface([own] { return own; });
        rt::sdl::painterFor(ownRen).drawStage(st);
        SDL_RenderFlush(ownRen);
        rt::sdl::Painter& one = rt::sdl::painterFor(eachRen);
        one.drawStage(st);  // takes the output's size
        SDL_SetRenderDrawColor(eachRen, 255, 255, 255, 255);
        SDL_RenderClear(eachRen);
        for (const rt::DrawItem& it : items) one.drawItems({it});
        SDL_RenderFlush(eachRen);
        auto differ = [&](SDL_Surface* a) {
            int n = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    n += static_cast<Uint32*>(a->pixels)[y * a->pitch / 4 + x] !=
                         static_cast<Uint32*>(each->pixels)[y * each->pitch / 4 + x];
            return n;
        };
        EXPECT_EQ(differ(surface), 0) << w << "x" << h;
        EXPECT_EQ(differ(own), 0) << w << "x" << h << ", blended by the painter";
        // The flamingo is neither rastered nor copied at its size.
        EXPECT_EQ(painter.cachedTextures() + 2, one.cachedTextures()) << w << "x" << h;
        for (SDL_Renderer* r : {ren, eachRen, ownRen}) {
            rt::sdl::releaseRenderer(r);
            SDL_DestroyRenderer(r);
        }
        for (SDL_Surface* s : {surface, each, own}) SDL_FreeSurface(s);
    }
}

// The painter's own blending gives the software renderer's pixels, bit for bit: rasters of
// every opacity over pictures of either 32-bit format, and see-through fills, clipped.
TEST(Blend, CopiesAndFillsGiveTheSoftwareRenderersPixels) {
    struct SurfaceDeleter {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
    auto make = [](Uint32 format, int w, int h) { return Surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format)); };
    auto px = [](SDL_Surface* s, int x, int y) -> Uint32& { return static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x]; };
    auto differ = [&](SDL_Surface* a, SDL_Surface* b) {
        int n = 0;
        for (int y = 0; y < a->h; ++y)
            for (int x = 0; x < a->w; ++x) n += px(a, x, y) != px(b, x, y);
        return n;
    };
    // Rows of every source byte over every picture byte (odd widths leave a tail to each row).
    const int w = 257, h = 256;
    std::mt19937 random(7);
    for (Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888}) {
        Surface under = make(format, w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) px(under.get(), x, y) = (random() & 0xff000000u) | ((x % 256) * 0x010101u ^ 0x00a05a);
        const SDL_Rect clip{3, 2, w - 10, h - 5};
        for (int a = 0; a < 256; ++a) {
            // A raster at opacity a, placed partly off the picture.
            Surface raster = make(SDL_PIXELFORMAT_ARGB8888, w, h);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) px(raster.get(), x, y) = Uint32(a) << 24 | (Uint32(y) * 0x010101u ^ 0x3c00c3);
            Surface mine = make(format, w, h), sdl = make(format, w, h);
            SDL_BlitSurface(under.get(), nullptr, mine.get(), nullptr);
            SDL_BlitSurface(under.get(), nullptr, sdl.get(), nullptr);
            ASSERT_TRUE(rt::sdl::blendCopy(raster.get(), {1, 0, w - 1, h}, mine.get(), -2, 1, clip));
            SDL_Rect at{-2, 1, 0, 0}, from{1, 0, w - 1, h};
            SDL_SetClipRect(sdl.get(), &clip);
            SDL_SetSurfaceBlendMode(raster.get(), SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(raster.get(), &from, sdl.get(), &at);
            EXPECT_EQ(differ(mine.get(), sdl.get()), 0) << "raster at opacity " << a << " over " << SDL_GetPixelFormatName(format);
            if (a == 0) continue;
            // A fill at opacity a: as a picture of the colour without alpha, and (see-through)
            // as a raster of it.
            const SDL_Color c{Uint8(a * 7), Uint8(255 - a), Uint8(a * 3 + 1), Uint8(a)};
            const SDL_Rect r{-1, 5, w - 3, h};
            for (bool asRaster : {false, true}) {
                if (asRaster && a == 255) continue;
                SDL_BlitSurface(under.get(), nullptr, mine.get(), nullptr);
                SDL_SetClipRect(sdl.get(), nullptr);
                SDL_BlitSurface(under.get(), nullptr, sdl.get(), nullptr);
                ASSERT_TRUE(rt::sdl::blendFill(mine.get(), r, c, Uint8(a), asRaster, clip));
                Surface colour = make(asRaster ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888, r.w, r.h);
                SDL_FillRect(colour.get(), nullptr, SDL_MapRGBA(colour->format, c.r, c.g, c.b, c.a));
                SDL_SetSurfaceBlendMode(colour.get(), SDL_BLENDMODE_BLEND);
                if (!asRaster) SDL_SetSurfaceAlphaMod(colour.get(), Uint8(a));
                SDL_Rect to = r;
                SDL_SetClipRect(sdl.get(), &clip);
                SDL_BlitSurface(colour.get(), nullptr, sdl.get(), &to);
                EXPECT_EQ(differ(mine.get(), sdl.get()), 0)
                    << (asRaster ? "raster-like" : "plain") << " fill at opacity " << a << " over " << SDL_GetPixelFormatName(format);
            }
        }
    }
}

TEST_F(DrawTest, ScreenshotOfAnEmptyStageIsWhite) {
    Picture pic(shoot("vetwick_draw_empty.png"));
    ASSERT_TRUE(pic.ok());
    EXPECT_EQ(pic.ink(0, 0, 800, 480), 0);
}

}  // namespace

// A panel's outline is unbroken at any window size, the stage stretched by a different amount
// on each axis (1200 by 800 lost a row of the left and right outlines, where the software
// renderer filled two triangles as a rectangle).
TEST_F(DrawTest, StraightOutlinesHaveNoGapsAtAnyWindowSize) {
    rt::Stage& st = rt::stage();
    st.addChild(object(0, 0, {Look::rect(800, 480, 0xc9ecffff, 0, 400, 240)}));
    st.addChild(object(0, 0, {Look::rect(720, 180, 0xffffffff, 34, 400, 202).outline(0x3cb44bff, 5)}));
    const int sizes[][2] = {{800, 480}, {1200, 800}, {1280, 800}, {1280, 768}, {1024, 600}, {1366, 768}, {1920, 1080}, {2560, 1600}};
    for (const auto& [w, h] : sizes) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
        SDL_Renderer* ren = SDL_CreateSoftwareRenderer(s);
        ASSERT_NE(ren, nullptr);
        rt::sdl::painterFor(ren).setOutputSurface([s] { return s; });
        rt::sdl::draw(ren, st);
        SDL_RenderFlush(ren);
        auto green = [&](int x, int y) {
            const Uint32 p = static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
            const int r = p >> 16 & 0xff, g = p >> 8 & 0xff, b = p & 0xff;
            return g > r + 60 && g > b + 60;
        };
        // The middle of each straight side, between the corners' arcs.
        const double sx = w / 800.0, sy = h / 480.0;
        const int left = int(std::lround(40 * sx)), right = int(std::lround(760 * sx)) - 1;
        const int top = int(std::lround(112 * sy)), bottom = int(std::lround(292 * sy)) - 1;
        std::vector<int> gaps;
        for (int y = int(std::ceil(146 * sy)); y < int(std::floor(258 * sy)); ++y)
            if (!green(left, y) || !green(right, y)) gaps.push_back(y);
        for (int x = int(std::ceil(74 * sx)); x < int(std::floor(726 * sx)); ++x)
            if (!green(x, top) || !green(x, bottom)) gaps.push_back(-x);
        EXPECT_TRUE(gaps.empty()) << w << " by " << h << ": gap at row (or -column) " << (gaps.empty() ? 0 : gaps[0]);
        rt::sdl::releaseRenderer(ren);
        SDL_DestroyRenderer(ren);
        SDL_FreeSurface(s);
    }
}
