#include "core/Welcome_Vetwick.h"

#include "core/SoundController_Vetwick.h"
#include "core/Vetwick.h"
#include "runtime/Stage.h"
#include "core/clips/ScreenArt.h"
#include "links/LinkClips.h"

using namespace screenart;

void Welcome_Vetwick::define(rt::Def<Welcome_Vetwick>& d) {
    d.frames(1).script(1, &Welcome_Vetwick::opened);
    // Sky, sun, clouds, hills and the clinic.
    d.look(backdrop(kSky));
    d.look(rt::Look::emoji("☀️", 84, 86, 168));
    d.look(rt::Look::emoji("☁️", 76, 196, 140));
    d.look(rt::Look::emoji("☁️", 64, 640, 150));
    d.look(rt::Look::ellipse(1000, 260, kHill, 400, 500));
    d.look(rt::Look::rect(800, 110, kGrass, 0, 400, 425));
    d.look(rt::Look::emoji("🏥", 120, 700, 318));
    d.look(rt::Look::emoji("👩‍⚕️", 70, 616, 318));
    d.look(rt::Look::emoji("🌷", 34, 40, 455));
    d.look(rt::Look::emoji("🌼", 30, 760, 455));
    d.look(rt::Look::emoji("🌷", 30, 432, 462));
    // The title ribbon.
    d.look(card(540, 92, kCream, kPink, 400, 62, 46));
    d.look(rt::Look::emoji("🐾", 40, 170, 62));
    d.look(rt::Look::emoji("🐾", 40, 630, 62));
    d.look(title("Pemmi's Pet Clinic", 400, 62, 38));

    d.child<ScreenFriends>("friends", 1, 1, {232, 344}).noMouse();
    d.child<ScreenPets>("pets", 1, 1, {486, 414}).noMouse();
    d.child<ScreenPlayButton>("BtnPlay", 1, 1, {400, 215}).button();
    d.child<ScreenHelpButton>("BtnInstruction", 1, 1, {250, 225}).button();
    d.child<ScreenCreditButton>("BtnCredit", 1, 1, {550, 225}).button();
    d.child<ScreenSettingButton>("BtnSetting", 1, 1, {738, 62}).button();
    // Family logo and the store buttons; they open their own links.
    d.child<PMLogo>("pmLogo", 1, 1, {85, 55});
    d.child<addgames_1286>("addgames", 1, 1, {100, 425});
    d.child<moregames_1284>("BtnMoreGame", 1, 1, {700, 425});
}

bool Welcome_Vetwick::armed() const {
    return hasEventListener(rt::EventType::Click,
                            rt::ListenerKey::of(this, &Welcome_Vetwick::onClick));
}

void Welcome_Vetwick::init() {
    if (!armed()) on(rt::EventType::Click, this, &Welcome_Vetwick::onClick);
    // A level hides the pointer; every way back to this screen must show it again.
    rt::stage().systemCursorVisible = true;
}

void Welcome_Vetwick::opened() {
    // The ambience starts as the screen opens; the controller stops every effect right
    // after building the screen, so it is cut at once.
    if (auto* sc = Vetwick::soundController) sc->playSound(SoundController_Vetwick::SOUND_AMBIENCE);
}

void Welcome_Vetwick::remove() {
    off(rt::EventType::Click, this, &Welcome_Vetwick::onClick);
}

void Welcome_Vetwick::onClick(rt::Event& e) {
    auto keep = self();  // the controller may drop this screen while the handler runs
    Vetwick* game = Vetwick::instance;
    if (!game) return;
    const std::string name = tappedName(e);
    if (name == "BtnPlay") {
        remove();
        game->createTutorial();
        playClick();
    } else if (name == "BtnInstruction") {
        remove();
        game->createInstruction();
        playClick();
    } else if (name == "BtnCredit") {
        remove();
        game->createCreditScreen();
        playClick();
    } else if (name == "BtnSetting") {
        game->createSetting();
        playClick();
    } else if (name == "BtnMoreGame" || name == "BtnAddGame") {
        playClick();
    } else if (name == "BtnClose") {
        game->goingToClose = true;
        game->closeGame();
    }
}
