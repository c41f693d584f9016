#pragma once
// Level 1, the playground: the children play on the seesaw, slide, rope, merry-go-round and
// swing until the pets fight and get hurt, then everyone drives to the clinic.
//
// The level's clips find it as their parent (bubbles, plus sign, pan) or their parent's
// parent (story clips inside a state clip) and call it. What they use comes from the
// framework (bubbles: showHint, setHintPos, showLHint, setLHintPos, showRHint, setRHintPos,
// actHint, actFrndHint, actBHint, actRHint; ShowLevelUp; playEffects; talkCount, laughCount,
// actionCount; currentBaby/Friend/Pet and setCurrent...; sceneClip, sendTo, sendToFrame,
// setClickable) and from the members below. Every member here stays; changes only add.
#include <string>

#include "core/LevelFramework.h"

const LevelConfig& playgroundConfig();

class Step1_Vetwick : public LevelFramework {
public:
    VW_LEVEL(Step1_Vetwick, playgroundConfig())
    static void define(rt::Def<Step1_Vetwick>& d);

    // ---- loop counters raised, tested and reset by the story clips (0 for every play);
    //      talkCount, laughCount and actionCount are the framework's
    int slideCount = 0;       // the baby's idle loop with the bunny
    int seasawCount = 0;      // Liam and the dog on the seesaw
    int counter = 0;          // merry-go-round rides
    int swingCount = 0;       // the cat's swing
    int lookCount = 0;        // the bunny's ball play
    int fightCount = 0;       // the dog-bird fight and bark loops
    int bunnyfightCount = 0;  // the bunny-cat fight loop

    // ---- story callbacks
    void backGroundPlayDone();  // the drive's pan has ended: on to the clinic front

    // ---- framework hooks
    void init() override;  // the framework's start, then this level's autoplay cues
    void setInitState() override;
    void onDown(rt::Event& e) override;
    void onOver(rt::Event&) override {}
    void onOut(rt::Event&) override {}
    void SetHand() override;
    void clickActivity(const std::string& name) override;
    void attachDragObject() override;
    bool dropRules() override;
    bool countsAsFinished() override;
    // The walk-in ends the level; a time-out during the walk-in may have done so first, and
    // the panel is shown (and its stars counted) only once.
    void ShowLevelUp() override;
};
