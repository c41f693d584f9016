/*
 * Draws Jake and the cat frame by frame and moves the story on through the dialogs that play
 * inside Jake and the doctor. A label sent to a character opens its dialog, and the dialog's last
 * script sends the next labels or hints to the level, as when "say unwell" sends the doctor to
 * "lets check". Repeats are counted in the level's one talkCount, which each looping dialog sets
 * back to 0 for the next. Closing scripts move the dialog's own character last, since that move
 * leaves the frame the dialog belongs to.
 */
#include "levels/cat/CatCharacterClips.h"

#include "core/SoundController_Vetwick.h"
#include "core/clips/CharacterClips.h"
#include "levels/cat/CatKit.h"
#include "levels/cat/CatPropClips.h"
#include "levels/cat/Step6_Vetwick.h"

using S = SoundController_Vetwick;
using namespace cat::art;
using rt::Look;
using rt::Pose;

// ============================================================================ Jake

namespace {

constexpr double kJakeSize = 130;
const Pose kJakeTalk{-70, -104};  // where his dialogs speak, over his head

// frame has to agree with the frame numbers on which define places the "talk" children; withCat
// adds the small cat to Jake's picture.
struct JakeState {
    int frame;
    const char* label;
    const char* face;
    bool withCat;
};

// The frames the cat level uses, with what Jake shows there.
const JakeState kJakeStates[] = {
    {1, "normal", kCalm, false},
    {3, "laugh", kLaugh, false},
    {5, "laugh1", kLaugh, false},
    {6, "happy1", kHappy, true},
    {9, "tense", kTense, false},
    {11, "sobbing", kSob, false},
    {13, "jakewidroxy", kTalk, true},
    {18, "say unwell", kTalk, true},
    {19, "lookdoc", kLook, true},
    {20, "lookroxy", kLook, false},
    {21, "Expnormalroxy", kCalm, true},
    {22, "Exptenseroxy", kTense, true},
    {23, "Expsobbingroxy", kSob, true},
    {24, "noroxy", kNo, false},
    {25, "sayok", kOk, false},
    {26, "tydoc", kThanks, true},
};

void jakeLooks(rt::ClipDef& d, const JakeState& s) {
    int f = s.frame;
    addLooks(d, f, f, {shadow(90, 0, 72), glyph(kJake, kJakeSize, 0, 0)});
    if (s.withCat) d.looks.push_back({f, f, glyph(kCat, 54, -30, 34)});
    badge(d, f, f, s.face, 46, -64);
}

}  // namespace

void Mc_Jakestand3_4hospital_990::define(rt::Def<Mc_Jakestand3_4hospital_990>& d) {
    const int L = S::SOUND_JACKLAUGH, T = S::SOUND_JAKETENSE, B = S::SOUND_JAKESOB;
    const std::vector<int> voices = {L, T, B};
    d.frames(57);
    auto& r = d.raw();
    // Which voice each scripted frame leaves playing; frames 2, 4, 8, 10, 12 and 14-17 have
    // no script and cut nothing.
    for (auto [from, to] : {std::pair{1, 1}, {13, 13}, {18, 21}, {24, 26}, {29, 29}, {31, 44},
                            {47, 53}, {56, 57}})
        stateFrames(r, voices, from, to);
    // The last argument is the voice left playing. Frame 6, "happy1", is in the laugh list, so a
    // laugh started just before Jake is sent there goes on, while frame 1, "normal", keeps none
    // and ends it.
    for (int f : {3, 5, 6, 7}) stateFrames(r, voices, f, f, {L});
    for (int f : {9, 22, 27, 30, 45, 54}) stateFrames(r, voices, f, f, {T});
    for (int f : {11, 23, 28, 46, 55}) stateFrames(r, voices, f, f, {B});
    for (const JakeState& s : kJakeStates) {
        d.label(s.frame, s.label);
        jakeLooks(r, s);
    }
    // The six share the name "talk" but sit on one frame each, so Jake has at most one dialog at a
    // time. Each frame must be the one its label has in kJakeStates: "laugh1" is 5, while "laugh"
    // on 3 has no dialog.
    d.child<Mc_Jacknomalroxyatbeginining_1003>("talk", 13, 13, kJakeTalk);
    d.child<Mc_Jacknomalsaypetunwell_999>("talk", 18, 18, kJakeTalk);
    d.child<Mc_Jacknomalcopy4_992>("talk", 24, 24, kJakeTalk);
    d.child<Mc_Jacknomalcopy5_896>("talk", 25, 25, kJakeTalk);
    d.child<Mc_Jacklaughafterzoom_892>("talk", 5, 5, kJakeTalk);
    d.child<Mc_Jacknomalroxytydoc_998>("talk", 26, 26, kJakeTalk);
    // Jake as a drop target and a tap target, on every frame.
    d.hit("jackhit", 1, 57, Pose{0, 0}, 110, 180);
}

