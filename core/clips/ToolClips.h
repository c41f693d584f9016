#pragma once
// Tool clips more than one clinic level uses. They find their level a fixed number of
// parents up and act only when it is of the class they expect.
#include "runtime/Clip.h"

// The antiseptic bottle on the tray (`antiseptic` of the bunny level). Frames: 1 at rest
// (stops; its children take no taps), 3 pouring (holds `anim`), 4 poured (stops and opens
// the doctor's next hint: "h_cotton" in the bird level, "h_cotton1" in the bunny level),
// 5 the cotton taken.
class Dettolbottlestep4_824 : public rt::Clip {
public:
    RT_CLIP(Dettolbottlestep4_824)
    static void define(rt::Def<Dettolbottlestep4_824>& d);
    void frame1();
    void frame4();
};

// The pouring, 23 frames: frame 6 asks the level for "CreamDrop" (the bird level three
// parents up, the bunny level two up), frame 13 cuts it, frame 23 stops and moves the
// bottle holding it one frame on (the bird level also cuts the drop sound again there).
class Droppingdettole_829 : public rt::Clip {
public:
    RT_CLIP(Droppingdettole_829)
    static void define(rt::Def<Droppingdettole_829>& d);
    void frame6();
    void frame13();
    void frame23();
};

// The torch bar of the eye and mouth close-ups (`torchBar`), 13 frames; the level steps it.
// Frame 12: the bunny level (two up) gets its `flag1`, the cat level its `afterTorch`.
class Fillbarcopy_847 : public rt::Clip {
public:
    RT_CLIP(Fillbarcopy_847)
    static void define(rt::Def<Fillbarcopy_847>& d);
    void frame12();
};

// The torch on the tray (`torch`): frame 1 shown (its children take no taps), "blank".
class torch_793 : public rt::Clip {
public:
    RT_CLIP(torch_793)
    static void define(rt::Def<torch_793>& d);
};
