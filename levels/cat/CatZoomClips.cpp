/*
 * Draws and runs the mouth close-up: the zoom itself, the cat's open mouth, and the paste, rinse,
 * suction, tooth removal and new tooth animations. Frames 2, 5 and 10 of the zoom read the level's
 * current picture and branch on it, so a picture label decides which tools show and what follows
 * the closing. The level moves the inner cat from frame to frame, and a frame that holds an
 * animated child brings that animation on. On their last frames the animations report back to the
 * level, which then moves to the next picture or sees the close-up shut.
 */
#include "levels/cat/CatZoomClips.h"

#include <cmath>

#include "core/SoundController_Vetwick.h"
#include "core/clips/ToolClips.h"
#include "levels/cat/CatKit.h"
#include "levels/cat/CatPropClips.h"
#include "levels/cat/Step6_Vetwick.h"

using S = SoundController_Vetwick;
using namespace cat::art;
using rt::Look;
using rt::Pose;

namespace {

// The close-up's own layout, around its origin.
constexpr double kToolX = 215;
// Three heights shared by both tool columns, at x -215 and +215. The level's guide hand repeats
// -215 and 105 as literals to point at the brush, so a change here has to be made there too.
constexpr double kToolY[3] = {-75, 15, 105};
constexpr double kUpperY = -14, kLowerY = 84;  // the rows of teeth
constexpr rt::Colour kFur = 0xf6b26bff, kFurDark = 0xd9893fff, kMouth = 0x7a1f2bff;
constexpr rt::Colour kTongue = 0xf28ca0ff, kDirty = 0xc9a94aff, kClean = 0xffffffff;

// The five treatment tools and the torch, as the close-up names them.
const char* const kFive[] = {"jet", "sucker", "cutter", "brush", "pogo"};

// Blends the red, green and blue bytes separately and forces the lowest byte, the alpha, to
// opaque. k runs from 0 (all a) to 1 (all b): red 0xc9 (201) towards 0xff (255) at k = 0.5 gives
// 228. A k outside that range could push a channel past its byte.
rt::Colour mix(rt::Colour a, rt::Colour b, double k) {
    auto ch = [&](int s) {
        double x = double((a >> s) & 0xff), y = double((b >> s) & 0xff);
        return rt::Colour(std::lround(x + (y - x) * k)) << s;
    };
    return ch(24) | ch(16) | ch(8) | 0xff;
}

// A row of five teeth centred at y; `skip` leaves one gap (-1 none), `bad` colours one brown.
void teethRow(rt::ClipDef& d, int from, int to, double y, rt::Colour c, int skip = -1, int bad = -1) {
    for (int i = 0; i < 5; ++i) {
        if (i == skip) continue;
        rt::Colour fill = i == bad ? 0x6b4a2bff : c;
        // The five centres lie 28 apart: -56, -28, 0, 28 and 56. Index 3 is therefore x = 28, the
        // spot where the removal and new tooth clips are placed.
        d.looks.push_back({from, to, Look::rect(26, 30, fill, 6, -56 + 28 * i, y).outline(0xd8cfc0ff, 1)});
    }
}

void face(rt::ClipDef& d, int from, int to) {
    auto ear = [](double size, rt::Colour c, double x, double y) {
        return Look::label("▲", size, c, size, size, x, y);
    };
    addLooks(d, from, to,
             {ear(210, kFurDark, -116, -112), ear(210, kFurDark, 116, -112),
              Look::ellipse(360, 300, kFur, 0, -6),
              ear(92, 0xf7a8b8ff, -118, -136), ear(92, 0xf7a8b8ff, 118, -136), Look::ellipse(46, 40, 0xffffffff, -64, -86),
              Look::ellipse(46, 40, 0xffffffff, 64, -86), Look::ellipse(18, 30, 0x222222ff, -64, -86),
              Look::ellipse(18, 30, 0x222222ff, 64, -86), Look::ellipse(24, 16, 0xf28ca0ff, 0, -56),
              Look::rect(96, 3, 0x8a5a2bff, 1, -150, -44), Look::rect(96, 3, 0x8a5a2bff, 1, -154, -28),
              Look::rect(96, 3, 0x8a5a2bff, 1, 150, -44), Look::rect(96, 3, 0x8a5a2bff, 1, 154, -28),
              Look::rect(210, 156, kMouth, 64, 0, 36), Look::ellipse(130, 54, kTongue, 0, 74)});
}

// The close-up is a direct child of the level, hence one step up. The clips deeper inside pass 3
// instead, so moving a clip to another depth means changing its number. Callers check the result
// for null.
Step6_Vetwick* levelOfZoom(const rt::Clip& zoom) { return cat::level(zoom, 1); }

void zoomScale(Roxy_facezoom_1035& z, double k) { z.scaleX = z.scaleY = k; }

}  // namespace

