#pragma once
// Level 5, the dog, the last level: the doctor listens to Liam's dog Tommy in the hall;
// then Tommy is carried to the bath room (`tub`), belted, showered, cleaned, soaped,
// conditioned, rinsed, dried, combed, unbelted and handed back to Liam. Liam happy ends it;
// the panel's Next leads to the you-win screen.
//
// Clips find the level two parents up (inside the hall's characters), three up (inside the
// bath room's characters and props), four or five up (inside Tommy's state clips).
#include <string>

#include "core/LevelFramework.h"

const LevelConfig& dogConfig();

class Step7_Vetwick : public LevelFramework {
public:
    VW_LEVEL(Step7_Vetwick, dogConfig())
    static void define(rt::Def<Step7_Vetwick>& d);

    int condCount = 0;  // conditioner drops made
    int rubTimer2 = 0, rubTimer3 = 0, rubTimer4 = 0, rubTimer5 = 0;
    // While set, the doctor's bubble reaching "end" does not call the level back (the drop
    // spot shows it at once, without its opening).
    bool quietDHint = false;

    // ---- callbacks of the bath's clips
    void afterBath();
    void applyConditioner();
    void attachCond();
    void attachTowel();
    void attachWettowel();

    // ---- framework hooks
    void setInitState() override;
    void onMove(rt::Event& e) override;
    void SetHand() override;
    void clickActivity(const std::string& name) override;
    void attachDragObject() override;
    bool dropRules() override;
    void actDHint() override;

    // The bath room's Tommy (`tub.tommy3`), doctor and Liam, or null.
    rt::Clip* tommy() const { return sceneClip("tub.tommy3"); }
    // Moves the bath tap one above (+1) or one below (-1) Tommy in the bath room's stacking.
    void moveTapBy(int side);
    // The doctor's bubble shows `picture` at "end" (visible too when asked).
    bool docAsks(const std::string& picture, bool needVisible = true) const {
        return bubbleShows(Bubble::dhint, picture, needVisible);
    }
    bool liamAsks(const std::string& picture, bool needVisible = true) const {
        return bubbleShows(Bubble::lhint, picture, needVisible);
    }
    void setHintPicture(Bubble b, const std::string& picture);

private:
    bool spreadMove();
    void carriedMove();
    void carry(const std::string& proxy, int frame = 0);
};
