#pragma once
// The level framework: everything the five level classes share, under one set of names.
//
// A level class derives from LevelFramework, declares its timeline and scene with the usual
// `define` builder, and hands the framework its constants table:
//
//   class Step4_Vetwick : public LevelFramework {
//   public:
//       VW_LEVEL(Step4_Vetwick, bunnyConfig())
//       static void define(rt::Def<Step4_Vetwick>& d);
//       void setInitState() override;               // the opening scene
//       void SetHand() override;                    // guide hand for the open bubbles
//       void clickActivity(const std::string& name) override;  // plain taps
//       void attachDragObject() override;           // pick rules, then startCarry(proxy)
//       bool dropRules() override;                  // drop rules for dragObject's name
//   };
//
// Lifecycle, as the container drives it:
//   1. the container makes the level (frame 1 is built, its children exist), adds it as its
//      only child and sends it to frame 1;
//   2. `init` (this class): clock 240, texts, shared flags cleared, `setInitState` (the
//      level's), the glow `gf`; it also arms the autoplay hook and traces "level start N";
//   3. `onEnter` once per frame: the tick steps A..O in the level's own order (config);
//   4. `onDown` per press: buttons, drop, tap, pick (in that order);
//   5. the level ends with `ShowLevelUp` (panel) or `gameOver(1)` (time-out); the panel's
//      buttons then leave it through the controller, which dismantles the container.
//
// Every delay is a count of ticks (frame events forwarded by the container), 25 a second.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Step_Vetwick.h"
#include "runtime/Stage.h"

struct HintAction;  // core/Autoplay.h
class Vetwick;      // core/Vetwick.h

// A weak handle on a scene clip: the current characters and the carried proxy. It reads as
// null once the clip has left the scene (a placed child whose span ended).
class ClipRef {
public:
    ClipRef() = default;
    ClipRef(std::nullptr_t) {}
    ClipRef(rt::Clip* c) { *this = c; }
    template <class T>
    ClipRef(const std::shared_ptr<T>& p) : ClipRef(static_cast<rt::Clip*>(p.get())) {}
    ClipRef& operator=(rt::Clip* c) {
        ref_ = c ? std::weak_ptr<rt::DisplayObject>(c->weak_from_this()) : std::weak_ptr<rt::DisplayObject>();
        raw_ = c;
        return *this;
    }
    ClipRef& operator=(std::nullptr_t) { return *this = static_cast<rt::Clip*>(nullptr); }
    rt::Clip* get() const { return ref_.expired() ? nullptr : raw_; }
    rt::Clip* operator->() const { return get(); }
    rt::Clip& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const rt::Clip* c) const { return get() == c; }
    std::string name() const { return get() ? get()->name : std::string(); }

private:
    std::weak_ptr<rt::DisplayObject> ref_;
    rt::Clip* raw_ = nullptr;
};

// The hint bubbles a level may have, named after their instances.
enum class Bubble { hint, dhint, jhint, lhint, bhint, rhint, chint, thint };
const char* bubbleName(Bubble b);

// The four character kinds of the impatience reactions.
enum class Who { Baby, Friend, Pet, Doc };

struct BubbleSpec {
    Bubble bubble;
    Who whose;                   // whose called flag the act callback sets
    bool showRestarts = true;    // show...Hint restarts whose impatience count
    bool playRestartsDoc = false;  // the opening (third delay tick) restarts docresponseTime
    bool actRestartsDoc = false;   // the act callback restarts docresponseTime
};

struct ReactionSpec {
    Who who;
    int period;  // ticks
};

// Voices cut on every tick while a proxy of this name is carried (tick step I).
struct CarryVoiceCut {
    std::string proxy;
    Who kind;  // Baby: stopBabySound, Pet: stopPetSound, Friend: stopFriendSound
};

using LabelList = std::vector<std::pair<std::string, std::string>>;  // (path, label)

// The four-beat stethoscope examination of the clinic levels.
struct StethoscopeSpec {
    bool used = false;
    std::string target = "hitfloor";       // drop target (path from the level)
    bool pickNeedsVisible = true;          // the pick also asks that dhint is visible
    std::string dropPicture = "h_sscope";  // the drop's picture clause
    LabelList listen;                      // characters at each drop
    LabelList reattach;                    // characters at each re-attach
    bool reattachRestartsBaby = false, reattachRestartsDoc = false;
    LabelList done;                        // characters after the fourth beat
    bool doneRestartsBaby = false;
    bool doneResetsDHint = false;
    std::string doneHint;                  // showDHint after the fourth beat ("" none)
};

