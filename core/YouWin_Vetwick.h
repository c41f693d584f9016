#pragma once
// The you-win screen after the fifth level: Pemmi and Liam cheering, the final score (the
// sum of the five score slots), the star strip with the average rating, play again, more
// games and two sibling-game links.
#include "runtime/Clip.h"

class YouWin_Vetwick : public rt::Clip {
public:
    RT_CLIP(YouWin_Vetwick)
    static void define(rt::Def<YouWin_Vetwick>& d);

    // Called by the controller before it shows the screen: arms the tap handler (only if
    // it is not armed), shows the system pointer, `updateScore`, then `currentLevel` = 1.
    void init();
    // `Vetwick::finalScore` = totalScore1 + ... + totalScore5 as a whole number, written
    // into the `finalScore` field; then `updateStar`.
    void updateScore();
    // `Vetwick::star` = starCount / 5 (a real number), and the strip `mySmiley` plays
    // from frame 2.
    void updateStar();
    // "BtnPlayAgain": back to the welcome screen, click, disarm. "BtnMoreGame": click (the
    // clip opens its link itself). Other names, the sibling-game links included: nothing.
    void onClick(rt::Event& e);
    // Takes the tap handler off.
    void remove();
    bool armed() const;
};
