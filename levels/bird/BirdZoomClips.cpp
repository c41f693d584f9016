/*
 * Plays the bird level's x-ray and leg close-ups and the small animations inside them. Control
 * runs through frame scripts: when an animation reaches its last frame, it updates the level's
 * flags or counters and starts the next step or asks the level to do so. The x-ray goes from scan
 * to bone to zoom-out; the leg goes through bottle, cotton, nails, plaster, gauze and roll before
 * it zooms out. Clips find the level by climbing a fixed number of parents, so wrapping one in
 * another clip, or unwrapping it, breaks that link.
 */
#include "levels/bird/BirdZoomClips.h"

#include "core/SoundController_Vetwick.h"
#include "core/clips/ClipKit.h"
#include "core/clips/ToolClips.h"
#include "levels/bird/BirdKit.h"
#include "levels/bird/BirdLayout.h"
#include "levels/bird/BirdProps.h"
#include "levels/bird/Step5_Vetwick.h"

using S = SoundController_Vetwick;
using rt::Look;
namespace L = bird::layout;
using bird::at;
using bird::holder;
using bird::levelAt;

namespace {

// Turns a stage point into a pose inside a clip that stands at `origin`, for children whose layout
// is given in stage points.
rt::Pose rel(rt::Point p, rt::Point origin) { return rt::Pose{p.x - origin.x, p.y - origin.y}; }

rt::Factory panel(double w, double h, rt::Colour fill, rt::Colour rim) {
    return rt::boxFactory(Look::rect(w, h, fill, 36).outline(rim, 6));
}

}  // namespace

// ============================================================================ x-ray close-up

void Charli_legzoom_941::define(rt::Def<Charli_legzoom_941>& d) {
    constexpr double kW = 520, kH = 340;
    d.frames(11).label(1, "blank").label(6, "zoomout");
    // Both panel placements are at full size where they meet, at frames 5 and 6, so the zoom-out
    // starts without a jump. No placement covers frame 1 or 11, which leaves the close-up empty at
    // both ends.
    d.place("panel", panel(kW, kH, 0x1d2b3aff, 0x9fc9e3ff), 2, 5, at(L::xrayPanel, 0.25))
        .tween(at(L::xrayPanel, 1));
    d.place("panel", panel(kW, kH, 0x1d2b3aff, 0x9fc9e3ff), 6, 10, at(L::xrayPanel, 1))
        .tween(at(L::xrayPanel, 0.2));
    // These three exist only on frame 5, where the clip waits, so leaving for "zoomout" takes them
    // away together.
    d.child<Mc_XrayFilm>("film", 5, 5, at(L::xrayPanel)).noMouse();
    d.child<Mc_XrayScanHolder>("xrayanim", 5, 5, at(L::xrayPanel)).noMouse();
    d.child<Mc_XrayBoneHolder>("leganim", 5, 5, at(L::xrayPanel)).noMouse();
    d.script(1, [](Charli_legzoom_941& c) { c.stop(); });
    d.script(5, &Charli_legzoom_941::frame5).script(10, &Charli_legzoom_941::frame10);
}

void Charli_legzoom_941::frame5() {
    stop();
    // Frame 2 of the holder is where the scan clip is placed, so this step is what starts the scan
    // line.
    if (auto* a = child<rt::Clip>("xrayanim")) a->gotoAndStop(2);
    if (!parent()) return;
    if (auto* lv = dynamic_cast<Step5_Vetwick*>(parent())) lv->playEffects("SoundScanning");
}

void Charli_legzoom_941::frame10() {
    stop();
    // Holds a reference until the method returns, so that nextFrame() still has a live object
    // should one of the calls into the level take this clip off the stage.
    auto keep = self();
    auto* lv = dynamic_cast<Step5_Vetwick*>(parent());
    if (!lv) return;
    lv->sendTo("doctor", "Doctordialog1");
    lv->sendTo("jack", "looktodoc");
    // Puts the x-ray tool back on the tray: its frame 1 is the shown look.
    lv->sendToFrame("xray", 1);
    nextFrame();
}

