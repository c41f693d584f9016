/*
 * Runs the playground level as a chain of 25 steps, from the seesaw in the garden to the clinic
 * door. No step counter exists: the state is what the scene shows, namely the picture in a hint
 * bubble, the guide hand's label and which hit areas are clickable. attachDragObject swaps a
 * pressed object for its proxy, dropRules tests that proxy against its target, and clickActivity
 * handles plain taps. A finished step resets its cue and often sets the next one, so picture and
 * hand names must agree across these methods and SetHand. `define` places the named clips they
 * look up.
 */
#include "levels/playground/Step1_Vetwick.h"

#include <tuple>

#include "core/SoundController_Vetwick.h"
#include "core/Vetwick.h"
#include "core/clips/LevelKit.h"
#include "levels/playground/AutoplayPlayground.h"
#include "levels/playground/PlaygroundClips.h"
#include "levels/playground/PlaygroundKit.h"

using S = SoundController_Vetwick;
namespace L = pg::layout;
using pg::cut;

// ============================================================================ constants

const LevelConfig& playgroundConfig() {
    // Built once, on the first call, and returned by reference, so callers share one table that
    // stays valid until the program ends.
    static const LevelConfig c = [] {
        LevelConfig k;
        k.level = 1;
        k.barStep = 8;
        k.barWindow = 39;
        k.endDelay = 0;  // the walk-in at the clinic door ends the level itself
        k.bonusRate = 6;
        k.scoreSlot = 1;
        k.tickOrder = "ABDEGHIMNJ";
        k.bubbles = {
            {Bubble::bhint, Who::Pet},   {Bubble::jhint, Who::Friend}, {Bubble::hint, Who::Baby},
            {Bubble::lhint, Who::Friend}, {Bubble::rhint, Who::Pet},
        };
        k.reactions = {{Who::Baby, 50}, {Who::Friend, 40}, {Who::Pet, 40}};
        k.friendSob = "sob";
        k.seesawIsLiam = true;
        k.playgroundPet = true;
        k.petVoices = {S::SOUND_BUNNYTENSE, S::SOUND_TOMMYTENSE, S::SOUND_ROXYTENSE};
        k.friendVoices = {S::SOUND_LIAMTENSE, S::SOUND_LIAMSOB, S::SOUND_JAKESOB,
                          S::SOUND_JAKETENSE};
        // The keys are the instance names that `define` gives the proxies and must match them.
        // Dliamtommy, Dskipping, Dball and Dcharlieleg have no entry.
        k.carryCuts = {{"Dpemmi1", Who::Baby}, {"Dfriends", Who::Baby}, {"Dbunny", Who::Pet},
                       {"Dtommy", Who::Pet},   {"Droxy", Who::Pet},     {"Dliam", Who::Friend}};
        // The left-hand names are the strings that playEffects is given, such as "Ambience" in
        // setInitState, so renaming one means changing its callers too.
        k.sounds = {
            {"DoorOpen", S::SOUND_DOOROPEN},       {"DoorClose", S::SOUND_DOORCLOSE},
            {"CarRunning", S::SOUND_CARRUNNING},   {"DogJump", S::SOUND_DOGJUMP},
            {"Barking", S::SOUND_BARKING},         {"Flying", S::SOUND_FLYING},
            {"AppearSound", S::SOUND_APPEAR},      {"HighlightSound", S::SOUND_HIGHLIGHT},
            {"YesLiam", S::SOUND_LIAMYES},         {"HiSound", S::SOUND_HI},
            {"Pemmihi", S::SOUND_PEMMIHI},         {"Ball", S::SOUND_BALL},
            {"BallHitOne", S::SOUND_BALLHITONE},   {"BallHitTwo", S::SOUND_BALLHITTWO},
            {"CarHorn", S::SOUND_CARHORN},         {"CharlieHurt", S::SOUND_CHARLIEHURT},
            {"MerryGo", S::SOUND_MERRYGO},         {"Slide", S::SOUND_SLIDE},
            {"Ambience", S::SOUND_AMBIENCE},       {"Seesaw", S::SOUND_SEESAW},
            {"BunnyFight", S::SOUND_ROXYBUNNY},    {"CharlieFight", S::SOUND_CHARLIETOMMY},
            {"Skipping", S::SOUND_SKIPPING},       {"Swing", S::SOUND_SWING},
            {"CatMeow", S::SOUND_CATMEOW},         {"CharlieEntry", S::SOUND_CHARLIEENTRY},
            {"HighlighLoop", S::SOUND_HIGHLIGHTLOOP}, {"jok", S::SOUND_JAKEOK},
            {"lok", S::SOUND_LIAMOK},              {"cararrive", S::SOUND_CARARRIVE},
            {"carconstant", S::SOUND_CARCONSTANT}, {"pemmibunny", S::SOUND_PEMMIBUNNY},
            {"liamhi", S::SOUND_LIAMHI},           {"jakehi", S::SOUND_JHI},
            {"birdfall", S::SOUND_BIRDFALL},       {"roxyangry", S::SOUND_ROXYANGRY},
        };
        k.next = LevelConfig::Next::Tutorial;
        return k;
    }();
    return c;
}

// ============================================================================ start

void Step1_Vetwick::init() {
    LevelFramework::init();
    // The hook already in place is read before the assignment and handed to the new one, so it is
    // not simply lost. The base init runs first and may still set it.
    rt::runtime().hooks.autoplay = PlaygroundAutoplay::hook(*this, rt::runtime().hooks.autoplay);
}

