#include "host/PreloaderClips.h"

#include <cmath>

#include "host/HostSettings.h"
#include "host/MainClass.h"
#include "runtime/Stage.h"

using rt::Look;
using rt::Pose;

namespace {

constexpr rt::Colour kInk = 0x4a2c6aff;       // dark plum for outlines and text
constexpr rt::Colour kSky = 0xcdeeffff;
constexpr rt::Colour kGrass = 0x9bd67aff;
constexpr rt::Colour kTrack = 0xffffffff;
constexpr rt::Colour kFill = 0xff8fb8ff;
constexpr rt::Colour kGo = 0x3cc36bff;
constexpr rt::Colour kWaiting = 0xb9b9c4ff;

// The start buttons sit at the bar display's origin, the bar below them.
constexpr double kBarY = 95;
constexpr double kBarW = 404, kBarH = 30;

rt::Factory lookBox(Look l) { return rt::boxFactory(std::move(l)); }

}  // namespace

// ---- intro animation

void PLK_Panlark_preloader_animationpre_6::define(rt::Def<PLK_Panlark_preloader_animationpre_6>& d) {
    d.frames(12);
    // The pets pop up from the grass one after another.
    struct Pet {
        const char* glyph;
        double x;
        int from;
    };
    const Pet pets[] = {{"🐰", 200, 1}, {"🐱", 310, 3}, {"🐦", 490, 5}, {"🐶", 600, 7}};
    int phase = 1;
    for (const Pet& p : pets) {
        d.place("", PreHopper::of(p.glyph, 84, phase), p.from, 12, Pose{p.x, 260, 0.2, 0.2})
            .tween(Pose{p.x, 195, 1, 1})
            .noMouse();
        phase += 6;
    }
    // The second display lies hidden under the first, so only one start button shows.
    d.child<Tamsel_preloader_BarDisplay_sg_gfxprecopy_9>("bar1", 1, 12, Pose{400, 320}).hidden();
    d.child<Tamsel_preloader_BarDisplay_sg_gfxprecopy_9>("bar", 1, 12, Pose{400, 320});
    d.script(12, &PLK_Panlark_preloader_animationpre_6::atFrame12);
}

void PLK_Panlark_preloader_animationpre_6::atFrame12() {
    stop();
    if (auto* host = up<MainClass>(1)) host->playBar1();
}

// ---- bar display

void Tamsel_preloader_BarDisplay_sg_gfxprecopy_9::define(
    rt::Def<Tamsel_preloader_BarDisplay_sg_gfxprecopy_9>& d) {
    d.frames(kReadyFrame);
    d.look(Look::rect(kBarW + 8, kBarH + 8, 0xffffffcc, (kBarH + 8) / 2, 0, kBarY).outline(kInk, 3));
    // The fill grows from the bar's left end; its box starts at the origin so scaling keeps it there.
    Look fill = Look::rect(kBarW - 4, kBarH - 8, kFill, (kBarH - 8) / 2, (kBarW - 4) / 2, 0);
    d.place("fill", lookBox(fill), 2, kReadyFrame, Pose{-(kBarW - 4) / 2, kBarY, 0.02, 1})
        .tween(Pose{-(kBarW - 4) / 2, kBarY, 1, 1})
        .noMouse();
    d.place("", lookBox(Look::emoji("🐾", 34)), 1, kReadyFrame, Pose{-kBarW / 2 - 30, kBarY})
        .noMouse();
    d.child<PreStartButtonWaiting>("start1", 1, kReadyFrame - 1, Pose{0, 0});
    d.child<PreStartButton>("start2", kReadyFrame, kReadyFrame, Pose{0, 0}).button();
    d.script(1, &Tamsel_preloader_BarDisplay_sg_gfxprecopy_9::atFrame1);
    d.script(kReadyFrame, &Tamsel_preloader_BarDisplay_sg_gfxprecopy_9::atReadyFrame);
}

void Tamsel_preloader_BarDisplay_sg_gfxprecopy_9::atFrame1() { stop(); }

void Tamsel_preloader_BarDisplay_sg_gfxprecopy_9::atReadyFrame() {
    stop();
    if (auto start = childByName("start2")) {
        start->buttonMode = true;
        start->on(rt::EventType::Click, this, &Tamsel_preloader_BarDisplay_sg_gfxprecopy_9::onStartTap);
    }
}

void Tamsel_preloader_BarDisplay_sg_gfxprecopy_9::onStartTap(rt::Event&) {
    // Only the display that sits in the host's own animation may start the game.
    if (auto* host = up<MainClass>(2)) host->loadModule();
}

// ---- start buttons

