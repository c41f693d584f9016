/*
 * Builds the heroine's clip from a table with one record for each of its 33 frames. A single loop
 * reads each record and adds the label, the standing figure with its badge, the held bunny, the
 * animation and the frame script, so a change of state is a change of table row. When she is sent
 * to a frame, its script hands stateFrame the voices to keep and whether to stop. Row order fixes
 * the frame number, so a row moved or inserted shifts the states after it.
 */
#include "levels/bunny/BabyClips.h"

#include "core/SoundController_Vetwick.h"
#include "levels/bunny/BunnyLayout.h"
#include "levels/bunny/DialogClips.h"
#include "levels/bunny/TreatmentClips.h"

using S = SoundController_Vetwick;
using rt::Look;
using rt::Pose;
using namespace bn::art;
namespace L = bunny::layout;

namespace {

constexpr int CRY = S::SOUND_CRY, SOB = S::SOUND_SOB, TENSED = S::SOUND_TENSED,
              WATCH = S::SOUND_WATCH, LAUGH = S::SOUND_LAUGH;

// One frame of the heroine: its label ("" none), whether its script stops her, the voices it
// leaves running, the face badge, whether she holds the bunny outside a holding animation,
// and the animation standing on the frame (with its instance name).
struct BabyFrame {
    const char* label;
    // None differs from Go: a Go frame still runs a script that cuts voices and only leaves her
    // playing on, while a None frame gets no script, so voices run on through it.
    enum { Stop, Go, None } script;
    std::vector<int> keep;
    const char* badge;
    bool holds;
    // An empty factory means the frame shows the standing figure without an animation, and
    // animName is then not read.
    rt::Factory anim;
    const char* animName;
};

template <class C>
rt::Factory fresh() {
    return [] { return rt::Ptr(std::make_shared<C>()); };
}

// The heroine standing in her dress, with the badge of her state.
void girl(rt::ClipDef& d, int f, const char* face) {
    constexpr rt::Colour kSkin = 0xf5c99bff, kDress = 0xff8fb1ff, kDressRim = 0xe0608aff;
    // Legs, shoes and arms are mirrored about x = 0 (legs at -12 and 12, arms at -36 and 36), and
    // the badge's disc and face share the point (44, -62), so move them together.
    addLooks(d, f, f,
             {shadow(70, 0, 76), Look::rect(12, 26, kSkin, 5, -12, 62),
              Look::rect(12, 26, kSkin, 5, 12, 62), Look::ellipse(20, 10, 0xd9534fff, -13, 74),
              Look::ellipse(20, 10, 0xd9534fff, 13, 74),
              Look::rect(76, 64, kDress, 24, 0, 30).outline(kDressRim, 2),
              Look::ellipse(18, 30, kSkin, -36, 30), Look::ellipse(18, 30, kSkin, 36, 30),
              glyph(kPemmi, 88, 0, -28), badgeDisc(44, -62), badge(face, 44, -62)});
}

}  // namespace

