/*
 * Holds Jake's 41 states and the clips that talk and act inside them, with the doctor's dialog and
 * laugh and Charlie's hint bubble. A table sets what a Jake frame shows and which of his voices
 * may go on; a child clip on the frame then plays, and its closing script moves the characters on
 * or opens a hint. The looping lines share one pass counter on the level, so it has to be back at
 * zero before the next line begins. Where a voice is started just before a change of state, the
 * new state must be one that spares it.
 */
#include "levels/bird/JakeClips.h"

#include "core/SoundController_Vetwick.h"
#include "core/clips/ClipKit.h"
#include "core/clips/LevelKit.h"
#include "levels/bird/BirdKit.h"
#include "levels/bird/Step5_Vetwick.h"

using S = SoundController_Vetwick;
using rt::Look;
using bird::holder;
using bird::levelOf;

namespace {

// ============================================================================ Jake's states

enum class Keep { None, Laugh, Tense, Sob, NoScript };

// One row of the table. No string in it is null: the code looks at the first character, and an
// empty string switches off the label, the badge or the held thing.
struct JakeFrame {
    const char* label;  // "" unlabelled
    const char* badge;
    const char* held;   // what he holds ("" nothing)
    // The voice that survives entering the frame. None spares no voice, while NoScript leaves the
    // frame without a script, so it neither stops the clip nor touches the voices.
    Keep keep;
};

// Frame n is kJake[n - 1].
const JakeFrame kJake[41] = {
    {"normal", "", "", Keep::None},                          // 1
    {"", "", "", Keep::NoScript},                            // 2
    {"laugh2", "", "", Keep::Laugh},                         // 3
    {"", "", "", Keep::NoScript},                            // 4
    {"happy", "", "🐦", Keep::Laugh},                        // 5
    {"laugh", "😄", "", Keep::Laugh},                        // 6
    {"", "", "", Keep::NoScript},                            // 7
    {"tense", "😟", "", Keep::Tense},                        // 8
    {"", "", "", Keep::NoScript},                            // 9
    {"sobbing", "😭", "", Keep::Sob},                        // 10
    {"lookroxy", "👀", "", Keep::None},                      // 11
    {"", "", "", Keep::NoScript},                            // 12
    {"looktodoc", "👀", "", Keep::None},                     // 13
    {"move hand charlie head", "", "🐦", Keep::None},        // 14
    {"ExpnormalCharlieleg", "🙂", "🐦", Keep::None},         // 15
    {"ExptenseCharlieleg", "😟", "🐦", Keep::Tense},         // 16
    {"ExpsobbingCharlieleg", "😭", "🐦", Keep::Sob},         // 17
    {"come", "", "", Keep::None},                            // 18
    {"show chilli to charlie", "", "", Keep::None},          // 19
    {"charlie eat chilli", "", "🐦", Keep::None},            // 20
    {"tense1", "😨", "", Keep::Tense},                       // 21
    {"", "😭", "", Keep::Sob},                               // 22
    {"dailog2", "", "🐦", Keep::None},                       // 23
    {"", "😟", "", Keep::Tense},                             // 24
    {"sayyes", "", "🐦", Keep::None},                        // 25
    {"charlie say yes", "", "🐦", Keep::None},               // 26
    {"dailog1", "", "🐦", Keep::None},                       // 27
    {"dailog3", "", "", Keep::None},                         // 28
    {"jackwidcharlie", "", "🐦", Keep::None},                // 29
    {"", "", "", Keep::None}, {"", "", "", Keep::None}, {"", "", "", Keep::None},  // 30-32
    {"", "", "", Keep::None}, {"", "", "", Keep::None}, {"", "", "", Keep::None},  // 33-35
    {"", "", "", Keep::None}, {"", "", "", Keep::None}, {"", "", "", Keep::None},  // 36-38
    {"", "", "", Keep::None},                                // 39
    {"Shock expression", "", "", Keep::Tense},               // 40
    {"", "😭", "", Keep::Sob},                               // 41
};

// Looks up the row by the current frame, so the clip's frame must lie in 1 to 41. The value -1
// names no voice and stands for None rows; NoScript rows do not get here, because define gives
// them no script.
void jakeFrame(rt::Clip& j) {
    j.stop();
    int keep = -1;
    switch (kJake[j.currentFrame() - 1].keep) {
        case Keep::Laugh: keep = S::SOUND_JACKLAUGH; break;
        case Keep::Tense: keep = S::SOUND_JAKETENSE; break;
        case Keep::Sob: keep = S::SOUND_JAKESOB; break;
        default: break;
    }
    // The cut happens on entry, so a voice started just before the move lives on only if the new
    // row keeps it.
    cutVoices({S::SOUND_JACKLAUGH, S::SOUND_JAKETENSE, S::SOUND_JAKESOB}, keep);
}

// A speech balloon left of Jake's head (or right of the doctor's) with a short line.
template <class T>
void say(rt::Def<T>& d, int from, int to, const char* text, double cx = -118, double cy = -62,
         double w = 150) {
    d.look(from, to, kit::balloon(w, 40, cx, cy));
    d.look(from, to, kit::balloonText(text, cx, cy - 1, 17));
}

// The talk loop: "continuetalk" at the count frame, two passes, then `end`.
template <class T>
void talk(rt::Def<T>& d, int count, int test, int end, bool notTarget) {
    // Needs count < test < end, and T needs an end() method for the last frame. With 4, 23 and 25
    // the clip plays 1 to 23, goes back for 4 to 23, then runs 24 and 25, which makes 45 frames.
    d.frames(end).label(count, "continuetalk");
    // Set on the first frame, so the balloon takes no taps from the start.
    if (notTarget) d.script(1, [](T& c) { c.mouseEnabled = false; });
    // The loop comes back to exactly this frame, so one increment is one pass.
    d.script(count, [](T& c) {
        if (auto* lv = levelOf(c)) ++lv->talkCount;
    });
    d.script(test, [](T& c) {
        auto* lv = levelOf(c);
        if (!lv) return;
        // The first pass arrives with 1 and goes back; the second arrives with 2 and runs on to
        // the end. The reset gives the next line its own two passes, and >= still lets a line
        // finish if it began with a count left over.
        if (lv->talkCount >= 2) {
            lv->talkCount = 0;
        } else {
            c.gotoAndPlay("continuetalk");
        }
    });
    d.script(end, [](T& c) {
        c.stop();
        // end() may move the speaker to another state, which drops this clip; the reference keeps
        // c valid until end() returns.
        auto keep = c.self();
        c.end();
    });
}

// A mouth that moves while he talks.
template <class T>
void mouth(rt::Def<T>& d, int from, int to, double cx, double cy) {
    // The height goes 6, 10, 2 and round again, so the mouth opens and shuts every three frames.
    for (int f = from; f <= to; ++f)
        d.look(f, f, Look::ellipse(14, (f % 3) * 4 + 2, 0x8b3a3aff, cx, cy));
}

}  // namespace

