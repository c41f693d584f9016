#pragma once
// Level 2, the bunny: at the clinic the doctor examines the heroine's bunny, checks its
// infected eyes with a torch, cleans them and gives drops, treats and bandages its wound and
// gives it an injection; at the end the heroine takes her bandaged bunny home happy.
//
// The story is a chain of scored actions asked for by the heroine's bubble `hint` and the
// doctor's bubble `dhint`; the picture each bubble shows is the step state that every pick,
// drop and tap rule tests. The level's clips (levels/bunny) find it as their parent or their
// parent's parent and call back into it: the framework's bubble, sound and scene operations,
// the two attach operations below, and the fields listed here.
#include <string>

#include "core/LevelFramework.h"

const LevelConfig& bunnyConfig();

class Step4_Vetwick : public LevelFramework {
public:
    VW_LEVEL(Step4_Vetwick, bunnyConfig())
    static void define(rt::Def<Step4_Vetwick>& d);

    // ---- fields the clips read and write (0 / false for every play)
    bool flag1 = false;        // the torch bar is full; the next tick ends the torch step
    int rubTimer2 = 0;         // torch moves counted towards the next bar step (both eyes)
    int hitCount1 = 0, hitCount2 = 0;  // bar steps made over each eye (at most 7 each)
    // The bunny's look, drawn every tick (setVisibility): wounded, creamed, face bandaged,
    // face and body bandaged.
    bool isWound = true, isCream = false, isBandage = false, isBandage1 = false;
    int tenseCount = 0;        // raised by the heroine's tense look, never reset
    // talkCount (the framework's) is the loop counter all the level's talk loops share.

    // ---- called by the clips
    // The water bowl's dipping has ended: the wet cotton comes back into the hand.
    void attachCotton();
    // The eye-drop bottle has filled the dropper: the filled dropper comes back into the hand.
    void attachDropper();

    // ---- framework hooks
    void setInitState() override;
    void onMove(rt::Event& e) override;  // the torch rubbing over the eyes
    void SetHand() override;
    void clickActivity(const std::string& name) override;
    void attachDragObject() override;
    bool dropRules() override;

    // Tick step O: the wound, cream and bandages on the held bunny and the bunny on the bed.
    void setVisibility();
    // A bunny with `face` and `body` shows the wound, cream or bandages it has now (the
    // carried bunny, and the one in her arms where no holding animation shows it).
    void dressBunny(rt::Clip& bunny);

protected:
    void tickTorchDone() override;  // tick step C: the torch bar is full
    void tickBunnyLook() override { setVisibility(); }

private:
    bool dropCotton();
    bool dropInjection();
    bool dropBunny();
    bool dropBandage();
    bool dropDropper();
    bool dropSimple(const std::string& proxy);  // carrot, cream, ball, the infected bunny
    void rubEye(const std::string& eye, int& hits);
};
