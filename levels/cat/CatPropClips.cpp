/*
 * Defines the cat's animations, the dustbin, the tools and the pictures carried in the hand. The
 * opener play is a chain in which each clip sends the cat to the frame that holds the next one,
 * until Jake's "no" brings the next hint. The rat and dustbin clips end by opening a hint, the
 * camera by opening the close-up. Passes are counted on the level, so a clip that repeats keeps no
 * state of its own. Tools are either shown or "blank", and carried pictures are a single stopped
 * frame, apart from the opener.
 */
#include "levels/cat/CatPropClips.h"

#include <cmath>

#include "core/clips/ClipKit.h"
#include "levels/cat/CatKit.h"
#include "levels/cat/Step6_Vetwick.h"

using namespace cat::art;
using rt::Look;
using rt::Pose;

namespace {

constexpr double kPi = 3.14159265358979;

// Frame f of n as 0..1, for simple tweens.
double phase(int f, int n) { return n > 1 ? double(f - 1) / double(n - 1) : 0; }

}  // namespace

// ============================================================================ the first opener

void Roxy_normalmouthopener_258::define(rt::Def<Roxy_normalmouthopener_258>& d) {
    d.frames(29);
    for (int f = 1; f <= 29; ++f) {
        double wobble = std::sin(f * 1.3) * 8;
        d.look(f, f, glyph(kOpener, 40, wobble, 26));
        if (f % 6 < 3) d.look(f, f, glyph(kAngry, 26, 42, -40));
    }
    d.script(29, [](Roxy_normalmouthopener_258& c) {
        c.stop();
        // The move needs no level but still goes through withLevel, so outside the cat level the
        // chain ends here.
        cat::withLevel(c, 2, [&c](Step6_Vetwick&) {
            if (rt::Clip* roxy = cat::holder(c)) roxy->gotoAndStop("Mouth opener play");
        });
    });
}

void Roxy_mouthopenerplay_260::define(rt::Def<Roxy_mouthopenerplay_260>& d) {
    d.frames(25);
    for (int f = 1; f <= 25; ++f) {
        // phase runs from 0 to 1 over the 25 frames, so the opener makes one full round: x is 40
        // at frame 1, -40 at 13 and 40 again at 25.
        double a = phase(f, 25) * 2 * kPi;
        d.look(f, f, glyph(kOpener, 36, std::cos(a) * 40, 10 + std::sin(a) * 24));
        if (f >= 12) d.look(f, f, glyph(kAngry, 28, 44, -44));
    }
    d.script(12, [](Roxy_mouthopenerplay_260& c) {
        cat::withLevel(c, 2, [](Step6_Vetwick& lv) {
            lv.sendTo("doctor", "lookroxy");
            lv.playEffects("RoxyAngry");
        });
    });
    d.script(25, [](Roxy_mouthopenerplay_260& c) {
        c.stop();
        cat::withLevel(c, 2, [](Step6_Vetwick& lv) {
            lv.playEffects("DocLaugh");
            lv.sendTo("doctor", "laugh");
            lv.playEffects("JackLaugh");
            lv.sendTo("jack", "laugh");
        });
        // This one move needs only the cat.
        if (rt::Clip* roxy = cat::holder(c)) roxy->gotoAndStop("Opener play");
    });
}

void Roxy_mouthopenerplaycopy_262::define(rt::Def<Roxy_mouthopenerplaycopy_262>& d) {
    d.frames(30);
    for (int f = 1; f <= 30; ++f) {
        double paw = std::sin(f * 0.9) * 14;
        d.look(f, f, glyph(kOpener, 34, -36, 40));
        // paw swings between -14 and 14, and half its distance is taken off y, so the paw lifts by
        // up to 7 at either end.
        d.look(f, f, glyph("🐾", 24, -20 + paw, 30 - std::abs(paw) * 0.5));
        if ((f / 4) % 2) d.look(f, f, glyph(kAngry, 26, 40, -42));
    }
    // Runs again whenever the clip comes back to frame 1, so scratchCount counts passes.
    d.script(1, [](Roxy_mouthopenerplaycopy_262& c) {
        cat::withLevel(c, 2, [](Step6_Vetwick& lv) { ++lv.scratchCount; });
    });
    d.script(26, [](Roxy_mouthopenerplaycopy_262& c) {
        cat::withLevel(c, 2, [&c](Step6_Vetwick& lv) {
            // The test must be for equality. The second pass makes the count 2 and sends Jake to
            // "noroxy"; from 3 on the test fails and the clip just repeats. With >= he would be
            // sent there again on each later pass.
            if (lv.scratchCount == 2) {
                // Jake's "no" comes once; the scratching plays on round its end.
                lv.sendTo("jack", "noroxy");
                lv.sendTo("doctor", "normal");
            } else {
                c.gotoAndPlay(1);
            }
        });
    });
}

