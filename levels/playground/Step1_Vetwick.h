#pragma once
// Level 1, the playground: the children play on the seesaw, slide, rope, merry-go-round and
// swing until the pets fight and get hurt, then everyone drives to the clinic.
//
// The level's clips find it as their parent (bubbles, plus sign, pan) or their parent's
// parent (story clips inside a state clip) and call the members below. Every member listed
// here stays; later changes only add.
#include <string>

#include "runtime/Clip.h"

class Step1_Vetwick : public rt::Clip {
public:
    Step1_Vetwick();
    static void define(rt::Def<Step1_Vetwick>& d);

    // ---- loop counters raised, tested and reset by the story clips (0 for every play)
    int talkCount = 0;        // dialog, laugh and happy loops (shared by all of them)
    int actionCount = 0;      // skipping passes
    int laughCount = 0;       // the baby's laugh with the bunny
    int slideCount = 0;       // the baby's idle loop with the bunny
    int seasawCount = 0;      // Liam and the dog on the seesaw
    int counter = 0;          // merry-go-round rides
    int swingCount = 0;       // the cat's swing
    int lookCount = 0;        // the bunny's ball play
    int fightCount = 0;       // the dog-bird fight and bark loops
    int bunnyfightCount = 0;  // the bunny-cat fight loop

    // ---- bubbles: open on a picture, move, and the frame-3 callbacks of the bubble clips
    void showHint(const std::string& label);   // the baby's bubble `hint`
    void showLHint(const std::string& label);  // Liam's `lhint`
    void showJHint(const std::string& label);  // Jake's `jhint`
    void showBHint(const std::string& label);  // the bunny's `bhint`
    void showRHint(const std::string& label);  // the cat's `rhint`
    void setHintPos(double x, double y);
    void setLHintPos(double x, double y);
    void setJHintPos(double x, double y);
    void setBHintPos(double x, double y);
    void setRHintPos(double x, double y);
    void actHint();      // hintbubblepemmi1_526, frame 3
    void actFrndHint();  // hintbubbleJake1_538 (Liam's and Jake's), frame 3
    void actBHint();     // hintbubblebunny1_533, frame 3
    void actRHint();     // hintbubbleRoxy1_522, frame 3

    // ---- story callbacks
    void backGroundPlayDone();  // the drive's pan has ended
    void ShowLevelUp();         // the walk-in at the clinic door: the level is complete
    void playEffects(const std::string& name);  // an effect by this level's sound name

    // ---- whose impatience runs, by instance name ("pemmi3", "seesaw", "roxy2", ...)
    void setCurrentBaby(const std::string& name);
    void setCurrentFriend(const std::string& name);
    void setCurrentPet(const std::string& name);

    // ---- scene helpers for the clips; absent children are skipped
    rt::Clip* sceneClip(const std::string& name) const;
    void sendTo(const std::string& name, const std::string& label);  // go to label and stop
    void sendToFrame(const std::string& name, int frame);           // go to frame and stop
    void setClickable(const std::string& name, bool on);            // mouse on/off
};
