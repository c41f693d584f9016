/*
 * Draws Charlie's seventeen states and runs the short scenes inside six of them, which carry the
 * story from one state to the next. Her state clip stands still on a frame until it is sent
 * elsewhere, while a scene plays on its own timeline and a script near its end, sometimes with a
 * count kept on the level, decides what follows. Scenes go to the level to move Jake, the doctor
 * and the props, and to their holder to move Charlie herself. That last move takes the scene off
 * the stage, so it comes at the end of a script.
 */
#include "levels/bird/CharlieClips.h"

#include "core/SoundController_Vetwick.h"
#include "core/clips/ClipKit.h"
#include "levels/bird/BirdKit.h"
#include "levels/bird/BirdLayout.h"
#include "levels/bird/Step5_Vetwick.h"

using S = SoundController_Vetwick;
using rt::Look;
namespace L = bird::layout;
using bird::holder;
using bird::levelOf;

namespace {

// The looks, the hit areas, the "no" scene and the end of the flight share this offset, so they
// stay lined up if it changes.
constexpr double kPerch = L::perchLift;

// Charlie herself, standing at (0, dy) of her state clip.
template <class T>
void drawBird(rt::Def<T>& d, int from, int to, double dy, const char* badge = "", bool flip = false) {
    // The shadow goes in before the bird so that she covers it, and it follows dy so that it stays
    // under her on the perch too.
    d.look(from, to, Look::ellipse(70, 16, 0x00000022, 0, dy + 38));
    Look b = Look::emoji("🐦", 84, 0, dy);
    if (flip) b.flipped();
    d.look(from, to, b);
    // An empty string means no badge, and then the disc behind it is left out as well.
    if (*badge) {
        d.look(from, to, kit::badgeDisc(42, dy - 40, 36));
        d.look(from, to, kit::badge(badge, 42, dy - 40, 36));
    }
}

void hurtLeg(std::vector<rt::LookSpan>& looks, int from, int to, double dy) {
    looks.push_back({from, to, Look::ellipse(22, 22, 0xff6b6b99, 8, dy + 34)});
}

}  // namespace

// ============================================================================ state clip

void Mc_Charliestep2_878::define(rt::Def<Mc_Charliestep2_878>& d) {
    d.frames(17);
    // Labels run on from frame 1, so the place in the list is the frame number: "leg break
    // crying1" is 4, "jumping" is 14, and 15 to 17 have none. The spans below use these numbers,
    // so a label put in the middle means renumbering them.
    d.labels(1, {"blank", "normal", "tense", "leg break crying1", "normalleg", "look at droper",
                 "Stand back side", "sayno", "drop", "apply band", "ExpnormalCharlie",
                 "ExptenseCharlie", "normal with bandage", "jumping"});
    drawBird(d, 2, 2, 0);
    drawBird(d, 3, 3, 0, "😟");
    drawBird(d, 4, 4, 0, "😢");
    hurtLeg(d.raw().looks, 4, 4, 0);
    drawBird(d, 5, 5, 0, "🤕");
    hurtLeg(d.raw().looks, 5, 5, 0);
    drawBird(d, 6, 6, 0, "👀");
    drawBird(d, 8, 8, kPerch, "🙅", true);
    drawBird(d, 9, 9, 0, "😮");
    drawBird(d, 10, 10, 0, "🤕");
    drawBird(d, 11, 11, kPerch, "🙂", true);
    drawBird(d, 12, 12, kPerch, "😟", true);
    drawBird(d, 13, 13, 0, "😊");
    d.look(13, 13, Look::emoji("🩹", 30, 10, 34));
    drawBird(d, 15, 17, 0);
    // The story clips draw over (or, for the flight and the jumps, instead of) the state.
    d.child<Charlielegbrakecryingcopy_880>("crying", 4, 4);
    d.child<Charlienormallookdroper_231>("look", 6, 6);
    d.child<Flyinggotobathtub_881>("flight", 7, 7);
    d.child<Charlielegbrakesayno_234>("no", 8, 8, rt::Pose{0, kPerch});
    d.child<Charliemouthinjectiondrop_236>("drops", 9, 9);
    d.child<Charlielegcottonjumping_244>("jump", 14, 14);
    // Her hit area: on the bed, or up on the basin while she waits there.
    d.hit("charliehit", 2, 6, rt::Pose{0, 0}, 150, 100);
    // Frames 1 and 7 get no area, so she cannot be tapped while blank or in flight.
    d.hit("charliehit", 8, 8, rt::Pose{0, kPerch}, 110, 96);
    d.hit("charliehit", 9, 10, rt::Pose{0, 0}, 150, 100);
    d.hit("charliehit", 11, 12, rt::Pose{0, kPerch}, 110, 96);
    d.hit("charliehit", 13, 17, rt::Pose{0, 0}, 150, 100);
    // Each state stops, so a move to a label holds until the next move. Entering one also cuts the
    // tense voice, which therefore cannot outlast frame 12.
    for (int f = 1; f <= 17; ++f)
        d.script(f, [](Mc_Charliestep2_878& c) {
            c.stop();
            if (c.currentFrame() != 12) stopIndex(S::SOUND_CHARLIETENSE);
        });
}

