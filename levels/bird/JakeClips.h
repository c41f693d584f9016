#pragma once
// Jake at the clinic with his bird: his state clip `jack`, the dialogs that play inside his
// states, the doctor's verdict and laugh, and Charlie's hint bubble `chint`.
// Dialog clips find the level two parents up (clip, Jake or the doctor, level).
#include "runtime/Clip.h"

// `jack`: 41 frames, one state each; frames 3, 5, 6 leave his laugh playing, 8, 16, 21, 24,
// 40 his tense voice, 10, 17, 22, 41 his sob; other scripted frames cut all three.
// Child `jackhit` on every frame, over everything else of his.
class Mc_Jakestand3_4hospitalforcharlie_887 : public rt::Clip {
public:
    RT_CLIP(Mc_Jakestand3_4hospitalforcharlie_887)
    static void define(rt::Def<Mc_Jakestand3_4hospitalforcharlie_887>& d);
};

// Talking clips: a section from "continuetalk" to the test frame plays twice on `talkCount`
// (raised at the count frame, tested at the test frame), then the end frame hands on.
#define VW_TALK_CLIP(Cls)                       \
    class Cls : public rt::Clip {               \
    public:                                     \
        RT_CLIP(Cls)                            \
        static void define(rt::Def<Cls>& d);    \
        void end();                             \
    };

VW_TALK_CLIP(Mc_DoctorAnormaldialog_675)            // doctor "Doctordialog1": the verdict
VW_TALK_CLIP(Mc_Jackmovehandcharlieheadcopy2_909)   // head stroking, doctor left alone
VW_TALK_CLIP(Mc_Jackmovehandcharlieheadcopy_908)    // head stroking, doctor back to "normal"
VW_TALK_CLIP(Mc_Jacksaycomehere_901)                // "come": Jake calls her back
VW_TALK_CLIP(Mc_Jackcharliedialoglegbrake_306)      // chain dialog, ends at "sayyes"
VW_TALK_CLIP(Mc_Jackwithcharlietaketreatment_913)   // end of the chain: "h_charlie3"
VW_TALK_CLIP(Mc_Jacknomalcopy3_895)                 // "dailog3": "h_charlie4"
VW_TALK_CLIP(Mc_Jackwithcharliedialogcopy_897)      // "jackwidcharlie": thanks, then "happy"
#undef VW_TALK_CLIP

// "Shock expression": frame 21 starts Charlie's crying and leaves Jake at "tense1".
class Mc_Jackshockexpression_898 : public rt::Clip {
public:
    RT_CLIP(Mc_Jackshockexpression_898)
    static void define(rt::Def<Mc_Jackshockexpression_898>& d);
    void frame21();
};

// "show chilli to charlie": Jake holds up the chilli until the level moves him.
class Mc_Jackshowchillitocharlie_904 : public rt::Clip {
public:
    RT_CLIP(Mc_Jackshowchillitocharlie_904)
    static void define(rt::Def<Mc_Jackshowchillitocharlie_904>& d);
};

// "charlie eat chilli": the eating loop from frame 13 to 41, then "dailog2".
class Mc_Jackchillicharlieeat_906 : public rt::Clip {
public:
    RT_CLIP(Mc_Jackchillicharlieeat_906)
    static void define(rt::Def<Mc_Jackchillicharlieeat_906>& d);
    void frame13();
    void frame41();
};

// Chain dialogs without a talk loop.
class Mc_Jackmovehandtalkinanim_910 : public rt::Clip {  // ends at "charlie say yes"
public:
    RT_CLIP(Mc_Jackmovehandtalkinanim_910)
    static void define(rt::Def<Mc_Jackmovehandtalkinanim_910>& d);
    void frame29();
};
class Mc_Jacktocarlysaysyes_911 : public rt::Clip {  // ends at "dailog1"
public:
    RT_CLIP(Mc_Jacktocarlysaysyes_911)
    static void define(rt::Def<Mc_Jacktocarlysaysyes_911>& d);
    void frame11();
};
class Mc_Jackwithcharliedialog_301 : public rt::Clip {  // ends at "dailog1"
public:
    RT_CLIP(Mc_Jackwithcharliedialog_301)
    static void define(rt::Def<Mc_Jackwithcharliedialog_301>& d);
    void frame3();
    void frame14();
    void frame16();
};

// Jake laughing with Charlie ("laugh2", "happy"): an animation without behaviour.
class Mc_Jacklaughhappycharlie_893 : public rt::Clip {
public:
    RT_CLIP(Mc_Jacklaughhappycharlie_893)
    static void define(rt::Def<Mc_Jacklaughhappycharlie_893>& d);
};

// The doctor's laugh on "laugh2": two passes on laughCount, then Charlie jumps.
class Mc_DoctorAlaughingldjsljfg_670 : public rt::Clip {
public:
    RT_CLIP(Mc_DoctorAlaughingldjsljfg_670)
    static void define(rt::Def<Mc_DoctorAlaughingldjsljfg_670>& d);
    void frame1();
    void frame11();
};

// Charlie's hint bubble `chint`: calls actCHint of the bird level at its "end".
class charliehiont_978 : public rt::Clip {
public:
    RT_CLIP(charliehiont_978)
    static void define(rt::Def<charliehiont_978>& d);
    void callLevel();
};
