#include "levels/dog/Step7_Vetwick.h"

#include "core/SoundController_Vetwick.h"
#include "core/clips/LevelKit.h"

using S = SoundController_Vetwick;

namespace {
const rt::ClipDef& listeningMarks() {
    static const rt::ClipDef d = handPointerDef({{{450, 320}, {500, 310}, {550, 310}, {600, 320}}});
    return d;
}
const rt::ClipDef& guideHand() {
    static const rt::ClipDef d = guideHandDef({{"hand_bed", 520, 330}, {"hand_tub", 660, 330}});
    return d;
}
}  // namespace

const LevelConfig& dogConfig() {
    static const LevelConfig c = [] {
        LevelConfig c;
        c.level = 5;
        c.barStep = 8;
        c.barWindow = 33;
        c.endDelay = 15;
        c.bonusRate = 8;
        c.finalPath = "tub.liam2";
        c.finalLabel = "happy";
        c.finalBubble = "lhint";
        c.scoreSlot = 5;
        c.tickOrder = "ABDEFGHMNJK";
        c.bubbles = {{Bubble::lhint, Who::Friend, true},
                     {Bubble::thint, Who::Pet, false},
                     {Bubble::dhint, Who::Doc, true, false, true}};
        c.reactions = {{Who::Friend, 60}, {Who::Doc, 60}, {Who::Pet, 60}};
        c.docLookroxyIsNormal = true;
        c.sounds = {
            {"CharlieTense", S::SOUND_CHARLIETENSE}, {"DocTense", S::SOUND_DOCTENSE},
            {"DocLaugh", S::SOUND_DOCLAUGH},         {"Shower", S::SOUND_SHOWER},
            {"Dryer", S::SOUND_DRYER},               {"Soap", S::SOUND_SOAP},
            {"DogJump", S::SOUND_DOGJUMP},           {"Barking", S::SOUND_BARKING},
            {"Combing", S::SOUND_COMB},              {"CreamDrop", S::SOUND_CREAMDROP},
            {"BoneLick", S::SOUND_BONELICK},         {"SoundStetho", S::SOUND_STETHO},
            {"TapWater", S::SOUND_TAPWATER},         {"Chutaki", S::SOUND_CHUTAKI},
            {"LiamOk", S::SOUND_LIAMOK},             {"appear", S::SOUND_APPEAR},
            {"docwelcome", S::SOUND_DOCWELCOME},     {"tommyexp", S::SOUND_TOMMYEXP},
            {"tommyshake", S::SOUND_TOMMYSHAKE},     {"splash", S::SOUND_SPLASH},
            {"liamno", S::SOUND_LNO},                {"liamthanks", S::SOUND_LTHANKS},
        };
        StethoscopeSpec& st = c.stethoscope;
        st.used = true;
        st.target = "hitfloor";
        st.listen = {{"doctor", "lookroxy"}, {"liam", "looktommy"}};
        st.reattach = {{"doctor", "normal"}, {"liam", "normal"}};
        st.doneResetsDHint = true;
        st.done = {{"doctor", "dialog5"}, {"liam", "lookdoc1"}};
        c.next = LevelConfig::Next::StartGame;
        c.nextCountsLevel = true;
        c.nextFlag = LevelConfig::Flag::Tommy;
        return c;
    }();
    return c;
}

void Step7_Vetwick::define(rt::Def<Step7_Vetwick>& d) {
    placeClinicRoom(d, 1, 1, listeningMarks());
    placeHud(d, 1, 1);
    d.place("hand", dataClip(guideHand()), 1, 1).noMouse();
    placeTop(d, 1, 1);
    d.script(1, [](Step7_Vetwick& s) { s.stop(); });
}

void Step7_Vetwick::setInitState() {
    sendTo("handpointer", "blank");
    setClickable("hitfloor", false);
    docresponseTime = 0;
    setCurrentDoc("doctor");
    petresponseTime = frndresponseTime = 0;
    SetHand();
    frndHintCalled = false;
    showDHint("h_sscope");
    setDHintPos(318, 109);
}
