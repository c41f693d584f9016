/*
 * Animates the you-win star strip and the end-screen characters, and holds the score and tap logic
 * both end screens call. The strip is started at frame 2 from outside and reads `Vetwick::star` on
 * its way to decide where to stop. Sounds go through the shared controller and are skipped when
 * there is none.
 */
#include "core/clips/EndScreenClips.h"

#include <cmath>

#include "core/SoundController_Vetwick.h"
#include "core/Vetwick.h"

namespace {

using SC = SoundController_Vetwick;

void playEffect(int id) {
    if (auto* sc = Vetwick::soundController) sc->playSound(id);
}
void cut(int id) {
    if (auto* sc = Vetwick::soundController) sc->stopSound(id);
}

}  // namespace

// ---- star strip

void star_appe4_01_1348::define(rt::Def<star_appe4_01_1348>& d) {
    d.frames(kThreeStars);
    constexpr double kGap = 76, kSize = 64;
    // Three empty slots, then each star pops in over four frames from its sound frame.
    const int firstFrame[3] = {2, 8, 13};
    for (int i = 0; i < 3; ++i) {
        double x = (i - 1) * kGap;
        d.look(rt::Look::ellipse(kSize, kSize, 0xefe4c8ff, x, 0).outline(0xd9c89aff, 3));
        // Scale steps: the star overshoots to 1.15 and then settles at full size.
        const double pop[] = {0.35, 0.7, 1.15, 1.0};
        for (int k = 0; k < 4; ++k) {
            // Three single frames, then the last size stays to the end: star two is drawn at 8, 9
            // and 10, then from 11 to 18.
            int from = firstFrame[i] + k, to = k == 3 ? kThreeStars : from;
            d.look(from, to, rt::Look::emoji("⭐", kSize * pop[k], x, 0));
        }
    }
    d.script(1, &star_appe4_01_1348::frame1)
        .script(2, &star_appe4_01_1348::frame2)
        .script(kOneStar, &star_appe4_01_1348::frame7)
        .script(8, &star_appe4_01_1348::frame8)
        .script(kTwoStars, &star_appe4_01_1348::frame12)
        .script(13, &star_appe4_01_1348::frame13)
        .script(kThreeStars, &star_appe4_01_1348::frame18);
}

void star_appe4_01_1348::frame1() { stop(); }
void star_appe4_01_1348::frame2() { playEffect(SC::SOUND_STAR1); }
// Exact comparisons: an average such as 2.2 or 2.8 plays on to all three stars.
void star_appe4_01_1348::frame7() {
    if (Vetwick::star == 3) stop();
}
void star_appe4_01_1348::frame8() { playEffect(SC::SOUND_STAR2); }
void star_appe4_01_1348::frame12() {
    if (Vetwick::star == 2) stop();
}
void star_appe4_01_1348::frame13() { playEffect(SC::SOUND_STAR3); }
void star_appe4_01_1348::frame18() { stop(); }

// ---- characters

void Mc_Babystandingyouwin_1343::define(rt::Def<Mc_Babystandingyouwin_1343>& d) {
    d.frames(kFrames);
    for (int f = 1; f <= kFrames; ++f) {
        double t = (f - 1) / double(kFrames);
        // Two hops a loop, as the sine's negative half is folded up: 16 high on frames 7 and 19,
        // back at 0 on frame 13.
        double hop = std::abs(std::sin(2 * M_PI * t)) * 16;
        // The shadow narrows from 96 to 80 as she rises.
        d.look(f, f, rt::Look::ellipse(96 - hop, 18, 0x0000002a, 0, 78));
        d.look(f, f, rt::Look::emoji("👧", 140, 0, -hop));
        d.look(f, f, rt::Look::emoji(f <= kFrames / 2 ? "🙌" : "💖", 44, 58, -70 - hop));
    }
    d.hit("babyhit", 1, kFrames, {0, 0}, 120, 150);
    d.script(1, &Mc_Babystandingyouwin_1343::frame1);
}

void Mc_Babystandingyouwin_1343::frame1() {
    cut(SC::SOUND_CRY);
    cut(SC::SOUND_SOB);
    cut(SC::SOUND_TENSED);
    cut(SC::SOUND_WATCH);
}

void Mc_Liamyouwin_1344::define(rt::Def<Mc_Liamyouwin_1344>& d) {
    d.frames(1);
    d.look(rt::Look::ellipse(90, 18, 0x0000002a, 0, 78));
    d.look(rt::Look::emoji("👦", 140));
    d.look(rt::Look::emoji("🎈", 54, 62, -70));
    d.hit("liamhit", 1, 1, {0, 0}, 120, 150);
    d.script(1, &Mc_Liamyouwin_1344::frame1);
}

void Mc_Liamyouwin_1344::frame1() {
    stop();
    if (Vetwick::soundController) {
        cut(SC::SOUND_LIAMTENSE);
        cut(SC::SOUND_LIAMSOB);
    }
    mouseChildren = false;
}

void Mc_Liamyoulooseno_1314::define(rt::Def<Mc_Liamyoulooseno_1314>& d) {
    d.frames(kFrames);
    for (int f = 1; f <= kFrames; ++f) {
        // Two full swings in 16 frames: 9 to the right on frame 3, 9 to the left on frame 7, back
        // in the middle on frame 9.
        double shake = std::sin(2 * M_PI * (f - 1) / kFrames * 2) * 9;
        d.look(f, f, rt::Look::ellipse(90, 18, 0x0000002a, 0, 78));
        d.look(f, f, rt::Look::emoji("👦", 140, shake, 0));
        d.look(f, f, rt::Look::emoji("😟", 46, 60 + shake, -66));
    }
    d.script(1, &Mc_Liamyoulooseno_1314::frame1);
}

void Mc_Liamyoulooseno_1314::frame1() {
    if (Vetwick::soundController) cut(SC::SOUND_CHUTAKI);
}

// ---- shared by both end screens

namespace endscreen {

rt::Ptr makeScoreField() {
    auto t = std::make_shared<rt::TextField>(170, 60, 42, 0x5a3e2bff);
    t->format.bold = true;
    t->format.align = 0;
    t->mouseEnabled = false;
    t->text = "0";
    return t;
}

void showFinalScore(rt::DisplayObject& screen) {
    auto* field = screen.child<rt::TextField>("finalScore");
    // Leaves before the sum, so `Vetwick::finalScore` then keeps its earlier value.
    if (!field) return;
    double sum = Vetwick::totalScore1 + Vetwick::totalScore2 + Vetwick::totalScore3 +
                 Vetwick::totalScore4 + Vetwick::totalScore5;
    // The cast drops the fraction of the whole sum once: 120.9 becomes 120.
    Vetwick::finalScore = static_cast<int>(sum);
    field->text = std::to_string(Vetwick::finalScore);
}

void onTap(const std::string& name, const std::function<void()>& disarm) {
    if (name == "BtnPlayAgain") {
        // Without a game there is no screen change, but the click and the disarming still happen.
        if (Vetwick* game = Vetwick::instance) game->createWelcome();
        playEffect(SC::SOUND_CLICK);
        // Runs last, when the screen may already be off the stage; the caller has to hold it alive
        // until here.
        disarm();
    } else if (name == "BtnMoreGame") {
        playEffect(SC::SOUND_CLICK);
    }
}

}  // namespace endscreen