// ============================================================================ the toy mouse

void Roxy_playrat_263::define(rt::Def<Roxy_playrat_263>& d) {
    d.frames(29);
    for (int f = 1; f <= 29; ++f) {
        double a = phase(f, 29) * 2 * kPi;
        // One swing to each side: x is 46 at frame 8, 0 at 15 and -46 at 22, with y at 30 in the
        // middle and 40 at the ends.
        d.look(f, f, glyph(kRat, 34, std::sin(a) * 46, 40 - std::abs(std::cos(a)) * 10));
        if (f % 10 < 5) d.look(f, f, glyph("💕", 22, 40, -44));
    }
    d.script(1, [](Roxy_playrat_263& c) {
        cat::withLevel(c, 2, [](Step6_Vetwick& lv) { ++lv.actionCount; });
    });
    d.script(29, [](Roxy_playrat_263& c) {
        cat::withLevel(c, 2, [&c](Step6_Vetwick& lv) {
            // Frame 1 has already raised the count, so this reads 1, 2 and 3 on successive passes
            // and the third one ends the play.
            if (lv.actionCount >= 3) {
                c.stop();
                lv.actionCount = 0;
                lv.sendTo("doctor", "normal");
                lv.sendTo("jack", "normal");
                lv.showDHint("h_opener3");
                // The rat tool goes back to its first frame. The cat is moved last because this
                // clip is placed only on her "Play with rat toy" frame.
                lv.sendToFrame("rat", 1);
                lv.sendTo("roxy1", "normal");
            } else {
                c.gotoAndPlay(1);
            }
        });
    });
}

// ============================================================================ the camera

void Roxy_normalmouthcamera_1009::define(rt::Def<Roxy_normalmouthcamera_1009>& d) {
    d.frames(7);
    for (int f = 1; f <= 7; ++f) {
        d.look(f, f, glyph(kCamera, 40, 6 - f, 24));
        if (f == 3 || f == 4) d.look(f, f, glyph("⚡", 28, 26, 0));
    }
    d.script(7, [](Roxy_normalmouthcamera_1009& c) {
        cat::talkLoop(c, 2, 2, [](Step6_Vetwick& lv) {
            lv.sendTo("doctor", "normal");
            lv.sendTo("jack", "normal");
            rt::Clip* zoom = lv.sceneClip("roxyZoom");
            // What remains concerns the close-up alone; without it, the doctor and Jake have still
            // been put back to "normal".
            if (!zoom) return;
            zoom->gotoAndPlay(2);
            for (const char* t : {"jet", "sucker", "cutter", "brush", "pogo", "torch"})
                lv.sendTo(std::string("roxyZoom.") + t, "blank");
            lv.sendToFrame("roxyZoom.roxy1", 3);  // the germ view
        });
    });
}

// ============================================================================ the dustbin

void dustbin_987::define(rt::Def<dustbin_987>& d) {
    d.frames(7);
    d.look(shadow(70, 0, 38));
    d.look(glyph(kBin, 72));
    // The opener falls 12 a frame, from -60 at frame 2 to -12 at 6, and is gone on 7, where the
    // next hint opens.
    for (int f = 2; f <= 6; ++f) d.look(f, f, glyph(kOpener, 34, 0, -60 + (f - 2) * 12));
    d.look(2, 5, Look::rect(56, 8, 0x8a8a8aff, 4, 0, -44));  // the lid, open
    d.hit("hitdustbin", 1, 7, Pose{0, 0}, 80, 90);
    d.script(1, [](dustbin_987& b) { b.stop(); });
    // The bin stands directly on the level, hence one step up instead of two.
    d.script(2, [](dustbin_987& b) {
        cat::withLevel(b, 1, [](Step6_Vetwick& lv) { lv.playEffects("Dustbin"); });
    });
    d.script(7, [](dustbin_987& b) {
        b.stop();
        cat::withLevel(b, 1, [](Step6_Vetwick& lv) { lv.showDHint("h_opener1"); });
    });
}

