/*
 * Drives the doctor, his greeting and Liam's happy loop, clips that sit inside several levels. The
 * doctor is built from one table: a row gives a frame's label, its looks and the voice its script
 * spares. Level dialogs come from a registry filled through `setDialog` and read when a dialog
 * clip is made. The greeting and the happy loop climb a fixed number of parents to find which
 * level holds them, then write that level's state and move its characters on, so nesting them
 * deeper breaks the hand-over.
 */
#include "core/clips/CharacterClips.h"

#include <map>

#include "core/SoundController_Vetwick.h"
#include "core/clips/ClipKit.h"
#include "levels/bunny/Step4_Vetwick.h"
#include "levels/dog/Step7_Vetwick.h"
#include "levels/playground/Step1_Vetwick.h"

using S = SoundController_Vetwick;
using rt::Look;

// ============================================================================ the doctor

namespace {

struct DoctorFrame {
    const char* label;
    const char* badge;   // face or sign beside the head ("" none)
    bool talks;          // a speech balloon
    Mc_DoctorA_650::Keep keep;
};

using K = Mc_DoctorA_650::Keep;

// Frame n is kDoctor[n - 1].
const DoctorFrame kDoctor[29] = {
    {"normal", "🙂", false, K::None},
    {"lookroxy", "👀", false, K::None},
    {"laugh", "😄", false, K::Laugh},
    {"laugh1", "😆", false, K::Laugh},
    {"laugh2", "😂", false, K::NoScript},
    {"tense", "😟", false, K::Tense},
    {"lookbunny", "👀", false, K::None},
    {"sayhi", "👋", false, K::None},
    {"eyes infect", "🧐", true, K::None},
    {"withInjection", "💉", false, K::None},
    {"lets check", "🩺", true, K::None},
    {"dailog3", "💬", true, K::None},
    {"Doctordialog1", "💬", true, K::None},
    {"blank", "", false, K::None},
    {"dialog4", "👋", false, K::None},
    {"dialog5", "💬", true, K::None},
    {"Goto bath tub", "🛁", false, K::None},
    {"welcome", "👋", true, K::None},
    {"talk", "💬", true, K::None},
    {"thinking", "🤔", false, K::None},
    {"nod", "👍", false, K::None},
    {"ExpnormalInjection", "💉", false, K::None},
    {"ExptenseInjection", "😟", false, K::Tense},
    {"Expnormaltowel", "🙂", false, K::None},
    {"Exptensetowel", "😟", false, K::Tense},
    {"dialog6", "💬", true, K::None},
    {"dialog7", "💬", true, K::None},
    {"wave", "👋", false, K::NoScript},
    {"bye", "👋", false, K::None},
};

// Built on first use, so a level can register whatever the order in which the program's statics
// are set up.
std::map<std::string, rt::Factory>& dialogs() {
    static std::map<std::string, rt::Factory> m;
    return m;
}

// The clip a level registered for a state, or an empty one.
rt::Factory dialogFor(std::string label) {
    // The lookup waits until the clip is made, so a factory registered after `define` ran is still
    // found. An unknown label or an empty factory gives a bare clip, so a state without a dialog
    // still gets a child.
    return [label] {
        auto it = dialogs().find(label);
        if (it != dialogs().end() && it->second) return it->second();
        return rt::Ptr(rt::make<rt::Clip>());
    };
}

void doctorFrame(Mc_DoctorA_650& doc) {
    // Stops first; then both voices are cut except the one the state keeps. A plain state such as
    // "nod" silences laugh and tense alike.
    doc.stop();
    switch (Mc_DoctorA_650::keepOf(doc.currentFrame())) {
        case K::Laugh: cutVoices({S::SOUND_DOCTENSE, S::SOUND_DOCLAUGH}, S::SOUND_DOCLAUGH); break;
        case K::Tense: cutVoices({S::SOUND_DOCTENSE, S::SOUND_DOCLAUGH}, S::SOUND_DOCTENSE); break;
        default: cutVoices({S::SOUND_DOCTENSE, S::SOUND_DOCLAUGH}); break;
    }
}

}  // namespace

Mc_DoctorA_650::Keep Mc_DoctorA_650::keepOf(int frame) {
    return frame >= 1 && frame <= 29 ? kDoctor[frame - 1].keep : K::NoScript;
}

void Mc_DoctorA_650::setDialog(const std::string& label, rt::Factory make) {
    // A second registration under the same label replaces the first.
    dialogs()[label] = std::move(make);
}

