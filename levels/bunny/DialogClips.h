#pragma once
// The talking and waiting animations of the heroine (on `baby1`) and the doctor (on
// `doctor`), and the heroine's hint bubble. Each animation finds the level two parents up
// and moves its own character (its parent) or the others on when it ends. The four that
// show the held bunny carry it as `inbunny` and stand on `baby1` as `inbaby`.
#include "levels/bunny/BunnyKit.h"

// ---- the heroine, on baby1
BN_CLIP(Babystnd3_4normalwithbunnynormal_748)  // "bunnynormal": talks 3 times, then "hidoc"
BN_CLIP(Babywithbunnysayhidoct_734)            // "hidoc": hello, the doctor's greeting
BN_CLIP(Babystnd3_4tenselookdoc1_731)          // "tense look doctor": opens "h_cotton" once
BN_CLIP(Babylookbunny_732)                     // "lookbunny": then "h_bunny2"
BN_CLIP(Babywithbunnymovehandcopy1_735)        // "Move hand over bunny": then "h_bunny3"
BN_CLIP(Babywithbunnymovehanddust_736)         // its twin (not placed)
BN_CLIP(Babywithbunnymovehandcopy21_738)       // "Say dont worry": then "h_bunny"
BN_CLIP(Babywithbunnymovehandcopy_739)         // its twin (not placed)
BN_CLIP(Babywithbunnylumppick1_733)            // "ty": thank-you, then "happy1"
BN_CLIP(Babystnd3_4laugh1_712)                 // "happy1": laughs with her bunny, loops

// ---- the doctor, on doctor's "eyes infect"
// Explains the infected eyes: frame 7 counts, frame 24 repeats from "continuetalk" once,
// frame 26 starts the tense voice and turns the heroine to "tense look doctor".
BN_CLIP(Mc_DoctorAnormaleyesdamaged_680)

// ---- the heroine's hint bubble (`hint`): frame 3 calls the level's actHint
class hintbubblepemmi2_849 : public rt::Clip {
public:
    RT_CLIP(hintbubblepemmi2_849)
    static void define(rt::Def<hintbubblepemmi2_849>& d);
    void callLevel();
};

// The doctor's states that hold this level's dialog clips, registered with the shared
// doctor before he can enter them.
void registerBunnyDoctorDialogs();