// Opens step 1. Clips that belong to later steps are sent to "blank", and their drop and tap areas
// are switched off until the step that needs them. pemmi1, liam1, bunny1 and tommy1 are left out
// of the list because they are on stage from the start.
void Step1_Vetwick::setInitState() {
    for (const char* n : {"pemmi2", "pemmi3", "pemmi4", "jack1", "jack2", "tommy3", "tommy2",
                          "charlie", "roxy1", "roxy2", "liam2", "bunny2", "roxy3", "roxy4",
                          "charlie2", "charlie1"})
        sendTo(n, "blank");
    for (const char* n : {"hitfloor", "hitfloor1", "hitFriends", "hitLiamSaw", "hitTommySaw",
                          "hitPemmiSlide", "hitcar", "hitroxydrop", "hitmerry", "pickthem",
                          "dropthem"})
        setClickable(n, false);
    if (rt::DisplayObject* m = find("merryhand")) m->visible = false;
    setCurrentBaby("pemmi1");
    setCurrentFriend("liam1");
    setCurrentPet("bunny1");
    // This picture is the state for step 1: picking up liam1 and dropping Dliam both test for
    // "h_seesaw" in this bubble.
    showLHint("h_seesaw");
    setLHintPos(563, 157);
    playEffects("Ambience");
    SetHand();
}

// The time-out counts as a finished level only during the walk-in at the clinic door.
bool Step1_Vetwick::countsAsFinished() {
    // Two different "end" labels must hold: the level's own, on frame 7, and that of `inbaby`
    // inside `friends`. Standing at the clinic door without the walk-in gives false, and so does a
    // missing clip.
    if (currentLabel() != "end") return false;
    rt::Clip* friends = sceneClip("friends");
    rt::Clip* in = friends ? friends->child<rt::Clip>("inbaby") : nullptr;
    return in && in->currentLabel() == "end";
}

void Step1_Vetwick::ShowLevelUp() {
    // Once the flag is set, repeated calls stop here and the base sequence is not started again.
    if (Vetwick::levelup) return;
    LevelFramework::ShowLevelUp();
}

// ============================================================================ the level's timeline

namespace {
void frameStop(Step1_Vetwick& s) { s.stop(); }

// Runs on frame 2, just after the plus sign is tapped. The playhead is not stopped here, so it
// goes on through 3 and 4 to frame 5.
void frameToCar(Step1_Vetwick&) {
    if (Vetwick::soundController) cut(S::SOUND_HIGHLIGHT);
}

void frameCarInGarden(Step1_Vetwick& s) {
    // Ends the run that began with gotoAndPlay(2). From here the level moves on only by nextFrame:
    // to 6 when the children are dropped in the car, and to 7 in backGroundPlayDone.
    s.stop();
    s.sendTo("car", "in");
    s.setCurrentBaby("PLJ");
    s.playEffects("CarRunning");
}
}  // namespace

void Step1_Vetwick::backGroundPlayDone() {
    // Expects to start on the drive, frame 6. The move to frame 7 must come first, since `friends`
    // and `btnInShop` are placed on that frame alone.
    nextFrame();
    // The group stays hidden until step 25 drops the children and makes it visible again.
    if (rt::DisplayObject* f = find("friends")) f->visible = false;
    if (rt::DisplayObject* b = find("btnInShop")) b->visible = false;
    sendTo("car", "carreached");
    setClickable("hitcar", true);
    // This hand label is what the second "hitcar" rule in clickActivity waits for, so it marks
    // step 24.
    sendTo("hand", "hand_car11");
}

// ============================================================================ presses

void Step1_Vetwick::onDown(rt::Event& e) {
    // Holds a reference to the level, so the object outlives this handler even if a call below
    // takes the level down.
    auto keep = self();
    // The clinic door sits with the buttons: before any drop, tap or pick.
    if (e.target && e.target->name == "btnInShop" && e.target->visible) {
        cut(S::SOUND_HIGHLIGHTLOOP);
        isClickable = true;
        sendToFrame("gameBar", 100);
        e.target->visible = false;
        sendToFrame("hosdoor", 2);
        sendToFrame("friends", 3);
        // The clip changes above may have ended the level, in which case the base handler must not
        // run on it. Otherwise the same press is still passed on.
        if (isDismantled()) return;
    }
    LevelFramework::onDown(e);
}

namespace {
// A bubble open on a picture: at "end" showing it; `shown` also asks that it is visible.
struct Cue {
    Step1_Vetwick& lv;
    // Pickups ask with `shown`, for the most part, while drops leave it out: several pickups hide
    // the bubble as they start the carry, yet its label and picture remain as the proof of which
    // step is running.
    bool open(Bubble b, const char* pic, bool shown = false) const {
        return lv.bubbleShows(b, pic, shown);
    }
    // The hand's label serves as the state for steps without a bubble, such as "hand_pickTommy"
    // and then "hand_tommyDrop".
    bool hand(const char* label) const { return lv.labelIs("hand", label); }
    bool atEnd(Bubble b) const {
        rt::Clip* c = lv.bubbleClip(b);
        return c && c->currentLabel() == "end";
    }
    void hide(Bubble b) const {
        if (rt::Clip* c = lv.bubbleClip(b)) c->visible = false;
    }
};
}  // namespace

