#pragma once
// Level 4, the bird: Charlie's broken leg is x-rayed, she is coaxed into taking drops, and
// in a close-up her leg is cleaned, her nails clipped and the leg plastered and bandaged.
//
// For now the scene holds the clinic room and the stethoscope examination; the story and
// the close-ups come with the level's own work.
#include <string>

#include "core/LevelFramework.h"

const LevelConfig& birdConfig();

class Step5_Vetwick : public LevelFramework {
public:
    VW_LEVEL(Step5_Vetwick, birdConfig())
    static void define(rt::Def<Step5_Vetwick>& d);

    int cryingCount = 0, jumpCount = 0;  // loop counters of the level's clips
    int nailCount = 0;                   // nails cut in the leg close-up
    ClipRef nailMC;                      // the nail being cut
    bool dropFlag = false;               // the dropper is filled: attach it on the next tick
    bool isDettol = true, isClean = false, isPlaster = false, isGauze = false;

    void setInitState() override;
};