// Builds the frames from the table, then hangs child clips on the states that act. The talking
// states share the child name "dialog", and their spans do not overlap, so one line is present at
// a time. Spans go by frame number: a row put in the middle of the table shifts them all.
void Mc_Jakestand3_4hospitalforcharlie_887::define(rt::Def<Mc_Jakestand3_4hospitalforcharlie_887>& d) {
    d.frames(41);
    for (int f = 1; f <= 41; ++f) {
        const JakeFrame& fr = kJake[f - 1];
        if (*fr.label) d.label(f, fr.label);
        d.look(f, f, Look::ellipse(100, 22, 0x00000022, 0, 82));
        d.look(f, f, Look::emoji("👦", 128, 0, -6));
        if (*fr.held) {
            d.look(f, f, Look::emoji(fr.held, 56, -46, 34).flipped());
            // In "happy" and "jackwidcharlie" the bird he holds wears a bandage; in the other
            // holding states she does not.
            if (f == 5 || f == 29) d.look(f, f, Look::emoji("🩹", 20, -40, 58));
        }
        if (*fr.badge) {
            d.look(f, f, kit::badgeDisc(50, -70, 40));
            d.look(f, f, kit::badge(fr.badge, 50, -70, 40));
        }
        // Frames 2, 4, 7, 9 and 12 stay without a script, so a clip playing through one runs on
        // into the next frame, which stops it.
        if (fr.keep != Keep::NoScript)
            d.script(f, [](Mc_Jakestand3_4hospitalforcharlie_887& j) { jakeFrame(j); });
    }
    d.child<Mc_Jacklaughhappycharlie_893>("laughing", 3, 3);
    d.child<Mc_Jacklaughhappycharlie_893>("laughing", 5, 5);
    d.child<Mc_Jackmovehandcharlieheadcopy_908>("dialog", 14, 14);
    d.child<Mc_Jacksaycomehere_901>("dialog", 18, 18);
    d.child<Mc_Jackshowchillitocharlie_904>("dialog", 19, 19);
    d.child<Mc_Jackchillicharlieeat_906>("dialog", 20, 20);
    d.child<Mc_Jackcharliedialoglegbrake_306>("dialog", 23, 23);
    d.child<Mc_Jackmovehandtalkinanim_910>("dialog", 25, 25);
    d.child<Mc_Jacktocarlysaysyes_911>("dialog", 26, 26);
    d.child<Mc_Jackwithcharlietaketreatment_913>("dialog", 27, 27);
    d.child<Mc_Jacknomalcopy3_895>("dialog", 28, 28);
    d.child<Mc_Jackwithcharliedialogcopy_897>("dialog", 29, 29);
    d.child<Mc_Jackshockexpression_898>("dialog", 40, 40);
    // One span over all the frames, so his tap area does not come and go with his states.
    d.hit("jackhit", 1, 41, rt::Pose{0, 4}, 124, 176);
}

