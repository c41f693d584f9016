#include "core/PauseScreen_Vetwick.h"

#include "core/SoundController_Vetwick.h"
#include "core/SoundSymbol1_Vetwick.h"
#include "core/SoundSymbol_Vetwick.h"
#include "core/Vetwick.h"
#include "links/LinkClips.h"

using rt::EventType;
using rt::Look;
using rt::Pose;

namespace {

constexpr rt::Colour kInk = 0x4a2c6aff;

// A button that is one tappable object: its looks, no children to take the tap instead.
rt::Factory button(std::vector<Look> looks) {
    return [looks] {
        auto b = rt::make<rt::HitBox>();
        b->looks = looks;
        return rt::Ptr(b);
    };
}

rt::Factory art(std::vector<Look> looks) {
    return [looks] {
        auto b = rt::make<rt::HitBox>();
        b->looks = looks;
        return rt::Ptr(b);
    };
}

// The name a tap is about: the innermost named object under the finger, below the screen.
std::string tappedName(const rt::Event& e) {
    for (rt::DisplayObject* o = e.target.get(); o && o != e.currentTarget; o = o->parent())
        if (!o->name.empty()) return o->name;
    return "";
}

}  // namespace

void PauseScreen_Vetwick::define(rt::Def<PauseScreen_Vetwick>& d) {
    d.frames(1);
    // Dims the still level and keeps every tap on this screen.
    d.place("", art({Look::rect(800, 480, 0x2a1a4a80)}), 1, 1, Pose{400, 240});
    d.place("", art({Look::rect(460, 300, 0xfff7fbff, 40).outline(kInk, 4),
                     Look::rect(200, 56, 0xffd36bff, 28, 0, -150).outline(kInk, 3),
                     Look::label("II", 30, kInk, 60, 44, 0, -150).boldText()}),
            1, 1, Pose{400, 250});
    d.place("btnPlay",
            button({Look::ellipse(132, 132, 0x3cc36bff).outline(0xffffffff, 6),
                    Look::label("▶", 66, 0xffffffff, 80, 80, 6, 0).boldText()}),
            1, 1, Pose{320, 232})
        .button();
    d.place("BtnHome",
            button({Look::ellipse(112, 112, 0xff9f43ff).outline(0xffffffff, 6),
                    Look::emoji("🏠", 62)}),
            1, 1, Pose{490, 232})
        .button();
    d.child<SoundSymbol_Vetwick>("soundBn", 1, 1, Pose{350, 345});
    d.child<SoundSymbol1_Vetwick>("soundBnEffects", 1, 1, Pose{450, 345});
    d.child<fbbutton_90>("button_FB", 1, 1, Pose{80, 410});
    d.child<wkslogo_97>("wikaspo", 1, 1, Pose{720, 410});
    // The hand's fingertip is its origin, so it points where the pointer is.
    d.place("bighand", art({Look::emoji("👆", 70, 6, 32)}), 1, 1, Pose{400, 240}).noMouse();
}

void PauseScreen_Vetwick::init() {
    on(EventType::Click, this, &PauseScreen_Vetwick::handleClick);
    on(EventType::EnterFrame, this, &PauseScreen_Vetwick::onEnter);
    if (auto* fx = child<rt::Clip>("soundBnEffects")) fx->gotoAndStop(Vetwick::soundOff ? 2 : 1);
    if (auto* mu = child<rt::Clip>("soundBn")) mu->gotoAndStop(Vetwick::musicOff ? 2 : 1);
}

void PauseScreen_Vetwick::remove() {
    off(EventType::Click, this, &PauseScreen_Vetwick::handleClick);
    off(EventType::EnterFrame, this, &PauseScreen_Vetwick::onEnter);
}

void PauseScreen_Vetwick::onEnter(rt::Event&) {
    auto hand = childByName("bighand");
    if (!hand) return;
    rt::Point p = globalToLocal(rt::stage().pointer());
    hand->x = p.x;
    hand->y = p.y;
    hand->mouseEnabled = false;
    hand->mouseChildren = false;
    setChildIndex(hand.get(), numChildren() - 1);
}

void PauseScreen_Vetwick::handleClick(rt::Event& e) {
    const std::string n = tappedName(e);
    auto* sc = Vetwick::soundController;
    Vetwick* game = Vetwick::instance;
    auto* fx = child<rt::Clip>("soundBnEffects");
    auto* mu = child<rt::Clip>("soundBn");
    // The switch has already taken the tap and set its volume; while paused everything
    // stays silent, and the new setting is heard at the resume.
    if (n == "s3") {
        if (fx) fx->gotoAndStop(2);
        Vetwick::soundOff = true;
        if (sc) sc->setSoundVolume(0);
    }
    if (n == "s4") {
        if (fx) fx->gotoAndStop(1);
        Vetwick::soundOff = false;
        if (sc) sc->setSoundVolume(0);
    }
    if (n == "s1") {
        if (mu) mu->gotoAndStop(2);
        Vetwick::musicOff = true;
        if (sc) sc->setMusicVolume(0);
    }
    if (n == "s2") {
        if (mu) mu->gotoAndStop(1);
        Vetwick::musicOff = false;
        if (sc) sc->setMusicVolume(0);
    }
    if (!game) return;
    if (n == "btnPlay" && Vetwick::Paused && Vetwick::startPause) game->unpauseGame();
    if (n == "BtnHome" && Vetwick::Paused) {
        Vetwick::pauseHome = true;
        game->unpauseGame();
    }
    if (n == "btnClose") {
        game->goingToClose = true;
        game->closeGame();
    }
}