// One level's constants. Everything the five copies of the framework differ in.
struct LevelConfig {
    int level = 1;                 // place in play (1..5)
    int barStep = 6;               // the bar moves when happyCount is a multiple of this
    int barWindow = 28;            // ticks a scored action keeps the bar filling
    int endDelay = 30;             // ticks from the final state to the panel (0: none)
    int bonusRate = 6;             // bonus points per second left
    std::string finalPath, finalLabel;  // the final state: finalPath at finalLabel ("" none)
    std::string finalBubble;       // bubble hidden while the final state holds ("" none)
    int scoreSlot = 1;             // totalScore1..5
    std::string tickOrder = "ABDEFGHJKMN";  // tick steps in this level's order
    std::vector<BubbleSpec> bubbles;        // in the order of the bubble delays (step J)
    std::vector<ReactionSpec> reactions;    // in the order of step G

    // Reaction variants.
    std::string friendSob = "sobbing";                  // the playground's friends use "sob"
    std::vector<std::string> friendTense = {"tense"};   // the bird level adds "tense1"
    bool seesawIsLiam = false;     // the playground's seesaw speaks with Liam's voice
    bool playgroundPet = false;    // the playground's pet table and pet names
    bool docLookroxyIsNormal = false;  // the dog level's doctor turns tense from "lookroxy"
    bool petNeedsCurrent = true;   // the pet reaction runs only while a current pet is set

    std::vector<int> petVoices;     // stopPetSound
    std::vector<int> friendVoices;  // stopFriendSound
    std::vector<CarryVoiceCut> carryCuts;  // step I

    // The level's sound names, on top of the 20 every level shares (a name here replaces a
    // shared one: "Ball" differs between levels).
    std::vector<std::pair<std::string, int>> sounds;

    StethoscopeSpec stethoscope;

    // Next on the panel.
    enum class Next { Tutorial, StartGame } next = Next::Tutorial;
    bool nextCountsLevel = false;  // levelCount + 1
    enum class Flag { None, Bunny, Roxy, Charlie, Tommy } nextFlag = Flag::None;

    bool hoverNextSound = false;   // pointer over btnNext plays SOUND_MOUSEBUTTON (cat level)
};

class LevelFramework : public Step_Vetwick {
public:
    LevelFramework(const rt::ClipDef& def, const LevelConfig& config);
    ~LevelFramework() override;
    const LevelConfig& config() const { return cfg_; }

    // ================================================================ clock, bar, end
    int levelTime = 240;      // seconds left
    int tempTime = 0;         // ticks counted in the current second (0..24)
    int gameScore = 0;        // 100 per scored action
    int bonusScore = 0;       // set when the panel shows
    bool barFilling = false;  // the bar window is open
    int happyCount = 0;       // paces the bar steps; never reset during a level
    int timeCounter1 = 0;     // shared by the bar window and the end delay
    bool isClickable = false; // final state reached: no pause, no pick-ups
    bool showHand = true;     // the pointer step runs only while set
    rt::GlowFilter gf;        // the next-tool glow, made at init

    void init() override;
    virtual void setInitState() {}  // the level's opening scene; ends with SetHand()
    void getGameTime(int seconds);  // txtTime as mm:ss
    void onEnter(rt::Event& e) override;
    void updateScoreBar();          // one scored action
    void countDown1();              // one tick of the bar window
    void countDown();               // one tick of the end delay
    virtual void ShowLevelUp();
    void calculateStar();
    void showScore();
    void gameOver(int kind);        // 0 Next, 1 time-out
    virtual bool inFinalState();    // the final state of the config holds
    virtual bool countsAsFinished();  // a time-out counts as finished (default: final state)

    // ================================================================ presses
    ClipRef dragObject;       // the carried proxy, or null
    std::string str;          // instance name of the last press target

    // A press: `str`, the buttons, then the drop rules while carrying, then clickActivity
    // while nothing is carried, then attachDragObject while nothing is carried, `bighand`
    // shows and isClickable is clear. A proxy still waiting at its start point first joins
    // the pressing finger. Each stage stops once the controller has dismantled the level.
    void onDown(rt::Event& e) override;
    void onOver(rt::Event& e) override;
    void onOut(rt::Event& e) override;
    // The buttons block, first in onDown: btnPause, btnNext, btnReplay, btnHome.
    void handleButtons(const std::string& name);
    // The level's drop rules for dragObject, in the story's order; true when one acted.
    // The default tries the stethoscope rule.
    virtual bool dropRules();
    virtual void clickActivity(const std::string& name) {}  // plain taps (not while carrying)
    // The level's pick rules by `str`; each ends with startCarry(proxy). The default tries
    // the stethoscope pick.
    virtual void attachDragObject();
    void startCarry(rt::Clip* proxy);  // the common carry start after a pick (calls SetHand)
    // Attaches without a press: the proxy follows the pointer, centred on it from that
    // moment. No SetHand.
    void attachProxy(rt::Clip* proxy);
    void removeDragObject();
    virtual void SetHand() {}