void Mc_DoctorA_650::define(rt::Def<Mc_DoctorA_650>& d) {
    d.frames(29);
    for (int f = 1; f <= 29; ++f) {
        const DoctorFrame& fr = kDoctor[f - 1];
        d.label(f, fr.label);
        if (std::string(fr.label) != "blank") {
            d.look(f, f, Look::ellipse(96, 22, 0x00000022, 0, 66));
            d.look(f, f, Look::emoji("🧑‍⚕️", 124, 0, -6));
            // An empty string's first character is the terminator, so "" draws neither disc nor
            // glyph.
            if (*fr.badge) {
                d.look(f, f, kit::badgeDisc(48, -62, 42));
                d.look(f, f, kit::badge(fr.badge, 48, -62, 42));
            }
            if (fr.talks) {
                d.look(f, f, kit::balloon(70, 36, -58, -86));
                d.look(f, f, kit::balloonText("...", -58, -88, 22));
            }
        }
        // Frames 5 and 28 have no script and so do not stop: a running playhead goes on to 6 or
        // 29, which do.
        if (fr.keep != K::NoScript) d.script(f, [](Mc_DoctorA_650& doc) { doctorFrame(doc); });
    }
    d.hit("doctorhit", 1, 29, rt::Pose{0, 0}, 100, 150);
    // In the bunny level the balloon stands over his head, clear of the cabinet on his left.
    d.child<Mc_DoctorAnormaldialoghitopemmi_683>("greeting", 8, 8, rt::Pose{10, -118});
    d.child<Mc_DoctorAnormaldialoghitopemmi_683>("greeting", 15, 15, rt::Pose{-70, -100});
    // Frames whose state may hold a level's own dialog clip.
    for (int f : {5, 9, 10, 11, 12, 13, 16, 17, 18, 19, 26, 27})
        d.place("dialog", dialogFor(kDoctor[f - 1].label), f, f, rt::Pose{0, 0});
}

// ============================================================================ greeting

void Mc_DoctorAnormaldialoghitopemmi_683::define(rt::Def<Mc_DoctorAnormaldialoghitopemmi_683>& d) {
    d.frames(30);
    d.look(3, 30, kit::balloon(136, 48, 0, 0));
    d.look(5, 30, kit::balloonText("Hello!", -8, 0, 22));
    // The hand shifts every three frames: at f = 3 to 5 it stands at x 56, at 6 to 8 at x 50.
    for (int f = 3; f <= 30; ++f) d.look(f, f, Look::emoji("👋", 30, 50 + ((f / 3) % 2) * 6, -4));
    d.script(6, &Mc_DoctorAnormaldialoghitopemmi_683::frame6);
    d.script(24, &Mc_DoctorAnormaldialoghitopemmi_683::frame24);
}

void Mc_DoctorAnormaldialoghitopemmi_683::frame6() {
    if (auto* bunny = levelUp<Step4_Vetwick>(*this, 2)) bunny->playEffects("dochi");
}

void Mc_DoctorAnormaldialoghitopemmi_683::frame24() {
    stop();
    // Sending the doctor to "normal" leaves the frame that holds this clip, so it must be kept
    // alive until the method ends.
    auto keep = self();
    stopIndex(S::SOUND_DOCHI);
    auto* doctor = dynamic_cast<rt::Clip*>(parent());
    if (auto* bunny = levelUp<Step4_Vetwick>(*this, 2)) {
        bunny->showHint("h_bunny4");
        bunny->setHintPos(465, 165);
        bunny->sendTo("baby1", "Expnormalbunny1");
        if (doctor) doctor->gotoAndStop("normal");
    } else if (auto* dog = levelUp<Step7_Vetwick>(*this, 2)) {
        dog->sendTo("liam", "ok doc");
        dog->docresponseTime = 0;
        if (doctor) doctor->gotoAndStop("normal");
    }
}

// ============================================================================ Liam's happy loop

void Mc_Liam_Happystep3_349::define(rt::Def<Mc_Liam_Happystep3_349>& d) {
    d.frames(5);
    const double lift[5] = {0, -6, -12, -6, 0};
    for (int f = 1; f <= 5; ++f) {
        d.look(f, f, Look::emoji("🎶", 30, 44, -70 + lift[f - 1]));
        // Moves against the note: on frame 3 the note is at -82 and the sparkle at -48.
        d.look(f, f, Look::emoji("✨", 22, -46, -60 - lift[f - 1]));
    }
    d.script(5, &Mc_Liam_Happystep3_349::frame5);
}

void Mc_Liam_Happystep3_349::frame5() {
    auto keep = self();
    auto* liam = dynamic_cast<rt::Clip*>(parent());
    if (auto* dog = levelUp<Step7_Vetwick>(*this, 3)) {
        // Raised before the test: the first pass makes it 1 and replays, the second makes it 2,
        // which resets it and ends the loop.
        ++dog->talkCount;
        if (dog->talkCount >= 2) {
            dog->talkCount = 0;
            stop();
            if (liam) liam->gotoAndStop("normal");
        } else {
            gotoAndPlay(1);
        }
    } else if (auto* park = levelUp<Step1_Vetwick>(*this, 2)) {
        // Tested before it is raised: passes one and two leave 1 and 2, and the third finds 2 and
        // ends the loop.
        if (park->talkCount >= 2) {
            park->talkCount = 0;
            if (liam) liam->gotoAndStop("normal");
        } else {
            ++park->talkCount;
            gotoAndPlay(1);
        }
    }
}