// Turns a press into a carry. `str` names what was pressed, and the cue on show decides whether
// that object may be taken now. A matching rule picks the proxy, blanks the original so that it is
// not seen twice, and prepares the target. With no match `proxy` stays null and nothing is
// carried.
void Step1_Vetwick::attachDragObject() {
    Cue q{*this};
    rt::Clip* proxy = nullptr;
    auto take = [&](const char* name, int frame = 0) {
        proxy = sceneClip(name);
        // Frame 0 means that the proxy stays on the frame it already has. Only the altered states
        // name one, for example 2 for the muddy dog or the injured bunny.
        if (proxy && frame) proxy->gotoAndStop(frame);
    };
    const std::string& s = str;
    // The same clip is picked up in steps 3 and 17. The picture tells them apart: "h_bunny" takes
    // the proxy as it stands, "h_bunny1" takes frame 2 with the injury.
    if (s == "bunny1") {
        if (q.open(Bubble::hint, "h_bunny", true)) {
            take("Dbunny");
            sendTo("bunny1", "blank");
        } else if (q.open(Bubble::hint, "h_bunny1", true)) {
            take("Dbunny", 2);
            sendTo("bunny1", "blank");
        }
    } else if (s == "liam1") {
        if (q.open(Bubble::lhint, "h_seesaw", true)) {
            take("Dliam");
            q.hide(Bubble::lhint);
            setClickable("hitLiamSaw", true);
            sendTo("liam1", "blank");
        }
    } else if (s == "tommy1") {
        if (q.open(Bubble::lhint, "h_tommy", true)) {
            take("Dtommy");
            setClickable("hitTommySaw", true);
            sendTo("tommy1", "blank");
        } else if (q.hand("hand_pickTommy")) {
            // Moving the hand to "hand_tommyDrop" is what lets dropRules accept step 13. It also
            // ends the pickup state, so this rule no longer matches.
            take("Dtommy");
            sendTo("tommy1", "blank");
            sendTo("hand", "hand_tommyDrop");
            setClickable("hitroxydrop", true);
        }
    } else if (s == "tommy3") {
        if (q.open(Bubble::lhint, "h_tommy1", true)) {
            take("Dtommy", 2);
            sendTo("tommy3", "blank");
        }
    } else if (s == "babyhit") {
        if (q.open(Bubble::hint, "h_slide", true)) {
            take("Dpemmi1");
            sendTo("pemmi1", "blank");
            q.hide(Bubble::hint);
            setClickable("hitPemmiSlide", true);
        }
    } else if (s == "pemmi2") {
        if (q.open(Bubble::hint, "h_pemmi", true)) {
            take("Dpemmi1");
            setClickable("hitfloor", true);
            sendTo("pemmi2", "blank");
            q.hide(Bubble::hint);
        }
    } else if (s == "liamhit") {
        if (q.open(Bubble::lhint, "h_liam", true)) {
            take("Dliamtommy");
            // Liam and the dog leave the seesaw together: the whole seesaw clip is blanked with
            // its sound, and the drop in step 7 brings liam1 and tommy1 back as separate clips.
            cut(S::SOUND_SEESAW);
            setClickable("hitfloor1", true);
            sendTo("seesaw", "blank");
            q.hide(Bubble::lhint);
        }
    } else if (s == "skipping") {
        if (q.open(Bubble::hint, "h_skipping")) {
            take("Dskipping");
            sendTo("skipping", "blank");
        }
    } else if (s == "roxyhit") {
        // The cat is carried twice. Its own bubble with "h_swing" is step 12 and takes it from
        // roxy3; Jake's bubble with "h_roxy1" is step 19 and clears both roxy1 and roxy2, the two
        // clips used in the quarrel of step 15.
        if (q.open(Bubble::rhint, "h_swing")) {
            take("Droxy");
            q.hide(Bubble::rhint);
            setClickable("hitswing", true);
            sendTo("roxy3", "blank");
        } else if (q.open(Bubble::jhint, "h_roxy1")) {
            take("Droxy");
            sendTo("roxy1", "blank");
            sendTo("roxy2", "blank");
        }
    } else if (s == "charliehit") {
        if (q.open(Bubble::jhint, "h_charlie1")) {
            take("Dcharlieleg", 2);
            sendTo("charlie1", "blank");
        }
    } else if (s == "hitFriends") {
        if (q.open(Bubble::hint, "h_friends", true)) {
            take("Dfriends");
            q.hide(Bubble::hint);
            // Three separate clips become one proxy. The area that was pressed is then switched
            // off, and it comes back in step 16 as the drop target for the same children.
            for (const char* n : {"pemmi3", "liam1", "jack1"}) sendTo(n, "blank");
            setClickable("hitFriends", false);
        }
    } else if (s == "ball") {
        if (q.open(Bubble::bhint, "h_ball", true)) {
            take("Dball");
            sendTo("ball", "blank");
        }
    } else if (s == "merryhit") {
        if (q.hand("hand_pickFriends")) {
            take("Dfriends");
            q.hide(Bubble::hint);
            sendTo("merry", "blank");
            // The area that served as the pickup in step 10 is now the target, with
            // "hand_friendsdrop" as the state the drop looks for.
            setClickable("hitFriends", true);
            sendTo("hand", "hand_friendsdrop");
        }
    } else if (s == "PLJ") {
        if (q.open(Bubble::hint, "h_friends1", true)) {
            take("Dfriends", 2);
            sendTo("PLJ", "blank");
            // Here the hand only points at the car. The drop itself is recognised by "h_friends1"
            // in the bubble, which is hidden but keeps its picture.
            sendTo("hand", "hand_car");
            q.hide(Bubble::hint);
        }
    } else if (s == "pickthem") {
        if (q.hand("pickthem")) {
            take("Dfriends", 2);
            sendTo("car", "carStop");
            // Pickup and drop at the clinic use two hand labels in turn: "pickthem" allows this
            // carry, and "dropthem" is what step 25 tests.
            sendTo("hand", "dropthem");
            setClickable("dropthem", true);
        }
    }
    // Started once, after the rules have set up the scene, so the carry begins with its target
    // already switched on.
    if (proxy) startCarry(proxy);
}

