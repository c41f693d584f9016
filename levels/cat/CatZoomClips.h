#pragma once
// The mouth close-up `roxyZoom` and the clips inside it. The close-up is a child of the
// level; the clips inside its cat (and the paste on its brush) find the level three steps up.
#include "levels/cat/CatCharacterClips.h"

// `roxyZoom`: 10 frames. 1 "blank": idle, shows nothing. Played from 2 it zooms in and
// stops at 5, "activity"; played from "zoomout" (6) it closes and stops at 10. Frames 2, 5
// and 10 act by the doctor's picture (the torch, the camera's germ view, the treatment).
// Children: `roxy1` (the mouth), `hitcat`, `upperhit`, `lowerhit`, `torchBar`, `torch`,
// `pogo` (with `paste1`), `brush`, `jet`, `sucker`, `cutter`.
class Roxy_facezoom_1035 : public rt::Clip {
public:
    RT_CLIP(Roxy_facezoom_1035)
    static void define(rt::Def<Roxy_facezoom_1035>& d);
    void frame2();
    void frame5();
    void frame10();
};

// The close-up's cat `roxy1`: 1 idle (children never take taps), 2 the torch, 3 the germ
// view, 4 "brushing", 5 the jaws (`teeth` with `upper` and `lower`), 6 "jet", 7 "water",
// 8 "sucker", 9 the tooth removal (`cuttinganim`), 10 the new tooth (`anim`).
CAT_CLIP(Mc_Roxyinzoom_1036)

// One jaw of teeth (`upper`, `lower`): frames 1 (dirty) to 7 (clean); only the level moves it.
CAT_CLIP(Mc_CatJaw)
// `teeth`, the two jaws of the brushing frame.
CAT_CLIP(Mc_CatTeeth)

CAT_CLIP(Roxy_mouthinzoomopener_1039)     // the germ view: five passes, then the zoom-out
CAT_CLIP(Brushactivity_1022)              // the close-up's `brush`: 1 shown, 2 pasted, 3 "blank"
CAT_CLIP(Softyellowbrushcopy_1025)        // the paste going on: frame 12 moves the picture on
CAT_CLIP(Roxy_mouthinzoomwashcopy_1054)   // the rinse ("jet")
CAT_CLIP(Roxy_mouthinzoomwashsucker_1058) // the suction ("sucker")
CAT_CLIP(Roxy_normalteethremovezoom_1060) // `cuttinganim`: the bad tooth cut out
CAT_CLIP(Roxy_normalteethappear_1061)     // `anim`: the new tooth set in
CAT_CLIP(Roxy_normalteethappearcopy_1062) // the longer new-tooth animation (not placed)
