#pragma once
// Charlie, the bird: her state clip `charlie2` and the six story clips that play inside her
// states (crying, looking at the dropper, the flight, saying no, the drops, jumping).
// Story clips find the level two parents up (clip, Charlie, level).
#include "runtime/Clip.h"

// `charlie2`: 17 frames, one state each; frame 12 is her one tense frame and leaves her
// tense voice playing, every other frame cuts it. Child `charliehit` on every shown state.
class Mc_Charliestep2_878 : public rt::Clip {
public:
    RT_CLIP(Mc_Charliestep2_878)
    static void define(rt::Def<Mc_Charliestep2_878>& d);
};

// "leg break crying1": counts passes on cryingCount; the fourth opens Jake's "h_charlie1".
class Charlielegbrakecryingcopy_880 : public rt::Clip {
public:
    RT_CLIP(Charlielegbrakecryingcopy_880)
    static void define(rt::Def<Charlielegbrakecryingcopy_880>& d);
    void frame1();
    void frame11();
};

// "look at droper": frame 11 sends Charlie to "Stand back side".
class Charlienormallookdroper_231 : public rt::Clip {
public:
    RT_CLIP(Charlienormallookdroper_231)
    static void define(rt::Def<Charlienormallookdroper_231>& d);
    void frame11();
};

// "Stand back side": the flight to the basin, with the wing beats from frame 3 to 25.
class Flyinggotobathtub_881 : public rt::Clip {
public:
    RT_CLIP(Flyinggotobathtub_881)
    static void define(rt::Def<Flyinggotobathtub_881>& d);
    void frame3();
    void frame25();
};

// "sayno": frame 22 opens Jake's mirrored chilli hint.
class Charlielegbrakesayno_234 : public rt::Clip {
public:
    RT_CLIP(Charlielegbrakesayno_234)
    static void define(rt::Def<Charlielegbrakesayno_234>& d);
    void frame22();
};

// "drop": the drops; frame 21 puts the dropper back on the tray, frame 25 opens the
// doctor's "h_charlieclick".
class Charliemouthinjectiondrop_236 : public rt::Clip {
public:
    RT_CLIP(Charliemouthinjectiondrop_236)
    static void define(rt::Def<Charliemouthinjectiondrop_236>& d);
    void frame21();
    void frame25();
};

// "jumping": counts jumps on jumpCount; the second starts Jake's last dialog.
class Charlielegcottonjumping_244 : public rt::Clip {
public:
    RT_CLIP(Charlielegcottonjumping_244)
    static void define(rt::Def<Charlielegcottonjumping_244>& d);
    void frame1();
    void frame11();
};
