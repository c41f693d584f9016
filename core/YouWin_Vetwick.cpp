/*
 * Lays out the you-win screen as a single frame and runs it. `init` arms the tap handler, then has
 * the final score written and the average rating worked out, and that rating decides where the
 * star strip stops. Taps go through `endscreen::onTap`, as on the you-lose screen.
 */
#include "core/YouWin_Vetwick.h"

#include "core/Vetwick.h"
#include "runtime/Stage.h"
#include "core/clips/EndScreenClips.h"
#include "core/clips/ScreenArt.h"
#include "links/LinkClips.h"

using namespace screenart;

void YouWin_Vetwick::define(rt::Def<YouWin_Vetwick>& d) {
    d.frames(1);
    d.look(backdrop(0xfff3c4ff));
    d.look(rt::Look::ellipse(1000, 230, 0xffe08aff, 400, 520));
    d.look(rt::Look::emoji("🎉", 70, 70, 62));
    d.look(rt::Look::emoji("🎊", 70, 730, 62));
    d.look(rt::Look::emoji("🎈", 56, 250, 40));
    d.look(rt::Look::emoji("🎈", 56, 560, 36));
    d.look(rt::Look::emoji("✨", 40, 300, 250));
    d.look(rt::Look::emoji("✨", 40, 500, 250));
    d.look(rt::Look::emoji("🏆", 78, 400, 52));
    d.look(title("You did it!", 400, 116, 44, kRose));
    // The score card: a star and the final score.
    d.look(card(250, 70, kWhite, kHelpDark, 400, 260, 35));
    d.look(rt::Look::emoji("🏅", 46, 312, 260));

    d.child<star_appe4_01_1348>("mySmiley", 1, 1, {400, 182});
    d.place("finalScore", &endscreen::makeScoreField, 1, 1, {420, 260});
    d.child<Mc_Babystandingyouwin_1343>("pemmi", 1, 1, {135, 240});
    d.child<Mc_Liamyouwin_1344>("liam2", 1, 1, {665, 240});
    d.child<ScreenReplayButton>("BtnPlayAgain", 1, 1, {400, 360}).button();
    d.child<mowel_1301>("BtnMoreGame", 1, 1, {700, 425});
    d.child<imglink_2_1328>("btnGame1", 1, 1, {80, 420});
    d.child<sdsdsd_1326>("btnGame2", 1, 1, {190, 420});
}

bool YouWin_Vetwick::armed() const {
    return hasEventListener(rt::EventType::Click,
                            rt::ListenerKey::of(this, &YouWin_Vetwick::onClick));
}

void YouWin_Vetwick::init() {
    if (!armed()) on(rt::EventType::Click, this, &YouWin_Vetwick::onClick);
    rt::stage().systemCursorVisible = true;
    updateScore();
    Vetwick::currentLevel = 1;
}

void YouWin_Vetwick::updateScore() {
    endscreen::showFinalScore(*this);
    updateStar();
}

void YouWin_Vetwick::updateStar() {
    // Divides by 5.0 to keep the fraction: a `starCount` of 15 gives 3 and the strip stops at
    // frame 7, 10 gives 2 and it stops at frame 12, while 11 gives 2.2 and it plays to frame 18.
    Vetwick::star = Vetwick::starCount / 5.0;
    // Started after `star` is set, because the strip reads it at frames 7 and 12; frame 1 would
    // only stop it again.
    if (auto* strip = child<rt::Clip>("mySmiley")) strip->gotoAndPlay(2);
}

void YouWin_Vetwick::remove() {
    off(rt::EventType::Click, this, &YouWin_Vetwick::onClick);
}

void YouWin_Vetwick::onClick(rt::Event& e) {
    auto keep = self();  // play again drops this screen while the handler runs
    endscreen::onTap(tappedName(e), [this] { remove(); });
}
