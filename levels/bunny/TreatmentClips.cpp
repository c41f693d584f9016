/*
 * Draws the bunny and plays each treatment on it as a short timeline. The bed clip is a row of
 * labelled frames holding at most one animation each, and a finished animation sends that clip to
 * its next label. Before doing so, most of them report to the level two parents up, which gets the
 * next doctor's hint, the characters' labels and the tools' frames. The eye drop runs on by itself
 * through the eye rubbing and the jump until the bed is blank. The wound and cream marks follow
 * flags on the level, and the cream animation here switches them.
 */
#include "levels/bunny/TreatmentClips.h"

#include <cmath>
#include <numbers>

#include "core/SoundController_Vetwick.h"
#include "levels/bunny/BunnyLayout.h"
#include "levels/bunny/BunnyToolClips.h"
#include "levels/bunny/Step4_Vetwick.h"

using S = SoundController_Vetwick;
using rt::Look;
using rt::Pose;
using namespace bn::art;
namespace L = bunny::layout;

namespace {

// Where the marks sit on the bunny glyph (bed size), from the bunny's origin.
constexpr rt::Point kEye{-26, -16};
constexpr rt::Point kCheek{-18, -2};
constexpr rt::Point kFlank{14, 14};

// Keeps a clip on the frame it was put on and out of mouse handling, children included. The parts
// change frame only when something outside moves them.
void stopDeaf(rt::Clip& c) {
    c.stop();
    c.mouseEnabled = c.mouseChildren = false;
}

// The two parts of an animated bunny, standing still on frames from..to.
template <class T>
void parts(rt::Def<T>& d, int from, int to, Pose at = {}) {
    // Body and face take the same pose, because the face marks are placed from the bunny's origin
    // and would slip off the glyph otherwise.
    d.template child<BunnyBody>("body", from, to, at).noMouse();
    d.template child<BunnyFace>("face", from, to, at).noMouse();
}

// ...moving from `a` to `b` over frames from..to.
template <class T>
void partsMoving(rt::Def<T>& d, int from, int to, Pose a, Pose b) {
    d.template child<BunnyBody>("body", from, to, a).tween(b).noMouse();
    d.template child<BunnyFace>("face", from, to, a).tween(b).noMouse();
}

// The clip's level two parents up, or null.
Step4_Vetwick* level(const rt::Clip& c) { return bn::levelUp(c, 2); }

// The clip's parent (the bunny on the bed) to `label`.
void parentTo(rt::Clip& c, const char* label) {
    // An animation stands on a single frame of its parent, so this jump ends its stay there. The
    // end scripts therefore call it last, after their work on the level.
    if (rt::Clip* p = bn::parentClip(c)) p->gotoAndStop(label);
}

rt::Look badgeAt(const char* g, double x = 38, double y = -46) { return badge(g, x, y, 34); }

}  // namespace

// ============================================================================ parts

void BunnyBody::define(rt::Def<BunnyBody>& d) {
    d.frames(2).label(1, "normal").label(2, "bandage");
    // The bunny glyph spans both frames and the bandage is added on frame 2, so switching to
    // "bandage" never hides the bunny itself.
    d.look(1, 2, glyph(kBunny, kBunnyBed));
    d.look(2, 2, glyph("🩹", 30, kFlank.x, kFlank.y));
    d.script(1, stopDeaf);
}

// One mark at most shows at a time, since each look covers a single frame. Frame 1 has no look at
// all, which is how a healthy face is drawn.
void BunnyFace::define(rt::Def<BunnyFace>& d) {
    d.frames(4).labels(1, {"normal", "wound", "cream", "bandage"});
    // The infected eye and the scratch under it.
    d.look(2, 2, Look::ellipse(22, 18, 0xff4d4d66, kEye.x, kEye.y).outline(0xe03131ff, 2));
    d.look(2, 2, glyph("🩸", 18, kCheek.x, kCheek.y + 2));
    // A dab of white cream on the scratch.
    d.look(3, 3, Look::ellipse(26, 16, 0xffffffee, kCheek.x, kCheek.y).outline(0xd9d9d9ff, 1));
    d.look(4, 4, glyph("🩹", 30, kCheek.x - 4, kCheek.y - 6));
    d.script(1, stopDeaf);
}

void BunnyIdle::define(rt::Def<BunnyIdle>& d) {
    parts(d, 1, 1);
    d.script(1, stopDeaf);
}

