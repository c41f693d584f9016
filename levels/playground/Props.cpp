/*
 * Builds the timelines of the playground's props: the merry-go-round, the car and its drive, the
 * clinic front, the toys and the guide hands. A prop mostly stands still on a labelled frame,
 * while a nested clip named "anim" plays through its own frames on top of it. Those nested clips
 * find the level two parents up, and props that call it themselves find it one up, so moving a
 * clip to another depth silently cuts its link to the story. At chosen frames they move the story
 * on by enabling a hit area, changing a bubble or the hand, or calling the level directly. The two
 * clips of children on the ride also share the level's counter.
 */
#include "levels/playground/Props.h"

#include <cmath>

#include "core/SoundController_Vetwick.h"
#include "levels/playground/PlaygroundLayout.h"
#include "levels/playground/Step1_Vetwick.h"

using S = SoundController_Vetwick;
using namespace pg::art;
using pg::addLooks;
using pg::at;
using pg::move;
using pg::withLevel;
using Level = Step1_Vetwick;
namespace L = pg::layout;

namespace {
// Pointer-free: drawn on top of things a child taps, never in their way.
void passThrough(rt::Clip& c) {
    c.mouseEnabled = false;
    c.mouseChildren = false;
}

// Liam, Pemmi and Jake side by side around the origin: with a gap of 36 they stand at x -36, 0 and
// 36. The list is fresh on each call, so callers may shift the looks freely.
std::vector<rt::Look> kids(double size = 60, double gap = 50) {
    return {glyph(kLiam, size, -gap, 0), glyph(kPemmi, size), glyph(kJake, size, gap, 0)};
}
}  // namespace

// ================================================================ the merry-go-round

void Mc_Merrygoround_119::define(rt::Def<Mc_Merrygoround_119>& d) {
    d.frames(5)
        .label(1, "blank")
        .label(2, "stopped")
        .label(3, "Expnormalmerry")
        .label(4, "Exptensemerry")
        .label(5, "merryplay");
    // The ride's own sound stops with the ride; the children's voices where they wait or ride.
    pg::stateFrames(d.raw(), {S::SOUND_MERRYGO}, {{1, 1, true, {}}, {2, 2, false, {}}});
    // The tensed voice is not in this list, so it may go on sounding on frames 3 and 4; the list
    // for frame 5 cuts it when the ride starts.
    pg::stateFrames(d.raw(), {S::SOUND_CRY, S::SOUND_SOB, S::SOUND_WATCH}, {{3, 4, true, {}}});
    pg::stateFrames(d.raw(),
                    {S::SOUND_CRY, S::SOUND_SOB, S::SOUND_TENSED, S::SOUND_WATCH, S::SOUND_LAUGH},
                    {{5, 5, false, {}}});
    auto& r = d.raw();
    addLooks(r, 1, 5, {rt::Look::ellipse(150, 40, 0xc9a06bff, 0, 50), glyph("🎠", 130)});
    for (rt::Look l : kids(44, 36)) {
        l.box.y -= 40;
        r.looks.push_back({3, 4, l});
    }
    addLooks(r, 3, 3, {badge(kCalm, 40, -70, 28)});
    addLooks(r, 4, 4, {badge(kTense, 40, -70, 28)});
    // The two nested clips share the name "anim" but never a frame. Both ignore the pointer, so
    // taps on the stopped ride reach the hit area placed over it.
    d.child<Mc_horsesliderpemmiexp_181>("anim", 2, 2).noMouse();
    d.child<Mc_horsesliderpemmicopy_159>("anim", 5, 5).noMouse();
    // Picking the children off the stopped ride.
    d.hit("merryhit", 2, 2, {0, 0}, 120, 120);
}

namespace {
// The three children going round: each of four quarter turns a tween, each child a
// quarter turn behind the one before.
template <class T>
void ride(rt::Def<T>& d, int frames, const char* face) {
    // The stops run front, right, back, left. The back one is highest and smallest, which makes
    // the circle look tilted away from the viewer.
    const rt::Point around[4] = {{0, 6}, {46, -30}, {0, -52}, {-46, -30}};
    const double scale[4] = {1, 0.85, 0.7, 0.85};
    const char* who[3] = {kPemmi, kLiam, kJake};
    // With 40 frames a quarter is 10, giving 1-10, 11-20, 21-30 and 31-40. The last quarter ends
    // at `frames` itself, so a length not divisible by 4 leaves no gap at the end.
    const int quarter = frames / 4;
    for (int k = 0; k < 3; ++k) {
        for (int q = 0; q < 4; ++q) {
            // Pemmi (k = 0) leaves the front for the right while Liam (k = 1) goes from the right
            // to the back and Jake (k = 2) from the back to the left. In the last quarter Pemmi
            // goes from stop 3 to stop 0, which closes the loop.
            int a = (q + k) % 4, b = (q + k + 1) % 4;
            int from = q * quarter + 1, to = q == 3 ? frames : (q + 1) * quarter;
            move(d, "child", {glyph(who[k], 44), badge(face, 16, -18, 20)}, from, to, around[a],
                 around[b], scale[a], scale[b]);
        }
    }
}
}  // namespace

