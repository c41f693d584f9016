/*
 * Builds the timelines through which the heroine and the doctor talk, wait and hand the story on
 * to each other. Each clip draws its balloons and marks per frame, and a script on its last frame
 * usually opens a hint bubble on the level, sends the other character to a label, or moves its own
 * parent on. Such a label can start the next clip, so the story advances as a chain: the doctor's
 * eye talk sends the heroine to her tense look, whose second pass opens the cotton bubble. Talk
 * counts live on the level, not in the clips.
 */
#include "levels/bunny/DialogClips.h"

#include "core/SoundController_Vetwick.h"
#include "core/clips/CharacterClips.h"
#include "core/clips/LevelKit.h"
#include "levels/bunny/BunnyLayout.h"
#include "levels/bunny/Step4_Vetwick.h"
#include "levels/bunny/TreatmentClips.h"

using S = SoundController_Vetwick;
using rt::Look;
using rt::Pose;
using namespace bn::art;
namespace L = bunny::layout;

namespace {

// The first parent is the character, the second the level. The result can be null, so a script
// tests it before touching the level.
Step4_Vetwick* level(const rt::Clip& c) { return bn::levelUp(c, 2); }

void parentTo(rt::Clip& c, const char* label) {
    // The jump may take the calling clip off its parent's timeline, so scripts make this their
    // last call, after everything that still needs the level.
    if (rt::Clip* p = bn::parentClip(c)) p->gotoAndStop(label);
}

// One pose shared by the clips where she merely holds the bunny, so it doesn't shift in her arms
// when one clip follows another.
const Pose kHeldAt{L::heldBunny.x, L::heldBunny.y};

// A speech balloon over the heroine's head on frames from..to, its text blinking in.
void says(rt::ClipDef& d, int from, int to, const char* text, double w = 150) {
    addLooks(d, from, to, {balloon(w, 36, -30, -92)});
    addLooks(d, from, to, {balloonText(text, -30, -93, 17)});
}

// Talking marks beside her mouth, two frames in every four.
void talking(rt::ClipDef& d, int from, int to) {
    // Integer division pairs the frames: 2 and 3 show the mark, 4 and 5 don't, 6 and 7 do again.
    for (int f = from; f <= to; ++f)
        if ((f / 2) % 2) addLooks(d, f, f, {glyph("💬", 22, 34, -70)});
}

// The talk loop on `frame`: three passes from a count of 0, then `done`.
template <class T>
void talkLoop(rt::Def<T>& d, int frame, void (*done)(T&, Step4_Vetwick&), bool stopFirst = false) {
    // The script runs on every arrival at `frame`, and `done` runs on the pass that talkLoopEnds
    // accepts. `done` is a plain function pointer, so the lambdas given to it can't capture
    // anything; they get the clip and the level as arguments instead.
    d.script(frame, [done, stopFirst](T& c) {
        // With stopFirst the clip is already halted if the level isn't found; without it, a
        // missing level leaves the timeline running.
        if (stopFirst) c.stop();
        Step4_Vetwick* lv = level(c);
        if (!lv) return;
        if (!bn::talkLoopEnds(c, *lv)) return;
        c.stop();
        done(c, *lv);
    });
}

}  // namespace

// ============================================================================ the heroine

void Babystnd3_4normalwithbunnynormal_748::define(rt::Def<Babystnd3_4normalwithbunnynormal_748>& d) {
    d.frames(11);
    d.child<BunnyHeld>("inbunny", 1, 11, kHeldAt).noMouse();
    talking(d.raw(), 1, 11);
    talkLoop<Babystnd3_4normalwithbunnynormal_748>(
        d, 11, [](Babystnd3_4normalwithbunnynormal_748& c, Step4_Vetwick&) { parentTo(c, "hidoc"); });
}

void Babywithbunnysayhidoct_734::define(rt::Def<Babywithbunnysayhidoct_734>& d) {
    d.frames(15);
    d.child<BunnyHeld>("inbunny", 1, 15, kHeldAt).noMouse();
    for (int f = 1; f <= 15; ++f) d.look(f, f, glyph("👋", 30, -44 + ((f / 2) % 2) * 8, -46));
    says(d.raw(), 3, 15, "Hello, doctor!", 170);
    d.script(3, [](Babywithbunnysayhidoct_734& c) {
        if (auto* lv = level(c)) lv->playEffects("hello");
    });
    // The doctor is sent to his greeting before the parent jumps, because that jump ends this
    // clip's part.
    d.script(15, [](Babywithbunnysayhidoct_734& c) {
        c.stop();
        Step4_Vetwick* lv = level(c);
        if (!lv) return;
        lv->sendTo("doctor", "sayhi");
        parentTo(c, "lookdoc");
    });
}