void Mc_XrayFilm::define(rt::Def<Mc_XrayFilm>& d) {
    d.look(Look::label("X-ray", 20, 0x9fc9e3ff, 120, 30, -190, -140).boldText());
    d.look(Look::ellipse(150, 110, 0xd7e6f244, -10, -70).outline(0xd7e6f2ff, 3));
    d.look(Look::rect(18, 160, 0xd7e6f2cc, 9, 10, 60));
    d.look(Look::rect(120, 14, 0xd7e6f2cc, 7, 10, 140));
}

void Mc_XrayScanHolder::define(rt::Def<Mc_XrayScanHolder>& d) {
    d.frames(2);
    // The scan exists on frame 2 only, so nothing plays until the close-up moves this holder
    // there.
    d.child<csab_952>("scan", 2, 2);
    d.script(1, [](Mc_XrayScanHolder& c) { c.stop(); });
    d.script(2, [](Mc_XrayScanHolder& c) { c.stop(); });
}

void Mc_XrayBoneHolder::define(rt::Def<Mc_XrayBoneHolder>& d) {
    d.frames(2);
    d.child<xrey_947>("bone", 2, 2);
    d.script(1, [](Mc_XrayBoneHolder& c) { c.stop(); });
    d.script(2, [](Mc_XrayBoneHolder& c) { c.stop(); });
}

void csab_952::define(rt::Def<csab_952>& d) {
    d.frames(11);
    for (int f = 1; f <= 11; ++f) {
        // The line moves down 24 a frame, from y -106 on frame 1 to 134 on frame 11. The pale band
        // is 40 high and centred 20 higher, so its lower edge follows the line.
        double y = -130 + f * 24.0;
        d.look(f, f, Look::rect(420, 6, 0x39ff8cff, 3, 0, y));
        d.look(f, f, Look::rect(420, 40, 0x39ff8c33, 0, 0, y - 20));
    }
    d.script(11, &csab_952::frame11);
}

void csab_952::frame11() {
    stop();
    // Two parents up is the close-up and three up is the level, with the scan's holder in between.
    rt::DisplayObject* close = ancestor(2);
    if (!ancestor(3)) return;
    // The scanning sound is stopped before the next one starts, so the two do not overlap.
    stopIndex(S::SOUND_SCANNING);
    if (auto* lv = dynamic_cast<Step5_Vetwick*>(ancestor(3))) lv->playEffects("AfterScan");
    // Moving `leganim` to frame 2 places the bone clip, which plays from there and later ends the
    // close-up.
    if (close)
        if (auto* bone = close->child<rt::Clip>("leganim")) bone->gotoAndStop(2);
}

void xrey_947::define(rt::Def<xrey_947>& d) {
    d.frames(15);
    for (int f = 1; f <= 15; ++f) {
        d.look(f, f, Look::emoji("🦴", 110, 10, 60));
        // The bolt and the stronger red show on frames 1-2, 6-8 and 12-14, which makes the sore
        // spot throb.
        if (f % 6 < 3) d.look(f, f, Look::emoji("⚡", 50, 14, 60));
        d.look(f, f, Look::ellipse(120, 120, f % 6 < 3 ? 0xff4d4d55 : 0xff4d4d22, 10, 60).outline(0xff4d4dff, 4));
    }
    d.script(1, &xrey_947::frame1).script(15, &xrey_947::frame15);
}

void xrey_947::frame1() {
    // Counts the passes of the bone animation; frame15() reads the count to decide whether to play
    // again.
    if (auto* lv = levelAt(*this, 3)) ++lv->actionCount;
}

void xrey_947::frame15() {
    auto* lv = levelAt(*this, 3);
    if (!lv) return;
    // Gives two passes when the count starts at 0: it is 1 at the end of the first, so the clip
    // replays, and 2 at the end of the second, which ends the x-ray.
    if (lv->actionCount >= 2) {
        stop();
        // Going to "zoomout" leaves the close-up's frame 5 and so removes this clip's holder; the
        // reference keeps the clip alive until its script is done.
        auto keep = self();
        stopIndex(S::SOUND_AFTERSCAN);
        // The count belongs to the level, so it is put back to 0 for whatever uses it next.
        lv->actionCount = 0;
        if (rt::Clip* close = lv->sceneClip("xrayzoom")) close->gotoAndPlay("zoomout");
    } else {
        gotoAndPlay(1);
    }
}

// ============================================================================ leg close-up

