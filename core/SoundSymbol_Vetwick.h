#pragma once
// The music switch `soundBn` of the settings and pause screens. Frame 1 means music on and
// shows `s1`, which switches it off; frame 2 means off and shows `s2`, which switches it on.
// The switch takes its own taps, before the screen that holds it does.
#include "runtime/Clip.h"

class SoundSymbol_Vetwick : public rt::Clip {
public:
    RT_CLIP(SoundSymbol_Vetwick)
    static void define(rt::Def<SoundSymbol_Vetwick>& d);

    // Script of both frames: stop and show the hand cursor. Its first run (frame 1, at
    // creation) also arms the tap handler, once, and goes to frame 2 when
    // `Vetwick::musicOff` is set: a new switch shows the flag as it stands when made.
    void frameScript();
    // By the tapped child's name: "s1" frame 2, music volume 0, `musicOff` set; "s2" frame 1,
    // music volume 80, `musicOff` cleared. Other names do nothing.
    void handleClick(rt::Event& e);
    bool armed() const;

private:
    bool made_ = false;
};
