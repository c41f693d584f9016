#pragma once
// Level 3, the cat: Jake's cat Roxy has bad teeth. The doctor listens to her, looks into
// her mouth and, in a close-up of it, cleans and repairs her teeth.
//
// For now the scene holds the clinic room and the stethoscope examination; the story and
// the close-up come with the level's own work.
#include <string>

#include "core/LevelFramework.h"

const LevelConfig& catConfig();

class Step6_Vetwick : public LevelFramework {
public:
    VW_LEVEL(Step6_Vetwick, catConfig())
    static void define(rt::Def<Step6_Vetwick>& d);

    int scratchCount = 0;   // loop counter of the level's clips
    int rubTimer2 = 0;      // rub counter of the mouth close-up
    bool isCamera = true;   // the camera has not been used yet
    bool isTeethHint = false;

    void setInitState() override;
    // The torch bar is full: ends the torch step of the mouth close-up.
    virtual void afterTorch();
};