void BunnyHeld::define(rt::Def<BunnyHeld>& d) {
    parts(d, 1, 1, Pose{0, 0, kHeld, kHeld});
    d.script(1, stopDeaf);
}

void BunnyInArms::define(rt::Def<BunnyInArms>& d) {
    parts(d, 1, 1, Pose{0, 0, kHeld, kHeld});
    d.script(1, [](BunnyInArms& c) {
        stopDeaf(c);
        if (Step4_Vetwick* lv = level(c)) lv->dressBunny(c);
    });
}

// ============================================================================ the bunny on the bed

namespace {
// Frame n is kBedFrames[n - 1]: its label and the class of the animation standing there
// (none for "blank").
struct BedFrame {
    const char* label;
    rt::Factory anim;
    const char* badge;
};

// Returns a maker instead of a clip, so the labels that share BunnyIdle each get their own
// instance with its own body and face.
template <class C>
rt::Factory fresh() {
    return [] { return rt::Ptr(std::make_shared<C>()); };
}
}  // namespace

void BunnyOnBed::define(rt::Def<BunnyOnBed>& d) {
    // The order here is the frame numbering: "normal" is frame 2, "looksobbing" 13 and "sobbing"
    // 16. Inserting or moving a row shifts the frames that the literal numbers after the loop
    // refer to; the labels move along by themselves.
    const BedFrame frames[] = {
        {"blank", nullptr, ""},
        {"normal", fresh<BunnyIdle>(), ""},
        {"normal1", fresh<BunnyIdle>(), ""},
        {"clean eyes", fresh<Mc_rabbit_cottonmove_754>(), ""},
        {"Eye drop", fresh<Mc_rabbit_eyedrop_756>(), ""},
        {"Eye over hand", fresh<Mc_rabbit_eyeoverhand_757>(), ""},
        {"Jump baby hand", fresh<Jumpbabyhand_758>(), ""},
        {"carrot eating", fresh<Mc_rabbit_eatingcarrot_759>(), "😋"},
        {"apply cream", fresh<Mc_rabbit_applycottonwound_760>(), "😣"},
        {"cream apply", fresh<Mc_rabbit_creamapply_762>(), ""},
        {"with bandage", fresh<BunnyIdle>(), "🙂"},
        {"no", fresh<Mc_rabbit_sayno_753>(), ""},
        {"looksobbing", fresh<BunnyIdle>(), "😨"},
        {"play with ball", fresh<Mc_rabbit_playball_765>(), "😄"},
        {"throw ball", fresh<Mc_rabbit_playballcopy_769>(), ""},
        {"sobbing", fresh<BunnyIdle>(), "😢"},
    };
    constexpr int n = sizeof frames / sizeof frames[0];
    d.frames(n);
    for (int f = 1; f <= n; ++f) {
        const BedFrame& fr = frames[f - 1];
        d.label(f, fr.label);
        // "blank" has no animation, so it gets neither shadow nor child, and the bed looks empty.
        if (!fr.anim) continue;
        d.look(f, f, shadow(84, 0, 44));
        // The instance name must stay `bunny` on every frame, because the level reaches the parts
        // through it whatever class stands there.
        d.place("bunny", fr.anim, f, f).noMouse();
        if (*fr.badge) {
            d.look(f, f, badgeDisc(40, -48, 36));
            d.look(f, f, badgeAt(fr.badge, 40, -48));
        }
    }
    // These two literals must match the table: tears on "sobbing", sweat on "looksobbing".
    d.look(16, 16, glyph("💧", 16, kEye.x - 4, kEye.y + 14));
    d.look(13, 13, glyph("💦", 18, 2, -44));
    // The drop target of most tools, over the bunny wherever it shows.
    d.hit("bunnyhit", 2, n, Pose{0, 0}, L::hitbunny.w, L::hitbunny.h);
}

// ============================================================================ treatments

void Mc_rabbit_cottonmove_754::define(rt::Def<Mc_rabbit_cottonmove_754>& d) {
    d.frames(34);
    parts(d, 1, 34);
    const Pose a{kEye.x - 26, kEye.y - 14}, b{kEye.x + 8, kEye.y - 2};
    rt::Factory wet = bn::sprite({glyph("☁️", 34), glyph("💧", 14, 12, 10)});
    // Three strokes, each starting where the one before ended, so the cotton wipes across, back
    // and across again without a jump: from (-52, -30) to (-18, -18) and so on.
    d.place("cotton", wet, 1, 12, a).tween(b).noMouse();
    d.place("cotton", wet, 13, 23, b).tween(a).noMouse();
    d.place("cotton", wet, 24, 34, a).tween(b).noMouse();
    d.script(34, [](Mc_rabbit_cottonmove_754& c) {
        // Stopping comes before the level test, so without a level the clip rests on its last
        // frame instead of looping.
        c.stop();
        Step4_Vetwick* lv = level(c);
        if (!lv) return;
        lv->showDHint("h_edropper");
        lv->sendTo("doctor", "normal");
        lv->sendTo("baby1", "normal");
        lv->responseTime = 0;
        parentTo(c, "normal");
    });
}