// ============================================================================ talking clips

void Mc_DoctorAnormaldialog_675::define(rt::Def<Mc_DoctorAnormaldialog_675>& d) {
    talk(d, 4, 19, 21, false);
    say(d, 1, 21, "Her leg is broken!", 96, -96, 190);
    d.look(1, 21, Look::emoji("🦴", 30, 96, -132));
    mouth(d, 1, 21, 0, 14);
}
// Hands the scene from the doctor to Jake. The tense voice starts before Jake enters "Shock
// expression" and lives on because that row keeps it. The doctor is moved last, since that takes
// this clip out of his state.
void Mc_DoctorAnormaldialog_675::end() {
    auto* lv = levelOf(*this);
    if (!lv) return;
    lv->playEffects("JackTense");
    lv->sendTo("jack", "Shock expression");
    if (rt::Clip* doc = holder(*this)) doc->gotoAndStop("normal");
}

namespace {
// Shared by two clips whose lengths differ by one frame. The hand slides from 0 to 12 in steps of
// 4 and starts over every fourth frame.
template <class T>
void stroking(rt::Def<T>& d, int count, int test, int end) {
    talk(d, count, test, end, false);
    say(d, 1, end, "There, there...");
    for (int f = 1; f <= end; ++f) d.look(f, f, Look::emoji("✋", 30, -40 + (f % 4) * 4, 6));
}
// Takes a reference, so the caller has to test for a missing level. Jake is moved last because his
// new state drops the dialog that is still running this.
void strokingDone(Step5_Vetwick& lv) {
    lv.showJHint("h_charlie2");
    lv.setJHintPos(586, 108);
    lv.sendTo("jack", "ExpnormalCharlieleg");
}
}  // namespace

void Mc_Jackmovehandcharlieheadcopy2_909::define(rt::Def<Mc_Jackmovehandcharlieheadcopy2_909>& d) {
    stroking(d, 4, 18, 20);
}
void Mc_Jackmovehandcharlieheadcopy2_909::end() {
    if (auto* lv = levelOf(*this)) strokingDone(*lv);
}

void Mc_Jackmovehandcharlieheadcopy_908::define(rt::Def<Mc_Jackmovehandcharlieheadcopy_908>& d) {
    stroking(d, 4, 17, 19);
}
// This variant also sends the doctor back to normal, before the hint opens.
void Mc_Jackmovehandcharlieheadcopy_908::end() {
    auto* lv = levelOf(*this);
    if (!lv) return;
    lv->sendTo("doctor", "normal");
    strokingDone(*lv);
}

void Mc_Jacksaycomehere_901::define(rt::Def<Mc_Jacksaycomehere_901>& d) {
    talk(d, 4, 23, 25, true);
    say(d, 1, 25, "Come, Charlie!");
    mouth(d, 1, 25, 0, 22);
    // Frame 3 lies just before the loop start at 4, so the call sounds once although the line is
    // shown for two passes.
    d.script(3, [](Mc_Jacksaycomehere_901& c) {
        if (auto* lv = levelOf(c)) lv->playEffects("jakeHarley");
    });
}
// Does not move Jake: he waits in "come", with this clip stopped on its last frame, while Charlie
// refuses. Her scene then cuts the voice started here and sends him to normal.
void Mc_Jacksaycomehere_901::end() {
    auto* lv = levelOf(*this);
    if (!lv) return;
    lv->playEffects("charlieno");
    lv->sendTo("charlie2", "sayno");
}