// ============================================================================ the close-up

void Roxy_facezoom_1035::define(rt::Def<Roxy_facezoom_1035>& d) {
    d.frames(10).label(1, "blank").label(5, "activity").label(6, "zoomout");
    d.look(2, 9, Look::rect(570, 336, 0xfff4f6ff, 44).outline(0xff8fb1ff, 6));
    d.look(2, 9, Look::emoji("🔍", 34, 250, -134));
    d.child<Mc_Roxyinzoom_1036>("roxy1", 1, 10, Pose{0, 0});
    // The mouth's single area shares its space with the two jaw areas below. The level switches
    // this one off and those two on while the brush is at work, and back again afterwards.
    d.hit("hitcat", 1, 10, Pose{0, 34}, 200, 150);
    d.hit("upperhit", 1, 10, Pose{0, kUpperY + 4}, 180, 64);
    d.hit("lowerhit", 1, 10, Pose{0, kLowerY - 4}, 180, 64);
    d.child<Fillbarcopy_847>("torchBar", 1, 10, Pose{12, -138});
    d.child<torch_793>("torch", 1, 10, Pose{-kToolX, kToolY[0]});
    d.child<Mc_CatPogo>("pogo", 1, 10, Pose{-kToolX, kToolY[1]});
    d.child<Brushactivity_1022>("brush", 1, 10, Pose{-kToolX, kToolY[2]});
    d.child<Mc_CatJet>("jet", 1, 10, Pose{kToolX, kToolY[0]});
    d.child<Mc_CatSucker>("sucker", 1, 10, Pose{kToolX, kToolY[1]});
    d.child<Mc_CatCutter>("cutter", 1, 10, Pose{kToolX, kToolY[2]});
    // Leaves the clip small as well as hidden, so that a zoom played from frame 2 starts from the
    // same 0.4 scale that the closing ends on.
    d.script(1, [](Roxy_facezoom_1035& z) {
        z.stop();
        z.visible = false;  // closed: nothing shown, nothing tapped
        zoomScale(z, 0.4);
    });
    // Opening runs 0.4, 0.6, 0.8, 1 over frames 2 to 5, and closing 0.85, 0.7, 0.55, 0.4 over
    // frames 6 to 9. Frames 5 and 10 stop the clip, so opening can't run on into closing.
    d.script(2, &Roxy_facezoom_1035::frame2);
    // The zoom itself: only the scale moves between the scripted frames.
    d.script(3, [](Roxy_facezoom_1035& z) { zoomScale(z, 0.6); });
    d.script(4, [](Roxy_facezoom_1035& z) { zoomScale(z, 0.8); });
    d.script(5, &Roxy_facezoom_1035::frame5);
    d.script(6, [](Roxy_facezoom_1035& z) { zoomScale(z, 0.85); });
    d.script(7, [](Roxy_facezoom_1035& z) { zoomScale(z, 0.7); });
    d.script(8, [](Roxy_facezoom_1035& z) { zoomScale(z, 0.55); });
    d.script(9, [](Roxy_facezoom_1035& z) { zoomScale(z, 0.4); });
    d.script(10, &Roxy_facezoom_1035::frame10);
}