// The ride. At the end of the first round the cat is asked onto the swing.
void Mc_horsesliderpemmicopy_159::define(rt::Def<Mc_horsesliderpemmicopy_159>& d) {
    d.frames(40);
    ride(d, 40, kLaugh);
    // Every pass over frame 1 counts as one round, including the jump back from frame 34.
    d.script(1, [](Mc_horsesliderpemmicopy_159& c) {
        withLevel(c, 2, [](Level& lv) { ++lv.counter; });
    });
    d.script(34, [](Mc_horsesliderpemmicopy_159& c) {
        withLevel(c, 2, [&c](Level& lv) {
            // The prompt needs a count of exactly 1, so the counter must be 0 when the ride
            // begins. Later rounds count 2, 3 and so on and turn back here, so the swing is not
            // offered again and frames 35 to 40 are skipped.
            if (lv.counter != 1) return c.gotoAndPlay(1);
            lv.setClickable("hitswing", true);
            lv.setCurrentPet("roxy3");
            lv.showRHint("h_swing");
            // The same point as `rhint` in the layout table; change both together.
            lv.setRHintPos(400, 245);
        });
    });
}

// The children on the stopped ride, watching the fight.
void Mc_horsesliderpemmiexp_181::define(rt::Def<Mc_horsesliderpemmiexp_181>& d) {
    d.frames(12);
    auto& r = d.raw();
    for (rt::Look l : kids(44, 36)) {
        l.box.y -= 40;
        r.looks.push_back({1, 12, l});
    }
    addLooks(r, 1, 6, {badge(kTense, 40, -70, 28)});
    addLooks(r, 7, 12, {badge(kWatch, 40, -70, 28)});
    // This is the counter the ride tests at frame 34, and it grows with each pass of this clip. If
    // a count from here were still standing when the ride starts, the ride would never see exactly
    // 1.
    d.script(1, [](Mc_horsesliderpemmiexp_181& c) {
        withLevel(c, 2, [](Level& lv) { ++lv.counter; });
    });
}

// ================================================================ the plus sign

void bathroombtncopy_562::define(rt::Def<bathroombtncopy_562>& d) {
    d.frames(5).label(1, "idle").label(5, "flash");
    auto cross = [](double s) {
        return std::vector<rt::Look>{rt::Look::rect(90 * s, 90 * s, 0xe53935ff, 20 * s).outline(0xffffffff, 4 * s),
                                     rt::Look::rect(56 * s, 16 * s, 0xffffffff, 4 * s),
                                     rt::Look::rect(16 * s, 56 * s, 0xffffffff, 4 * s)};
    };
    // The sign grows from a fifth to nine tenths of its size over frames 2 to 4, then frame 5
    // draws it at full size as the clip's own look.
    d.place("plus", sprite(cross(1)), 2, 4, {0, 0, 0.2, 0.2}).tween({0, 0, 0.9, 0.9}).noMouse();
    for (const rt::Look& l : cross(1)) d.raw().looks.push_back({5, 5, l});
    d.script(1, [](bathroombtncopy_562& c) { c.stop(); });
    d.script(5, [](bathroombtncopy_562& c) {
        c.stop();
        // With its children closed to the pointer, a tap anywhere on the sign is reported by the
        // sign itself.
        c.mouseChildren = false;
        rt::GlowFilter glow;
        glow.colour = 0xffeb3bff;
        glow.blurX = glow.blurY = 16;
        c.filters = {glow};
        withLevel(c, 1, [](Level& lv) { lv.playEffects("HighlighLoop"); });
    });
}

// ================================================================ the car

namespace {
std::vector<rt::Look> carWithKids() {
    // The car must stay first in the list: the drive mirrors the front element and expects it to
    // be the car.
    std::vector<rt::Look> l{glyph("🚗", 150)};
    for (rt::Look k : kids(38, 34)) {
        k.box.y -= 52;
        l.push_back(k);
    }
    return l;
}
}  // namespace