// Decides whether the carried proxy completes a step. True means that the step was done and the
// proxy removed; false means that nothing was changed and the carry is left to the caller. Each
// rule tests its target before its first change, which keeps a missed drop free of side effects.
bool Step1_Vetwick::dropRules() {
    Cue q{*this};
    rt::Clip* d = dragObject.get();
    if (!d) return false;
    // A copy, because the rules call removeDragObject before they return.
    const std::string name = d->name;
    auto on = [&](const char* target) { return touches(d, target); };
    // The first rule whose state holds decides; its target must then be touched.
    if (name == "Dliam") {
        if (!q.open(Bubble::lhint, "h_seesaw") || !on("hitLiamSaw")) return false;
        // The finished cue is reset before the next one is shown in the same bubble. The other way
        // round, the reset would hit the new cue.
        resetLHint();  // step 1
        sendTo("seesaw", "normal");
        setClickable("hitLiamSaw", false);
        removeDragObject();
        updateScoreBar();
        showLHint("h_tommy");
        setLHintPos(550, 180);
        // Mirrors the bubble. It is a toggle: a scale of 1 becomes -1, and a second pass would
        // turn it back.
        if (rt::Clip* b = bubbleClip(Bubble::lhint)) b->scaleX *= -1;
        // From step 1 until step 18 names jack1, the current friend is the seesaw clip rather than
        // liam1.
        setCurrentFriend("seesaw");
        return true;
    }
    if (name == "Dtommy") {
        if (q.open(Bubble::lhint, "h_tommy")) {
            if (!on("hitTommySaw")) return false;
            resetLHint();  // step 2
            setClickable("hitTommySaw", false);
            playEffects("Seesaw");
            sendTo("seesaw", "laugh");
            removeDragObject();
            updateScoreBar();
            return true;
        }
        if (q.open(Bubble::lhint, "h_tommy1")) {
            // A dotted name reaches a child clip, so the dog must touch the hit area inside liam1
            // and not just the outer clip.
            if (!on("liam1.liamhit")) return false;
            resetLHint();  // step 18
            sendTo("liam1", "withtommy");
            removeDragObject();
            updateScoreBar();
            setCurrentFriend("jack1");
            // Switched on here for step 19, where the cat is dropped on the same spot that took
            // the dog in step 13.
            setClickable("hitroxydrop", true);
            showJHint("h_roxy1");
            setJHintPos(650, 148);
            sendTo("jack1", "tense");
            responseTime = 0;
            return true;
        }
        if (q.hand("hand_tommyDrop")) {
            if (!on("hitroxydrop")) return false;
            // With no bubble in this step, sending the hand back to frame 1 is what clears the
            // state "hand_tommyDrop".
            sendToFrame("hand", 1);  // step 13
            sendTo("tommy3", "normal");
            removeDragObject();
            updateScoreBar();
            setClickable("hitroxydrop", false);
            setCurrentPet("bunny1");
            showBHint("h_ball");
            setBHintPos(419, 220);
            return true;
        }
        return false;
    }
    if (name == "Dbunny") {
        rt::Clip* b = bubbleClip(Bubble::hint);
        // The bunny's pickup leaves the bubble on show, so this drop can also ask that it is
        // visible. Rules whose pickup hides the bubble, such as Dpemmi1, must not.
        if (!b || !b->visible || b->currentLabel() != "end") return false;
        if (hintLabel(Bubble::hint) == "h_bunny") {
            if (!on("pemmi1.babyhit")) return false;
            resetHint();  // step 3
            sendTo("pemmi1", "Expnormalbunny");
            removeDragObject();
            // "h_slide" allows the next pickup, through "babyhit", and also makes SetHand point at
            // the child.
            showHint("h_slide");
            updateScoreBar();
            return true;
        }
        if (hintLabel(Bubble::hint) == "h_bunny1") {
            if (!on("pemmi3.pemmihit")) return false;
            resetHint();  // step 17
            sendTo("pemmi3", "withbunny2");
            removeDragObject();
            updateScoreBar();
            return true;
        }
        return false;
    }
    if (name == "Dpemmi1") {
        // Steps 4 and 6 share this proxy and bubble. The pickup has hidden the bubble, so only its
        // label is tested, and the picture then chooses the slide or the floor as the target.
        if (!q.atEnd(Bubble::hint)) return false;
        if (hintLabel(Bubble::hint) == "h_slide") {
            if (!on("hitPemmiSlide")) return false;
            setClickable("hitPemmiSlide", false);  // step 4
            resetHint();
            sendTo("pemmi2", "Expnormalslider");
            setCurrentBaby("pemmi2");
            removeDragObject();
            // Step 5 is a tap and not a drag: clickActivity looks for "h_click1" before it starts
            // the slide.
            showHint("h_click1");
            setHintPos(280, 125);
            updateScoreBar();
            return true;
        }
        if (hintLabel(Bubble::hint) == "h_pemmi") {
            if (!on("hitfloor")) return false;
            cut(S::SOUND_SEESAW);  // step 6
            resetHint();
            sendTo("pemmi2", "blank");
            setClickable("hitfloor", false);
            // From here the story uses pemmi3 in place of pemmi2, and setCurrentBaby below has to
            // follow that change.
            sendTo("pemmi3", "Dialog");
            sendTo("seesaw", "lookpemmi");
            sendTo("bunny1", "normal");
            setCurrentBaby("pemmi3");
            removeDragObject();
            updateScoreBar();
            return true;
        }
        return false;
    }
    if (name == "Dliamtommy") {
        if (!q.open(Bubble::lhint, "h_liam") || !on("hitfloor1")) return false;
        resetLHint();  // step 7
        setClickable("hitfloor1", false);
        for (const char* n : {"liam1", "tommy1", "pemmi3"}) sendTo(n, "normal");
        showHint("h_skipping");
        setHintPos(400, 150);
        removeDragObject();
        updateScoreBar();
        return true;
    }
    if (name == "Dskipping") {
        if (!q.open(Bubble::hint, "h_skipping") || !on("pemmi3.pemmihit")) return false;
        resetHint();  // step 8
        sendTo("pemmi3", "Expnormalskipping");
        sendTo("liam1", "blank");
        removeDragObject();
        updateScoreBar();
        // Asks for a tap on pemmi3, which is step 9 in clickActivity.
        showHint("h_click");
        return true;
    }
    if (name == "Dfriends") {
        if (q.open(Bubble::hint, "h_friends")) {
            if (!on("merry")) return false;
            resetHint();  // step 10
            sendTo("merry", "Expnormalmerry");
            if (rt::Clip* b = bubbleClip(Bubble::hint)) {
                // The picture is set without showing the bubble, purely as a state mark: SetHand
                // and the "hitmerry" tap both test for "h_merry1". It has to come after resetHint,
                // which clears the old cue, and before SetHand, which switches "hitmerry" on when
                // it finds the picture.
                b->gotoAndStop("end");  // still hidden
                if (rt::Clip* pic = b->child<rt::Clip>("hint")) pic->gotoAndStop("h_merry1");
            }
            if (rt::DisplayObject* m = find("merryhand")) m->visible = true;
            SetHand();
            removeDragObject();
            updateScoreBar();
            return true;
        }
        if (q.hand("hand_friendsdrop")) {
            if (!on("hitFriends")) return false;
            sendToFrame("hand", 1);  // step 16
            setClickable("hitFriends", false);
            setCurrentBaby("pemmi3");
            sendTo("liam1", "normal");
            sendTo("jack1", "normal");
            sendTo("pemmi3", "stopfight");
            removeDragObject();
            updateScoreBar();
            return true;
        }
        if (q.open(Bubble::hint, "h_friends1")) {
            if (!on("hitcar")) return false;
            resetHint();  // step 23
            // The car is put at "carStop" and its inner clip on the frame with the children before
            // it drives off. nextFrame then goes from the garden's frame 5 to the drive. Dfriends
            // is placed on frames 1 to 7, so it can still be removed after that change.
            sendToFrame("hand", 1);
            sendTo("car", "carStop");
            sendToFrame("car.car", 2);
            cut(S::SOUND_CARCONSTANT);
            playEffects("DoorClose");
            playEffects("CarRunning");
            sendTo("car", "go out side");
            nextFrame();
            removeDragObject();
            updateScoreBar();
            return true;
        }
        if (q.hand("dropthem")) {
            if (!on("dropthem")) return false;
            setClickable("pickthem", false);  // step 25
            sendToFrame("hand", 1);
            setClickable("dropthem", false);
            // Undoes the hiding in backGroundPlayDone: the children leave the finger and the group
            // at the door takes their place as the car drives off.
            if (rt::DisplayObject* f = find("friends")) f->visible = true;
            sendTo("car", "goout");
            playEffects("CarRunning");
            removeDragObject();
            updateScoreBar();
            return true;
        }
        return false;
    }
    if (name == "Dball") {
        if (!q.open(Bubble::bhint, "h_ball") || !on("bunny1")) return false;
        resetBHint();  // step 14
        sendTo("bunny1", "play ball");
        // The dog may have come from either clip, so both are cleared before the next scene.
        sendTo("tommy1", "blank");
        sendTo("tommy3", "blank");
        removeDragObject();
        updateScoreBar();
        return true;
    }
    if (name == "Droxy") {
        // The cat's bubble standing at "end" decides, whatever its picture.
        if (q.atEnd(Bubble::rhint)) {
            // With the cat's bubble at "end", a wrong picture or a missed swing returns at once
            // and Jake's rule below is not tried. Step 19 is therefore reached only when this
            // bubble has left "end".
            if (hintLabel(Bubble::rhint) != "h_swing" || !on("hitswing")) return false;
            resetRHint();  // step 12
            sendTo("swing", "roxy");
            setClickable("hitswing", false);
            removeDragObject();
            updateScoreBar();
            return true;
        }
        if (q.open(Bubble::jhint, "h_roxy1")) {
            if (!on("hitroxydrop")) return false;
            resetJHint();  // step 19
            setClickable("hitroxydrop", false);
            sendTo("jack1", "normal");
            sendTo("roxy3", "normal");
            // The same bubble is used again at once: "h_charlie1" allows the bird to be picked up
            // for step 20.
            showJHint("h_charlie1");
            removeDragObject();
            updateScoreBar();
            return true;
        }
        return false;
    }
    if (name == "Dcharlieleg") {
        if (!q.open(Bubble::jhint, "h_charlie1") || !on("jack1.jakehit")) return false;
        resetJHint();  // step 20
        sendTo("jack1", "withroxy");
        removeDragObject();
        updateScoreBar();
        return true;
    }
    return false;
}