// Prepares the tools before the clip grows, so that the wrong ones aren't seen during the zoom. It
// changes neither the picture nor the bubble; that is left to frame 5, when the close-up stands
// open.
void Roxy_facezoom_1035::frame2() {
    visible = true;
    zoomScale(*this, 0.4);
    Step6_Vetwick* lv = levelOfZoom(*this);
    if (!lv) return;
    auto tool = [this](const char* n) { return child<rt::Clip>(n); };
    const std::string pic = lv->picture();
    if (pic == "h_torch") {
        for (const char* t : kFive) cat::toBlank(tool(t));
    } else if (pic == "h_camera") {
        cat::toBlank(tool("torch"));
        for (const char* t : kFive) cat::toBlank(tool(t));
    } else {
        // Reached for any other picture. The treatment opens under "h_opener5" and the level then
        // sets "h_paste1"; both land here, so the moment of that change doesn't matter.
        cat::toBlank(tool("torch"));
        for (const char* t : kFive)
            if (rt::Clip* c = tool(t)) c->gotoAndStop(1);
    }
}

void Roxy_facezoom_1035::frame5() {
    stop();
    zoomScale(*this, 1);
    Step6_Vetwick* lv = levelOfZoom(*this);
    if (!lv) return;
    // Holds on to the level while the calls below run on it.
    auto keep = lv->self();
    auto tool = [this](const char* n) { return child<rt::Clip>(n); };
    const std::string pic = lv->picture();
    if (pic == "h_torch") {
        // The bubble is mirrored for its place beside the close-up. afterTorch flips it back, so
        // the two flips must stay paired or the bubble ends up facing the wrong way.
        if (rt::Clip* b = lv->bubbleClip(Bubble::dhint)) {
            b->visible = true;
            b->scaleX = -b->scaleX;
        }
        lv->dhintStraightToEnd();
        // Rubbing with the torch counts only under this label, so the torch does nothing until the
        // zoom has fully opened.
        lv->setPicture("h_torchmoving");
        lv->docHintCalled = false;
        lv->setDHintPos(140, 190);
        for (const char* t : kFive) cat::toBlank(tool(t));
    } else if (pic == "h_camera") {
        lv->playEffects("germattck");
        for (const char* t : kFive) cat::toBlank(tool(t));
        cat::toBlank(tool("torch"));
        cat::toBlank(tool("torchBar"));
    } else {
        // Treatment: the germ sound starts, the torch and its bar go, and the five tools return to
        // frame 1. That reset also takes the paste off the brush and shows again a tool picked up
        // during the zoom, which is why the level waits for "activity" before it gives out the
        // paste.
        lv->playEffects("germattck");
        cat::toBlank(tool("torch"));
        cat::toBlank(tool("torchBar"));
        for (const char* t : kFive)
            if (rt::Clip* c = tool(t)) c->gotoAndStop(1);
    }
}

void Roxy_facezoom_1035::frame10() {
    stop();
    visible = false;
    Step6_Vetwick* lv = levelOfZoom(*this);
    if (!lv) return;
    auto keep = lv->self();
    // Runs before the flags are looked at. After the germ view the picture is still "h_camera",
    // and this call asks for the opener to be taken out; after the new tooth it is "h_teeth", for
    // which it does nothing.
    lv->chooseActivity();
    // Two flags tell the closings apart. While isCamera is set, the doctor asks for "h_opener";
    // dropping the camera on the cat clears it, so closing the germ view doesn't ask for that
    // again.
    if (lv->isCamera) {
        lv->showDHint("h_opener");
        lv->setDHintPos(320, 99);
    } else if (lv->isTeethHint) {
        // Cleared at once so that a later closing doesn't repeat the laughing. The tools shown
        // again below are the main stage's own, blanked when the treatment began.
        lv->isTeethHint = false;
        lv->playEffects("DocLaugh");
        lv->playEffects("JackLaugh");
        lv->sendTo("doctor", "laugh1");
        lv->sendTo("jack", "laugh1");
        for (const char* t : kFive) lv->sendToFrame(t, 1);  // the main stage's tools
        lv->sendTo("roxy1", "mouthOpener");
    }
}