void Mc_CarBody::define(rt::Def<Mc_CarBody>& d) {
    d.frames(2).label(1, "empty").label(2, "full");
    pg::stopFrames(d.raw(), 1, 2);
    addLooks(d.raw(), 1, 1, {glyph("🚗", 150)});
    for (const rt::Look& l : carWithKids()) d.raw().looks.push_back({2, 2, l});
}

void carin_615::define(rt::Def<carin_615>& d) {
    d.frames(7)
        .label(1, "idle")
        .label(2, "in")
        .label(3, "carStop")
        .label(4, "go out side")
        .label(5, "carreached")
        .label(6, "drop");
    d.label(7, "goout");
    // These stops hold only this clip. The nested "anim" on frames 2 and 7 has its own playhead
    // and runs on while its parent stands still.
    pg::stopFrames(d.raw(), 2, 7);
    d.script(1, [](carin_615& c) {
        c.stop();
        c.mouseChildren = false;
    });
    auto& r = d.raw();
    for (const rt::Look& l : carWithKids()) r.looks.push_back({5, 6, l});
    d.child<carentercopy_616>("anim", 2, 2);
    // On this frame the body is a clip of its own, so it can switch from empty to full without
    // moving the parent off "carStop".
    d.child<Mc_CarBody>("car", 3, 3);
    d.child<cargoout_629>("anim", 7, 7);
    // The open door while the children get in or out. On "go out side" the car has gone:
    // the drive's pan shows it on the road.
    d.place("carIn", sprite({glyph("🚪", 44, 58, -4)}), 3, 3).noMouse();
    d.place("carIn", sprite({glyph("🚪", 44, 58, -4)}), 6, 6).noMouse();
}

// The car drives up with its horn, idles, and the heroine's picture asks for it.
void carentercopy_616::define(rt::Def<carentercopy_616>& d) {
    d.frames(11);
    // Offsets are relative to the car's place at x 330, so the drive starts with its centre at
    // 850, beyond the 800-wide stage, and ends at 330.
    move(d, "car", {glyph("🚗", 150)}, 1, 9, {520, 0}, {0, 0});
    move(d, "car", {glyph("🚗", 150)}, 10, 11, {0, 0}, {0, 0});
    addLooks(d.raw(), 1, 6, {glyph("📯", 36, 60, -70)});
    d.script(1, [](carentercopy_616& c) {
        withLevel(c, 2, [](Level& lv) {
            lv.playEffects("cararrive");
            lv.playEffects("CarHorn");
        });
    });
    // The horn and the arrival sound give way to the steady engine here, two frames before the car
    // comes to rest.
    d.script(7, [](carentercopy_616& c) {
        withLevel(c, 2, [](Level& lv) {
            pg::cut(S::SOUND_CARHORN);
            pg::cut(S::SOUND_CARARRIVE);
            lv.playEffects("carconstant");
        });
    });
    d.script(11, [](carentercopy_616& c) {
        c.stop();
        withLevel(c, 2, [](Level& lv) {
            // The outer "hint" is the level's bubble and the inner one its picture clip. The
            // picture is set while the bubble is hidden, and either may be absent without stopping
            // the steps below.
            if (auto* bubble = lv.sceneClip("hint")) {
                bubble->visible = false;
                if (auto* pic = bubble->child<rt::Clip>("hint")) pic->gotoAndStop("h_car");
            }
            lv.setClickable("hitcar", true);
            lv.sendTo("hand", "hand_car1");
        });
    });
}

// The empty car leaves the clinic front; the door button lights up.
void cargoout_629::define(rt::Def<cargoout_629>& d) {
    d.frames(7);
    // The car is placed only up to frame 6, so it is already gone when frame 7 reveals the door
    // button.
    move(d, "car", {glyph("🚗", 150)}, 1, 6, {0, 0}, {-520, 0});
    d.script(7, [](cargoout_629& c) {
        c.stop();
        withLevel(c, 2, [](Level& lv) {
            pg::cut(S::SOUND_CARARRIVE);
            if (auto b = lv.childByName("btnInShop")) b->visible = true;
            lv.playEffects("HighlighLoop");
        });
    });
}

// ================================================================ the drive