    // ================================================================ stethoscope
    int beatCount = 0;
    bool beatFlag = false;
    int timeCount1 = 0;
    bool pickStethoscope();   // the pick rule; true when it took the stethoscope
    bool dropStethoscope();   // the drop rule; true when it placed it
    void beatCounter();
    void attachStethescope();
    virtual void stethoscopeDone();  // after the fourth beat (config's `done`)

    // ================================================================ sounds
    void playEffects(const std::string& name);  // silent at 0 seconds or once the level is over
    int soundIndex(const std::string& name) const;  // -1 when the level has no such name
    void stopBabySound();
    void stopPetSound();
    void stopFriendSound();
    void playFrndSound();
    void playPetSound();

    // ================================================================ bubbles, reactions
    bool pemmiHintCalled = false, frndHintCalled = false, petHintCalled = false,
         docHintCalled = false;
    int responseTime = 0, frndresponseTime = 0, petresponseTime = 0, docresponseTime = 0;
    ClipRef currentBaby, currentFriend, currentPet, currentDoc;

    bool hintBubble = false, dhintBubble = false, jhintBubble = false, lhintBubble = false,
         bhintBubble = false, rhintBubble = false, chintBubble = false, thintBubble = false;
    int hintCount = 0, dhintCount = 0, jhintCount = 0, lhintCount = 0, bhintCount = 0,
        rhintCount = 0, chintCount = 0, thintCount = 0;

    // The five operations, generic over the bubble...
    void showBubble(Bubble b, const std::string& label);
    void setBubblePos(Bubble b, double x, double y);
    void playBubbleAnim(Bubble b);
    void actBubble(Bubble b);
    void resetBubble(Bubble b);
    // ...and under their own names, per bubble.
    void showHint(const std::string& l) { showBubble(Bubble::hint, l); }
    void showDHint(const std::string& l) { showBubble(Bubble::dhint, l); }
    void showJHint(const std::string& l) { showBubble(Bubble::jhint, l); }
    void showLHint(const std::string& l) { showBubble(Bubble::lhint, l); }
    void showBHint(const std::string& l) { showBubble(Bubble::bhint, l); }
    void showRHint(const std::string& l) { showBubble(Bubble::rhint, l); }
    void showCHint(const std::string& l) { showBubble(Bubble::chint, l); }
    void showTHint(const std::string& l) { showBubble(Bubble::thint, l); }
    void setHintPos(double x, double y) { setBubblePos(Bubble::hint, x, y); }
    void setDHintPos(double x, double y) { setBubblePos(Bubble::dhint, x, y); }
    void setJHintPos(double x, double y) { setBubblePos(Bubble::jhint, x, y); }
    void setLHintPos(double x, double y) { setBubblePos(Bubble::lhint, x, y); }
    void setBHintPos(double x, double y) { setBubblePos(Bubble::bhint, x, y); }
    void setRHintPos(double x, double y) { setBubblePos(Bubble::rhint, x, y); }
    void setCHintPos(double x, double y) { setBubblePos(Bubble::chint, x, y); }
    void setTHintPos(double x, double y) { setBubblePos(Bubble::thint, x, y); }
    void playHintAnim() { playBubbleAnim(Bubble::hint); }
    void playDHintAnim() { playBubbleAnim(Bubble::dhint); }
    void playJHintAnim() { playBubbleAnim(Bubble::jhint); }
    void playLHintAnim() { playBubbleAnim(Bubble::lhint); }
    void playBHintAnim() { playBubbleAnim(Bubble::bhint); }
    void playRHintAnim() { playBubbleAnim(Bubble::rhint); }
    void playCHintAnim() { playBubbleAnim(Bubble::chint); }
    void playTHintAnim() { playBubbleAnim(Bubble::thint); }
    // The frame-3 callbacks of the bubble clips (virtual: a level may add to them).
    virtual void actHint() { actBubble(Bubble::hint); }
    virtual void actDHint() { actBubble(Bubble::dhint); }
    virtual void actJHint() { actBubble(Bubble::jhint); }
    virtual void actLHint() { actBubble(Bubble::lhint); }
    virtual void actBHint() { actBubble(Bubble::bhint); }
    virtual void actRHint() { actBubble(Bubble::rhint); }
    virtual void actCHint() { actBubble(Bubble::chint); }
    virtual void actTHint() { actBubble(Bubble::thint); }
    virtual void actFrndHint() { actBubble(Bubble::jhint); }  // the playground's friends
    void resetHint() { resetBubble(Bubble::hint); }
    void resetDHint() { resetBubble(Bubble::dhint); }
    void resetJHint() { resetBubble(Bubble::jhint); }
    void resetLHint() { resetBubble(Bubble::lhint); }
    void resetBHint() { resetBubble(Bubble::bhint); }
    void resetRHint() { resetBubble(Bubble::rhint); }
    void resetCHint() { resetBubble(Bubble::chint); }
    void resetTHint() { resetBubble(Bubble::thint); }