// ============================================================================ crying

void Charlielegbrakecryingcopy_880::define(rt::Def<Charlielegbrakecryingcopy_880>& d) {
    d.frames(16);
    for (int f = 1; f <= 16; ++f) {
        // Tears sink 4 a frame and start over where f % 8 is 0: 28 down at frame 7, back at the
        // top at frame 8.
        double fall = (f % 8) * 4.0;
        d.look(f, f, Look::emoji("💧", 18, -20, -8 + fall));
        d.look(f, f, Look::emoji("💧", 14, 18, -4 + fall * 0.8));
    }
    d.script(1, &Charlielegbrakecryingcopy_880::frame1).script(11, &Charlielegbrakecryingcopy_880::frame11);
}

void Charlielegbrakecryingcopy_880::frame1() {
    if (auto* lv = levelOf(*this)) ++lv->cryingCount;
}

// Passes one to three turn back here, so frames 12 to 16 first play on the pass that brings the
// count to 4. A test with >= would open the hint again on later passes.
void Charlielegbrakecryingcopy_880::frame11() {
    auto* lv = levelOf(*this);
    if (!lv) return;
    if (lv->cryingCount == 4) {  // exact: the hint opens once, she cries on
        lv->showJHint("h_charlie1");
        lv->setJHintPos(586, 108);
    } else {
        gotoAndPlay(1);
    }
}

// ============================================================================ look at dropper

void Charlienormallookdroper_231::define(rt::Def<Charlienormallookdroper_231>& d) {
    d.frames(11);
    for (int f = 1; f <= 11; ++f) d.look(f, f, Look::emoji("❓", 22 + f, -40, -46));
    d.script(11, &Charlienormallookdroper_231::frame11);
}

// Frame 7 of Charlie holds the flight, so this move alone starts it and the level is not needed.
void Charlienormallookdroper_231::frame11() {
    stop();
    if (rt::Clip* c = holder(*this)) c->gotoAndStop("Stand back side");
}

// ============================================================================ flight

void Flyinggotobathtub_881::define(rt::Def<Flyinggotobathtub_881>& d) {
    d.frames(25);
    // She rises from the bed to the basin's rim, wings beating.
    d.place("bird", [] {
                // The definition is built once and shared by later flights. Its two frames
                // alternate to beat the wings, while the tween on the outer clip does the
                // climbing.
                static const rt::ClipDef def = [] {
                    rt::ClipDef c;
                    c.className = "FlyingCharlie";
                    c.frames = 2;
                    c.looks.push_back({1, 1, Look::emoji("🐦", 84)});
                    c.looks.push_back({2, 2, Look::emoji("🕊️", 84)});
                    return c;
                }();
                return rt::Ptr(std::make_shared<DataClip>(def));
            },
            1, 25, rt::Pose{0, 0})
        .tween(rt::Pose{0, kPerch});
    d.script(3, &Flyinggotobathtub_881::frame3).script(25, &Flyinggotobathtub_881::frame25);
}

void Flyinggotobathtub_881::frame3() {
    if (auto* lv = levelOf(*this)) lv->playEffects("CharlieFlying");
}

void Flyinggotobathtub_881::frame25() {
    stop();
    // Charlie's change of state below may drop the last reference to this clip; keep holds it
    // until the script returns.
    auto keep = self();
    auto* lv = levelOf(*this);
    if (!lv) return;
    stopIndex(S::SOUND_FLYING);
    lv->sendTo("jack", "come");
    if (rt::Clip* c = holder(*this)) c->gotoAndStop("ExpnormalCharlie");
}