void Babystnd3_4tenselookdoc1_731::define(rt::Def<Babystnd3_4tenselookdoc1_731>& d) {
    d.frames(11);
    // The drop slides 3 down per frame and springs back on every fourth: y is -55, -52, -49, then
    // -58.
    for (int f = 1; f <= 11; ++f) d.look(f, f, glyph("💦", 18, 52, -58 + (f % 4) * 3));
    d.script(11, [](Babystnd3_4tenselookdoc1_731& c) {
        Step4_Vetwick* lv = level(c);
        if (!lv) return;
        // The count is kept on the level and isn't reset here. Pass one makes it 1 and replays;
        // pass two makes it 2, ends the tense voice and opens the cotton bubble; pass three makes
        // it 3 and replays again. A test for 2 or more would reopen the bubble on every later
        // pass.
        ++lv->tenseCount;
        // Exactly the second pass; the look then loops on, opening nothing more.
        if (lv->tenseCount == 2) {
            stopIndex(S::SOUND_TENSED);
            lv->showDHint("h_cotton");
            lv->setDHintPos(L::dhint.x, L::dhint.y);
        } else {
            c.gotoAndPlay(1);
        }
    });
}

void Babylookbunny_732::define(rt::Def<Babylookbunny_732>& d) {
    d.frames(11);
    says(d.raw(), 1, 11, "Poor bunny!");
    talkLoop<Babylookbunny_732>(d, 11, [](Babylookbunny_732& c, Step4_Vetwick& lv) {
        // The tap area and the bubble belong together: attachDragObject takes the bunny from the
        // bed on a "hitbunny" tap while "h_bunny2" is open.
        lv.setClickable("hitbunny", true);
        lv.showHint("h_bunny2");
        parentTo(c, "normal");
    });
}

namespace {
// The heroine's hand stroking the bunny in her arms, along its back: its face and its
// bandages stay in sight.
void stroking(rt::ClipDef& d, int frames) {
    for (int f = 1; f <= frames; ++f) {
        // k runs from 0 to 1 over the clip, so the hand goes out 18 and comes back: with 11 frames
        // dx is 0 on frame 1, 18 on frame 6 and 0 on frame 11. `frames` must be at least 2, or
        // this divides zero by zero.
        double k = (f - 1) / double(frames - 1);
        double dx = (k < 0.5 ? k : 1 - k) * 2 * 18;
        addLooks(d, f, f, {glyph("✋", 24, L::heldBunny.x + 6 + dx, L::heldBunny.y - 26)});
    }
    addLooks(d, 1, frames, {glyph("💕", 18, L::heldBunny.x + 26, L::heldBunny.y - 28)});
}
}  // namespace

void Babywithbunnymovehandcopy1_735::define(rt::Def<Babywithbunnymovehandcopy1_735>& d) {
    d.frames(11);
    stroking(d.raw(), 11);
    talkLoop<Babywithbunnymovehandcopy1_735>(
        d, 11,
        [](Babywithbunnymovehandcopy1_735& c, Step4_Vetwick& lv) {
            // dropBunny resets the bubble before it starts this clip, but the picture is still
            // expected to read "h_bunny2". With another picture the clip rests on its last frame
            // and opens nothing.
            if (lv.hintLabel(Bubble::hint) != "h_bunny2") return;
            lv.showHint("h_bunny3");
            parentTo(c, "Expnormalbunny");
        },
        true);
}

void Babywithbunnymovehanddust_736::define(rt::Def<Babywithbunnymovehanddust_736>& d) {
    d.frames(11);
    stroking(d.raw(), 11);
    talkLoop<Babywithbunnymovehanddust_736>(
        d, 11,
        [](Babywithbunnymovehanddust_736&, Step4_Vetwick& lv) {
            if (lv.hintLabel(Bubble::hint) != "h_bunny2") return;
            lv.showHint("h_bunny3");
            lv.setHintPos(413, 183);
        },
        true);
}

void Babywithbunnymovehandcopy21_738::define(rt::Def<Babywithbunnymovehandcopy21_738>& d) {
    d.frames(23);
    says(d.raw(), 2, 23, "Don't worry!");
    stroking(d.raw(), 23);
    d.script(3, [](Babywithbunnymovehandcopy21_738& c) {
        Step4_Vetwick* lv = level(c);
        if (!lv) return;
        lv->playEffects("talk");
        lv->playEffects("bunnyno");
    });
    d.script(20, [](Babywithbunnymovehandcopy21_738&) { stopIndex(S::SOUND_TALK); });
    // "h_bunny" is the picture that lets a tap on the heroine hand over the bunny for its return
    // to the bed.
    d.script(23, [](Babywithbunnymovehandcopy21_738& c) {
        c.stop();
        Step4_Vetwick* lv = level(c);
        if (!lv) return;
        lv->showHint("h_bunny");
        parentTo(c, "Expnormalbunny");
    });
}