// Handles the steps done by a tap. Each rule checks the current cue first, so a tap out of turn
// does nothing, and a tap while something is carried is ignored altogether.
void Step1_Vetwick::clickActivity(const std::string& name) {
    if (dragObject) return;
    Cue q{*this};
    if (name == "pemmi3") {
        if (!q.open(Bubble::hint, "h_click", true)) return;
        sendTo("pemmi3", "start play");  // step 9
        resetHint();
        for (const char* n : {"bunny1", "tommy1", "liam1"}) sendTo(n, "blank");
        updateScoreBar();
    } else if (name == "pemmihit") {
        // Both baby clips have a child of this name: only the sliding one counts.
        if (!q.open(Bubble::hint, "h_click1", true) || !pointerOn("pemmi2.pemmihit")) return;
        // Resetting the cue first means that a second tap during the slide no longer finds
        // "h_click1" open.
        resetHint();  // step 5
        sendTo("pemmi2", "sliding");
        updateScoreBar();
    } else if (name == "hitmerry") {
        // The bubble is hidden in this step, so only its picture is tested, together with the
        // merry-go-round's own label, which shows that the children are on it.
        if (hintLabel(Bubble::hint) != "h_merry1" || !labelIs("merry", "Expnormalmerry")) return;
        resetHint();  // step 11
        if (rt::DisplayObject* m = find("merryhand")) {
            m->visible = false;
            m->x = -1000;
        }
        // Wipes the mark left by step 10. If "h_merry1" stayed, the next SetHand would switch
        // "hitmerry" on again.
        sendTo("hint.hint", "blank");
        setClickable("hitmerry", false);
        sendTo("merry", "merryplay");
        playEffects("MerryGo");
        playEffects("CharlieEntry");
        playEffects("CatMeow");
        sendToFrame("hand", 1);
        updateScoreBar();
    } else if (name == "hitroxycharlie") {
        // This area is clickable from the start, so the picture in the cat's bubble is the real
        // gate. The "h_bunny" tested here is in `rhint` and is separate from the one in `hint`
        // used by step 3.
        if (hintLabel(Bubble::rhint) != "h_bunny") return;
        sendToFrame("hand", 1);  // step 15
        sendTo("roxy2", "goto near bunny");
        sendTo("roxy1", "blank");
        sendTo("charlie2", "goto near tommy");
        resetRHint();
        updateScoreBar();
        setClickable("hitroxycharlie", false);
    } else if (name == "hitcar") {
        // One area serves two steps. In the garden "h_car" marks step 22, and showing "h_friends1"
        // afterwards replaces it, so a second tap does not repeat the step. At the clinic the hand
        // label with a hidden bubble marks step 24.
        if (hintLabel(Bubble::hint) == "h_car") {
            sendToFrame("hand", 1);  // step 22
            playEffects("DoorOpen");
            sendTo("car", "carStop");
            resetHint();
            updateScoreBar();
            showHint("h_friends1");
            setHintPos(565, 215);
        } else if (q.hand("hand_car11") && bubbleClip(Bubble::hint) &&
                   !bubbleClip(Bubble::hint)->visible) {
            setClickable("hitcar", false);  // step 24
            sendToFrame("hand", 1);
            playEffects("DoorOpen");
            sendTo("car", "drop");
            resetHint();
            updateScoreBar();
            // attachDragObject tests this label when the "pickthem" area is pressed, so the hand
            // and the area must be set together.
            sendTo("hand", "pickthem");
            setClickable("pickthem", true);
        }
    } else if (name == "plussign") {
        if (rt::DisplayObject* p = find("plussign")) {  // step 21
            // Disabled before the level moves on, so a second tap cannot restart the run from
            // frame 2. This rule tests no cue: the step depends on the sign being there to tap.
            p->mouseEnabled = false;
            p->visible = false;
        }
        gotoAndPlay(2);
        playEffects("click");
        updateScoreBar();
        cut(S::SOUND_HIGHLIGHTLOOP);
    }
}