void bgpancopy2_633::define(rt::Def<bgpancopy2_633>& d) {
    d.frames(8);
    // The road and the sky are the level's own drawing on this frame: only what passes by.
    for (int i = 0; i < 5; ++i) {
        double x = 120 + i * 170;
        // Each piece slides 320 to the left, which makes the car seem to drive right; the first
        // goes from x 280 to -40. Even numbers are houses, odd ones trees.
        move(d, "tree", {glyph(i % 2 ? "🌳" : "🏡", 90)}, 1, 8, {x + 160, 270}, {x - 160, 270});
    }
    // Driving on to the right, past the houses.
    std::vector<rt::Look> car = carWithKids();
    // Only the car is mirrored, not the children in it. This has to come before the two moves,
    // since each takes its own copy of the list.
    car.front().mirror = true;
    // The car rises 8 points over the first four frames and sinks back over the next four, as if
    // rolling over a bump.
    move(d, "car", car, 1, 4, {400, 398}, {400, 390});
    move(d, "car", car, 5, 8, {400, 390}, {400, 398});
    d.script(8, [](bgpancopy2_633& c) {
        // Stopping first keeps the pan from looping and reporting its end a second time.
        c.stop();
        withLevel(c, 1, [](Level& lv) { lv.backGroundPlayDone(); });
    });
}

// ================================================================ the clinic front

void Mc_Inbaby::define(rt::Def<Mc_Inbaby>& d) {
    d.frames(2).label(1, "outside").label(2, "end");
    pg::stopFrames(d.raw(), 1, 2);
    // Frame 2 has no look, so sending this clip to "end" makes the heroine disappear.
    addLooks(d.raw(), 1, 1, {glyph(kPemmi, 70), badge(kHurt, 22, -28, 22)});
}

void Mc_FriendsClinic::define(rt::Def<Mc_FriendsClinic>& d) {
    d.frames(3).label(1, "outside").label(2, "wait").label(3, "walk in");
    pg::stopFrames(d.raw(), 1, 2);
    auto& r = d.raw();
    // The standing group is drawn on frames 1 and 2 only; on frame 3 the walking clip takes its
    // place.
    addLooks(r, 1, 2,
             {shadow(200, 0, 40), glyph(kLiam, 70, -60, 0), glyph(kJake, 70, 60, 0),
              glyph(kBunny, 34, -20, 30), glyph(kDog, 34, 24, 34), glyph(kCat, 32, -90, 34),
              glyph(kBirdGlyph, 28, 96, -30)});
    // This child lives through frame 3 so that the script there can still find it and send it to
    // "end". Otherwise the heroine would stand outside while also walking in with the group.
    d.child<Mc_Inbaby>("inbaby", 1, 3);
    d.child<goinchar_642>("anim", 3, 3).noMouse();
    // Walking in: the heroine is on her way through the door.
    d.script(3, [](Mc_FriendsClinic& c) {
        c.stop();
        if (auto* baby = c.child<rt::Clip>("inbaby")) baby->gotoAndStop("end");
    });
}

// Everyone walks into the clinic; the door shuts behind them and the level is done.
void goinchar_642::define(rt::Def<goinchar_642>& d) {
    // The walk is measured from the group's own place: (680, 300) less (520, 385) gives (160,
    // -85). With the 20 added below, the group ends at (160, -65), shrunk to 0.4 as it nears the
    // door.
    const rt::Point door = L::sub(L::hosdoor, L::friends);
    d.frames(10);
    move(d, "group",
         {glyph(kLiam, 70, -60, 0), glyph(kPemmi, 70), glyph(kJake, 70, 60, 0),
          glyph(kBunny, 34, -20, 30), glyph(kDog, 34, 24, 34)},
         1, 9, {0, 0}, {door.x, door.y + 20}, 1, 0.4);
    d.script(10, [](goinchar_642& c) {
        c.stop();
        withLevel(c, 2, [](Level& lv) {
            // The group's last frame is 9, so nobody is left in view when the door shuts, and it
            // shuts before the level-up is shown.
            lv.sendToFrame("hosdoor", 1);
            lv.ShowLevelUp();
        });
    });
}

void Mc_HosDoor::define(rt::Def<Mc_HosDoor>& d) {
    d.frames(2).label(1, "closed").label(2, "open");
    pg::stopFrames(d.raw(), 1, 2);
    auto& r = d.raw();
    addLooks(r, 1, 2, {rt::Look::rect(110, 150, 0xf5f5f5ff, 10).outline(0x90a4aeff, 3), glyph("🏥", 44, 0, -100)});
    addLooks(r, 1, 1, {glyph("🚪", 120)});
    addLooks(r, 2, 2, {rt::Look::rect(84, 130, 0x37474fff, 6, 0, 6), glyph("🚪", 120, 50, 0).flipped()});
    // The pointer flags set here stay in force on "open", because the script of frame 2 only stops
    // the clip.
    d.script(1, [](Mc_HosDoor& c) {
        c.stop();
        passThrough(c);
    });
}