void Charli_legzoomcopy_954::define(rt::Def<Charli_legzoomcopy_954>& d) {
    d.frames(9).label(4, "activity").label(5, "zoomout").label(8, "blank");
    d.place("panel", panel(L::legPanelW, L::legPanelH, 0xfff8eeff, 0x8fd14fff), 2, 4, at(L::legPanel, 0.3))
        .tween(at(L::legPanel, 1));
    d.place("panel", panel(L::legPanelW, L::legPanelH, 0xfff8eeff, 0x8fd14fff), 5, 7, at(L::legPanel, 1))
        .tween(at(L::legPanel, 0.2));
    // The leg stays one frame longer than the tools, because frame5() still has to reach it by
    // name at the start of the zoom-out.
    d.child<Mc_CharlieLegClose>("leg", 4, 5, at(L::leg));
    d.hit("hitleg", 4, 4, at(L::hitleg), 160, 220);
    d.child<Cottonanimation_967>("cottonanim", 4, 4, at(L::leg)).noMouse();
    d.child<Dettolbottle_937>("dettol", 4, 4, at(L::zoomDettol));
    d.place("nailcutter", birdTool("zoomcutter"), 4, 4, at(L::zoomCutter));
    const char* nails[4] = {"nail1", "nail2", "nail3", "nail4"};
    const char* cuts[4] = {"cutnail1", "cutnail2", "cutnail3", "cutnail4"};
    for (int i = 0; i < 4; ++i) d.child<Mc_CharlieNail>(nails[i], 4, 4, at(L::nails[i]));
    // The clippers stand on the same points as the nails and take no mouse, so that a tap there is
    // left to the nail.
    for (int i = 0; i < 4; ++i) d.child<Mc_nailclippercopy2_962>(cuts[i], 4, 4, at(L::nails[i])).noMouse();
    d.child<Mc_ZoomPlaster>("plaster", 4, 4, at(L::zoomPlaster));
    d.child<BAND1a_932>("gauzeband", 4, 4, at(L::zoomGauze));
    d.place("cottonroll", birdTool("zoomroll"), 4, 4, at(L::zoomRoll));
    d.script(1, &Charli_legzoomcopy_954::frame1)
        .script(4, &Charli_legzoomcopy_954::frame4)
        .script(5, &Charli_legzoomcopy_954::frame5)
        .script(7, &Charli_legzoomcopy_954::frame7)
        .script(9, [](Charli_legzoomcopy_954& c) { c.stop(); });
}

void Charli_legzoomcopy_954::frame1() {
    stop();
    if (auto* lv = dynamic_cast<Step5_Vetwick*>(parent())) lv->hideDHint();
}

void Charli_legzoomcopy_954::frame4() {
    stop();
    stopIndex(S::SOUND_TALK);
    auto* lv = dynamic_cast<Step5_Vetwick*>(parent());
    if (!lv) return;
    lv->afterZoomOut();
    // The first prompt of the close-up. The name must match the one closeUpCue() tests, or the
    // automatic player will not tap the bottle.
    if (lv->isDettol) {
        lv->hideDHint();
        lv->setDPicture("h_dettol");
        lv->SetHand();
    }
}

void Charli_legzoomcopy_954::frame5() {
    // "limb" is frame 1, which has no dressing and no `apply` animation, so none plays on during
    // the zoom-out.
    if (auto* leg = child<rt::Clip>("leg")) leg->gotoAndStop("limb");
    if (rt::DisplayObject* p = parent()) {
        // The lookup is on the parent, so this hides the level's own roll and gauze, not the
        // close-up's children of the same names.
        if (rt::Ptr roll = p->childByName("cottonroll")) roll->visible = false;
        if (rt::Ptr gauze = p->childByName("gauzeband")) gauze->visible = false;
    }
}

void Charli_legzoomcopy_954::frame7() {
    auto keep = self();
    // The panel's last frame is this one. The level is told first, and then the clip steps on to
    // "blank", where nothing is placed.
    if (auto* lv = dynamic_cast<Step5_Vetwick*>(parent())) lv->charlieDone();
    nextFrame();
}

