#pragma once
// Level 2, the bunny: at the clinic the doctor examines the heroine's bunny, cleans and
// treats its eyes and its wound, bandages it and gives it an injection.
//
// For now the scene holds the clinic room and the stethoscope examination; the story and
// the bunny's clips come with the level's own work.
#include <string>

#include "core/LevelFramework.h"

const LevelConfig& bunnyConfig();

class Step4_Vetwick : public LevelFramework {
public:
    VW_LEVEL(Step4_Vetwick, bunnyConfig())
    static void define(rt::Def<Step4_Vetwick>& d);

    bool flag1 = false;        // the torch bar is full; the next tick ends the torch step
    int rubTimer2 = 0;         // torch moves counted towards the next bar step
    int hitCount1 = 0, hitCount2 = 0;  // bar steps made over each eye (at most 7 each)
    bool isWound = true, isCream = false, isBandage = false, isBandage1 = false;
    int tenseCount = 0;        // loop counter of the level's animations

    void setInitState() override;
};
