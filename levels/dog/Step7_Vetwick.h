#pragma once
// Level 5, the dog, the last level: the doctor listens to Liam's dog Tommy in the hall;
// then Tommy is bathed, soaped, rinsed, dried and combed in the bath room. Its Next leads
// to the you-win screen.
//
// For now the scene holds the clinic room and the stethoscope examination; the story and
// the bath room come with the level's own work.
#include <string>

#include "core/LevelFramework.h"

const LevelConfig& dogConfig();

class Step7_Vetwick : public LevelFramework {
public:
    VW_LEVEL(Step7_Vetwick, dogConfig())
    static void define(rt::Def<Step7_Vetwick>& d);

    int condCount = 0;  // conditioner drops made
    int rubTimer2 = 0, rubTimer3 = 0, rubTimer4 = 0, rubTimer5 = 0;

    void setInitState() override;
};