void Babywithbunnymovehandcopy_739::define(rt::Def<Babywithbunnymovehandcopy_739>& d) {
    d.frames(22);
    says(d.raw(), 2, 22, "I love you!");
    stroking(d.raw(), 22);
    d.script(3, [](Babywithbunnymovehandcopy_739& c) {
        if (auto* lv = level(c)) lv->playEffects("loveu");
    });
    // Ends a talk voice an earlier animation may have left running.
    d.script(19, [](Babywithbunnymovehandcopy_739&) { stopIndex(S::SOUND_TALK); });
    d.script(22, [](Babywithbunnymovehandcopy_739& c) {
        c.stop();
        Step4_Vetwick* lv = level(c);
        if (!lv) return;
        lv->showHint("h_bunny");
        parentTo(c, "Expnormalbunny");
    });
}

void Babywithbunnylumppick1_733::define(rt::Def<Babywithbunnylumppick1_733>& d) {
    d.frames(21);
    // She lifts the bunny from her arms into a hug.
    const Pose low{L::heldBunny.x + 14, L::heldBunny.y + 14}, hug{L::heldBunny.x - 6, L::heldBunny.y - 8};
    // The tween carries the bunny 20 left and 22 up across the clip, ending at the pose where the
    // laughing clip holds it, so the change of clip shows no jump.
    d.child<BunnyHeld>("inbunny", 1, 21, low).tween(hug).noMouse();
    says(d.raw(), 3, 21, "Thank you!");
    d.script(3, [](Babywithbunnylumppick1_733& c) {
        if (auto* lv = level(c)) lv->playEffects("loveu");
    });
    d.script(21, [](Babywithbunnylumppick1_733& c) {
        c.stop();
        Step4_Vetwick* lv = level(c);
        if (!lv) return;
        lv->sendTo("doctor", "laugh");
        lv->playEffects("DocLaugh");
        lv->playEffects("laugh");
        // "happy1" on baby1 is also the final label in bunnyConfig, so this jump leads into the
        // end of the level.
        parentTo(c, "happy1");
    });
}

void Babystnd3_4laugh1_712::define(rt::Def<Babystnd3_4laugh1_712>& d) {
    d.frames(12);
    // One held bunny for the whole loop, so that the bandages the level put on it stay.
    d.child<BunnyHeld>("inbunny", 1, 12, Pose{L::heldBunny.x - 6, L::heldBunny.y - 8}).noMouse();
    for (int f = 1; f <= 12; ++f) {
        d.look(f, f, glyph((f / 3) % 2 ? "🎶" : "✨", 22, -52, -60 - (f % 6) * 2));
        d.look(f, f, glyph("💖", 16, L::heldBunny.x + 24, L::heldBunny.y - 30 - (f % 6) * 3));
    }
}

// ============================================================================ the doctor

void Mc_DoctorAnormaleyesdamaged_680::define(rt::Def<Mc_DoctorAnormaleyesdamaged_680>& d) {
    d.frames(26).label(5, "continuetalk");
    // Over the doctor's head: the sore eye and what it needs.
    d.look(1, 26, balloon(150, 40, 76, -112));
    d.look(1, 26, balloonText("Sore eyes!", 64, -113, 17));
    d.look(1, 26, glyph("👁️", 22, 132, -113));
    d.script(4, [](Mc_DoctorAnormaleyesdamaged_680& c) {
        if (auto* lv = level(c)) lv->sendTo("baby1", "look at jake");
    });
    // Frame 7 lies after "continuetalk", so both passes count: the first reaches frame 24 with 1
    // and goes back to frame 5, the second with 2 and goes on. Setting the count to 0 there gives
    // the next talk its two passes as well.
    d.script(7, [](Mc_DoctorAnormaleyesdamaged_680& c) {
        if (auto* lv = level(c)) ++lv->talkCount;
    });
    d.script(24, [](Mc_DoctorAnormaleyesdamaged_680& c) {
        Step4_Vetwick* lv = level(c);
        if (!lv) return;
        if (lv->talkCount >= 2)
            lv->talkCount = 0;
        else
            c.gotoAndPlay("continuetalk");
    });
    d.script(26, [](Mc_DoctorAnormaleyesdamaged_680& c) {
        c.stop();
        Step4_Vetwick* lv = level(c);
        if (!lv) return;
        lv->playEffects("tense");
        lv->sendTo("baby1", "tense look doctor");
        parentTo(c, "normal");
    });
}

void registerBunnyDoctorDialogs() {
    // The factory builds a new clip per call, so no two uses share a timeline.
    Mc_DoctorA_650::setDialog("eyes infect", [] {
        return rt::Ptr(std::make_shared<Mc_DoctorAnormaleyesdamaged_680>());
    });
}

// ============================================================================ bubble

void hintbubblepemmi2_849::define(rt::Def<hintbubblepemmi2_849>& d) {
    defineBubble(d, 0xff8fb1ff, "👧");
}

void hintbubblepemmi2_849::callLevel() {
    // The bubble stands directly on the level, hence one parent up and not two. The cast gives
    // null under any other parent, and nothing is called.
    if (auto* lv = dynamic_cast<Step4_Vetwick*>(parent())) lv->actHint();
}
