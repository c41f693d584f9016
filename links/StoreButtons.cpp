/*
 * Defines the buttons that lead to more games, to the add-games page and to the social page. Each
 * define() lays out the art and names the frame whose script registers the click handler; that
 * handler then makes one URLHandler call. The handlers do not look at the event's target, so
 * whichever part of the clip was clicked, the action is the same.
 */
#include "links/StoreButtons.h"

#include "GameURL/URLHandler.h"
#include "links/LinkArt.h"

using namespace links;

namespace {
// Badges and halos take the same size, and halo() adds its own margin, so a change here keeps them
// matched.
constexpr double kW = 150, kH = 70;
}

// ---- moregames_1284
void moregames_1284::define(rt::Def<moregames_1284>& d) {
    d.frames(1)
        .place("BtnMoreGame", art(badge(kW, kH, colour::kGreen, "🎮", "More games")), 1, 1)
        .button()
        .script(1, &moregames_1284::frame1);
}

void moregames_1284::frame1() {
    stop();
    on(rt::EventType::Click, this, &moregames_1284::onMGClick);
}

void moregames_1284::onMGClick(rt::Event&) { URLHandler::openPlayMoreGames("baby-pemmi"); }

// ---- mowel_1301: pops in on frame 1, then rests on frame 2 with a halo
void mowel_1301::define(rt::Def<mowel_1301>& d) {
    // The button is visible from frame 1, but the halo and the click listener arrive only with
    // frame 2, where the clip stops.
    d.frames(2)
        .look(2, 2, halo(kW, kH, colour::kGlow, false))
        .place("BtnMoreGame", art(badge(kW, kH, colour::kBlue, "🎲", "More games")), 1, 2)
        .button()
        .script(2, &mowel_1301::frame2);
}

void mowel_1301::frame2() {
    stop();
    on(rt::EventType::Click, this, &mowel_1301::onMGClick);
}

void mowel_1301::onMGClick(rt::Event&) { URLHandler::openAPKMoreGames(); }

// ---- mowelcopy2_1362
void mowelcopy2_1362::define(rt::Def<mowelcopy2_1362>& d) {
    d.frames(1)
        .look(halo(kW, kH, colour::kGlow, false))
        .place("BtnMoreGame", art(badge(kW, kH, colour::kTeal, "🎲", "More games")), 1, 1)
        .button()
        .script(1, &mowelcopy2_1362::frame1);
}

void mowelcopy2_1362::frame1() {
    stop();
    on(rt::EventType::Click, this, &mowelcopy2_1362::onMGClick);
}

void mowelcopy2_1362::onMGClick(rt::Event&) { URLHandler::openAPKMoreGames(); }

// ---- addgames_1286: its halo breathes while it plays round
void addgames_1286::define(rt::Def<addgames_1286>& d) {
    // The button spans all 24 frames while the halo behind it changes at frame 13, from 158 by 78
    // to 168 by 88.
    d.frames(24)
        .look(1, 12, halo(kW, kH, colour::kGlow, false))
        .look(13, 24, halo(kW, kH, colour::kGlow, true))
        .place("BtnAddGame", art(badge(kW, kH, colour::kOrange, "➕", "Add games")), 1, 24)
        .button()
        .script(1, &addgames_1286::frame1);
}

// Stopping here, as the other buttons do in their scripts, would freeze the halo at its small
// size.
void addgames_1286::frame1() { on(rt::EventType::Click, this, &addgames_1286::onAGClick); }

void addgames_1286::onAGClick(rt::Event&) { URLHandler::openAddMoreGames(); }

// ---- fbbutton_90
void fbbutton_90::define(rt::Def<fbbutton_90>& d) {
    rt::Look square = rt::Look::rect(72, 72, colour::kSocial, 16);
    square.outline(colour::kWhite, 3);
    d.frames(2)
        .look(square)
        .look(rt::Look::label("f", 48, colour::kWhite, 60, 64, 4, 2).boldText())
        .script(2, &fbbutton_90::frame2);
}

// The face is made of the clip's own looks, with no placed button child, so buttonMode is set on
// the clip itself. Before this frame runs, no click handler is registered.
void fbbutton_90::frame2() {
    stop();
    buttonMode = true;
    on(rt::EventType::Click, this, &fbbutton_90::onFBLogoClick);
}

void fbbutton_90::onFBLogoClick(rt::Event&) { URLHandler::openFBURL(); }