// Brings the guide hand in line with the current cue. The first part covers moments before a
// pickup, and the table covers a carry, pointing at the drop place. A carry without a matching row
// leaves the hand as it is, as with Dbunny, Dskipping, Dball and Dcharlieleg.
void Step1_Vetwick::SetHand() {
    Cue q{*this};
    if (hintLabel(Bubble::hint) == "h_merry1")
        setClickable("hitmerry", true);
    else if (q.open(Bubble::hint, "h_slide", true))
        sendTo("hand", "hand_pemmi");
    if (!dragObject) return;
    struct Row {
        const char* proxy;
        Bubble bubble;
        const char* picture;
        const char* hand;
    };
    // A proxy may have two rows, told apart by the picture. Carrying Dpemmi1 with "h_pemmi" fails
    // the "h_slide" row and matches the next, so the hand goes to "hand_pemmidrop".
    static const Row rows[] = {
        {"Dliam", Bubble::lhint, "h_seesaw", "hand_seesaw"},
        {"Dtommy", Bubble::lhint, "h_tommy", "hand_tommysaw"},
        {"Dpemmi1", Bubble::hint, "h_slide", "hand_slide"},
        {"Dpemmi1", Bubble::hint, "h_pemmi", "hand_pemmidrop"},
        {"Dliamtommy", Bubble::lhint, "h_liam", "hand_liamdrop"},
        {"Dfriends", Bubble::hint, "h_friends", "hand_merry"},
        {"Droxy", Bubble::rhint, "h_swing", "hand_swing"},
        {"Droxy", Bubble::jhint, "h_roxy1", "hand_roxydrop"},
    };
    const std::string carried = dragObject.name();
    for (const Row& r : rows) {
        // Visibility is not asked for, because many pickups hide the bubble before this runs.
        if (carried != r.proxy || !q.open(r.bubble, r.picture)) continue;
        sendTo("hand", r.hand);
        return;
    }
}

// ============================================================================ scene