// ============================================================================ the cat on the bed

void Mc_Roxystep2_1004::define(rt::Def<Mc_Roxystep2_1004>& d) {
    // Labels go to successive frames from 1, so "normal" is 2, "Play with rat toy" 6 and "Mouth
    // with camera" 8. An inserted label shifts those after it, and the looks and children below
    // are tied to the numbers.
    d.frames(10).labels(1, {"blank", "normal", "mouth opener", "Mouth opener play", "Opener play",
                            "Play with rat toy", "mouth opener1", "Mouth with camera",
                            "mouth opener3", "mouthOpener"});
    auto& r = d.raw();
    constexpr double kSize = 100;
    addLooks(r, 2, 10, {shadow(110, 0, 46)});
    r.looks.push_back({2, 2, glyph(kCat, kSize)});
    r.looks.push_back({3, 4, glyph(kCatAngry, kSize)});
    r.looks.push_back({5, 5, glyph(kCatScared, kSize)});
    r.looks.push_back({6, 6, glyph(kCatHappy, kSize)});
    r.looks.push_back({7, 9, glyph(kCat, kSize)});
    r.looks.push_back({10, 10, glyph(kCatSmile, kSize)});
    // The opener held in her mouth.
    for (int f : {7, 9, 10}) r.looks.push_back({f, f, glyph(kOpener, 40, 0, 26)});
    r.looks.push_back({10, 10, glyph(kSparkle, 30, 40, -40)});
    // Each animation exists only on its own frame and draws the opener, rat or camera itself, so
    // the still opener above skips these frames.
    d.child<Roxy_normalmouthopener_258>("anim", 3, 3);
    d.child<Roxy_mouthopenerplay_260>("anim", 4, 4);
    d.child<Roxy_mouthopenerplaycopy_262>("anim", 5, 5);
    d.child<Roxy_playrat_263>("anim", 6, 6);
    d.child<Roxy_normalmouthcamera_1009>("anim", 8, 8);
    d.hit("hitcat", 1, 10, Pose{0, 0}, 120, 92);
    d.script(1, [](Mc_Roxystep2_1004& c) {
        c.stop();
        c.mouseChildren = false;
    });
}

// ============================================================================ Jake's dialogs

void Mc_Jacknomalroxyatbeginining_1003::define(rt::Def<Mc_Jacknomalroxyatbeginining_1003>& d) {
    d.frames(11);
    talking(d.raw(), 1, 11, "Hello doctor!", 0, 0);
    d.script(11, [](Mc_Jacknomalroxyatbeginining_1003& c) {
        // The last frame is met with talkCount 0, 1 and 2. The first two send the clip back to
        // frame 1; the third resets the count and runs the closing steps.
        cat::talkLoop(c, 2, 2, [](Step6_Vetwick& lv) {
            // The bubble's picture moves on while the bubble stays closed.
            lv.sendTo("jhint.hint", "h_jack");
            lv.sendTo("hand", "hand_jack");
            lv.sendTo("jack", "Expnormalroxy");
        });
    });
}