void Mc_rabbit_eyedrop_756::define(rt::Def<Mc_rabbit_eyedrop_756>& d) {
    d.frames(17);
    parts(d, 1, 17);
    // The filled dropper over the eye, and a drop falling twice.
    d.look(1, 17, Look::rect(10, 40, 0xdff3ffff, 5, kEye.x, kEye.y - 52).outline(0x6fa8dcff, 2));
    d.look(1, 17, Look::rect(16, 14, 0xff8a65ff, 6, kEye.x, kEye.y - 76));
    // Frame 9 shows no drop and separates the two falls. The first runs over frames 4 to 8 with k
    // from 0 to 4, y going from -46 to -22; the second restarts at -46 on frame 10 and reaches -28
    // on frame 13.
    for (int f = 4; f <= 13; ++f) {
        if (f == 9) continue;
        int k = f < 9 ? f - 4 : f - 10;
        d.look(f, f, glyph("💧", 16, kEye.x, kEye.y - 30 + k * 6));
    }
    d.script(4, [](Mc_rabbit_eyedrop_756& c) {
        if (auto* lv = level(c)) lv->playEffects("CreamDrop");
    });
    // Cuts the first drop's sound one frame before the second is played, so the two don't run
    // together.
    d.script(8, [](Mc_rabbit_eyedrop_756&) { stopIndex(S::SOUND_CREAMDROP); });
    d.script(9, [](Mc_rabbit_eyedrop_756& c) {
        if (auto* lv = level(c)) lv->playEffects("CreamDrop");
    });
    d.script(17, [](Mc_rabbit_eyedrop_756& c) {
        c.stop();
        stopIndex(S::SOUND_CREAMDROP);
        Step4_Vetwick* lv = level(c);
        if (!lv) return;
        lv->sendTo("doctor", "normal");
        lv->sendTo("baby1", "normal");
        lv->responseTime = 0;
        lv->sendToFrame("edropper", 1);
        parentTo(c, "Eye over hand");
    });
}

void Mc_rabbit_eyeoverhand_757::define(rt::Def<Mc_rabbit_eyeoverhand_757>& d) {
    d.frames(17);
    parts(d, 1, 17);
    for (int f = 1; f <= 17; ++f) {
        // Integer division holds each paw position for two frames: -4 on frame 1, 6 on frames 2
        // and 3, -4 on 4 and 5.
        double dx = (f / 2) % 2 ? 6 : -4;
        d.look(f, f, glyph("🐾", 26, kEye.x - 6 + dx, kEye.y + 4));
    }
    d.look(1, 17, badgeDisc(40, -48, 36));
    d.look(1, 17, badgeAt("😣", 40, -48));
    d.script(17, [](Mc_rabbit_eyeoverhand_757& c) {
        c.stop();
        parentTo(c, "Jump baby hand");
    });
}

void Jumpbabyhand_758::define(rt::Def<Jumpbabyhand_758>& d) {
    d.frames(13);
    // Into the heroine's arms: up over the bed's edge, then down into her hold.
    constexpr rt::Point arms{L::baby1.x + L::heldBunny.x - L::bunny.x,
                             L::baby1.y + L::heldBunny.y - L::bunny.y};
    // `arms` is the heroine's hold measured from the bed bunny's origin, so the landing follows
    // any change in the layout. Both halves of the jump share `top`, which keeps path and size
    // continuous while the bunny shrinks from full size through 0.8 to kHeld.
    const Pose start{0, 0}, top{arms.x / 2, -90, 0.8, 0.8}, end{arms.x, arms.y, kHeld, kHeld};
    partsMoving(d, 1, 7, start, top);
    partsMoving(d, 8, 13, top, end);
    d.script(5, [](Jumpbabyhand_758& c) {
        if (auto* lv = level(c)) lv->playEffects("Jump");
    });
    d.script(13, [](Jumpbabyhand_758& c) {
        c.stop();
        stopIndex(S::SOUND_DOGJUMP);
        Step4_Vetwick* lv = level(c);
        if (!lv) return;
        lv->playEffects("bunnyno");
        lv->sendTo("baby1", "Say dont worry");
        parentTo(c, "blank");
    });
}