void Mc_CharlieLegClose::define(rt::Def<Mc_CharlieLegClose>& d) {
    // Frames 4, 5 and 6 each place another `apply` animation, so sending the leg to one of them
    // starts that dressing step.
    d.frames(6).label(1, "limb").label(2, "nonail").label(4, "plaster").label(6, "Final bandage");
    // The leg: thigh feathers, the shin, the foot; the sore spot shows until it is dressed.
    d.look(Look::ellipse(150, 90, 0x5dade2ff, 0, -80).outline(0x2e86c1ff, 4));
    d.look(Look::rect(34, 170, 0xf5b041ff, 16, 0, 20).outline(0xca6f1eff, 3));
    d.look(Look::rect(210, 26, 0xf5b041ff, 13, 0, 112).outline(0xca6f1eff, 3));
    // These x values are the nail points seen from the leg: the first nail is at 300 and the leg
    // at 400, which gives -100. Moving a nail in the layout means moving its toe here.
    for (double toe : {-100.0, -32.0, 36.0, 104.0})  // toes down to the nails
        d.look(Look::rect(22, 30, 0xf5b041ff, 10, toe, 132).outline(0xca6f1eff, 2));
    // The sore spot shrinks from 42 to 36 on frame 3, which is shown once all the nails are cut,
    // and is gone from frame 4 on.
    d.look(1, 2, Look::ellipse(42, 42, 0xff6b6b88, 0, 10));
    d.look(3, 3, Look::ellipse(36, 36, 0xff6b6b66, 0, 10));
    for (int f = 1; f <= 6; ++f) d.script(f, [](Mc_CharlieLegClose& c) { c.stop(); });
    d.look(5, 6, Look::rect(52, 120, 0xfdfefeff, 10, 0, 20).outline(0xd5dbdbff, 3));
    d.look(6, 6, Look::rect(58, 90, 0xf8c471ff, 10, 0, 20).outline(0xdc7633ff, 3));
    d.child<cottonrollffff_956>("apply", 4, 4);
    d.child<cottonrollffffcopy2_957>("apply", 5, 5);
    d.child<cottonrolloverbandage_959>("apply", 6, 6);
}

// ---------------------------------------------------------------------------- bottle

namespace {
// The bottle's parts as small clips, so that the level can glow one of them.
class Mc_DettolBottlePart : public rt::Clip {
public:
    RT_CLIP(Mc_DettolBottlePart)
    static void define(rt::Def<Mc_DettolBottlePart>& d) {
        d.place("bottle", rt::boxFactory(Look::emoji("🧴", 76)), 1, 1);
    }
};
class Mc_DettolCotton : public rt::Clip {
public:
    RT_CLIP(Mc_DettolCotton)
    static void define(rt::Def<Mc_DettolCotton>& d) {
        d.look(Look::ellipse(74, 74, 0xffffffcc).outline(kit::kRim, 2));
        d.look(Look::emoji("☁️", 58));
    }
};
}  // namespace

void Dettolbottle_937::define(rt::Def<Dettolbottle_937>& d) {
    d.frames(5);
    // Comes to (0, -136): the cotton is at (160, 200) and the bottle at (160, 336). The layout of
    // the level's `hitcotton` relies on the ball being there.
    rt::Pose cotton = rel(L::zoomCotton, L::zoomDettol);
    // The three spans share one name, so the path "legZoom.dettol.dettol" finds the bottle part on
    // all five frames, also while it is shifted on frame 3.
    d.child<Mc_DettolBottlePart>("dettol", 1, 2);
    d.child<Mc_DettolBottlePart>("dettol", 3, 3, rt::Pose{-14, -16});
    d.child<Mc_DettolBottlePart>("dettol", 4, 5);
    d.child<Mc_DettolCotton>("cotton", 1, 4, cotton);
    d.child<Droppingdettole_829>("anim", 3, 3, rt::Pose{cotton.x, cotton.y - 10});
    d.script(1, &Dettolbottle_937::frame1).script(4, &Dettolbottle_937::frame4);
}

void Dettolbottle_937::frame1() {
    stop();
    // Taps on the bottle part or the cotton are then reported for this clip as a whole.
    mouseChildren = false;
}

void Dettolbottle_937::frame4() {
    stop();
    auto* lv = levelAt(*this, 2);
    if (!lv) return;
    lv->setDPicture("h_cotton");
    // The cotton's tap area belongs to the level, which is why it is opened through the level and
    // not on a child of this clip.
    lv->setClickable("hitcotton", true);
    lv->SetHand();
}

// ---------------------------------------------------------------------------- cotton