void Mc_Jacknomalsaypetunwell_999::define(rt::Def<Mc_Jacknomalsaypetunwell_999>& d) {
    d.frames(24);
    talking(d.raw(), 1, 23, "Roxy is unwell!", 0, 0);
    d.script(24, [](Mc_Jacknomalsaypetunwell_999& c) {
        c.stop();
        cat::withLevel(c, 2, [](Step6_Vetwick& lv) {
            lv.sendTo("doctor", "lets check");
            lv.sendTo("jack", "lookdoc");
        });
    });
}

void Mc_Jacknomalcopy4_992::define(rt::Def<Mc_Jacknomalcopy4_992>& d) {
    d.frames(25);
    talking(d.raw(), 2, 24, "No, Roxy!", 0, 0);
    d.script(1, [](Mc_Jacknomalcopy4_992& c) { c.mouseEnabled = false; });
    d.script(3, [](Mc_Jacknomalcopy4_992& c) {
        cat::withLevel(c, 2, [](Step6_Vetwick& lv) { lv.playEffects("jakeno"); });
    });
    // Jake gets here from the cat's scratching, which goes on behind this dialog while the hint
    // already offers the rat.
    d.script(25, [](Mc_Jacknomalcopy4_992& c) {
        c.stop();
        cat::withLevel(c, 2, [](Step6_Vetwick& lv) {
            lv.showDHint("h_rat");
            lv.sendTo("jack", "normal");
        });
    });
}

void Mc_Jacknomalcopy5_896::define(rt::Def<Mc_Jacknomalcopy5_896>& d) {
    d.frames(21);
    talking(d.raw(), 2, 20, "OK!", 0, 0);
    d.script(1, [](Mc_Jacknomalcopy5_896& c) { c.mouseEnabled = false; });
    d.script(4, [](Mc_Jacknomalcopy5_896& c) {
        cat::withLevel(c, 2, [](Step6_Vetwick& lv) { lv.playEffects("jakeok"); });
    });
    // Ends the chain begun by the doctor's "dailog3": his talk sends Jake to "sayok", and the hint
    // waits until Jake has answered.
    d.script(21, [](Mc_Jacknomalcopy5_896& c) {
        c.stop();
        cat::withLevel(c, 2, [](Step6_Vetwick& lv) {
            lv.showDHint("h_opener5");
            lv.sendTo("jack", "normal");
        });
    });
}

void Mc_Jacklaughafterzoom_892::define(rt::Def<Mc_Jacklaughafterzoom_892>& d) {
    d.frames(9);
    for (int f = 1; f <= 9; ++f) {
        // lift runs -4, -8, 0 over each three frames, so note and sparkle hop together and frame 9
        // leads back into frame 1 without a break.
        double lift = (f % 3) * -4.0;
        d.look(f, f, glyph("🎶", 30, 40, lift));
        d.look(f, f, glyph(kSparkle, 22, -30, 10 + lift));
    }
    d.script(9, [](Mc_Jacklaughafterzoom_892& c) {
        cat::talkLoop(c, 2, 2, [](Step6_Vetwick& lv) {
            lv.showDHint("h_opener6");
            lv.setDHintPos(320, 99);
            lv.sendTo("doctor", "normal");
            lv.sendTo("jack", "normal");  // ends his laugh
        });
    });
}

void Mc_Jacknomalroxytydoc_998::define(rt::Def<Mc_Jacknomalroxytydoc_998>& d) {
    d.frames(23);
    talking(d.raw(), 2, 22, "Thank you!", 0, 0);
    d.script(3, [](Mc_Jacknomalroxytydoc_998& c) {
        cat::withLevel(c, 2, [](Step6_Vetwick& lv) { lv.playEffects("jakethanks"); });
    });
    d.script(23, [](Mc_Jacknomalroxytydoc_998& c) {
        c.stop();
        cat::withLevel(c, 2, [](Step6_Vetwick& lv) {
            lv.sendTo("doctor", "laugh");
            lv.playEffects("DocLaugh");
            lv.playEffects("JackLaugh");
            lv.playEffects("CatMeow");
            lv.sendTo("jack", "happy1");
        });
    });
}