void Mc_rabbit_eatingcarrot_759::define(rt::Def<Mc_rabbit_eatingcarrot_759>& d) {
    d.frames(58);
    parts(d, 1, 58);
    for (int f = 1; f <= 58; ++f) {
        double size = 40 - (f - 1) * 0.45;  // the carrot gets shorter bite by bite
        double chew = (f / 3) % 2 ? 2 : -2;
        // Moving the centre right by half the lost size keeps the carrot's right end at the mouth,
        // so it shortens from the left. At size 40 the centre is -58, at 30 it is -53, and the
        // right end is -38 both times.
        d.look(f, f, glyph("🥕", size, kCheek.x - 40 + (40 - size) / 2, kCheek.y + 10 + chew));
        // Crumbs blink in groups: frames 6 and 7, then 12 to 15, 20 to 23 and so on.
        if (f >= 6 && (f / 4) % 2) d.look(f, f, glyph("✨", 12, kCheek.x - 28, kCheek.y + 28));
    }
    d.script(6, [](Mc_rabbit_eatingcarrot_759& c) {
        if (auto* lv = level(c)) lv->playEffects("BunnyEating");
    });
    d.script(58, [](Mc_rabbit_eatingcarrot_759& c) {
        // Cut before the level is looked up, so the eating sound ends even when no level is found.
        stopIndex(S::SOUND_BUNNYEATING);
        c.stop();
        Step4_Vetwick* lv = level(c);
        if (!lv) return;
        lv->showDHint("h_dettol");
        lv->sendTo("doctor", "normal");
        lv->sendTo("baby1", "normal");
        lv->responseTime = 0;
        parentTo(c, "normal1");
    });
}

void Mc_rabbit_applycottonwound_760::define(rt::Def<Mc_rabbit_applycottonwound_760>& d) {
    d.frames(10);
    // The parts are placed one by one here, not through parts(), so that the cotton can go between
    // body and face.
    d.child<BunnyBody>("body", 1, 10).noMouse();
    const Pose away{kCheek.x - 34, kCheek.y - 26}, on{kCheek.x, kCheek.y};
    rt::Factory dabbed = bn::sprite({glyph("☁️", 30), Look::ellipse(14, 10, 0xc76f00aa, 6, 6)});
    d.place("cotton", dabbed, 1, 5, away).tween(on).noMouse();
    d.place("cotton", dabbed, 6, 10, on).tween(away).noMouse();
    d.child<BunnyFace>("face", 1, 10).noMouse();
    d.script(10, [](Mc_rabbit_applycottonwound_760& c) {
        c.stop();
        Step4_Vetwick* lv = level(c);
        if (!lv) return;
        ++lv->talkCount;  // raised before the test: two passes from 0
        // The first pass raises the count to 1 and replays from frame 1; the second makes it 2 and
        // ends. The count must go back to 0 because the other talk loops share it, and a leftover
        // 1 would cut this one to a single pass.
        if (lv->talkCount >= 2) {
            lv->talkCount = 0;
            lv->sendTo("doctor", "normal");
            lv->showDHint("h_cream");
            lv->docHintCalled = true;
            parentTo(c, "normal1");
        } else {
            c.gotoAndPlay(1);
        }
    });
}

void Mc_rabbit_creamapply_762::define(rt::Def<Mc_rabbit_creamapply_762>& d) {
    d.frames(17);
    parts(d, 1, 17);
    for (int f = 1; f <= 17; ++f) {
        // Runs from 0 on frame 1 to 1 on frame 17 and drives both jar and cream. The cream first
        // shows on frame 5 at 13 by 8.5 and ends at 28 by 16, close to the 26 by 16 dab of the
        // face's "cream" frame that takes over.
        double k = (f - 1) / 16.0;
        d.look(f, f, glyph("🫙", 30, kCheek.x - 56 + 18 * k, kCheek.y - 40 + 20 * k));
        if (f >= 5)
            d.look(f, f, Look::ellipse(8 + 20 * k, 6 + 10 * k, 0xffffffee, kCheek.x, kCheek.y)
                             .outline(0xd9d9d9ff, 1));
    }
    d.script(17, [](Mc_rabbit_creamapply_762& c) {
        c.stop();
        Step4_Vetwick* lv = level(c);
        if (!lv) return;
        lv->sendTo("doctor", "normal");
        lv->sendTo("baby1", "normal");
        lv->responseTime = 0;
        lv->showDHint("h_bandage");
        // The two flags change together, so that the level dresses the bunny on "normal1" with
        // cream and no longer with the wound.
        lv->isCream = true;
        lv->isWound = false;
        lv->sendToFrame("cream", 1);
        parentTo(c, "normal1");
    });
}