void Cottonanimation_967::define(rt::Def<Cottonanimation_967>& d) {
    d.frames(14);
    // One wipe: down over frames 2 to 8 and back up over 9 to 14. Both spans use the same name, so
    // frame14() can still find the cotton and hide it.
    d.place("cotton", rt::boxFactory(Look::emoji("☁️", 54)), 2, 8, rt::Pose{0, -50}).tween(rt::Pose{0, 60});
    d.place("cotton", rt::boxFactory(Look::emoji("☁️", 54)), 9, 14, rt::Pose{0, 60}).tween(rt::Pose{0, -50});
    d.script(1, [](Cottonanimation_967& c) { c.stop(); });
    d.script(14, &Cottonanimation_967::frame14);
}

void Cottonanimation_967::frame14() {
    auto* lv = levelAt(*this, 2);
    if (!lv) return;
    ++lv->talkCount;
    // Gives two wipes when the count starts at 0: after the first it is 1 and the clip plays again
    // from frame 2, after the second it is 2 and the step ends.
    if (lv->talkCount < 2) {
        gotoAndPlay(2);
        return;
    }
    auto keep = self();
    lv->talkCount = 0;
    stop();
    // The clip stays on frame 14, where the cotton is still placed, so it has to be hidden by
    // hand.
    if (rt::Ptr c = childByName("cotton")) c->visible = false;
    // Set before afterZoomOut(), so that the call already finds the leg marked as clean.
    lv->isClean = true;
    lv->afterZoomOut();
    lv->sendTo("legZoom", "activity");
}

// ---------------------------------------------------------------------------- nails

void Mc_CharlieNail::define(rt::Def<Mc_CharlieNail>& d) {
    d.frames(2);
    // Frame 1 is the long nail and frame 2 the cut one, 34 against 14 high. closeUpCue() relies on
    // frame 1 meaning uncut.
    d.look(1, 1, Look::rect(14, 34, 0x7b7d7dff, 7, 0, 12).outline(0x4d5656ff, 2));
    d.look(2, 2, Look::rect(14, 14, 0x7b7d7dff, 7, 0, 2).outline(0x4d5656ff, 2));
    d.script(1, [](Mc_CharlieNail& c) { c.stop(); });
    d.script(2, [](Mc_CharlieNail& c) { c.stop(); });
}

void Mc_nailclippercopy2_962::define(rt::Def<Mc_nailclippercopy2_962>& d) {
    d.frames(13);
    // The clipper leaves when it is done, so that the cut nail shows.
    for (int f = 2; f <= 13; ++f) {
        // The clipper slides in from x 22 on frame 2 to x 12 on frame 7 and then holds. The spark
        // starts on frame 7 at y 34 and falls 3 a frame, down to 52 on frame 13.
        if (f < 13) d.look(f, f, Look::emoji("✂️", 56, 26 - (f < 7 ? f : 7) * 2, 10));
        if (f >= 7) d.look(f, f, Look::emoji("✨", 20, -18, 34 + (f - 7) * 3));
    }
    d.script(1, [](Mc_nailclippercopy2_962& c) { c.stop(); });
    d.script(3, &Mc_nailclippercopy2_962::frame3)
        .script(5, [](Mc_nailclippercopy2_962&) { stopIndex(S::SOUND_CUTTING); })
        .script(13, &Mc_nailclippercopy2_962::frame13);
}

void Mc_nailclippercopy2_962::frame3() {
    if (auto* lv = levelAt(*this, 2)) lv->playEffects("Cutting");
}

void Mc_nailclippercopy2_962::frame13() {
    stop();
    auto* lv = levelAt(*this, 2);
    if (!lv) return;
    // Only the last nail ends the step: the cutter is dropped and the leg goes to frame 3. Before
    // that the cutter is attached again for the next nail. The count is only read here, so it must
    // already include the nail just cut.
    if (lv->nailCount >= 4) {
        lv->removeDragObject();
        lv->afterZoomOut();
        lv->sendToFrame("legZoom.leg", 3);
    } else {
        lv->attachCutter();
    }
}

// ---------------------------------------------------------------------------- plaster

