#pragma once
// The effects switch `soundBnEffects` of the settings and pause screens. Frame 1 means
// effects on and shows `s3`, which switches them off; frame 2 means off and shows `s4`,
// which switches them on. The switch takes its own taps, before the screen that holds it.
#include "runtime/Clip.h"

class SoundSymbol1_Vetwick : public rt::Clip {
public:
    RT_CLIP(SoundSymbol1_Vetwick)
    static void define(rt::Def<SoundSymbol1_Vetwick>& d);

    // Script of both frames: stop and show the hand cursor. Its first run (frame 1, at
    // creation) also arms the tap handler, once, and goes to frame 2 when
    // `Vetwick::soundOff` is set: a new switch shows the flag as it stands when made.
    void frameScript();
    // By the tapped child's name: "s3" frame 2, effects volume 0, `soundOff` set; "s4"
    // frame 1, effects volume 80, `soundOff` cleared. Other names do nothing.
    void handleClick(rt::Event& e);
    bool armed() const;

private:
    bool made_ = false;
};