// ============================================================================ says no

void Charlielegbrakesayno_234::define(rt::Def<Charlielegbrakesayno_234>& d) {
    d.frames(22);
    for (int f = 1; f <= 22; ++f) d.look(f, f, Look::emoji("✋", 28, -44 + ((f / 3) % 2) * 8, -10));
    d.script(22, &Charlielegbrakesayno_234::frame22);
}

// Jake's calling clip leaves him in "come" and starts her voice; both are ended here before his
// hint opens.
void Charlielegbrakesayno_234::frame22() {
    stop();
    auto keep = self();
    auto* lv = levelOf(*this);
    if (!lv) return;
    stopIndex(S::SOUND_CHARLIENO);
    lv->sendTo("jack", "normal");
    lv->showJHint("h_chilli");
    lv->setJHintPos(598, 122);
    // This negates the scale the bubble has now, so it belongs after showJHint and must run once
    // per showing: a second run would turn it back.
    if (rt::Clip* b = lv->bubbleClip(Bubble::jhint)) b->scaleX = -b->scaleX;
    if (rt::Clip* c = holder(*this)) c->gotoAndStop("ExpnormalCharlie");
}

// ============================================================================ drops

void Charliemouthinjectiondrop_236::define(rt::Def<Charliemouthinjectiondrop_236>& d) {
    d.frames(25);
    for (int f = 1; f <= 20; ++f) {
        d.look(f, f, Look::emoji("💧", 34, -34, -30));
        // From frame 6 a small drop falls in steps of 4 and starts over every fifth frame: 4 at
        // frame 6, 16 at frame 9, 0 at frame 10.
        if (f >= 6) d.look(f, f, Look::emoji("💧", 12, -18, -28 + (f % 5) * 4));
    }
    d.look(21, 25, Look::emoji("😋", 28, 36, -40));
    d.script(21, &Charliemouthinjectiondrop_236::frame21).script(25, &Charliemouthinjectiondrop_236::frame25);
}

// The drops are last drawn on frame 20, so the dropper goes back just as they end.
void Charliemouthinjectiondrop_236::frame21() {
    if (auto* lv = levelOf(*this)) lv->sendToFrame("dropper", 1);
}

void Charliemouthinjectiondrop_236::frame25() {
    stop();
    auto keep = self();
    auto* lv = levelOf(*this);
    if (!lv) return;
    lv->sendTo("doctor", "normal");
    lv->sendTo("jack", "normal");
    lv->showDHint("h_charlieclick");
    if (rt::Clip* c = holder(*this)) c->gotoAndStop("normalleg");
}

// ============================================================================ jumping

void Charlielegcottonjumping_244::define(rt::Def<Charlielegcottonjumping_244>& d) {
    d.frames(14);
    for (int f = 1; f <= 14; ++f) {
        // She rises 7 a frame to 49 at frame 7 and is down again at frame 14. The shadow narrows
        // by the same amount, from 70 to 21 at the top.
        double up = f <= 7 ? f * 7.0 : (14 - f) * 7.0;
        d.look(f, f, Look::ellipse(70 - up, 16, 0x00000022, 0, 38));
        d.look(f, f, Look::emoji("🐦", 84, 0, -up));
        d.look(f, f, Look::emoji("🩹", 28, 10, 34 - up));
        // Above 30 means frames 5 to 9, around the top of the jump.
        if (up > 30) d.look(f, f, Look::emoji("✨", 24, -40, -40 - up));
    }
    d.script(1, &Charlielegcottonjumping_244::frame1).script(11, &Charlielegcottonjumping_244::frame11);
}

void Charlielegcottonjumping_244::frame1() {
    if (auto* lv = levelOf(*this)) ++lv->jumpCount;
}

// The first pass turns back here while she is still 21 up, so the two jumps run together; the
// second goes on down to frame 14.
void Charlielegcottonjumping_244::frame11() {
    auto* lv = levelOf(*this);
    if (!lv) return;
    if (lv->jumpCount == 2) {  // exact: Jake's last dialog starts once, she jumps on
        lv->sendTo("doctor", "lookroxy");
        lv->sendTo("jack", "dailog3");
    } else {
        gotoAndPlay(1);
    }
}