void Mc_ZoomPlaster::define(rt::Def<Mc_ZoomPlaster>& d) {
    d.frames(3);
    d.look(1, 1, Look::ellipse(84, 84, 0xffffffcc).outline(kit::kRim, 2));
    d.look(1, 1, Look::emoji("🩹", 64));
    d.look(2, 2, Look::rect(84, 50, 0x85c1e9ff, 16, 0, 10).outline(0x2e86c1ff, 3));
    // The dip is placed on frame 2 only, so sending the plaster there starts it. Frame 3 draws
    // nothing, which is the look after use.
    d.child<Symbol17copy2_935>("dip", 2, 2);
    d.script(1, [](Mc_ZoomPlaster& c) {
        c.stop();
        c.mouseChildren = false;
    });
    d.script(2, [](Mc_ZoomPlaster& c) { c.stop(); });
    d.script(3, [](Mc_ZoomPlaster& c) { c.stop(); });
}

void Symbol17copy2_935::define(rt::Def<Symbol17copy2_935>& d) {
    d.frames(18);
    for (int f = 1; f <= 18; ++f) {
        // Goes down 3 a frame to 27 on frame 9, then back up from 24 on frame 10 to 0 on frame 18.
        // The splash shows on frames 7 to 12, around the lowest point.
        double dy = f <= 9 ? f * 3.0 : (18 - f) * 3.0;
        d.look(f, f, Look::emoji("🩹", 44, 0, -24 + dy));
        if (f >= 7 && f <= 12) d.look(f, f, Look::emoji("💦", 22, 24, 0));
    }
    d.script(7, &Symbol17copy2_935::frame7).script(18, &Symbol17copy2_935::frame18);
}

void Symbol17copy2_935::frame7() {
    // Frame 7 is also the first with a splash, so sound and picture start together. The level is
    // three parents up: plaster, close-up, level.
    if (auto* lv = levelAt(*this, 3)) lv->playEffects("dip");
}

void Symbol17copy2_935::frame18() {
    stop();
    stopIndex(S::SOUND_DIP);
    // The plaster is handed over only now, after the whole dip, so that it cannot be carried off
    // half-way.
    if (auto* lv = levelAt(*this, 3)) lv->attachPlaster();
}

// ---------------------------------------------------------------------------- dressing

void cottonrollffff_956::define(rt::Def<cottonrollffff_956>& d) {
    d.frames(19);
    for (int f = 1; f <= 19; ++f) {
        // The strip grows from 18 high on frame 1 to 126 on frame 19. Moving its centre by h / 2
        // keeps the top edge at y -40, so it unrolls downwards.
        double h = 12 + f * 6.0;
        d.look(f, f, Look::rect(50, h, 0xfdfefeff, 8, 0, -40 + h / 2).outline(0xd5dbdbff, 3));
    }
    d.script(19, &cottonrollffff_956::frame19);
}

void cottonrollffff_956::frame19() {
    stop();
    auto keep = self();
    auto* lv = levelAt(*this, 3);
    if (!lv) return;
    lv->resetDHint();
    // The flag is set before afterZoomOut(), so that the call finds the plaster step finished.
    lv->isPlaster = true;
    lv->afterZoomOut();
}

void cottonrollffffcopy2_957::define(rt::Def<cottonrollffffcopy2_957>& d) {
    d.frames(18);
    // A new band appears on every third frame: f / 3 is 0 on frame 1, which gives one band, and 6
    // on frame 18, which gives seven, the last at y 48.
    for (int f = 1; f <= 18; ++f)
        for (int k = 0; k <= f / 3; ++k)
            d.look(f, f, Look::rect(60, 8, 0xeaeded99, 4, 0, -36 + k * 14.0));
    d.script(18, &cottonrollffffcopy2_957::frame18);
}

void cottonrollffffcopy2_957::frame18() {
    stop();
    auto keep = self();
    auto* lv = levelAt(*this, 3);
    if (!lv) return;
    lv->isGauze = true;
    // The gauze has been used, so its glow goes before afterZoomOut() moves the level on.
    lv->clearGlow("legZoom.gauzeband");
    lv->afterZoomOut();
}

void cottonrolloverbandage_959::define(rt::Def<cottonrolloverbandage_959>& d) {
    d.frames(19);
    // Wraps in the same way as the gauze, with bands 12 apart: seven of them by frame 18, the
    // lowest at y 44.
    for (int f = 1; f <= 19; ++f)
        for (int k = 0; k <= f / 3; ++k)
            d.look(f, f, Look::rect(64, 10, 0xf8c471ff, 5, 0, -28 + k * 12.0).outline(0xdc7633ff, 1));
    d.script(19, &cottonrolloverbandage_959::frame19);
}