namespace {
using rt::Look;
using rt::Pose;

Pose at(rt::Point p) { return Pose{p.x, p.y}; }

constexpr rt::Colour kSky = 0xa8dcffff, kCloud = 0xffffffee, kSun = 0xffd84aff;
constexpr rt::Colour kHill = 0x9bd67aff, kGrass = 0x7cc95aff, kSand = 0xeedfb2ff;
constexpr rt::Colour kRoad = 0x6d6d73ff, kKerb = 0xc9c4b8ff, kWall = 0xf6f1e6ff;
constexpr rt::Colour kRoof = 0xd9534fff, kGlass = 0xcdeeffff;

// Each cloud is two ellipses scaled from one width. For the first, w = 120 gives a 120 by 48 body
// at (200, 118) and a 66 by 48 puff at (176, 100).
template <class T>
void sky(rt::Def<T>& d, int from, int to) {
    d.look(from, to, Look::rect(800, 480, kSky, 0, 400, 240));
    d.look(from, to, Look::ellipse(64, 64, kSun, 470, 100));
    for (auto [x, y, w] : {std::tuple{200.0, 118.0, 120.0}, {560.0, 92.0, 100.0}, {720.0, 140.0, 130.0}}) {
        d.look(from, to, Look::ellipse(w, w * 0.4, kCloud, x, y));
        d.look(from, to, Look::ellipse(w * 0.55, w * 0.4, kCloud, x - w * 0.2, y - w * 0.15));
    }
}

// The garden: hills, lawn, the sandy play ground, trees and flowers.
template <class T>
void gardenBackdrop(rt::Def<T>& d, int from, int to) {
    sky(d, from, to);
    d.look(from, to, Look::ellipse(520, 150, kHill, 160, 250));
    d.look(from, to, Look::ellipse(640, 160, kHill, 620, 245));
    // Drawn after the hills to cover their lower halves. The lawn is 260 high around y 350, so it
    // starts at 220, and the left hill, which reaches from 175 to 325, shows only its top 45.
    d.look(from, to, Look::rect(800, 260, kGrass, 0, 400, 350));
    d.look(from, to, Look::ellipse(760, 120, kSand, 400, 420));
    for (auto [x, y] : {std::pair{28.0, 205.0}, {772.0, 215.0}, {200.0, 180.0}})
        d.look(from, to, Look::emoji("🌳", 90, x, y));
    for (auto [x, y] : {std::pair{20.0, 462.0}, {780.0, 462.0}, {460.0, 470.0}, {770.0, 300.0}})
        d.look(from, to, Look::emoji("🌼", 24, x, y));
}

// The drive: a road under the pan.
template <class T>
void roadBackdrop(rt::Def<T>& d, int from, int to) {
    sky(d, from, to);
    d.look(from, to, Look::rect(800, 150, kGrass, 0, 400, 300));
    d.look(from, to, Look::rect(800, 130, kRoad, 0, 400, 415));
    // Dashes 70 wide every 140 leave equal gaps. The centres run 60, 200, 340, 480, 620 and 760,
    // and the last one ends at 795, inside the 800 wide scene.
    for (double x = 60; x < 800; x += 140) d.look(from, to, Look::rect(70, 8, 0xffffffff, 4, x, 415));
}

// The clinic front: the building around its door, the pavement before it.
template <class T>
void clinicBackdrop(rt::Def<T>& d, int from, int to) {
    sky(d, from, to);
    d.look(from, to, Look::rect(800, 200, kGrass, 0, 400, 380));
    // The building is placed from the door's x, so moving the door in the layout moves wall, roof,
    // sign and windows with it. The windows, 64 wide and 110 from the centre, reach 142 and stay
    // within the wall's half width of 160.
    d.look(from, to, Look::rect(320, 250, kWall, 8, L::hosdoor.x, 275).outline(0xd8cfbcff, 3));
    d.look(from, to, Look::rect(340, 56, kRoof, 12, L::hosdoor.x, 130));
    d.look(from, to, Look::label("Animal Clinic", 24, 0xffffffff, 240, 34, L::hosdoor.x, 130).boldText());
    for (double dx : {-110.0, 110.0})
        d.look(from, to, Look::rect(64, 60, kGlass, 8, L::hosdoor.x + dx, 250).outline(0x9cc7e0ff, 3));
    d.look(from, to, Look::rect(800, 90, kKerb, 0, 400, 440));
    d.look(from, to, Look::emoji("🌳", 100, 60, 250));
    d.look(from, to, Look::emoji("🌷", 28, 505, 385));
}

template <class C, class T>
void put(rt::Def<T>& d, const char* name, int from, int to, rt::Point p) {
    d.template child<C>(name, from, to, at(p));
}

template <class T>
void area(rt::Def<T>& d, const char* name, int from, int to, const L::Area& a) {
    d.place(name, hitArea(a.w, a.h), from, to, at(a.at));
}
// Hit areas first placed after frame 1 are born not clickable, as the opening state makes
// those of frame 1; the story turns each on when its step comes.
template <class T>
void laterArea(rt::Def<T>& d, const char* name, int from, int to, const L::Area& a) {
    area(d, name, from, to, a);
    // Applies to the child placed last, so it must directly follow the call to `area`.
    d.noMouse();
}
}  // namespace

