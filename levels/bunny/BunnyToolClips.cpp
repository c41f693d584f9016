/*
 * Draws the bunny level's tools and runs the steps that play by themselves. A tool rests on frame
 * 1, and the bowl, the eye-drop bottle and the syringe hold their working animation as a child of
 * frame 2. That child plays to its last frame and then reports upwards, either to the level, which
 * attaches the cotton or dropper, or to the syringe, which moves on to its filled frame. Clips
 * find the level by counting parents, so a clip placed at another depth gets null and skips its
 * call. The eye close-up borrows the doctor's bubble when it opens and sends the doctor on when it
 * closes.
 */
#include "levels/bunny/BunnyToolClips.h"

#include "core/clips/ToolClips.h"
#include "levels/bunny/BunnyLayout.h"
#include "levels/bunny/Step4_Vetwick.h"
#include "levels/bunny/TreatmentClips.h"

using rt::Look;
using rt::Pose;
using namespace bn::art;
namespace L = bunny::layout;

namespace {

constexpr rt::Colour kGlass = 0xe8f6ffff, kGlassRim = 0x6fa8dcff, kSyrup = 0x5aa9e6ff;

// Turning off both flags keeps the clip and its children from taking a press meant for what lies
// beneath.
void stopDeaf(rt::Clip& c) {
    c.stop();
    c.mouseEnabled = c.mouseChildren = false;
}

// A tool on the tray: frame 1 shows it on its disc (a tap reports the tool's own name),
// "blank" shows nothing.
template <class T>
void trayTool(rt::Def<T>& d, std::initializer_list<Look> looks) {
    d.frames(2).label(2, "blank");
    d.look(1, 1, toolDisc());
    for (const Look& l : looks) d.look(1, 1, l);
    // The tool itself still takes the pointer; only its children are shut out. Frame 2 sets no
    // flags, so hiding the tool leaves them as they were.
    d.script(1, [](T& c) {
        c.stop();
        c.mouseChildren = false;
    });
    d.script(2, [](T& c) { c.stop(); });
}

// The eye dropper: a glass tube with a rubber bulb, empty or filled.
void dropperLooks(rt::ClipDef& d, int from, int to, double x, double y, bool filled) {
    addLooks(d, from, to,
             {Look::rect(12, 44, kGlass, 6, x, y + 6).outline(kGlassRim, 2),
              Look::rect(18, 16, 0xff8a65ff, 7, x, y - 22)});
    // The liquid is added over the same glass, so the empty and filled droppers keep one outline
    // and can be swapped in place.
    if (filled) addLooks(d, from, to, {Look::rect(8, 24, kSyrup, 4, x, y + 14)});
}

// The eye-drop bottle's glass.
void bottleLooks(rt::ClipDef& d, int from, int to) {
    addLooks(d, from, to,
             {toolDisc(), Look::rect(38, 50, kGlass, 10, 0, 6).outline(kGlassRim, 2),
              Look::rect(20, 14, 0xe03131ff, 4, 0, -26), glyph("👁️", 18, 0, -2)});
}

void bowlLooks(rt::ClipDef& d, int from, int to) {
    addLooks(d, from, to,
             {toolDisc(), Look::ellipse(68, 40, 0xffffffff, 0, 8).outline(kGlassRim, 3),
              Look::ellipse(54, 18, 0x8fd3ffff, 0, 2)});
}

// A proxy has a single frame, so its looks are given without a frame range.
template <class T>
void proxy(rt::Def<T>& d, std::initializer_list<Look> looks) {
    for (const Look& l : looks) d.look(l);
    d.script(1, [](T& c) { c.stop(); });
}

}  // namespace

// ============================================================================ tray and shelf

// The loose cotton ball lies on the cotton box (drawn by the room), slightly raised.
void BunnyCotton::define(rt::Def<BunnyCotton>& d) { trayTool(d, {glyph("☁️", 46, 0, -8)}); }

void BunnyEyeDropper::define(rt::Def<BunnyEyeDropper>& d) {
    trayTool(d, {});
    dropperLooks(d.raw(), 1, 1, 0, 0, false);
}

