#pragma once
// The pause screen: laid over a still picture of the level while a level is paused. It
// offers resume, Home, the music and effects switches and two link buttons, and a big
// hand that serves as the cursor. Made once by the controller and kept for the run; only
// its place among the controller's children changes.
//
// Children: `btnPlay` (resume), `BtnHome`, `soundBn` (music switch), `soundBnEffects`
// (effects switch), `bighand`, `button_FB` and `wikaspo` (they handle their own taps).
// The controller puts the snapshot beneath all of them while paused.
#include "runtime/Clip.h"

class PauseScreen_Vetwick : public rt::Clip {
public:
    RT_CLIP(PauseScreen_Vetwick)
    static void define(rt::Def<PauseScreen_Vetwick>& d);

    // Arms the tap and frame handlers (once, however often it runs) and shows the
    // switches' states.
    void init();
    void handleClick(rt::Event& e);
    void onEnter(rt::Event& e);
    // Disarms both handlers.
    void remove();
};