void Step1_Vetwick::define(rt::Def<Step1_Vetwick>& d) {
    // Frames: 1 the garden (steps 1 to 21); 2 to 4 on the way to the car; 5 the car in the
    // garden; 6 the drive; 7 the clinic front, labelled "end" for the time-out rule.
    d.frames(7).label(1, "garden").label(5, "car").label(6, "drive").label(7, "end");
    // Frame 5 stops in its own script. Frames 2 to 4 have no stop, which lets the playhead run
    // from the garden to the car.
    for (int f : {1, 6, 7}) d.script(f, frameStop);
    d.script(2, frameToCar);
    d.script(5, frameCarInGarden);

    // Backdrops come first and the frame ranges do not overlap: one for the garden and the way to
    // the car, one for the drive, one for the clinic.
    gardenBackdrop(d, 1, 5);
    roadBackdrop(d, 6, 6);
    clinicBackdrop(d, 7, 7);

    // ---- the drive's pan, under everything on its frame
    d.child<bgpancopy2_633>("bgpan", 6, 6);

    // ---- garden props
    put<Mc_SlideGarden>(d, "slide", 1, 1, L::slide);
    // Order matters from here on: what is placed later lies over what came before. The names are
    // the strings the story methods use to find these clips.
    put<Mc_SwingGarden>(d, "swing", 1, 1, L::swing);
    put<Mc_Seesawanimation_499>(d, "seesaw", 1, 1, L::seesaw);
    put<Mc_Merrygoround_119>(d, "merry", 1, 1, L::merry);
    put<Mc_SkippingRope>(d, "skipping", 1, 1, L::skipping);
    put<Mc_BallGarden>(d, "ball", 1, 1, L::ball);
    // ---- the car and the clinic door
    put<carin_615>(d, "car", 5, 7, L::car);
    put<Mc_HosDoor>(d, "hosdoor", 7, 7, L::hosdoor);

    // ---- drop places (only ever hit-tested, so under the characters)
    area(d, "hitPemmiSlide", 1, 1, L::hitPemmiSlide);
    area(d, "hitLiamSaw", 1, 1, L::hitLiamSaw);
    area(d, "hitTommySaw", 1, 1, L::hitTommySaw);
    area(d, "hitfloor", 1, 7, L::hitfloor);
    area(d, "hitfloor1", 1, 1, L::hitfloor1);
    area(d, "hitroxydrop", 1, 1, L::hitroxydrop);
    area(d, "hitswing", 1, 1, L::hitswing);
    laterArea(d, "dropthem", 7, 7, L::dropthem);

    // ---- characters
    put<Mc_TommyGarden>(d, "tommy1", 1, 1, L::tommy1);
    // Several characters have more than one instance of one class, each at its own place. The
    // story moves a character by blanking one instance and sending another to a visible label.
    put<Mc_TommyGarden>(d, "tommy2", 1, 1, L::tommy2);
    put<Mc_TommyPlay>(d, "tommy3", 1, 1, L::tommy3);
    put<Mc_Rabbit_409>(d, "bunny1", 1, 1, L::bunny1);
    put<Mc_Rabbit_409>(d, "bunny2", 1, 1, L::bunny2);
    put<Mc_Roxy_247>(d, "roxy1", 1, 1, L::roxy1);
    put<Mc_Roxy_247>(d, "roxy2", 1, 1, L::roxy2);
    put<Mc_Roxy_247>(d, "roxy3", 1, 1, L::roxy3);
    put<Mc_Roxy_247>(d, "roxy4", 1, 1, L::roxy4);
    put<Mc_CharlieGround>(d, "charlie2", 1, 1, L::charlie2);
    put<Mc_Charliecopy_487>(d, "charlie1", 1, 1, L::charlie1);
    put<Mc_Babystandinggarden_308>(d, "pemmi1", 1, 1, L::pemmi1);
    put<Mc_Babystanding3_4garden_489>(d, "pemmi2", 1, 1, L::pemmi2);
    put<Mc_Babystanding3_4gardencopy_444>(d, "pemmi3", 1, 1, L::pemmi3);
    put<Mc_Babystandinggarden_308>(d, "pemmi4", 1, 1, L::pemmi4);
    put<Mc_Liam_344>(d, "liam1", 1, 1, L::liam1);
    put<Mc_Liam_344>(d, "liam2", 1, 1, L::liam2);
    put<Mc_Jack3_271>(d, "jack1", 1, 1, L::jack1);
    put<Mc_Jack3_271>(d, "jack2", 1, 1, L::jack2);
    put<Mc_CharlieFlying>(d, "charlie", 1, 1, L::charlie);
    // The three children waiting for the car exist on frame 5 alone. After nextFrame they are seen
    // only in the car, as a proxy or as `friends`.
    put<pemmifriends_608>(d, "PLJ", 5, 5, L::PLJ);
    put<Mc_FriendsClinic>(d, "friends", 7, 7, L::friends);

    // ---- tap areas over the characters (they take the pointer only while clickable).
    // hitroxycharlie is clickable from the start; nothing else is tapped in its corner
    // until the cat and the bird land there, and then a tap on either must reach it.
    area(d, "hitroxycharlie", 1, 1, L::hitroxycharlie);
    area(d, "hitFriends", 1, 1, L::hitFriends);
    area(d, "hitmerry", 1, 1, L::hitmerry);
    // One placement covers frames 5 to 7, because the area is tapped in the garden in step 22 and
    // at the clinic in step 24.
    laterArea(d, "hitcar", 5, 7, L::hitcar);
    laterArea(d, "pickthem", 7, 7, L::pickthem);
    put<bathroombtncopy_562>(d, "plussign", 1, 1, L::plussign);
    put<Mc_BtnInShop>(d, "btnInShop", 7, 7, L::btnInShop);

    // ---- the top bar, then what points and speaks over the scene
    placeHud(d, 1, 7);
    // Bubbles start hidden and take no pointer, so a press goes through to the character beneath.
    // `jhint` and `lhint` share a class but are separate instances, each with its own picture and
    // state.
    d.child<hintbubblebunny1_533>("bhint", 1, 7, at(L::bhint)).hidden().noMouse();
    d.child<hintbubbleJake1_538>("jhint", 1, 7, at(L::jhint)).hidden().noMouse();
    d.child<hintbubblepemmi1_526>("hint", 1, 7, at(L::hint)).hidden().noMouse();
    d.child<hintbubbleJake1_538>("lhint", 1, 7, at(L::lhint)).hidden().noMouse();
    d.child<hintbubbleRoxy1_522>("rhint", 1, 7, at(L::rhint)).hidden().noMouse();
    d.child<Mc_MerryHand>("merryhand", 1, 1, at(L::merryhand)).noMouse();
    d.child<Mc_GuideHandGarden>("hand", 1, 7).noMouse();

    // ---- carry proxies, parked off stage
    const Pose parked{-700, 240};
    // Every proxy spans all seven frames, so a carry can outlast a frame change. At x -700 they
    // are well left of the scene, and their names must match those in attachDragObject and
    // dropRules.
    d.child<Pg_Dliam>("Dliam", 1, 7, parked);
    d.child<Pg_Dtommy>("Dtommy", 1, 7, parked);
    d.child<Pg_Dbunny>("Dbunny", 1, 7, parked);
    d.child<Pg_Dpemmi1>("Dpemmi1", 1, 7, parked);
    d.child<Pg_Dliamtommy>("Dliamtommy", 1, 7, parked);
    d.child<Pg_Dskipping>("Dskipping", 1, 7, parked);
    d.child<Pg_Dfriends>("Dfriends", 1, 7, parked);
    d.child<Pg_Dball>("Dball", 1, 7, parked);
    d.child<Pg_Droxy>("Droxy", 1, 7, parked);
    d.child<Pg_Dcharlieleg>("Dcharlieleg", 1, 7, parked);

    // Placed last so that it lies over everything else, the proxies included.
    placeTop(d, 1, 7);
}
