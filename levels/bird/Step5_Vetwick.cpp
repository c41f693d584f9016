#include "levels/bird/Step5_Vetwick.h"

#include "core/SoundController_Vetwick.h"
#include "core/clips/LevelKit.h"

using S = SoundController_Vetwick;

namespace {
const rt::ClipDef& listeningMarks() {
    static const rt::ClipDef d = handPointerDef({{{460, 318}, {505, 306}, {550, 306}, {595, 318}}});
    return d;
}
const rt::ClipDef& guideHand() {
    static const rt::ClipDef d = guideHandDef({{"hand_jack", 640, 280}, {"hand_dropping", 520, 330}});
    return d;
}
}  // namespace

const LevelConfig& birdConfig() {
    static const LevelConfig c = [] {
        LevelConfig c;
        c.level = 4;
        c.barStep = 8;
        c.barWindow = 40;
        c.endDelay = 30;
        c.bonusRate = 6;
        c.finalPath = "jack";
        c.finalLabel = "happy";
        c.scoreSlot = 3;
        c.tickOrder = "ABDEFGMNHIJKL";
        c.bubbles = {{Bubble::jhint, Who::Friend, true},
                     {Bubble::dhint, Who::Doc, true, true, false},
                     {Bubble::chint, Who::Pet, false}};
        c.reactions = {{Who::Friend, 60}, {Who::Doc, 60}, {Who::Pet, 60}};
        c.friendTense = {"tense", "tense1"};
        c.petVoices = {S::SOUND_CHARLIECRYING, S::SOUND_CHARLIETENSE};
        c.carryCuts = {{"Dcharlie", Who::Pet}, {"Dcharlielegbandage", Who::Pet}, {"Dcharlieleg", Who::Pet}};
        c.sounds = {
            {"CharlieTense", S::SOUND_CHARLIETENSE},   {"Thanks", S::SOUND_THANKS},
            {"JackLaugh", S::SOUND_JACKLAUGH},         {"DocTense", S::SOUND_DOCTENSE},
            {"DocLaugh", S::SOUND_DOCLAUGH},           {"SoundStetho", S::SOUND_STETHO},
            {"SoundScanning", S::SOUND_SCANNING},      {"CharlieFlying", S::SOUND_FLYING},
            {"CreamDrop", S::SOUND_CREAMDROP},         {"Cutting", S::SOUND_CUTTING},
            {"AfterScan", S::SOUND_AFTERSCAN},         {"CharlieCrying", S::SOUND_CHARLIECRYING},
            {"CharlieHurt", S::SOUND_CHARLIEHURT},     {"highlight", S::SOUND_HIGHLIGHT},
            {"dip", S::SOUND_DIP},                     {"swish", S::SOUND_SWISH},
            {"CharlieEntry", S::SOUND_CHARLIEENTRY},   {"charlieeat", S::SOUND_CHARLIEEAT},
            {"charlieno", S::SOUND_CHARLIENO},         {"jakeno", S::SOUND_JNO},
            {"jakethanks", S::SOUND_JTHANKS},          {"jakeok", S::SOUND_JAKEOK},
            {"jakeHarley", S::SOUND_JAKEHARLEY},
        };
        StethoscopeSpec& st = c.stethoscope;
        st.used = true;
        st.target = "charlie2.charliehit";
        st.dropPicture = "h_charlie";
        st.listen = {{"doctor", "lookroxy"}, {"jack", "lookroxy"}};
        st.reattach = {{"doctor", "normal"}, {"jack", "normal"}};
        st.done = {{"doctor", "normal"}, {"jack", "normal"}};
        st.doneHint = "h_xray";
        c.next = LevelConfig::Next::Tutorial;
        c.nextCountsLevel = true;
        c.nextFlag = LevelConfig::Flag::Charlie;
        return c;
    }();
    return c;
}

void Step5_Vetwick::define(rt::Def<Step5_Vetwick>& d) {
    placeClinicRoom(d, 1, 1, listeningMarks());
    d.child<hintbubbleJake2_970>("jhint", 1, 1, rt::Pose{600, 113}).hidden();
    placeHud(d, 1, 1);
    d.place("hand", dataClip(guideHand()), 1, 1).noMouse();
    placeTop(d, 1, 1);
    d.script(1, [](Step5_Vetwick& s) { s.stop(); });
}

void Step5_Vetwick::setInitState() {
    sendTo("handpointer", "blank");
    setClickable("hitfloor", false);
    setCurrentDoc("doctor");
    petresponseTime = frndresponseTime = docresponseTime = 0;
    showDHint("h_sscope");
    setDHintPos(315, 95);
    SetHand();
}
