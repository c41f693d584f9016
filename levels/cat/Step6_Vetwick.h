#pragma once
// Level 3, the cat: Jake brings his cat Roxy, whose teeth are bad. The doctor listens to her,
// looks into her mouth with a torch, puts mouth openers in, calms her with a toy mouse,
// looks at the germs with a camera and, in a close-up of the mouth (`roxyZoom`), the teeth
// are pasted, brushed, rinsed, sucked dry, the bad tooth cut out and a new one set in.
//
// The level's clips find it by walking up their parents: the bubbles, the dustbin and the
// close-up one step, the dialog and prop clips inside `jack`, `doctor` and `roxy1` two
// steps, the torch bar and the brush's paste two and three steps, the clips inside the
// close-up's cat three steps. They use the framework's members (showDHint, setDHintPos,
// showJHint, setJHintPos, playEffects, removeDragObject, sceneClip, sendTo, talkCount,
// actionCount, docHintCalled, docresponseTime, gf) and the members below.
#include <string>

#include "core/LevelFramework.h"

const LevelConfig& catConfig();

class Step6_Vetwick : public LevelFramework {
public:
    VW_LEVEL(Step6_Vetwick, catConfig())
    static void define(rt::Def<Step6_Vetwick>& d);

    int scratchCount = 0;   // the cat's scratching loop; never reset during the level
    int rubTimer2 = 0;      // rub counter of the close-up: torch and both jaws
    bool isCamera = true;   // the camera has not been used yet
    bool isTeethHint = false;  // the new tooth is in

    // ---- the close-up
    // Moves the doctor's picture on to the next tool, by the picture it shows now.
    void chooseActivity();
    // The torch bar is full: ends the torch step of the close-up.
    virtual void afterTorch();
    // The close-up stands at its working frame.
    bool zoomAtActivity() const;
    // The doctor's picture (the step), shown or not.
    std::string picture() const { return hintLabel(Bubble::dhint); }
    // Sends the doctor's picture to a label without opening the bubble.
    void setPicture(const std::string& label);
    // The next-tool glow on or off (the close-up's tool by name).
    void glow(const std::string& path, bool on);
    // Shows the doctor's bubble at once on its open frame, without the opening and without
    // its callback.
    void dhintStraightToEnd();

    // ---- framework hooks
    void init() override;
    void setInitState() override;
    void onMove(rt::Event& e) override;
    void onOut(rt::Event& e) override;
    void SetHand() override;
    void clickActivity(const std::string& name) override;
    void attachDragObject() override;
    bool dropRules() override;
    void actDHint() override;

private:
    void rubTorch();
    void brushMove();
    void brushingDone();
    bool quietDHint_ = false;
};