void Mc_BtnInShop::define(rt::Def<Mc_BtnInShop>& d) {
    d.frames(12);
    auto& r = d.raw();
    // Nothing stops this clip, so the disc pulses between 96 and 88 points wide, changing every
    // six frames.
    addLooks(r, 1, 6, {rt::Look::ellipse(96, 96, 0xffeb3bcc).outline(0xf57f17ff, 4), glyph("👆", 56)});
    addLooks(r, 7, 12, {rt::Look::ellipse(88, 88, 0xffeb3bcc).outline(0xf57f17ff, 4), glyph("👆", 52)});
    d.script(1, [](Mc_BtnInShop& c) { c.mouseChildren = false; });
}

// ================================================================ simple pieces

void Mc_SkippingRope::define(rt::Def<Mc_SkippingRope>& d) {
    d.frames(2).label(1, "normal").label(2, "blank");
    pg::stopFrames(d.raw(), 1, 2);
    // The hit area and the picture both lie on frame 1 alone, so on "blank" there is nothing to
    // see or to tap.
    addLooks(d.raw(), 1, 1, {rt::Look::hitArea(72, 72), glyph("🪢", 64)});
}

void Mc_BallGarden::define(rt::Def<Mc_BallGarden>& d) {
    d.frames(2).label(1, "normal").label(2, "blank");
    pg::stopFrames(d.raw(), 1, 2);
    // As with the rope, the tap area is larger than the drawing and goes away with it on "blank".
    addLooks(d.raw(), 1, 1, {rt::Look::hitArea(68, 68), glyph("⚽", 50)});
}

void Mc_SlideGarden::define(rt::Def<Mc_SlideGarden>& d) {
    d.frames(1).look(glyph("🛝", 230));
    d.script(1, [](Mc_SlideGarden& c) { passThrough(c); });
}

void Mc_HandBob::define(rt::Def<Mc_HandBob>& d) {
    d.frames(12);
    // The finger dips 12 points and comes back, ending where it began, so the loop shows no jump.
    move(d, "finger", {glyph("👇", 56)}, 1, 6, {0, -12}, {0, 0});
    move(d, "finger", {glyph("👇", 56)}, 7, 12, {0, 0}, {0, -12});
}

void Mc_MerryHand::define(rt::Def<Mc_MerryHand>& d) {
    d.frames(1).child<Mc_HandBob>("finger", 1, 1).noMouse();
    d.script(1, [](Mc_MerryHand& c) { passThrough(c); });
}

// The guide hand: frame 1 points nowhere; each other frame points at one place of the
// story, by its label. It lies at the level's origin and points in stage points.
void Mc_GuideHandGarden::define(rt::Def<Mc_GuideHandGarden>& d) {
    struct Target {
        const char* label;
        rt::Point at;
    };
    // A row's position gives its frame: "hand_seesaw" is frame 2 and "hand_car1", the nineteenth
    // row, frame 20. Some labels share a point, such as the three for the car, so that each step
    // of the story keeps its own name.
    const Target targets[] = {
        {"hand_seesaw", L::hitLiamSaw.at},      {"hand_tommysaw", L::hitTommySaw.at},
        {"hand_pemmi", L::pemmi1},              {"hand_slide", L::hitPemmiSlide.at},
        {"hand_pemmidrop", L::hitfloor.at},     {"hand_liamdrop", L::hitfloor1.at},
        {"hand_merry", L::merry},               {"hand_swing", L::hitswing.at},
        {"hand_roxydrop", L::hitroxydrop.at},   {"hand_tommyDrop", L::hitroxydrop.at},
        {"hand_friendsdrop", L::hitFriends.at}, {"hand_car", L::hitcar.at},
        {"dropthem", L::dropthem.at},           {"hand_car11", L::hitcar.at},
        {"pickthem", L::pickthem.at},           {"hand_pickTommy", L::tommy1},
        {"hand_roxyCharlie", L::hitroxycharlie.at}, {"hand_pickFriends", L::merry},
        {"hand_car1", L::hitcar.at},
    };
    const int n = static_cast<int>(std::size(targets));
    d.frames(n + 1).label(1, "none");
    int f = 2;
    for (const Target& t : targets) {
        d.label(f, t.label);
        // The finger hangs 62 points above its target so as not to cover it: for the car at (330,
        // 365) it is placed at (330, 303).
        d.child<Mc_HandBob>("finger", f, f, {t.at.x, t.at.y - 62}).noMouse();
        ++f;
    }
    // Starts at frame 2 because frame 1 has its own script, which stops the clip and also lets
    // taps through the hand to what it points at.
    pg::stopFrames(d.raw(), 2, n + 1);
    d.script(1, [](Mc_GuideHandGarden& c) {
        c.stop();
        passThrough(c);
    });
}