void BunnyCarrot::define(rt::Def<BunnyCarrot>& d) { trayTool(d, {glyph("🥕", kTool)}); }
void BunnyCreamJar::define(rt::Def<BunnyCreamJar>& d) { trayTool(d, {glyph("🫙", 52)}); }
void BunnyBandage::define(rt::Def<BunnyBandage>& d) { trayTool(d, {glyph("🩹", kTool)}); }
void BunnyBall::define(rt::Def<BunnyBall>& d) { trayTool(d, {glyph("⚽", 52)}); }

void BunnyThrownBall::define(rt::Def<BunnyThrownBall>& d) {
    d.frames(2).label(2, "blank");
    d.look(1, 1, shadow(40, 0, 18));
    d.look(1, 1, glyph("⚽", 40));
    d.script(1, stopDeaf);
    d.script(2, [](BunnyThrownBall& c) { c.stop(); });
}

void BunnyMedicineBottle::define(rt::Def<BunnyMedicineBottle>& d) {
    d.look(Look::rect(34, 46, kGlass, 8, 0, 6).outline(kGlassRim, 2));
    d.look(Look::rect(34, 18, 0xf4a261ff, 0, 0, 12));
    d.look(Look::rect(18, 12, 0x9aa5b1ff, 3, 0, -22));
    d.look(glyph("💊", 16, 0, 12));
    d.script(1, stopDeaf);
}

// ============================================================================ water bowl

void BunnyWaterBowl::define(rt::Def<BunnyWaterBowl>& d) {
    d.frames(2);
    bowlLooks(d.raw(), 1, 2);
    // The dip exists on frame 2 alone, so sending the bowl there starts it and going back to frame
    // 1 removes it.
    d.child<Mc_Emptybowlcopy2_822>("", 2, 2).noMouse();
    d.hit("hitwater", 1, 2, Pose{0, 0}, 72, 64);
    d.script(1, [](BunnyWaterBowl& c) {
        c.stop();
        c.mouseChildren = false;
    });
}

void Mc_Emptybowlcopy2_822::define(rt::Def<Mc_Emptybowlcopy2_822>& d) {
    d.frames(9);
    for (int f = 1; f <= 8; ++f) {
        // The ball sinks from y -36 on frame 1 to -4 on frame 5, then rises 10 a frame to -34 on
        // frame 8.
        double y = f <= 5 ? -44 + f * 8 : -4 - (f - 5) * 10;  // in, then lifted out dripping
        d.look(f, f, glyph("☁️", 34, 0, y));
        if (f >= 5) d.look(f, f, glyph("💦", 18, 18, -6 - (f - 5) * 4));
    }
    d.look(9, 9, Look::ellipse(40, 10, 0x5aa9e6aa, 0, 2));
    d.script(9, [](Mc_Emptybowlcopy2_822& c) {
        // The ball is gone on this frame and only a ripple is left, so the cotton the level
        // attaches takes over from the drawn one. The level is two parents up, past the bowl.
        c.stop();
        if (auto* lv = bn::levelUp(c, 2)) lv->attachCotton();
    });
}

// ============================================================================ eye drops

void Eyedropbottle_796::define(rt::Def<Eyedropbottle_796>& d) {
    d.frames(2);
    bottleLooks(d.raw(), 1, 2);
    d.child<BunnySyrup>("syrup", 1, 2, Pose{0, 14}).noMouse();
    d.child<Eyebottlecopy_805>("", 2, 2).noMouse();
    d.script(1, [](Eyedropbottle_796& c) {
        c.stop();
        c.mouseChildren = false;
    });
}

void BunnySyrup::define(rt::Def<BunnySyrup>& d) {
    // Both levels share a bottom edge at y 13 (0 + 26/2 and 7 + 12/2), so on frame 2 the surface
    // drops while the base stays put.
    d.frames(2);
    d.look(1, 1, Look::rect(30, 26, kSyrup, 6, 0, 0));
    d.look(2, 2, Look::rect(30, 12, kSyrup, 5, 0, 7));
    d.script(1, stopDeaf);
}