void Mc_Jackcharliedialoglegbrake_306::define(rt::Def<Mc_Jackcharliedialoglegbrake_306>& d) {
    talk(d, 3, 22, 25, false);
    say(d, 1, 25, "Does it hurt?");
    mouth(d, 1, 25, 0, 22);
}
// First link of a chain that runs without a tap: "dailog2" leads to "sayyes", that to "charlie say
// yes", and that to "dailog1", whose end opens a hint.
void Mc_Jackcharliedialoglegbrake_306::end() {
    if (auto* lv = levelOf(*this)) lv->sendTo("jack", "sayyes");
}

void Mc_Jackwithcharlietaketreatment_913::define(rt::Def<Mc_Jackwithcharlietaketreatment_913>& d) {
    talk(d, 3, 23, 25, true);
    say(d, 1, 25, "Let's get well!");
    mouth(d, 1, 25, 0, 22);
}
// Closes the chain. The hint gives the turn to the player, and Jake rests in a state with no child
// clip, so nothing more happens by itself.
void Mc_Jackwithcharlietaketreatment_913::end() {
    auto* lv = levelOf(*this);
    if (!lv) return;
    lv->showJHint("h_charlie3");
    lv->setJHintPos(586, 108);
    lv->sendTo("jack", "ExpnormalCharlieleg");
}

void Mc_Jacknomalcopy3_895::define(rt::Def<Mc_Jacknomalcopy3_895>& d) {
    talk(d, 4, 22, 25, true);
    say(d, 1, 25, "You can jump!");
    mouth(d, 1, 25, 0, 22);
}
// Stops the sound that the doctor's laugh began when it set Charlie jumping. Charlie is not sent
// anywhere, so she stays in "jumping" while the hint is up.
void Mc_Jacknomalcopy3_895::end() {
    auto* lv = levelOf(*this);
    if (!lv) return;
    stopIndex(S::SOUND_CHARLIEENTRY);
    lv->sendTo("doctor", "normal");
    lv->showJHint("h_charlie4");
    lv->setJHintPos(586, 108);
    lv->sendTo("jack", "normal");
}

void Mc_Jackwithcharliedialogcopy_897::define(rt::Def<Mc_Jackwithcharliedialogcopy_897>& d) {
    talk(d, 5, 22, 25, true);
    say(d, 1, 25, "Thank you, doctor!", -118, -62, 180);
    mouth(d, 1, 25, 0, 22);
    // The loop starts at 5 here, so a sound on frame 4 is again played once.
    d.script(4, [](Mc_Jackwithcharliedialogcopy_897& c) {
        if (auto* lv = levelOf(c)) lv->playEffects("jakethanks");
    });
}
// Without Jake nothing is started at all. Both laughs begin before he enters "happy", whose row
// spares his laugh; a None state such as "normal" would cut it at once.
void Mc_Jackwithcharliedialogcopy_897::end() {
    rt::Clip* jake = holder(*this);
    if (!jake) return;
    if (auto* lv = levelOf(*this)) {
        lv->sendTo("doctor", "laugh");
        lv->playEffects("DocLaugh");
        lv->playEffects("JackLaugh");
    }
    jake->gotoAndStop("happy");
}

// ============================================================================ other Jake clips

void Mc_Jackshockexpression_898::define(rt::Def<Mc_Jackshockexpression_898>& d) {
    d.frames(21);
    // The size steps through 34, 37, 40 and 43 and drops back, which makes the face throb.
    for (int f = 1; f <= 21; ++f) d.look(f, f, Look::emoji("😱", 34 + (f % 4) * 3, 50, -70));
    d.look(1, 21, Look::emoji("❗", 28, 84, -100));
    d.script(1, [](Mc_Jackshockexpression_898& c) { c.mouseEnabled = false; });
    d.script(21, &Mc_Jackshockexpression_898::frame21);
}
// Charlie is set crying first, because Jake's move drops this clip. "tense1" keeps the same voice
// as the shock state, so it carries on across the change.
void Mc_Jackshockexpression_898::frame21() {
    stop();
    auto keep = self();
    auto* lv = levelOf(*this);
    if (!lv) return;
    lv->sendTo("charlie2", "leg break crying1");
    lv->playEffects("CharlieCrying");
    lv->sendTo("jack", "tense1");
}

