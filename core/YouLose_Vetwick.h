#pragma once
// The you-lose screen after a level ran out of time: Liam shaking his head, the final score
// (the sum of the five score slots), play again, more games and three sibling-game links.
#include "runtime/Clip.h"

class YouLose_Vetwick : public rt::Clip {
public:
    RT_CLIP(YouLose_Vetwick)
    static void define(rt::Def<YouLose_Vetwick>& d);

    // Called by the controller before it shows the screen: arms the tap handler (only if
    // it is not armed), shows the system pointer, `updateScore`, then `currentLevel` = 1.
    void init();
    // `Vetwick::finalScore` = totalScore1 + ... + totalScore5 as a whole number, written
    // into the `finalScore` field; then `updateStar`.
    void updateScore();
    // Nothing on this screen (it has no star strip).
    void updateStar();
    // "BtnPlayAgain": back to the welcome screen, click, disarm. "BtnMoreGame": click (the
    // clip opens its link itself). Other names, the sibling-game links included: nothing.
    void onClick(rt::Event& e);
    // Takes the tap handler off.
    void remove();
    bool armed() const;
};
