#pragma once
// The bird level's two close-ups and the clips inside them: the x-ray (`xrayzoom`: scan,
// bone picture) and the leg (`legZoom`: antiseptic bottle, cotton, clippers, plaster, gauze,
// cotton roll), and the medicine bottle `drop` with its dip. Both close-ups stand at the
// level's origin, so their children sit at stage points.
#include "runtime/Clip.h"

// `xrayzoom`: 1 "blank"; 2-4 zoom in; 5 scans (stops); 6 "zoomout" to 10, where the verdict
// starts and it moves on to 11, which shows nothing.
class Charli_legzoom_941 : public rt::Clip {
public:
    RT_CLIP(Charli_legzoom_941)
    static void define(rt::Def<Charli_legzoom_941>& d);
    void frame5();
    void frame10();
};

// The x-ray film: the bird's leg bones glowing on the dark plate.
class Mc_XrayFilm : public rt::Clip {
public:
    RT_CLIP(Mc_XrayFilm)
    static void define(rt::Def<Mc_XrayFilm>& d);
};

// `xrayanim` and `leganim`: frame 1 empty, frame 2 holds the scan / the bone picture.
class Mc_XrayScanHolder : public rt::Clip {
public:
    RT_CLIP(Mc_XrayScanHolder)
    static void define(rt::Def<Mc_XrayScanHolder>& d);
};
class Mc_XrayBoneHolder : public rt::Clip {
public:
    RT_CLIP(Mc_XrayBoneHolder)
    static void define(rt::Def<Mc_XrayBoneHolder>& d);
};

// The scan line running over the leg; frame 11 starts the bone picture.
class csab_952 : public rt::Clip {
public:
    RT_CLIP(csab_952)
    static void define(rt::Def<csab_952>& d);
    void frame11();
};

// The broken bone, shown twice (actionCount), then the x-ray closes.
class xrey_947 : public rt::Clip {
public:
    RT_CLIP(xrey_947)
    static void define(rt::Def<xrey_947>& d);
    void frame1();
    void frame15();
};

// `legZoom`: 1 empty; 2-3 zoom in; 4 "activity" (the working frame); 5 "zoomout" to 7, where
// the treatment ends; 8 "blank"; 9 stops. Frames 1, 8 and 9 show nothing.
class Charli_legzoomcopy_954 : public rt::Clip {
public:
    RT_CLIP(Charli_legzoomcopy_954)
    static void define(rt::Def<Charli_legzoomcopy_954>& d);
    void frame1();
    void frame4();
    void frame5();
    void frame7();
};

// `legZoom.leg`: "limb", "nonail", 3 (nails cut), "plaster", 5 (gauze), "Final bandage".
class Mc_CharlieLegClose : public rt::Clip {
public:
    RT_CLIP(Mc_CharlieLegClose)
    static void define(rt::Def<Mc_CharlieLegClose>& d);
};

// `legZoom.dettol`: 1 idle (a tap reports the bottle), 3 pouring, 4 poured with the cotton
// offered, 5 the cotton taken. Children `dettol` (with `bottle`), `cotton`, `anim`.
class Dettolbottle_937 : public rt::Clip {
public:
    RT_CLIP(Dettolbottle_937)
    static void define(rt::Def<Dettolbottle_937>& d);
    void frame1();
    void frame4();
};

// `legZoom.cottonanim`: the cotton wiping the leg, twice on talkCount.
class Cottonanimation_967 : public rt::Clip {
public:
    RT_CLIP(Cottonanimation_967)
    static void define(rt::Def<Cottonanimation_967>& d);
    void frame14();
};

// `legZoom.cutnail1..4`: the clipper cutting one nail.
class Mc_nailclippercopy2_962 : public rt::Clip {
public:
    RT_CLIP(Mc_nailclippercopy2_962)
    static void define(rt::Def<Mc_nailclippercopy2_962>& d);
    void frame3();
    void frame13();
};

// `legZoom.nail1..4`: 1 uncut, 2 cut.
class Mc_CharlieNail : public rt::Clip {
public:
    RT_CLIP(Mc_CharlieNail)
    static void define(rt::Def<Mc_CharlieNail>& d);
};

// `legZoom.plaster`: 1 idle, 2 dipping (holds the dip), 3 taken.
class Mc_ZoomPlaster : public rt::Clip {
public:
    RT_CLIP(Mc_ZoomPlaster)
    static void define(rt::Def<Mc_ZoomPlaster>& d);
};

// The plaster dipped in water; frame 18 puts the strip on the finger.
class Symbol17copy2_935 : public rt::Clip {
public:
    RT_CLIP(Symbol17copy2_935)
    static void define(rt::Def<Symbol17copy2_935>& d);
    void frame7();
    void frame18();
};

// Inside `leg`: the plaster laid around it, the gauze wrapped, the cotton roll wound over.
class cottonrollffff_956 : public rt::Clip {
public:
    RT_CLIP(cottonrollffff_956)
    static void define(rt::Def<cottonrollffff_956>& d);
    void frame19();
};
class cottonrollffffcopy2_957 : public rt::Clip {
public:
    RT_CLIP(cottonrollffffcopy2_957)
    static void define(rt::Def<cottonrollffffcopy2_957>& d);
    void frame18();
};
class cottonrolloverbandage_959 : public rt::Clip {
public:
    RT_CLIP(cottonrolloverbandage_959)
    static void define(rt::Def<cottonrolloverbandage_959>& d);
    void frame19();
};

// `drop`, the medicine bottle: 1 idle (a tap reports the bottle), 2 opened, 3 the dropper
// dipping, 4 after the dip. Child `drophit`.
class Mc_Injectionbottle_927 : public rt::Clip {
public:
    RT_CLIP(Mc_Injectionbottle_927)
    static void define(rt::Def<Mc_Injectionbottle_927>& d);
};

// The dropper dipped into the bottle; frame 13 raises dropFlag.
class Dettolbottlecopy3_930 : public rt::Clip {
public:
    RT_CLIP(Dettolbottlecopy3_930)
    static void define(rt::Def<Dettolbottlecopy3_930>& d);
    void frame13();
};

// The gauze roll (tray and close-up `gauzeband`): 1 tapped as a whole, 2 "blank" takes none.
class BAND1a_932 : public rt::Clip {
public:
    RT_CLIP(BAND1a_932)
    static void define(rt::Def<BAND1a_932>& d);
};
