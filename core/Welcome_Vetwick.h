#pragma once
// The welcome screen: Play, how to play, credits and settings, with the more-games and
// add-games clips (which open their own links; the screen only adds the click).
#include "runtime/Clip.h"

class Welcome_Vetwick : public rt::Clip {
public:
    RT_CLIP(Welcome_Vetwick)
    static void define(rt::Def<Welcome_Vetwick>& d);

    // Frame 1, when the screen is made: starts the ambience (the controller silences every
    // effect straight after).
    void opened();
    // Called by the controller each time it shows the screen: arms the tap handler (only
    // if it is not armed) and shows the system pointer.
    void init();
    // Takes the tap handler off.
    void remove();
    // Tap handler, by the name of the innermost named object under the finger:
    // "BtnPlay", "BtnInstruction", "BtnCredit" disarm, open their screen and click;
    // "BtnSetting" opens the settings over this screen (which stays armed) and clicks;
    // "BtnMoreGame", "BtnAddGame" click; "BtnClose" quits at once. Other names: nothing.
    void onClick(rt::Event& e);
    bool armed() const;
};