// ============================================================================ tool pictures

void Mc_Thoothpastebunchcopy_1018::define(rt::Def<Mc_Thoothpastebunchcopy_1018>& d) {
    d.frames(2);
    d.look(plate(72));
    d.look(glyph(kPaste, 52));
    d.place("paste", cat::sprite({Look::ellipse(22, 14, 0xffffffff, 10, -26).outline(0x7fc8f8ff, 2)}),
            1, 2, Pose{0, 0});
    // The two frames swap who takes the pointer: on 1 the bunch answers as a whole, on 2 it steps
    // aside for its children.
    d.script(1, [](Mc_Thoothpastebunchcopy_1018& p) {
        p.stop();
        p.mouseEnabled = true;
        p.mouseChildren = false;
    });
    d.script(2, [](Mc_Thoothpastebunchcopy_1018& p) {
        p.stop();
        p.mouseEnabled = false;
        p.mouseChildren = true;
    });
}

void Dentalclipper_1032::define(rt::Def<Dentalclipper_1032>& d) {
    d.look(glyph(kCutter, 50));
    d.place("tip", cat::sprite({Look::ellipse(10, 10, 0xb0b0b0ff, 16, -16)}), 1, 1).noMouse();
    d.script(1, [](Dentalclipper_1032& c) {
        c.stop();
        c.mouseChildren = false;
    });
}

void mouse_1013::define(rt::Def<mouse_1013>& d) {
    d.look(glyph(kRat, 50));
    d.place("tail", cat::sprite({Look::rect(18, 4, 0xc88fa0ff, 2, 24, 12)}), 1, 1).noMouse();
    d.script(1, [](mouse_1013& m) {
        m.stop();
        m.mouseChildren = false;
    });
}

// ============================================================================ tools

namespace {

// Frame 1 shows the tool, "blank" shows nothing.
template <class T>
void tool(rt::Def<T>& d, std::vector<Look> looks) {
    // The looks belong to frame 1 only, so a tool on "blank" stays in place unseen and returns
    // when sent to frame 1. cat::toBlank looks for this label.
    d.frames(2).label(2, "blank");
    for (Look& l : looks) d.look(1, 1, std::move(l));
    d.script(1, [](T& t) {
        t.stop();
        t.mouseChildren = false;
    });
    d.script(2, [](T& t) { t.stop(); });
}

}  // namespace

void Mc_CatOpener::define(rt::Def<Mc_CatOpener>& d) {
    tool(d, {plate(72, kit::kBlue), glyph(kOpener, 50)});
}
void Mc_CatOpener1::define(rt::Def<Mc_CatOpener1>& d) {
    tool(d, {plate(72, kit::kGreen), glyph(kOpener, 50), Look::label("2", 16, kit::kGreenDark, 20, 20, 22, 22).boldText()});
}
void Mc_CatRat::define(rt::Def<Mc_CatRat>& d) {
    tool(d, {plate(72)});
    // A child on frame 1 only, so the rat disappears together with its plate on "blank".
    d.child<mouse_1013>("mouse", 1, 1);
}
void Mc_CatCamera::define(rt::Def<Mc_CatCamera>& d) { tool(d, {plate(72), glyph(kCamera, 50)}); }
void Mc_CatBrush::define(rt::Def<Mc_CatBrush>& d) { tool(d, {plate(72), glyph(kBrush, 52)}); }
void Mc_CatJet::define(rt::Def<Mc_CatJet>& d) { tool(d, {plate(72), glyph(kJet, 50)}); }
void Mc_CatSucker::define(rt::Def<Mc_CatSucker>& d) { tool(d, {plate(72), glyph(kSucker, 50)}); }
void Mc_CatCutter::define(rt::Def<Mc_CatCutter>& d) {
    tool(d, {plate(72)});
    d.child<Dentalclipper_1032>("clipper", 1, 1);
}