    rt::Clip* bubbleClip(Bubble b) const;        // the placed bubble, or null
    std::string hintLabel(Bubble b) const;       // its picture label ("" without one)
    // The bubble stands at "end" showing `picture` (and is visible when asked).
    bool bubbleShows(Bubble b, const std::string& picture, bool needVisible = true) const;
    bool& pendingFlag(Bubble b);
    int& delayCount(Bubble b);

    virtual void babyReaction();
    virtual void friendReaction();
    virtual void petReaction();
    virtual void docReaction();
    bool& calledFlag(Who w);
    int& reactionCount(Who w);

    // ================================================================ loop counters
    int talkCount = 0;    // shared by every talk, laugh and happy loop of the level
    int laughCount = 0;
    int actionCount = 0;

    // ================================================================ scene helpers
    // Paths are instance names joined by dots from the level ("tub.liam2"); each name is a
    // direct child first, else the shallowest descendant of that name. Absent: null/no-op.
    rt::DisplayObject* find(const std::string& path) const;
    rt::Clip* sceneClip(const std::string& path) const;
    rt::TextField* textField(const std::string& path) const;
    void sendTo(const std::string& path, const std::string& label);  // go to label and stop
    void sendToFrame(const std::string& path, int frame);           // go to frame and stop
    void setClickable(const std::string& path, bool on);            // mouse on/off
    void setCurrentBaby(const std::string& path) { currentBaby = sceneClip(path); }
    void setCurrentFriend(const std::string& path) { currentFriend = sceneClip(path); }
    void setCurrentPet(const std::string& path) { currentPet = sceneClip(path); }
    void setCurrentDoc(const std::string& path) { currentDoc = sceneClip(path); }
    bool labelIs(const std::string& path, const std::string& label) const;
    // The pointer lies inside the object's bounds (the point test of the drop rules).
    bool pointerOn(const std::string& path) const;
    // The bounds of the two objects overlap (the overlap test of the drop rules).
    bool touches(const std::string& a, const std::string& b) const;
    bool touches(rt::DisplayObject* a, const std::string& b) const;

    // ================================================================ autoplay
    // The level's table of hint to action (core/Autoplay.h); the default looks up the
    // table registered under the level's class name.
    virtual const std::vector<HintAction>* autoplayTable() const;

protected:
    // Tick steps (onEnter runs them in config().tickOrder). A returns false to end the tick;
    // D returns false when the clock ended the level.
    bool tickGuard();            // A
    void tickRefresh();          // B
    virtual void tickTorchDone() {}      // C (bunny level)
    bool tickClock();            // D
    void tickPointer();          // E
    void tickFinalState();       // F
    void tickReactions();        // G
    void tickCarry();            // H
    void tickVoiceCut();         // I
    void tickBubbles();          // J
    void tickBeat();             // K
    virtual void tickDropperAttach() {}  // L (bird level)
    void tickBarWindow();        // M
    void tickBarStep();          // N
    virtual void tickBunnyLook() {}      // O (bunny level)

    // The grandparent when it is the controller (level, container, controller); calls to the
    // controller are skipped otherwise (a level made on its own, as in tests).
    Vetwick* controller() const;
    bool dismantled() const;  // the container has let go of this level

private:
    LevelConfig cfg_;
    std::map<std::string, int> sounds_;
};

// Declares a level class's constructor: its timeline from `define`, its constants table.
#define VW_LEVEL(Cls, cfg) \
    Cls() : LevelFramework(::rt::classDef<Cls>(#Cls), cfg) {}
