#include "levels/bunny/Step4_Vetwick.h"

#include "core/SoundController_Vetwick.h"
#include "core/clips/LevelKit.h"

using S = SoundController_Vetwick;

namespace {
const rt::ClipDef& listeningMarks() {
    static const rt::ClipDef d = handPointerDef({{{440, 322}, {490, 312}, {550, 312}, {600, 322}}});
    return d;
}
const rt::ClipDef& guideHand() {
    static const rt::ClipDef d = guideHandDef({{"hand_bed", 520, 330}, {"hand_doc", 220, 280}});
    return d;
}
}  // namespace

const LevelConfig& bunnyConfig() {
    static const LevelConfig c = [] {
        LevelConfig c;
        c.level = 2;
        c.barStep = 6;
        c.barWindow = 28;
        c.endDelay = 30;
        c.bonusRate = 6;
        c.finalPath = "baby1";
        c.finalLabel = "happy1";
        c.finalBubble = "hint";
        c.scoreSlot = 2;
        c.tickOrder = "ABCDEFGHJKMNO";
        c.bubbles = {{Bubble::hint, Who::Baby, true},
                     {Bubble::dhint, Who::Doc, true, true, false}};
        c.reactions = {{Who::Baby, 60}, {Who::Doc, 60}};
        c.sounds = {
            {"CharlieTense", S::SOUND_CHARLIETENSE}, {"Pemmihi", S::SOUND_PEMMIHI},
            {"Thanks", S::SOUND_THANKS},             {"JackLaugh", S::SOUND_JACKLAUGH},
            {"DocTense", S::SOUND_DOCTENSE},         {"DocLaugh", S::SOUND_DOCLAUGH},
            {"SoundStetho", S::SOUND_STETHO},        {"EatSound", S::SOUND_EAT},
            {"Jump", S::SOUND_DOGJUMP},              {"CreamDrop", S::SOUND_CREAMDROP},
            {"Ball", S::SOUND_BALLHITTWO},           {"BunnyEating", S::SOUND_BUNNYEATING},
            {"dochi", S::SOUND_DOCHI},               {"bunnyno", S::SOUND_BUNNYNO},
            {"injection", S::SOUND_INJECTION},       {"docwelcome", S::SOUND_DOCWELCOME},
            {"Indicator", S::SOUND_INDICATOR},       {"hello", S::SOUND_HELLO},
            {"loveu", S::SOUND_PEMMILOVE},
        };
        StethoscopeSpec& st = c.stethoscope;
        st.used = true;
        st.target = "hitfloor";
        st.listen = {{"doctor", "lookbunny"}, {"baby1", "lookbunny1"}};
        st.reattach = {{"doctor", "normal"}, {"baby1", "normal"}};
        st.reattachRestartsBaby = st.reattachRestartsDoc = true;
        st.done = {{"doctor", "normal"}, {"baby1", "normal"}};
        st.doneRestartsBaby = true;
        st.doneHint = "h_torch";
        c.next = LevelConfig::Next::Tutorial;
        c.nextCountsLevel = true;
        c.nextFlag = LevelConfig::Flag::Bunny;
        return c;
    }();
    return c;
}

void Step4_Vetwick::define(rt::Def<Step4_Vetwick>& d) {
    placeClinicRoom(d, 1, 1, listeningMarks());
    placeHud(d, 1, 1);
    d.place("hand", dataClip(guideHand()), 1, 1).noMouse();
    placeTop(d, 1, 1);
    d.script(1, [](Step4_Vetwick& s) { s.stop(); });
}

void Step4_Vetwick::setInitState() {
    sendTo("handpointer", "blank");
    setClickable("hitfloor", false);
    setCurrentDoc("doctor");
    petresponseTime = 0;
    sendTo("doctor", "lookroxy");
    showDHint("h_sscope");
    SetHand();
}