// ============================================================================ the close-up's cat

void Mc_CatJaw::define(rt::Def<Mc_CatJaw>& d) {
    d.frames(7);
    auto& r = d.raw();
    // Frame 1 is fully dirty and frame 7 fully clean, with the colour moving by a sixth per frame.
    // The brush steps a jaw by three, so the player sees frames 1, 4 and 7: three germs, then one
    // germ on half-clean teeth, then none and a sparkle.
    for (int f = 1; f <= 7; ++f) {
        teethRow(r, f, f, 0, mix(kDirty, kClean, (f - 1) / 6.0));
        int germs = f <= 3 ? 3 : f <= 5 ? 1 : 0;
        for (int g = 0; g < germs; ++g) r.looks.push_back({f, f, glyph(kGerm, 18, -44 + 44 * g, -4)});
    }
    d.look(7, 7, glyph(kSparkle, 22, 70, -12));
    d.script(1, [](Mc_CatJaw& j) { j.stop(); });
}

void Mc_CatTeeth::define(rt::Def<Mc_CatTeeth>& d) {
    d.child<Mc_CatJaw>("upper", 1, 1, Pose{0, kUpperY});
    d.child<Mc_CatJaw>("lower", 1, 1, Pose{0, kLowerY});
    // With the children closed to the pointer, the jaws can't take the moves meant for the
    // close-up's own upperhit and lowerhit.
    d.script(1, [](Mc_CatTeeth& t) {
        t.stop();
        t.mouseChildren = false;
    });
}

void Mc_Roxyinzoom_1036::define(rt::Def<Mc_Roxyinzoom_1036>& d) {
    d.frames(10).label(4, "brushing").label(6, "jet").label(7, "water").label(8, "sucker");
    auto& r = d.raw();
    face(r, 2, 10);
    // 2: under the torch, the mouth lit.
    teethRow(r, 2, 2, kUpperY, kDirty);
    teethRow(r, 2, 2, kLowerY, kDirty);
    r.looks.push_back({2, 2, Look::ellipse(150, 110, 0xfff3a066, 0, 36)});
    // 3 and 4: the dirty mouth (3 holds the dancing germs).
    teethRow(r, 3, 4, kUpperY, kDirty);
    teethRow(r, 3, 4, kLowerY, kDirty);
    for (int g = 0; g < 3; ++g) r.looks.push_back({4, 4, glyph(kGerm, 22, -50 + 50 * g, 34)});
    // 6 to 8: clean teeth; 7 with the water in.
    teethRow(r, 6, 8, kUpperY, kClean);
    teethRow(r, 6, 8, kLowerY, kClean);
    r.looks.push_back({7, 7, Look::ellipse(170, 70, 0x7fc8f8cc, 0, 40)});
    // 9: one bad tooth in the lower row; 10: its gap.
    teethRow(r, 9, 10, kUpperY, kClean);
    // The gap at index 3 is left for the child `cuttinganim`, which draws the bad tooth there
    // itself so that it can be pulled out. Frame 10 keeps the same gap for `anim` to fill.
    teethRow(r, 9, 9, kLowerY, kClean, 3);
    teethRow(r, 10, 10, kLowerY, kClean, 3);
    // These children are placed on one frame apiece, so sending the cat to that frame is what
    // brings the animation on, and leaving it takes the animation away.
    d.child<Roxy_mouthinzoomopener_1039>("germs", 3, 3, Pose{0, 34});
    d.child<Mc_CatTeeth>("teeth", 5, 5, Pose{0, 0});
    d.child<Roxy_mouthinzoomwashcopy_1054>("wash", 6, 6, Pose{0, 34});
    d.child<Roxy_mouthinzoomwashsucker_1058>("suck", 8, 8, Pose{0, 34});
    d.child<Roxy_normalteethremovezoom_1060>("cuttinganim", 9, 9, Pose{28, kLowerY});
    d.child<Roxy_normalteethappear_1061>("anim", 10, 10, Pose{28, kLowerY});
    d.script(1, [](Mc_Roxyinzoom_1036& c) {
        c.stop();
        c.mouseChildren = false;
    });
    d.script(5, [](Mc_Roxyinzoom_1036& c) { c.stop(); });
}