void Eyebottlecopy_805::define(rt::Def<Eyebottlecopy_805>& d) {
    d.frames(13);
    // The dropper goes into the bottle and comes up full.
    for (int f = 1; f <= 13; ++f) {
        // The dropper goes down from y -64 to -34 on frame 6 and comes back up to -69 on frame 13.
        // It is drawn filled from frame 7, the first frame of the way up.
        double y = f <= 6 ? -70 + f * 6 : -34 - (f - 6) * 5;
        dropperLooks(d.raw(), f, f, 0, y, f > 6);
        if (f >= 4 && f <= 8) d.look(f, f, glyph("🫧", 14, 10, -6 - (f - 4) * 4));
    }
    d.script(13, [](Eyebottlecopy_805& c) {
        c.stop();
        if (auto* lv = bn::levelUp(c, 2)) lv->attachDropper();
    });
}

// With one frame there is nothing to play: the filled dropper is handed to the level as soon as
// the clip's script runs.
void Eyebottlecopy2_806::define(rt::Def<Eyebottlecopy2_806>& d) {
    dropperLooks(d.raw(), 1, 1, 0, -40, true);
    d.script(1, [](Eyebottlecopy2_806& c) {
        c.stop();
        if (auto* lv = bn::levelUp(c, 2)) lv->attachDropper();
    });
}

// ============================================================================ syringe

void injection_807::define(rt::Def<injection_807>& d) {
    d.frames(4).label(4, "blank");
    d.look(1, 3, toolDisc());
    d.look(1, 1, glyph("💉", 52));
    // Frame 2 has no script of its own; the filling animation sends the syringe on to frame 3 when
    // it ends.
    d.child<syringe_animation_809>("filling", 2, 2).noMouse();
    // Filled and ready: the syringe with a drop at its needle and a glow round it.
    d.look(3, 3, Look::ellipse(76, 76, 0x7ed95733).outline(0x2ecc40ff, 3));
    d.look(3, 3, glyph("💉", 52));
    d.look(3, 3, glyph("💧", 16, -22, 22));
    d.script(1, [](injection_807& c) {
        c.stop();
        c.mouseChildren = false;
    });
    // Entering this frame opens the next step: the hit area must be clickable by the time the
    // bubble asks for the syringe to be picked up. Without a level the clip just stops.
    d.script(3, [](injection_807& c) {
        c.stop();
        Step4_Vetwick* lv = bn::levelUp(c, 1);
        if (!lv) return;
        lv->sendTo("doctor", "normal");
        lv->setClickable("hitInjection", true);
        lv->showDHint("h_injection1");
    });
    d.script(4, [](injection_807& c) { c.stop(); });
}

void syringe_animation_809::define(rt::Def<syringe_animation_809>& d) {
    d.frames(26);
    // Its own medicine bottle stands where the level's does while the syringe draws from it.
    constexpr rt::Point bottle{L::bottle1.x - L::injection.x, L::bottle1.y - L::injection.y};
    // The level's point is turned into an offset from the syringe, here (680 - 600, 112 - 112) =
    // (80, 0), so moving either one in the layout keeps the two bottles in line.
    d.child<BunnyMedicineBottle>("bottle1", 1, 26, Pose{bottle.x, bottle.y}).noMouse();
    for (int f = 1; f <= 26; ++f) {
        // k runs from 0 on frame 1 to 1 on frame 13 and back to 0 on frame 26, taking the syringe
        // 36 points towards the bottle and home again.
        double k = f <= 13 ? (f - 1) / 12.0 : (26 - f) / 13.0;
        d.look(f, f, glyph("💉", 52, 36 * k, -4 * k));
        if (f >= 8 && f <= 18) d.look(f, f, glyph("💧", 12, bottle.x - 22, -18 + (f % 3) * 4));
    }
    // Hides the level's bottle so that two are not seen at once. This clip shows it again only on
    // frame 26, so the animation has to reach its end.
    d.script(2, [](syringe_animation_809& c) {
        if (auto* lv = bn::levelUp(c, 2))
            if (rt::DisplayObject* b = lv->find("bottle1")) b->visible = false;
    });
    d.script(26, [](syringe_animation_809& c) {
        c.stop();
        if (auto* lv = bn::levelUp(c, 2))
            if (rt::DisplayObject* b = lv->find("bottle1")) b->visible = true;
        // This comes last because frame 3 does not hold this animation: the bottle must be back
        // before the parent drops the clip.
        if (rt::Clip* syringe = bn::parentClip(c)) syringe->gotoAndStop(3);
    });
}

