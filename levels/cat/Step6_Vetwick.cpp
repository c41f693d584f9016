#include "levels/cat/Step6_Vetwick.h"

#include "core/SoundController_Vetwick.h"
#include "core/clips/LevelKit.h"

using S = SoundController_Vetwick;

namespace {
const rt::ClipDef& listeningMarks() {
    static const rt::ClipDef d = handPointerDef({{{450, 318}, {500, 308}, {550, 308}, {600, 318}}});
    return d;
}
const rt::ClipDef& guideHand() {
    static const rt::ClipDef d = guideHandDef({{"hand_jack", 640, 280}, {"hand_bed", 520, 330}});
    return d;
}
}  // namespace

const LevelConfig& catConfig() {
    static const LevelConfig c = [] {
        LevelConfig c;
        c.level = 3;
        c.barStep = 6;
        c.barWindow = 28;
        c.endDelay = 15;
        c.bonusRate = 6;
        c.finalPath = "jack";
        c.finalLabel = "happy1";
        c.finalBubble = "jhint";
        c.scoreSlot = 4;
        c.tickOrder = "ABDEFGHMNJK";
        c.bubbles = {{Bubble::jhint, Who::Friend, true},
                     {Bubble::rhint, Who::Pet, false},
                     {Bubble::dhint, Who::Doc, true, false, true}};
        c.reactions = {{Who::Friend, 60}, {Who::Doc, 60}};
        c.sounds = {
            {"CharlieTense", S::SOUND_CHARLIETENSE}, {"Pemmihi", S::SOUND_PEMMIHI},
            {"Thanks", S::SOUND_THANKS},             {"JackLaugh", S::SOUND_JACKLAUGH},
            {"DocTense", S::SOUND_DOCTENSE},         {"DocLaugh", S::SOUND_DOCLAUGH},
            {"Brushing", S::SOUND_BRUSHING},         {"SoundStetho", S::SOUND_STETHO},
            {"GermDance", S::SOUND_GERMDANCE},       {"GermAttack", S::SOUND_GERMATTACK},
            {"Dustbin", S::SOUND_DUSTBIN},           {"Indicator", S::SOUND_INDICATOR},
            {"RoxyAngry", S::SOUND_ROXYANGRY},       {"SpraySound", S::SOUND_SPRAYSOUND},
            {"HighlightSound", S::SOUND_HIGHLIGHT},  {"PluckingSound", S::SOUND_PLUCKINGSOUND},
            {"CatMeow", S::SOUND_CATMEOW},           {"HighlighLoop", S::SOUND_HIGHLIGHTLOOP},
            {"RoxyEntry", S::SOUND_ROXYENTRY},       {"germattck", S::SOUND_GERMATTACK},
            {"docwelcome", S::SOUND_DOCWELCOME},     {"jakeno", S::SOUND_JNO},
            {"jakethanks", S::SOUND_JTHANKS},        {"jakeok", S::SOUND_JAKEOK},
        };
        StethoscopeSpec& st = c.stethoscope;
        st.used = true;
        st.target = "roxy1.hitcat";
        st.pickNeedsVisible = false;
        st.listen = {{"doctor", "lookroxy"}, {"jack", "lookroxy"}};
        st.reattach = {{"doctor", "normal"}, {"jack", "normal"}};
        st.done = {{"doctor", "normal"}, {"jack", "normal"}};
        st.doneHint = "h_torch";
        c.next = LevelConfig::Next::Tutorial;
        c.nextCountsLevel = true;
        c.nextFlag = LevelConfig::Flag::Roxy;
        c.hoverNextSound = true;
        return c;
    }();
    return c;
}

void Step6_Vetwick::define(rt::Def<Step6_Vetwick>& d) {
    placeClinicRoom(d, 1, 1, listeningMarks());
    d.child<hintbubbleJake2_970>("jhint", 1, 1, rt::Pose{615, 89}).hidden();
    d.child<hintbubbleRoxy1_522>("rhint", 1, 1, rt::Pose{520, 200}).hidden();
    placeHud(d, 1, 1);
    d.place("hand", dataClip(guideHand()), 1, 1).noMouse();
    placeTop(d, 1, 1);
    d.script(1, [](Step6_Vetwick& s) { s.stop(); });
}

void Step6_Vetwick::setInitState() {
    sendTo("handpointer", "blank");
    setClickable("stethoscope", true);
    setCurrentDoc("doctor");
    frndresponseTime = 0;
    showDHint("h_sscope");
    setDHintPos(327, 111);
    SetHand();
}

void Step6_Vetwick::afterTorch() {
    playEffects("Indicator");
    removeDragObject();
    sendToFrame("torch", 1);
    rubTimer2 = 0;
    if (rt::Clip* zoom = sceneClip("roxyZoom"); zoom && zoom->hasLabel("zoomout"))
        zoom->gotoAndPlay("zoomout");
    if (rt::Clip* bubble = bubbleClip(Bubble::dhint)) {
        bubble->visible = false;
        bubble->gotoAndStop(1);
        bubble->scaleX = -bubble->scaleX;  // it faced the other way during the torch step
    }
    if (rt::Clip* hand = sceneClip("hand")) hand->gotoAndStop(1);
    docHintCalled = false;
    docresponseTime = 0;
    sendTo("doctor", "normal");
    updateScoreBar();
}
