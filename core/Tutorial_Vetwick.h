#pragma once
// The tutorial card shown before each level: frame N shows how level N is played, and the
// big start button begins it.
#include "runtime/Clip.h"

class Tutorial_Vetwick : public rt::Clip {
public:
    RT_CLIP(Tutorial_Vetwick)
    static void define(rt::Def<Tutorial_Vetwick>& d);

    static constexpr int kCards = 5;

    // Shows the system pointer, arms the tap handler (only if it is not armed) and stops on
    // the card of `Vetwick::currentLevel`.
    void init();
    // Takes the tap handler off.
    void remove();
    // "btnStart": start the game, click, disarm. Other names: nothing.
    void onClick(rt::Event& e);
    bool armed() const;
};
