#pragma once
// The characters several levels share: the doctor with his greeting, and Liam's happy loop.
//
// A character state clip stops on each state frame and cuts the voices of its other states
// (cutVoices); whoever sends it to a state plays that state's voice.
#include <functional>
#include <string>

#include "runtime/Clip.h"

// The doctor (`doctor` of the four clinic levels and `tub.doctor` of the dog level's bath).
// 29 frames; the labels of every level, with the laugh on frames 3 to 5 and the tense
// voice kept on 6, 23 and 25. Child `doctorhit` on every frame.
class Mc_DoctorA_650 : public rt::Clip {
public:
    RT_CLIP(Mc_DoctorA_650)
    static void define(rt::Def<Mc_DoctorA_650>& d);

    // The dialog clips the clinic levels show on some of the doctor's states ("lets check",
    // "dailog3", "Doctordialog1", "dialog5", ...) live with those levels; each registers
    // its factory here under the state's label, before the doctor first enters that state.
    static void setDialog(const std::string& label, rt::Factory make);

    // The frames, for the cuts: voices kept by the frame's script.
    enum class Keep { None, Laugh, Tense, NoScript };
    static Keep keepOf(int frame);
};

// The doctor's greeting, on his "sayhi" state (bunny level) and "dialog4" (dog level, silent).
// Frame 6: the bunny level's "dochi". Frame 24: stops and hands on: in the bunny level
// the heroine's hint "h_bunny4" at (465, 165), `baby1` to "Expnormalbunny1", the doctor to
// "normal"; in the dog level `liam` to "ok doc", `docresponseTime` 0, the doctor "normal".
class Mc_DoctorAnormaldialoghitopemmi_683 : public rt::Clip {
public:
    RT_CLIP(Mc_DoctorAnormaldialoghitopemmi_683)
    static void define(rt::Def<Mc_DoctorAnormaldialoghitopemmi_683>& d);
    void frame6();
    void frame24();
};

// Liam's happy loop, on his laughing state: `liam1` in the playground (the level two up),
// `tub.liam2` in the dog level (three up). Frame 5 counts the passes on the level's
// `talkCount`: the dog level raises then tests (two passes from 0), the playground tests
// then raises (three passes from 0); at the end Liam goes to "normal".
class Mc_Liam_Happystep3_349 : public rt::Clip {
public:
    RT_CLIP(Mc_Liam_Happystep3_349)
    static void define(rt::Def<Mc_Liam_Happystep3_349>& d);
    void frame5();
};