// Built without tool(), which would close the children to the pointer; here the child paste1 has
// to receive the tap.
void Mc_CatPogo::define(rt::Def<Mc_CatPogo>& d) {
    d.frames(2).label(2, "blank");
    d.child<Mc_Thoothpastebunchcopy_1018>("paste1", 1, 1);
    d.script(1, [](Mc_CatPogo& p) { p.stop(); });  // the paste takes the taps
    d.script(2, [](Mc_CatPogo& p) { p.stop(); });
}

// Frame 1 is empty and waits. From there the tooth grows through 44, 56, 68 and 80 on frames 2 to
// 5 and halts at "activity", the one frame with a tap area. "return" shows a small tooth on 7 and
// halts empty on 8.
void Mc_CatNewTooth::define(rt::Def<Mc_CatNewTooth>& d) {
    d.frames(8).label(6, "activity").label(7, "return");
    for (int f = 2; f <= 5; ++f) d.look(f, f, glyph(kTooth, 20 + 12 * f, 0, 0));
    d.look(6, 6, Look::ellipse(76, 76, 0xfff6b0cc).outline(0xffd23fff, 4));
    d.look(6, 6, glyph(kTooth, 56));
    d.look(6, 6, glyph(kSparkle, 24, 28, -26));
    d.look(7, 7, glyph(kTooth, 30, 0, -10));
    d.hit("hitteeth", 6, 6, Pose{0, 0}, 76, 76);
    d.script(1, [](Mc_CatNewTooth& t) { t.stop(); });
    d.script(6, [](Mc_CatNewTooth& t) { t.stop(); });
    d.script(8, [](Mc_CatNewTooth& t) { t.stop(); });
}

// ============================================================================ carry proxies

namespace {

template <class T>
void proxy(rt::Def<T>& d, std::vector<Look> looks) {
    // No frame range is given, so the looks hold for the whole clip.
    for (Look& l : looks) d.look(std::move(l));
    d.script(1, [](T& p) { p.stop(); });
}

}  // namespace

void Mc_Droxy::define(rt::Def<Mc_Droxy>& d) {
    proxy(d, {glyph(kCatScared, 84)});
    d.hit("hitcat", 1, 1, Pose{0, 8}, 70, 56);
}
void Mc_Dtorch::define(rt::Def<Mc_Dtorch>& d) {
    proxy(d, {Look::ellipse(70, 40, 0xfff3a055, 38, -22), glyph("🔦", 56)});
}
// Not made with proxy() because it has two frames: 1 is the plain opener, 2 adds the number. Both
// stop, so the clip shows the number only when it is sent to frame 2.
void Mc_Dopener::define(rt::Def<Mc_Dopener>& d) {
    d.frames(2);
    d.look(glyph(kOpener, 52));
    d.look(2, 2, Look::label("2", 16, 0x23873aff, 20, 20, 22, 22).boldText());
    d.hit("hitopener", 1, 2, Pose{0, 0}, 30, 30);
    d.script(1, [](Mc_Dopener& p) { p.stop(); });
    d.script(2, [](Mc_Dopener& p) { p.stop(); });
}
void Mc_Drat::define(rt::Def<Mc_Drat>& d) {
    proxy(d, {glyph(kRat, 52)});
    d.hit("hitrat", 1, 1, Pose{0, 0}, 30, 30);
}
void Mc_Dcamera::define(rt::Def<Mc_Dcamera>& d) { proxy(d, {glyph(kCamera, 52)}); }
void Mc_Dpaste::define(rt::Def<Mc_Dpaste>& d) { proxy(d, {glyph(kPaste, 52)}); }
void Mc_Dbrush::define(rt::Def<Mc_Dbrush>& d) { proxy(d, {glyph(kBrush, 58)}); }
void Mc_Djet::define(rt::Def<Mc_Djet>& d) {
    proxy(d, {glyph(kJet, 54)});
    // The area lies 12 left of and 16 below the centre, so it covers one part of the picture and
    // must move with the glyph if that is shifted.
    d.hit("hitjet", 1, 1, Pose{-12, 16}, 24, 24);
}
void Mc_Dsucker::define(rt::Def<Mc_Dsucker>& d) { proxy(d, {glyph(kSucker, 54)}); }
void Mc_Dcutter::define(rt::Def<Mc_Dcutter>& d) { proxy(d, {glyph(kCutter, 54)}); }
void Mc_Dteeth::define(rt::Def<Mc_Dteeth>& d) { proxy(d, {glyph(kTooth, 50)}); }
