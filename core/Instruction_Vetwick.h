#pragma once
// How to play: three picture steps (watch the bubble, tap the tool, tap the pet) and Back.
#include "runtime/Clip.h"

class Instruction_Vetwick : public rt::Clip {
public:
    RT_CLIP(Instruction_Vetwick)
    static void define(rt::Def<Instruction_Vetwick>& d);

    // Arms the tap handler (only if it is not armed) and shows the system pointer.
    void init();
    // Takes the tap handler off.
    void removeListeners();
    // "BtnBack": disarm, back to the welcome screen, click. Other names: nothing.
    void handleClick(rt::Event& e);
    bool armed() const;
};