void injectioncopy2_770::define(rt::Def<injectioncopy2_770>& d) {
    d.frames(20);
    for (int f = 1; f <= 20; ++f) {
        // The needle is deepest on frame 10, at (10, -8), inside the sparkle's frames 9 to 12, and
        // is back at (34, -26) on frame 20.
        double k = f <= 10 ? (f - 1) / 9.0 : (20 - f) / 10.0;
        d.look(f, f, glyph("💉", 40, 34 - 24 * k, -26 + 18 * k));
    }
    d.look(9, 12, glyph("✨", 16, 4, -4));
    d.script(1, [](injectioncopy2_770& c) { c.mouseChildren = false; });
    d.script(20, [](injectioncopy2_770& c) { c.stop(); });
}

// ============================================================================ eye close-up

namespace {
// The close-up's size on each frame: it opens on 2 and 3, stands on 4, closes on 5 to 7.
double zoomScale(int f) {
    // Slot 0 is a filler so that the frame number can be used as the index; frames outside the
    // table get size 0.
    static const double k[9] = {0, 0, 0.45, 0.75, 1, 0.8, 0.6, 0.4, 0};
    return f >= 0 && f <= 8 ? k[f] : 0;
}
}  // namespace

void Mc_Bunnyzoomactivity_842::define(rt::Def<Mc_Bunnyzoomactivity_842>& d) {
    d.frames(8).label(1, "blank").label(4, "activity").label(5, "return");
    for (int f = 2; f <= 7; ++f) {
        double k = zoomScale(f);
        d.look(f, f, Look::rect(L::zoomW * k, L::zoomH * k, 0xfffdf6ff, 28 * k).outline(0x4a90e2ff, 4));
        // Position and size use the same k, so the face keeps its place in the panel while it
        // grows and shrinks.
        d.child<BunnyZoomFace>("bunny1", f, f, Pose{L::zoomFace.x * k, L::zoomFace.y * k, k, k});
    }
    d.look(4, 4, glyph("🔍", 34, -L::zoomW / 2 + 30, -L::zoomH / 2 + 28));
    // The eye areas are present only on frame 4, where the scale is 1 and the layout's points hold
    // unscaled.
    d.hit("hiteye1", 4, 4, Pose{L::zoomEye1.x, L::zoomEye1.y}, L::zoomEyeW, L::zoomEyeH);
    d.hit("hiteye2", 4, 4, Pose{L::zoomEye2.x, L::zoomEye2.y}, L::zoomEyeW, L::zoomEyeH);
    d.child<Fillbarcopy_847>("torchBar", 4, 4, Pose{L::torchBar.x, L::torchBar.y});
    d.script(1, [](Mc_Bunnyzoomactivity_842& c) { c.stop(); });
    // The bubble is changed only while it shows h_torch. Once the picture is h_btorchmoving, a
    // second run returns early, which keeps the mirrored bubble from being flipped back.
    d.script(4, [](Mc_Bunnyzoomactivity_842& c) {
        c.stop();
        Step4_Vetwick* lv = bn::levelUp(c, 1);
        if (!lv || lv->hintLabel(Bubble::dhint) != "h_torch") return;
        rt::Clip* b = lv->bubbleClip(Bubble::dhint);
        if (!b) return;
        b->visible = true;
        b->scaleX = -b->scaleX;  // the doctor speaks from the close-up's left
        if (rt::Clip* pic = b->child<rt::Clip>("hint")) pic->gotoAndStop("h_btorchmoving");
        lv->setDHintPos(L::dhintZoom.x, L::dhintZoom.y);
    });
    // The doctor moves on only if the torch picture is still showing, but the close-up goes blank
    // in either case.
    d.script(8, [](Mc_Bunnyzoomactivity_842& c) {
        c.stop();
        Step4_Vetwick* lv = bn::levelUp(c, 1);
        if (lv && lv->hintLabel(Bubble::dhint) == "h_btorchmoving") lv->sendTo("doctor", "eyes infect");
        c.gotoAndStop("blank");
    });
}