// ============================================================================ germ view

void Roxy_mouthinzoomopener_1039::define(rt::Def<Roxy_mouthinzoomopener_1039>& d) {
    d.frames(10);
    for (int f = 1; f <= 10; ++f) {
        // Ten steps of 0.63 make 6.3 radians, about one full turn, so the bobbing passes from
        // frame 10 back to frame 1 without a visible jump. The 1.7 offset keeps neighbouring germs
        // out of step.
        double a = f * 0.63;
        for (int g = 0; g < 4; ++g) {
            double x = -66 + 44 * g, y = std::sin(a + g * 1.7) * 22;
            d.look(f, f, glyph(kGerm, 30 + (g % 2) * 6, x, y));
        }
    }
    d.script(10, [](Roxy_mouthinzoomopener_1039& c) {
        cat::talkLoop(c, 3, 4, [](Step6_Vetwick& lv) {
            // The attack sound was started when the close-up opened and has to be stopped here.
            // The zoom-out then ends on frame 10, where the level moves on from "h_camera".
            stopIndex(S::SOUND_GERMATTACK);
            stopIndex(S::SOUND_GERMDANCE);
            if (rt::Clip* z = lv.sceneClip("roxyZoom")) z->gotoAndPlay("zoomout");
        });
    });
}

// ============================================================================ the brush

void Brushactivity_1022::define(rt::Def<Brushactivity_1022>& d) {
    d.frames(3).label(3, "blank");
    d.look(1, 2, plate(72));
    d.look(1, 1, glyph(kBrush, 54));
    d.child<Softyellowbrushcopy_1025>("brush", 2, 2);
    // Closing the children makes a tap report this clip's own name, which the level compares with
    // "brush". Frame 2 stops as well, while the child placed there plays the paste going on.
    d.script(1, [](Brushactivity_1022& b) {
        b.stop();
        b.mouseChildren = false;
    });
    d.script(2, [](Brushactivity_1022& b) { b.stop(); });
    d.script(3, [](Brushactivity_1022& b) { b.stop(); });
}

void Softyellowbrushcopy_1025::define(rt::Def<Softyellowbrushcopy_1025>& d) {
    d.frames(12);
    d.look(glyph(kBrush, 54));
    for (int f = 1; f <= 12; ++f) {
        // The blob widens from 8.2 on frame 1 to 32.4 on frame 12. The tube sinks towards it and
        // is gone after frame 8.
        double w = 6 + f * 2.2;
        d.look(f, f, Look::ellipse(w, w * 0.55, 0xffffffff, 12, -18).outline(0x7fc8f8ff, 2));
        if (f <= 8) d.look(f, f, glyph(kPaste, 30, 26, -44 + f * 2));
    }
    d.place("paste", cat::sprite({Look::ellipse(10, 6, 0x7fc8f8ff, 12, -18)}), 1, 12).noMouse();
    d.script(12, [](Softyellowbrushcopy_1025& c) {
        c.stop();
        // Moves the picture from "h_paste1" to "h_brush2", and only then can the brush be picked
        // up. The three steps up are brush, close-up, level.
        cat::withLevel(c, 3, [](Step6_Vetwick& lv) { lv.chooseActivity(); });
    });
}

// ============================================================================ rinse and suction

