/*
 * Lays out the time-up screen as a single frame and runs it. `init` arms one tap handler, writes
 * the final score and resets the level; each tap's name then goes to `endscreen::onTap`, which is
 * handed `remove` so that it can disarm the screen. The score field and the tap rules are shared
 * with the you-win screen, so changing them in `endscreen` changes both.
 */
#include "core/YouLose_Vetwick.h"

#include "core/Vetwick.h"
#include "runtime/Stage.h"
#include "core/clips/EndScreenClips.h"
#include "core/clips/ScreenArt.h"
#include "links/LinkClips.h"

using namespace screenart;

void YouLose_Vetwick::define(rt::Def<YouLose_Vetwick>& d) {
    d.frames(1);
    d.look(backdrop(0xdcebffff));
    d.look(rt::Look::ellipse(1000, 230, 0xc3dbf7ff, 400, 520));
    d.look(rt::Look::emoji("☁️", 70, 90, 70));
    d.look(rt::Look::emoji("☁️", 56, 700, 60));
    d.look(rt::Look::emoji("⏰", 70, 400, 46));
    d.look(title("Time's up!", 400, 106, 42, kBlueDark));
    d.look(rt::Look::label("Try again, the pets need you!", 20, kInk, 480, 30, 400, 144));
    // The score card.
    d.look(card(250, 64, kWhite, kBlue, 400, 200, 32));
    d.look(rt::Look::emoji("🏅", 44, 312, 200));
    // The pets wait for another go.
    d.look(rt::Look::ellipse(150, 22, 0x0000001f, 655, 318));
    d.look(rt::Look::emoji("🐶", 96, 625, 268));
    d.look(rt::Look::emoji("🐰", 72, 700, 284));
    d.look(rt::Look::emoji("💤", 36, 700, 214));

    // `showFinalScore` finds the field by this name; under another name the sum would be neither
    // stored nor shown.
    d.place("finalScore", &endscreen::makeScoreField, 1, 1, {420, 200});
    d.child<Mc_Liamyoulooseno_1314>("liam", 1, 1, {150, 250});
    d.child<ScreenReplayButton>("BtnPlayAgain", 1, 1, {400, 298}).button();
    d.child<mowelcopy2_1362>("BtnMoreGame", 1, 1, {700, 425});
    d.child<imglink1_1318>("btnGame1", 1, 1, {260, 414});
    d.child<imglink2_1320>("btnGame2", 1, 1, {400, 414});
    d.child<imglink3_1316>("btnGame3", 1, 1, {540, 414});
}

bool YouLose_Vetwick::armed() const {
    return hasEventListener(rt::EventType::Click,
                            rt::ListenerKey::of(this, &YouLose_Vetwick::onClick));
}

void YouLose_Vetwick::init() {
    if (!armed()) on(rt::EventType::Click, this, &YouLose_Vetwick::onClick);
    rt::stage().systemCursorVisible = true;
    updateScore();
    // Only the level goes back to 1 here; the score slots keep their values.
    Vetwick::currentLevel = 1;
}

void YouLose_Vetwick::updateScore() {
    endscreen::showFinalScore(*this);
    updateStar();
}

void YouLose_Vetwick::updateStar() {}

void YouLose_Vetwick::remove() {
    off(rt::EventType::Click, this, &YouLose_Vetwick::onClick);
}

void YouLose_Vetwick::onClick(rt::Event& e) {
    auto keep = self();  // play again drops this screen while the handler runs
    // `onTap` calls the lambda after the screen change, so its bare `this` relies on `keep`.
    endscreen::onTap(tappedName(e), [this] { remove(); });
}