// No script here stops the clip or moves Jake, so he goes on offering the chilli until something
// else changes his state.
void Mc_Jackshowchillitocharlie_904::define(rt::Def<Mc_Jackshowchillitocharlie_904>& d) {
    d.frames(12);
    // Climbs 3 a frame to 18 at frame 6 and is back at 0 on frame 12, so a repeat joins on without
    // a jump.
    for (int f = 1; f <= 12; ++f) d.look(f, f, Look::emoji("🌶️", 44, -58, -40 - (f <= 6 ? f : 12 - f) * 3));
    d.script(1, [](Mc_Jackshowchillitocharlie_904& c) { c.mouseEnabled = false; });
}

void Mc_Jackchillicharlieeat_906::define(rt::Def<Mc_Jackchillicharlieeat_906>& d) {
    d.frames(41);
    for (int f = 1; f <= 41; ++f) {
        // Full size up to frame 13, then a fortieth less each frame. At frame 41 bite is 0.3, so
        // the chilli is 34 * 0.3 + 8 = 18.2 across, down from 42; the fixed 8 keeps it from
        // vanishing.
        double bite = f < 13 ? 1.0 : 1.0 - (f - 13) / 40.0;
        d.look(f, f, Look::emoji("🌶️", 34 * bite + 8, -70, 10));
        // The word blinks two frames on and two off, beginning on the frame where the eating sound
        // starts.
        if (f >= 13 && f % 4 < 2) d.look(f, f, Look::label("nom", 16, kit::kInk, 60, 24, -78, -24).boldText());
    }
    d.script(1, [](Mc_Jackchillicharlieeat_906& c) { c.mouseEnabled = false; });
    d.script(13, &Mc_Jackchillicharlieeat_906::frame13).script(41, &Mc_Jackchillicharlieeat_906::frame41);
}
void Mc_Jackchillicharlieeat_906::frame13() {
    if (auto* lv = levelOf(*this)) lv->playEffects("charlieeat");
}
// The eating sound has to end here, since Jake's next line follows at once.
void Mc_Jackchillicharlieeat_906::frame41() {
    stop();
    auto keep = self();
    auto* lv = levelOf(*this);
    if (!lv) return;
    stopIndex(S::SOUND_CHARLIEEAT);
    lv->sendTo("jack", "dailog2");
}

// Said once over a straight 29 frames, without the talk loop, so the shared pass counter is not
// touched.
void Mc_Jackmovehandtalkinanim_910::define(rt::Def<Mc_Jackmovehandtalkinanim_910>& d) {
    d.frames(29);
    say(d, 1, 29, "Be brave, Charlie!", -118, -62, 170);
    mouth(d, 1, 29, 0, 22);
    for (int f = 1; f <= 29; ++f) d.look(f, f, Look::emoji("✋", 28, -40 + (f % 4) * 4, 4));
    d.script(29, &Mc_Jackmovehandtalkinanim_910::frame29);
}
void Mc_Jackmovehandtalkinanim_910::frame29() {
    stop();
    auto keep = self();
    if (auto* lv = levelOf(*this)) lv->sendTo("jack", "charlie say yes");
}

void Mc_Jacktocarlysaysyes_911::define(rt::Def<Mc_Jacktocarlysaysyes_911>& d) {
    d.frames(11);
    say(d, 1, 11, "She says yes!");
    d.look(1, 11, Look::emoji("👍", 30, -70, 16));
    d.script(11, &Mc_Jacktocarlysaysyes_911::frame11);
}
// Jake is this clip's holder, so he can be moved directly and the level is not looked up.
void Mc_Jacktocarlysaysyes_911::frame11() {
    stop();
    auto keep = self();
    if (rt::Clip* jake = holder(*this)) jake->gotoAndStop("dailog1");
}