void Roxy_mouthinzoomwashcopy_1054::define(rt::Def<Roxy_mouthinzoomwashcopy_1054>& d) {
    d.frames(31);
    for (int f = 1; f <= 30; ++f) {
        // The drops repeat every six frames: s climbs to 50 at frame 5, which puts the first drop
        // at x 20, y -5, and falls back to 0 at frame 6, at x 70, y -30. Meanwhile the jet drifts
        // slowly left.
        double s = (f % 6) * 10.0;
        d.look(f, f, glyph(kJet, 46, 120 - f, -60));
        d.look(f, f, glyph(kWater, 26, 70 - s, -30 + s * 0.5));
        d.look(f, f, glyph(kWater, 22, 40 - s, -10 + s * 0.4));
    }
    d.script(1, [](Roxy_mouthinzoomwashcopy_1054& c) {
        cat::withLevel(c, 3, [](Step6_Vetwick& lv) { lv.playEffects("SpraySound"); });
    });
    d.script(31, [](Roxy_mouthinzoomwashcopy_1054& c) {
        stopIndex(S::SOUND_SPRAYSOUND);
        c.stop();
        cat::withLevel(c, 3, [](Step6_Vetwick& lv) {
            lv.sendToFrame("roxyZoom.jet", 1);
            lv.chooseActivity();
            // Sent last, because it moves the cat off frame 6, the one frame this clip is placed
            // on. The water stays in the mouth until the suction.
            lv.sendTo("roxyZoom.roxy1", "water");
        });
    });
}

void Roxy_mouthinzoomwashsucker_1058::define(rt::Def<Roxy_mouthinzoomwashsucker_1058>& d) {
    d.frames(21);
    for (int f = 1; f <= 20; ++f) {
        // The share of water left: 0.5 at frame 10 draws the pool at 85 by 35. The test below
        // drops the pool once it is almost nothing.
        double left = 1 - f / 20.0;
        if (left > 0.05) d.look(f, f, Look::ellipse(170 * left, 70 * left, 0x7fc8f8cc, 0, 6));
        d.look(f, f, glyph(kSucker, 44, 90, -40 + (f % 4) * 3));
    }
    d.script(1, [](Roxy_mouthinzoomwashsucker_1058& c) {
        cat::withLevel(c, 3, [](Step6_Vetwick& lv) { lv.playEffects("SpraySound"); });
    });
    d.script(21, [](Roxy_mouthinzoomwashsucker_1058& c) {
        stopIndex(S::SOUND_SPRAYSOUND);
        c.stop();
        cat::withLevel(c, 3, [](Step6_Vetwick& lv) {
            // Moves the picture from "h_sucker" to "h_cutter" and lights the cutter; the sucker
            // then shows again in its column.
            lv.chooseActivity();
            lv.sendToFrame("roxyZoom.sucker", 1);
        });
    });
}

// ============================================================================ the teeth

void Roxy_normalteethremovezoom_1060::define(rt::Def<Roxy_normalteethremovezoom_1060>& d) {
    d.frames(37);
    auto tooth = [](double y, double size) { return Look::rect(26 * size, 30 * size, 0x6b4a2bff, 6, 0, y); };
    for (int f = 1; f <= 26; ++f) {
        d.look(f, f, tooth(0, 1));
        // The cutter closes in from x 35 at frame 2 to x 5 at frame 14 and then holds still until
        // the tooth comes loose at frame 27.
        if (f >= 2) d.look(f, f, glyph(kCutter, 44, 40 - std::min(f, 14) * 2.5, -34 + std::min(f, 14)));
    }
    for (int f = 27; f <= 36; ++f) {
        // Over ten frames the tooth rises 9 units a frame and shrinks from 0.95 to half its size,
        // with the cutter rising alongside.
        d.look(f, f, tooth(-(f - 26) * 9.0, 1 - (f - 26) * 0.05));
        d.look(f, f, glyph(kCutter, 44, 6, -20 - (f - 26) * 9.0));
    }
    // Waits with the bad tooth in place from the moment the cutter is picked up. The drop on the
    // mouth plays it from frame 2.
    d.script(1, [](Roxy_normalteethremovezoom_1060& c) { c.stop(); });
    d.script(2, [](Roxy_normalteethremovezoom_1060& c) {
        // The animation draws its own cutter, so the carried one has to go.
        cat::withLevel(c, 3, [](Step6_Vetwick& lv) { lv.removeDragObject(); });
    });
    d.script(27, [](Roxy_normalteethremovezoom_1060& c) {
        cat::withLevel(c, 3, [](Step6_Vetwick& lv) { lv.playEffects("PluckingSound"); });
    });
    d.script(37, [](Roxy_normalteethremovezoom_1060& c) {
        c.stop();
        cat::withLevel(c, 3, [](Step6_Vetwick& lv) {
            // Turns "h_cutter" into "h_teeth", which brings up the new tooth on the main stage.
            // Nothing is drawn on this frame, so the gap stays open.
            lv.chooseActivity();
            lv.sendToFrame("roxyZoom.cutter", 1);
            lv.glow("roxyZoom.cutter", false);
        });
    });
}

