/*
 * Draws the tool clips frame by frame and lets them report progress to the level that holds them.
 * In the bunny level the pouring clip sits on the bottle's frame 3, its last frame steps the
 * bottle to frame 4, and that frame's script opens the next hint. The torch bar reports once it is
 * full, at frame 12.
 */
#include "core/clips/ToolClips.h"

#include "core/SoundController_Vetwick.h"
#include "core/clips/ClipKit.h"
#include "levels/bird/Step5_Vetwick.h"
#include "levels/bunny/Step4_Vetwick.h"
#include "levels/cat/Step6_Vetwick.h"

using S = SoundController_Vetwick;
using rt::Look;

// ============================================================================ bottle

void Dettolbottlestep4_824::define(rt::Def<Dettolbottlestep4_824>& d) {
    d.frames(5);
    d.look(1, 5, Look::ellipse(86, 86, 0xffffffaa).outline(kit::kRim, 2));
    d.look(1, 2, Look::emoji("🧴", 66));
    d.look(3, 3, Look::emoji("🧴", 66, 0, -10));
    d.look(4, 4, Look::emoji("🧴", 60, -14, 0));
    d.look(4, 4, Look::emoji("☁️", 36, 22, 18));
    d.look(5, 5, Look::emoji("🧴", 60, -8, 0));
    // The pouring exists on frame 3 only, so leaving that frame takes it off the bottle. Frame 3
    // has no script and does not stop the bottle itself.
    d.child<Droppingdettole_829>("anim", 3, 3, rt::Pose{0, 20});
    d.script(1, &Dettolbottlestep4_824::frame1).script(4, &Dettolbottlestep4_824::frame4);
}

void Dettolbottlestep4_824::frame1() {
    stop();
    mouseChildren = false;
}

void Dettolbottlestep4_824::frame4() {
    stop();
    if (auto* bird = dynamic_cast<Step5_Vetwick*>(parent()))
        bird->showDHint("h_cotton");
    else if (auto* bunny = dynamic_cast<Step4_Vetwick*>(parent()))
        bunny->showDHint("h_cotton1");
}

// ============================================================================ pouring

void Droppingdettole_829::define(rt::Def<Droppingdettole_829>& d) {
    d.frames(23);
    for (int f = 4; f <= 20; ++f) {
        double fall = (f - 4) * 3.0;
        d.look(f, f, Look::emoji("💧", 20, -4, fall));
        // The second drop trails by four frames, or 12 points: the two are at 12 and 0 on frame 8,
        // at 48 and 36 on frame 20.
        if (f >= 8) d.look(f, f, Look::emoji("💧", 16, 6, fall - 12));
    }
    d.script(6, &Droppingdettole_829::frame6)
        .script(13, &Droppingdettole_829::frame13)
        .script(23, &Droppingdettole_829::frame23);
}

void Droppingdettole_829::frame6() {
    if (auto* bird = levelUp<Step5_Vetwick>(*this, 3))
        bird->playEffects("CreamDrop");
    else if (auto* bunny = levelUp<Step4_Vetwick>(*this, 2))
        bunny->playEffects("CreamDrop");
}

void Droppingdettole_829::frame13() { stopIndex(S::SOUND_CREAMDROP); }

void Droppingdettole_829::frame23() {
    stop();
    // Stepping the bottle off frame 3 removes this clip from it, so the extra reference keeps the
    // clip alive until the script returns.
    auto keep = self();
    auto* bottle = dynamic_cast<rt::Clip*>(parent());
    if (levelUp<Step5_Vetwick>(*this, 3)) {
        stopIndex(S::SOUND_CREAMDROP);
        if (bottle) bottle->nextFrame();
    } else if (levelUp<Step4_Vetwick>(*this, 2)) {
        if (bottle) bottle->nextFrame();
    }
}

// ============================================================================ torch bar

void Fillbarcopy_847::define(rt::Def<Fillbarcopy_847>& d) {
    constexpr double kW = 180, kH = 22;
    // Frames 1-13 fill the bar; 14, "blank", shows nothing (the cat's close-up puts the bar
    // away there once the torch is done).
    d.frames(14).label(14, "blank");
    d.look(1, 13, Look::rect(kW + 8, kH + 8, kit::kPaper, (kH + 8) / 2).outline(kit::kRim, 2));
    for (int f = 2; f <= 13; ++f) {
        // The width never drops below the height, which keeps the ends round: frame 2 gives 180 /
        // 11 = 16.4, raised to 22, frame 3 gives 32.7 and frame 12 the full 180. The x offset
        // holds the left end at -90.
        double w = std::max(kH, kW * std::min(f - 1, 11) / 11.0);
        d.look(f, f, Look::rect(w, kH, 0xffd23fff, kH / 2, -kW / 2 + w / 2, 0));
    }
    d.look(1, 13, Look::emoji("🔦", 30, -kW / 2 - 22, 0));
    d.script(1, [](Fillbarcopy_847& b) { b.stop(); });
    d.script(12, &Fillbarcopy_847::frame12);
    // Looks the same as frame 12 but reports nothing, so a step past full does not call the level
    // again.
    d.script(13, [](Fillbarcopy_847& b) { b.stop(); });
    d.script(14, [](Fillbarcopy_847& b) { b.stop(); });
}

void Fillbarcopy_847::frame12() {
    stop();
    if (auto* bunny = levelUp<Step4_Vetwick>(*this, 2)) bunny->flag1 = true;
    if (auto* cat = levelUp<Step6_Vetwick>(*this, 2)) cat->afterTorch();
}

// ============================================================================ torch

void torch_793::define(rt::Def<torch_793>& d) {
    d.frames(2).label(2, "blank");
    d.look(1, 1, Look::ellipse(86, 86, 0xffffffaa).outline(kit::kRim, 2));
    d.look(1, 1, Look::emoji("🔦", 62));
    d.script(1, [](torch_793& t) {
        t.stop();
        t.mouseChildren = false;
    });
    d.script(2, [](torch_793& t) { t.stop(); });
}