void Mc_Jackwithcharliedialog_301::define(rt::Def<Mc_Jackwithcharliedialog_301>& d) {
    d.frames(16);
    say(d, 1, 16, "Good girl!");
    mouth(d, 1, 16, 0, 22);
    d.script(1, [](Mc_Jackwithcharliedialog_301& c) { c.mouseEnabled = false; });
    // The sound runs from frame 3 to 14 and so is over two frames before Jake is sent into his
    // next line.
    d.script(3, &Mc_Jackwithcharliedialog_301::frame3)
        .script(14, &Mc_Jackwithcharliedialog_301::frame14)
        .script(16, &Mc_Jackwithcharliedialog_301::frame16);
}
void Mc_Jackwithcharliedialog_301::frame3() {
    if (auto* lv = levelOf(*this)) lv->playEffects("CharlieEntry");
}
void Mc_Jackwithcharliedialog_301::frame14() {
    // Once the clip is off the stage the sound is left alone, as another scene may have started it
    // by then; the doctor's laugh uses it too.
    if (parent()) stopIndex(S::SOUND_CHARLIEENTRY);
}
void Mc_Jackwithcharliedialog_301::frame16() {
    stop();
    auto keep = self();
    if (rt::Clip* jake = holder(*this)) jake->gotoAndStop("dailog1");
}

// Has no closing script, so the laugh lasts as long as Jake stays in the state.
void Mc_Jacklaughhappycharlie_893::define(rt::Def<Mc_Jacklaughhappycharlie_893>& d) {
    d.frames(12);
    for (int f = 1; f <= 12; ++f) {
        // The disc and the face use the same lift of 4, so they bob together, up for three frames
        // and down for three.
        d.look(f, f, kit::badgeDisc(50, -70 - (f % 6 < 3 ? 4 : 0), 40));
        d.look(f, f, kit::badge(f % 6 < 3 ? "😄" : "😆", 50, -70 - (f % 6 < 3 ? 4 : 0), 40));
    }
    d.look(1, 12, Look::label("Ha ha!", 17, kit::kInk, 80, 26, -96, -70).boldText());
    d.script(1, [](Mc_Jacklaughhappycharlie_893& c) { c.mouseEnabled = false; });
}

// ============================================================================ doctor's laugh

void Mc_DoctorAlaughingldjsljfg_670::define(rt::Def<Mc_DoctorAlaughingldjsljfg_670>& d) {
    d.frames(11);
    for (int f = 1; f <= 11; ++f) {
        d.look(f, f, kit::badgeDisc(48, -62 - (f % 4 < 2 ? 4 : 0), 42));
        d.look(f, f, kit::badge(f % 4 < 2 ? "😂" : "😄", 48, -62 - (f % 4 < 2 ? 4 : 0), 42));
    }
    d.look(1, 11, Look::label("Ha ha ha!", 17, kit::kInk, 110, 26, 96, -96).boldText());
    d.script(1, &Mc_DoctorAlaughingldjsljfg_670::frame1).script(11, &Mc_DoctorAlaughingldjsljfg_670::frame11);
}
// The laugh has its own counter, apart from talkCount, so it does not upset the two passes of a
// spoken line.
void Mc_DoctorAlaughingldjsljfg_670::frame1() {
    mouseEnabled = false;
    if (auto* lv = levelOf(*this)) ++lv->laughCount;
}
// The first pass stops and restarts at once; the second clears the count for the next laugh and
// starts the finale. Jake's "normal" cuts his laugh, and Charlie's jumping will in turn give him
// his last line.
void Mc_DoctorAlaughingldjsljfg_670::frame11() {
    stop();
    auto keep = self();
    auto* lv = levelOf(*this);
    if (!lv) return;
    if (lv->laughCount >= 2) {
        lv->laughCount = 0;
        lv->sendTo("jack", "normal");
        lv->playEffects("CharlieEntry");
        lv->sendTo("charlie2", "jumping");
        rt::Clip* doc = holder(*this);
        // This move may already take the clip off the stage, which is why the parent is tested
        // after it; keep is what still allows name to be read there.
        if (doc) doc->gotoAndStop("normal");
        // Added by the level onto the doctor's laugh state: it leaves with the state.
        if (name == "laughloop" && parent()) removeFromParent();
    } else {
        gotoAndPlay(1);
    }
}

// ============================================================================ Charlie's bubble

void charliehiont_978::define(rt::Def<charliehiont_978>& d) { defineBubble(d, 0x8fd14fff, "🐦"); }
// The bubble hangs straight on the level, so the parent itself is cast; under any other parent the
// cast gives null and the call does nothing.
void charliehiont_978::callLevel() {
    if (auto* lv = dynamic_cast<Step5_Vetwick*>(parent())) lv->actCHint();
}