namespace {
template <class T>
void newToothLooks(rt::Def<T>& d, int last) {
    for (int f = 2; f < last; ++f) {
        // Runs from 0 at frame 2 to 1 at the frame before last: with last = 21, frame 20 gives 18
        // / 18. The tooth falls from 90 above to its place. The divisor is last - 3, so last must
        // be greater than 3.
        double k = double(f - 2) / double(last - 3);
        d.look(f, f, glyph(kTooth, 30, 0, -90 * (1 - k)));
        if (f % 4 < 2) d.look(f, f, glyph(kSparkle, 20, 20, -90 * (1 - k) - 14));
    }
    // The same size, corner and outline as a tooth in teethRow, so that it fills the gap without a
    // seam.
    d.look(last, last, Look::rect(26, 30, 0xffffffff, 6, 0, 0).outline(0xd8cfc0ff, 1));
    d.look(last, last, glyph(kSparkle, 22, 22, -20));
}
}  // namespace

void Roxy_normalteethappear_1061::define(rt::Def<Roxy_normalteethappear_1061>& d) {
    d.frames(21);
    newToothLooks(d, 21);
    // Nothing is drawn on frame 1, so the gap shows until the new tooth is dropped on the mouth
    // and the clip is played from frame 2.
    d.script(1, [](Roxy_normalteethappear_1061& c) { c.stop(); });
    d.script(2, [](Roxy_normalteethappear_1061& c) {
        cat::withLevel(c, 3, [](Step6_Vetwick& lv) { lv.sendTo("roxyZoom.cutter", "blank"); });
    });
    d.script(14, [](Roxy_normalteethappear_1061& c) {
        cat::withLevel(c, 3, [](Step6_Vetwick& lv) { lv.playEffects("Indicator"); });
    });
    d.script(21, [](Roxy_normalteethappear_1061& c) {
        c.stop();
        cat::withLevel(c, 3, [](Step6_Vetwick& lv) {
            // Must be set before the zoom-out reaches frame 10, which reads it to tell this
            // closing from the others and start the laughing.
            lv.isTeethHint = true;
            lv.sendToFrame("roxyZoom.cutter", 1);
            if (rt::Clip* z = lv.sceneClip("roxyZoom")) z->gotoAndPlay("zoomout");
        });
    });
}

void Roxy_normalteethappearcopy_1062::define(rt::Def<Roxy_normalteethappearcopy_1062>& d) {
    d.frames(51);
    // The same fall spread over 51 frames. It ends in the same way, but leaves the cutter alone
    // and plays no sound.
    newToothLooks(d, 51);
    d.script(1, [](Roxy_normalteethappearcopy_1062& c) { c.stop(); });
    d.script(51, [](Roxy_normalteethappearcopy_1062& c) {
        c.stop();
        cat::withLevel(c, 3, [](Step6_Vetwick& lv) {
            lv.isTeethHint = true;
            if (rt::Clip* z = lv.sceneClip("roxyZoom")) z->gotoAndPlay("zoomout");
        });
    });
}