void BunnyZoomFace::define(rt::Def<BunnyZoomFace>& d) {
    d.look(glyph(bn::art::kBunnyFace, 200, 0, -12));
    // The infected eyes, red and sore, where the torch has to shine.
    for (double x : {L::zoomEye1.x - L::zoomFace.x, L::zoomEye2.x - L::zoomFace.x}) {
        // The rings are children of the face, so the eye points are taken from its origin: (-36,
        // 0) and (36, 0).
        double y = L::zoomEye1.y - L::zoomFace.y;
        d.look(Look::ellipse(50, 42, 0xff4d4d40, x, y).outline(0xe03131cc, 3));
    }
    d.script(1, stopDeaf);
}

// ============================================================================ proxies

void BunnyDtorch::define(rt::Def<BunnyDtorch>& d) {
    // The beam's spot is the fingertip; the torch shines onto it from below right.
    proxy(d, {Look::ellipse(54, 54, 0xfff3a080), glyph("🔦", 48, 26, 26).flipped()});
}

void BunnyDcotton::define(rt::Def<BunnyDcotton>& d) {
    // The script stops on the plain ball; the stained and the wet one appear when the clip is sent
    // to frame 2 or 3.
    d.frames(3);
    d.look(1, 3, glyph("☁️", 44));
    d.look(2, 2, Look::ellipse(18, 12, 0xc76f00aa, 6, 6));
    d.look(3, 3, glyph("💧", 16, 12, 12));
    d.script(1, [](BunnyDcotton& c) { c.stop(); });
}

void BunnyDedropper::define(rt::Def<BunnyDedropper>& d) {
    d.frames(2);
    dropperLooks(d.raw(), 1, 1, 0, 0, false);
    dropperLooks(d.raw(), 2, 2, 0, 0, true);
    d.look(2, 2, glyph("💧", 14, 0, 34));
    d.script(1, [](BunnyDedropper& c) { c.stop(); });
}

void BunnyDcarrot::define(rt::Def<BunnyDcarrot>& d) { proxy(d, {glyph("🥕", 50)}); }
void BunnyDcream::define(rt::Def<BunnyDcream>& d) { proxy(d, {glyph("🫙", 46)}); }
void BunnyDbandage::define(rt::Def<BunnyDbandage>& d) { proxy(d, {glyph("🩹", 50)}); }
void BunnyDball::define(rt::Def<BunnyDball>& d) { proxy(d, {glyph("⚽", 44)}); }

void BunnyDinjection::define(rt::Def<BunnyDinjection>& d) {
    d.frames(2);
    d.look(1, 2, glyph("💉", 48));
    d.look(2, 2, glyph("💧", 14, -20, 20));
    d.script(1, [](BunnyDinjection& c) { c.stop(); });
}

void BunnyDbunnyinfected::define(rt::Def<BunnyDbunnyinfected>& d) {
    proxy(d, {glyph(bn::art::kBunny, 64), Look::ellipse(16, 12, 0xff4d4d66, -17, -11).outline(0xe03131ff, 2),
              glyph("🩸", 14, -12, 0)});
}

void BunnyDbunny::define(rt::Def<BunnyDbunny>& d) {
    // Body and face are separate clips drawn about one origin, so they need the same scale to stay
    // aligned.
    constexpr double k = 0.66;
    d.child<BunnyBody>("body", 1, 1, Pose{0, 0, k, k}).noMouse();
    d.child<BunnyFace>("face", 1, 1, Pose{0, 0, k, k}).noMouse();
    d.script(1, [](BunnyDbunny& c) { c.stop(); });
}