void Mc_Babystand3_4hospital_707::define(rt::Def<Mc_Babystand3_4hospital_707>& d) {
    // Row n describes frame n, counted from 1. Keep all 33 rows: one more does not compile, and
    // one fewer leaves a null label that the loop below would read.
    const BabyFrame frames[33] = {
        /* 1*/ {"blank", BabyFrame::Stop, {}, "", false, nullptr, ""},
        /* 2*/ {"bunnynormal", BabyFrame::Go, {}, "🙂", false,
                fresh<Babystnd3_4normalwithbunnynormal_748>(), "inbaby"},
        /* 3*/ {"hidoc", BabyFrame::Stop, {CRY, LAUGH}, "😊", false,
                fresh<Babywithbunnysayhidoct_734>(), "inbaby"},
        /* 4*/ {"lookbunnylaugh", BabyFrame::Stop, {LAUGH}, "😂", false, nullptr, ""},
        /* 5*/ {"", BabyFrame::None, {}, "🙂", false, nullptr, ""},
        /* 6*/ {"happy1", BabyFrame::Stop, {LAUGH}, "😄", false, fresh<Babystnd3_4laugh1_712>(),
                "inbaby"},
        /* 7*/ {"watch", BabyFrame::Stop, {WATCH}, "👀", false, nullptr, ""},
        /* 8*/ {"tense", BabyFrame::Stop, {TENSED}, "😟", false, nullptr, ""},
        /* 9*/ {"lookdoc", BabyFrame::Stop, {TENSED}, "🙂", true, nullptr, ""},
        /*10*/ {"sobbing", BabyFrame::Stop, {SOB}, "😭", false, nullptr, ""},
        /*11*/ {"Expnormalbunny1", BabyFrame::Go, {}, "🙂", true, nullptr, ""},
        // The reaction starts the tense voice before it steps her here, so this frame keeps
        // it (it would otherwise cut it in the tick it starts).
        /*12*/ {"Exptensebunny1", BabyFrame::Stop, {TENSED}, "😟", true, nullptr, ""},
        /*13*/ {"Expsobbingbunny1", BabyFrame::Stop, {SOB}, "😭", true, nullptr, ""},
        /*14*/ {"normal", BabyFrame::Stop, {}, "🙂", false, nullptr, ""},
        /*15*/ {"normal1", BabyFrame::Stop, {}, "🙂", false, nullptr, ""},
        /*16*/ {"lookbunny1", BabyFrame::Stop, {}, "👀", false, nullptr, ""},
        /*17*/ {"tense look doctor", BabyFrame::Stop, {TENSED}, "😟", false,
                fresh<Babystnd3_4tenselookdoc1_731>(), "look"},
        /*18*/ {"look at jake", BabyFrame::Stop, {}, "👂", false, nullptr, ""},
        /*19*/ {"Say dont worry", BabyFrame::Stop, {}, "🥰", true,
                fresh<Babywithbunnymovehandcopy21_738>(), "comfort"},
        /*20*/ {"lookbunny", BabyFrame::Stop, {}, "😮", false, fresh<Babylookbunny_732>(), "look"},
        /*21*/ {"Move hand over bunny", BabyFrame::Stop, {}, "🥰", true,
                fresh<Babywithbunnymovehandcopy1_735>(), "stroke"},
        /*22*/ {"", BabyFrame::None, {}, "🙂", false, nullptr, ""},
        /*23*/ {"ty", BabyFrame::Stop, {}, "🥰", false, fresh<Babywithbunnylumppick1_733>(), "inbaby"},
        /*24*/ {"with bunny", BabyFrame::Stop, {}, "🙂", true, nullptr, ""},
        /*25*/ {"Expnormalbunny", BabyFrame::Stop, {}, "🙂", true, nullptr, ""},
        /*26*/ {"Exptensebunny", BabyFrame::Stop, {TENSED}, "😟", true, nullptr, ""},
        /*27*/ {"Expsobbingbunny", BabyFrame::Stop, {SOB}, "😭", true, nullptr, ""},
        /*28*/ {"", BabyFrame::Stop, {}, "🙂", false, nullptr, ""},
        /*29*/ {"", BabyFrame::Stop, {}, "🙂", false, nullptr, ""},
        /*30*/ {"", BabyFrame::Stop, {}, "🙂", false, nullptr, ""},
        /*31*/ {"", BabyFrame::Stop, {}, "🙂", false, nullptr, ""},
        /*32*/ {"", BabyFrame::Stop, {LAUGH}, "😄", false, nullptr, ""},
        /*33*/ {"", BabyFrame::Go, {}, "🙂", false, nullptr, ""},
    };
    d.frames(33);
    for (int f = 1; f <= 33; ++f) {
        const BabyFrame& fr = frames[f - 1];
        if (*fr.label) d.label(f, fr.label);
        // Frame 1 is the blank state and draws no figure, though her hit area still covers it.
        if (f != 1) girl(d.raw(), f, fr.badge);
        // The bunny she holds wears what the story has put on it so far.
        if (fr.holds) d.child<BunnyInArms>("held", f, f, Pose{L::heldBunny.x, L::heldBunny.y}).noMouse();
        if (fr.anim) d.place(fr.animName, fr.anim, f, f).noMouse();
        if (fr.script == BabyFrame::None) continue;
        const bool stops = fr.script == BabyFrame::Stop;
        // The script runs after define has returned and the table is gone, so it must own copies
        // of the flag and the list and not hold a reference to the row.
        const std::vector<int> keep = fr.keep;
        // Frame 3, for example, keeps CRY and LAUGH, so SOB, TENSED and WATCH are the voices it
        // cuts; frame 14 keeps none and cuts all five.
        d.script(f, [stops, keep](Mc_Babystand3_4hospital_707& c) {
            stateFrame(c, {CRY, SOB, TENSED, WATCH, LAUGH}, keep, stops);
        });
    }
    // Her hit area, over everything she shows.
    d.hit("babyhit", 1, 33, Pose{0, 0}, 100, 140);
}
