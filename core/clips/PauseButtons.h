#pragma once
// The level's pause button and its art.
#include "runtime/Clip.h"

// `btnPause` of every level. Frame 1 is the button at rest (a tap's target is the clip
// itself, never its art); frame 2 is the pressed look, which the level shows while paused.
// Its children `s1` and `s2` are the two bars of the pause sign.
class Mc_pausebuttoncopy_567 : public rt::Clip {
public:
    RT_CLIP(Mc_pausebuttoncopy_567)
    static void define(rt::Def<Mc_pausebuttoncopy_567>& d);
    void frame1();
};

// The round backdrop of the pause button.
class _1stpausecopy_568 : public rt::Clip {
public:
    RT_CLIP(_1stpausecopy_568)
    static void define(rt::Def<_1stpausecopy_568>& d);
    void frame1();
};

// A small pause sign; nothing in the game places it.
class Symbol561_547 : public rt::Clip {
public:
    RT_CLIP(Symbol561_547)
    static void define(rt::Def<Symbol561_547>& d);
    void frame1();
};
