#pragma once
// The preloader's clips: the intro animation `bar` with its two bar displays, the start
// buttons, the logos and the art beneath them (`mc2`).
#include <string>

#include "runtime/Clip.h"

// The intro: the pets hop in over 12 frames; at frame 12 it stops and lets the host start
// the bar displays. Children `bar1` (a second display, kept hidden under the first) and `bar`.
class PLK_Panlark_preloader_animationpre_6 : public rt::Clip {
public:
    RT_CLIP(PLK_Panlark_preloader_animationpre_6)
    static void define(rt::Def<PLK_Panlark_preloader_animationpre_6>& d);
    void atFrame12();
};

// A bar display: waits at frame 1, fills over frames 2..125, and at frame 126 stops and
// arms its start button `start2`. `start1` (frames 1..125) is the waiting look, never armed.
class Tamsel_preloader_BarDisplay_sg_gfxprecopy_9 : public rt::Clip {
public:
    RT_CLIP(Tamsel_preloader_BarDisplay_sg_gfxprecopy_9)
    static void define(rt::Def<Tamsel_preloader_BarDisplay_sg_gfxprecopy_9>& d);
    static constexpr int kReadyFrame = 126;
    void atFrame1();
    void atReadyFrame();
    void onStartTap(rt::Event& e);
};

// The start button while the bar fills: greyed out, takes no action.
class PreStartButtonWaiting : public rt::Clip {
public:
    RT_CLIP(PreStartButtonWaiting)
    static void define(rt::Def<PreStartButtonWaiting>& d);
};

// The armed start button: a big green play button that gently pulses.
class PreStartButton : public rt::Clip {
public:
    RT_CLIP(PreStartButton)
    static void define(rt::Def<PreStartButton>& d);
};

// The product family's logo: opens the family's web-portal home page.
class Symbol105_5 : public rt::Clip {
public:
    RT_CLIP(Symbol105_5)
    static void define(rt::Def<Symbol105_5>& d);
    void atFrame1();
    void onTap(rt::Event& e);
};

// The title logo: opens the same page, in a new browser window.
class babypemmitext_pr_2 : public rt::Clip {
public:
    RT_CLIP(babypemmitext_pr_2)
    static void define(rt::Def<babypemmitext_pr_2>& d);
    void atFrame1();
    void onTap(rt::Event& e);
};

// Button art around the start button's place: the hand cursor, nothing else.
class buttonspre_16 : public rt::Clip {
public:
    RT_CLIP(buttonspre_16)
    static void define(rt::Def<buttonspre_16>& d);
    void atFrame1();
};

// `mc2`: the preloader's scenery with the logos and the button art.
class PreloaderArt : public rt::Clip {
public:
    RT_CLIP(PreloaderArt)
    static void define(rt::Def<PreloaderArt>& d);
};

// A pet that hops on the spot; its glyph is set when it is made.
class PreHopper : public rt::Clip {
public:
    RT_CLIP(PreHopper)
    static void define(rt::Def<PreHopper>& d);
    static constexpr int kFrames = 24;
    static rt::Factory of(std::string glyph, double size, int phase);
    void hop(int frame);

private:
    double size_ = 80;
};