void cottonrolloverbandage_959::frame19() {
    stop();
    auto keep = self();
    auto* lv = levelAt(*this, 3);
    if (!lv) return;
    // This is the level's own roll, not the close-up's. It gets its first frame back and loses its
    // filters before the zoom-out, whose first frame then hides it.
    if (rt::Clip* roll = lv->child<rt::Clip>("cottonroll")) {
        roll->gotoAndStop(1);
        roll->filters.clear();
    }
    // The last dressing step sets no flag. It starts the zoom-out, and frame7() there reports to
    // the level that Charlie is done.
    if (rt::Clip* close = lv->sceneClip("legZoom")) close->gotoAndPlay("zoomout");
}

// ============================================================================ medicine bottle

void Mc_Injectionbottle_927::define(rt::Def<Mc_Injectionbottle_927>& d) {
    d.frames(4);
    d.look(Look::ellipse(86, 86, 0xffffffaa).outline(kit::kRim, 2));
    d.look(Look::rect(40, 50, 0x9c640cff, 10, 0, 8).outline(0x6e2c00ff, 2));
    d.look(Look::rect(30, 18, 0xfdfefeff, 4, 0, 10));
    d.look(Look::emoji("💊", 16, 0, 10));
    // The red cap is drawn on frames 1 and 4 only, so the bottle looks open while the dropper dips
    // on frame 3.
    d.look(1, 1, Look::rect(24, 14, 0xe74c3cff, 4, 0, -24));
    d.look(4, 4, Look::rect(24, 14, 0xe74c3cff, 4, 0, -24));
    d.hit("drophit", 1, 4, rt::Pose{0, -6}, 70, 76);
    d.child<Dettolbottlecopy3_930>("dip", 3, 3);
    d.script(1, [](Mc_Injectionbottle_927& c) {
        c.stop();
        c.mouseChildren = false;
    });
}

void Dettolbottlecopy3_930::define(rt::Def<Dettolbottlecopy3_930>& d) {
    d.frames(13);
    for (int f = 1; f <= 13; ++f) {
        // Down 4 a frame to 24 on frame 6, held on frame 7, then back up to 0 on frame 13.
        double dy = f <= 6 ? f * 4.0 : (13 - f) * 4.0;
        d.look(f, f, Look::emoji("💧", 30, 0, -50 + dy));
        d.look(f, f, Look::rect(8, 40, 0xd6eaf8ff, 4, 0, -78 + dy).outline(0x5dade2ff, 2));
    }
    d.script(13, &Dettolbottlecopy3_930::frame13);
}

void Dettolbottlecopy3_930::frame13() {
    stop();
    // The nextFrame() below takes the bottle off frame 3, the only frame that holds this clip, so
    // without the reference the clip could go while its script is still running.
    auto keep = self();
    auto* lv = levelAt(*this, 2);
    if (!lv) return;
    // Marks the dropper as filled before the bottle moves to frame 4 and shows its cap again.
    lv->dropFlag = true;
    if (rt::Clip* bottle = holder(*this)) bottle->nextFrame();
}

// ============================================================================ gauze roll

void BAND1a_932::define(rt::Def<BAND1a_932>& d) {
    d.frames(2).label(2, "blank");
    d.look(1, 1, Look::ellipse(84, 84, 0xffffffcc).outline(kit::kRim, 2));
    d.look(1, 1, Look::ellipse(50, 50, 0xfdfefeff).outline(0xd5dbdbff, 6));
    d.look(1, 1, Look::ellipse(14, 14, 0xd5dbdbff));
    d.script(1, [](BAND1a_932& c) {
        c.stop();
        // Must be set again here, because frame 2 turns it off and the roll can be sent back to
        // this frame.
        c.mouseEnabled = true;
        c.mouseChildren = false;
    });
    d.script(2, [](BAND1a_932& c) {
        c.stop();
        // Nothing is drawn on this frame, so the clip stops taking taps at the place where the
        // roll was.
        c.mouseEnabled = false;
        c.mouseChildren = true;
    });
}