void PreStartButtonWaiting::define(rt::Def<PreStartButtonWaiting>& d) {
    d.frames(1)
        .look(Look::ellipse(104, 104, kWaiting).outline(0xffffffff, 5))
        .look(Look::label("▶", 50, 0xffffffff, 60, 60, 4, 0).boldText());
}

void PreStartButton::define(rt::Def<PreStartButton>& d) {
    // Two sizes, a beat apart: a soft pulse that says "tap me".
    d.frames(20)
        .look(1, 10, Look::ellipse(110, 110, kGo).outline(0xffffffff, 6))
        .look(11, 20, Look::ellipse(120, 120, kGo).outline(0xffffffff, 6))
        .look(1, 10, Look::label("▶", 56, 0xffffffff, 64, 64, 5, 0).boldText())
        .look(11, 20, Look::label("▶", 62, 0xffffffff, 70, 70, 5, 0).boldText());
}

// ---- logos and button art

void Symbol105_5::define(rt::Def<Symbol105_5>& d) {
    d.frames(1)
        .look(Look::rect(100, 86, 0xffffffff, 18).outline(kInk, 3))
        .look(Look::emoji("🏡", 44, 0, -10))
        .look(Look::label("Family", 15, kInk, 90, 20, 0, 28).boldText())
        .script(1, &Symbol105_5::atFrame1);
}

void Symbol105_5::atFrame1() {
    buttonMode = true;
    on(rt::EventType::Click, this, &Symbol105_5::onTap);
}

void Symbol105_5::onTap(rt::Event&) {
    // A refused link changes nothing.
    rt::app().openLink(host_settings::kFamilyPortalHome, "");
}

void babypemmitext_pr_2::define(rt::Def<babypemmitext_pr_2>& d) {
    d.frames(1)
        .look(Look::rect(580, 86, 0xfff3f8ff, 43).outline(kFill, 5))
        .look(Look::emoji("👶", 50, -242, 0))
        .look(Look::label("Pemmi's Pet Clinic", 34, kInk, 400, 56, 0, 0).boldText())
        .look(Look::emoji("🩺", 46, 244, 0))
        .script(1, &babypemmitext_pr_2::atFrame1);
}

void babypemmitext_pr_2::atFrame1() {
    buttonMode = true;
    on(rt::EventType::Click, this, &babypemmitext_pr_2::onTap);
}

void babypemmitext_pr_2::onTap(rt::Event&) {
    rt::app().openLink(host_settings::kFamilyPortalHome, "_blank");
}

void buttonspre_16::define(rt::Def<buttonspre_16>& d) {
    d.frames(1)
        .look(Look::ellipse(150, 150, 0xffe9a8ff).outline(0xffffffff, 6))
        .script(1, &buttonspre_16::atFrame1);
}

void buttonspre_16::atFrame1() { buttonMode = true; }

// ---- scenery (mc2), centred on the stage

void PreloaderArt::define(rt::Def<PreloaderArt>& d) {
    d.frames(1)
        .look(Look::rect(800, 480, kSky))
        .look(Look::ellipse(1100, 260, kGrass, 0, 250))
        .look(Look::emoji("☀️", 76, -328, -182))
        .look(Look::emoji("☁️", 70, 350, -190))
        .look(Look::emoji("☁️", 46, 0, -62))
        .look(Look::emoji("🏥", 86, 330, 130))
        .look(Look::emoji("🌷", 38, 250, 214))
        .look(Look::emoji("🌼", 34, 295, 208));
    d.child<babypemmitext_pr_2>("babypemmitext", 1, 1, Pose{0, -160}).button();
    d.child<buttonspre_16>("buttons", 1, 1, Pose{0, 80}).button();
    d.child<Symbol105_5>("familyLogo", 1, 1, Pose{-328, 178}).button();
}

// ---- hopping pets

void PreHopper::define(rt::Def<PreHopper>& d) {
    d.frames(kFrames);
    for (int f = 1; f <= kFrames; ++f) d.script(f, std::function<void(PreHopper&)>([f](PreHopper& c) { c.hop(f); }));
}

rt::Factory PreHopper::of(std::string glyph, double size, int phase) {
    return [glyph, size, phase] {
        auto p = rt::make<PreHopper>();
        p->size_ = size;
        p->looks = {Look::emoji(glyph, size)};
        p->gotoAndPlay(1 + (phase - 1) % kFrames);
        p->hop(p->currentFrame());
        return rt::Ptr(p);
    };
}

void PreHopper::hop(int frame) {
    if (looks.empty()) return;
    // Half a sine: up and down once per loop, resting on the ground for the other half.
    double t = double(frame - 1) / kFrames;
    double lift = t < 0.5 ? std::sin(t * 2 * M_PI) * 18 : 0;
    looks[0].box = rt::Rect::centred(size_, size_, 0, -std::abs(lift));
}