// ============================================================================ the doctor's dialogs

namespace {
// The doctor's dialogs are registered without a pose, so this offset goes into their balloons.
// Jake's dialogs are placed at kJakeTalk instead and draw at 0, 0.
const Pose kDoctorTalk{70, -118};
}

void Mc_DoctorAnormalletscheck_685::define(rt::Def<Mc_DoctorAnormalletscheck_685>& d) {
    d.frames(24).label(2, "continuetalk");
    talking(d.raw(), 1, 23, "Let's check!", kDoctorTalk.x, kDoctorTalk.y);
    // Frame 6 raises and frame 21 tests. The first pass gives 1, below 2, and goes back to frame
    // 2; the second gives 2, resets to 0 and plays on to frame 24. The raise must lie between
    // "continuetalk" and the test, or a repeat would not raise the count and the talk would not
    // end.
    d.script(6, [](Mc_DoctorAnormalletscheck_685& c) {
        cat::withLevel(c, 2, [](Step6_Vetwick& lv) { cat::raiseCount(lv.talkCount); });
    });
    d.script(21, [](Mc_DoctorAnormalletscheck_685& c) {
        Step6_Vetwick* lv = cat::level(c, 2);
        // Without a level there is no count to test, so the clip plays on to its last frame and
        // stops.
        if (lv) cat::testRaised(c, lv->talkCount, 2);
    });
    d.script(24, [](Mc_DoctorAnormalletscheck_685& c) {
        c.stop();
        cat::withLevel(c, 2, [](Step6_Vetwick& lv) {
            lv.sendTo("jack", "Expnormalroxy");
            lv.showJHint("h_roxy");
            lv.setJHintPos(615, 89);
            lv.sendTo("doctor", "normal");
        });
    });
}

void Mc_DoctorAnormaldialogcopy2_679::define(rt::Def<Mc_DoctorAnormaldialogcopy2_679>& d) {
    d.frames(28).label(2, "continuetalk");
    talking(d.raw(), 1, 27, "Well done!", kDoctorTalk.x, kDoctorTalk.y);
    // Here the raise is on 7 and the test on 26, so frames 2 to 26 repeat. Two dialogs must not
    // loop at the same time, as each would raise the other's count.
    d.script(7, [](Mc_DoctorAnormaldialogcopy2_679& c) {
        cat::withLevel(c, 2, [](Step6_Vetwick& lv) { cat::raiseCount(lv.talkCount); });
    });
    d.script(26, [](Mc_DoctorAnormaldialogcopy2_679& c) {
        Step6_Vetwick* lv = cat::level(c, 2);
        if (lv) cat::testRaised(c, lv->talkCount, 2);
    });
    d.script(28, [](Mc_DoctorAnormaldialogcopy2_679& c) {
        c.stop();
        cat::withLevel(c, 2, [](Step6_Vetwick& lv) {
            lv.sendTo("jack", "sayok");
            lv.sendTo("doctor", "normal");
        });
    });
}

// Has to run before the doctor is sent to either label. The strings are matched against the labels
// sent to him, so their spelling must stay the same on both sides.
void registerCatDoctorDialogs() {
    Mc_DoctorA_650::setDialog("lets check",
                              [] { return rt::Ptr(std::make_shared<Mc_DoctorAnormalletscheck_685>()); });
    Mc_DoctorA_650::setDialog("dailog3",
                              [] { return rt::Ptr(std::make_shared<Mc_DoctorAnormaldialogcopy2_679>()); });
}