void Mc_rabbit_sayno_753::define(rt::Def<Mc_rabbit_sayno_753>& d) {
    d.frames(32);
    // The bunny is drawn directly, without `body` and `face`, so the level's dressing has no parts
    // to act on here. That is why the bandage is a child of its own, at the same spot as on the
    // face's "bandage" frame.
    for (int f = 1; f <= 32; ++f) {
        double shake = (f / 2) % 2 ? 3 : -3;  // shakes its head
        d.look(f, f, glyph(kBunny, kBunnyBed, shake, 0));
    }
    d.place("bandage", bn::sprite({glyph("🩹", 30)}), 1, 32, Pose{kCheek.x - 4, kCheek.y - 6}).noMouse();
    d.look(1, 32, badgeDisc(40, -48, 36));
    d.look(1, 32, badgeAt("🙅", 40, -48));
    d.look(4, 28, bn::art::balloon(64, 30, -64, -54));
    d.look(4, 28, bn::art::balloonText("No!", -64, -55, 18));
    d.script(32, [](Mc_rabbit_sayno_753& c) {
        c.stop();
        stopIndex(S::SOUND_BUNNYNO);
        parentTo(c, "looksobbing");
    });
}

void Mc_rabbit_playball_765::define(rt::Def<Mc_rabbit_playball_765>& d) {
    constexpr int n = 24;
    d.frames(n);
    parts(d, 1, n);
    for (int f = 1; f <= n; ++f) {
        // Divided by n, not n - 1: frame 24 stops one step short of the full turn and frame 1
        // completes it, so the loop has no doubled frame. The ball is at (34, -36) on frame 1,
        // (-6, -64) on frame 7 and (-46, -36) on frame 13, then arcs back.
        double t = (f - 1) / double(n);
        double x = 40 * std::cos(2 * std::numbers::pi * t) - 6;
        double y = -36 - 28 * std::abs(std::sin(2 * std::numbers::pi * t));
        d.look(f, f, glyph("⚽", 28, x, y));
    }
    d.script(12, [](Mc_rabbit_playball_765& c) {
        if (auto* lv = level(c)) lv->playEffects("Ball");
    });
    // Nothing plays this sound in the level; the pass cuts it all the same.
    d.script(15, [](Mc_rabbit_playball_765&) { stopIndex(S::SOUND_BALL); });
}

void Mc_rabbit_playballcopy_769::define(rt::Def<Mc_rabbit_playballcopy_769>& d) {
    d.frames(20);
    parts(d, 1, 20);
    // The ball flies off to the floor by the bed while the syringe pricks.
    constexpr rt::Point floor{L::ball1.x - L::bunny.x, L::ball1.y - L::bunny.y};
    // k goes from 0 to 1 over ten frames, taking the ball in a straight line from (30, -30) to
    // `floor`, with the sine lifting it by up to 60 midway. The sine is zero at both ends, so the
    // ball lands exactly on the layout's place for it.
    for (int f = 1; f <= 10; ++f) {
        double k = (f - 1) / 9.0;
        d.look(f, f, glyph("⚽", 28, 30 + (floor.x - 30) * k, -30 + (floor.y + 30) * k - 60 * std::sin(std::numbers::pi * k)));
    }
    d.child<injectioncopy2_770>("", 1, 20, Pose{30, -6}).noMouse();
    d.look(8, 20, badgeDisc(40, -48, 36));
    d.look(8, 20, badgeAt("😖", 40, -48));
    d.script(20, [](Mc_rabbit_playballcopy_769& c) {
        c.stop();
        Step4_Vetwick* lv = level(c);
        if (!lv) return;
        lv->showDHint("h_bandage1");
        lv->sendTo("baby1", "normal");
        lv->sendTo("doctor", "normal");
        // Syringe and ball go back to their first frames before the bed clip leaves for "sobbing",
        // which removes this animation.
        lv->sendToFrame("injection", 1);
        lv->sendToFrame("ball1", 1);
        lv->responseTime = 0;
        lv->playEffects("BunnyTense");
        parentTo(c, "sobbing");
    });
}
