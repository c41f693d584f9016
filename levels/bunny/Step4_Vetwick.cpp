/*
 * Builds the bunny level's scene and runs its treatment story from taps, drops and pointer moves.
 * There is no step counter: the picture in a speech bubble, and whether that bubble is open, tells
 * which step is due. A tap reaches attachDragObject, which checks the bubble and puts a proxy on
 * the pointer; dropRules hands the release to the proxy's handler, which checks bubble and target,
 * moves the characters, advances the score bar and often opens the next bubble. Filling animations
 * call attachCotton and attachDropper to give the tool back. Flags for wound, cream and bandages
 * decide how the bunny looks wherever it is drawn.
 */
#include "levels/bunny/Step4_Vetwick.h"

#include <functional>

#include "core/SoundController_Vetwick.h"
#include "core/Vetwick.h"
#include "core/clips/LevelKit.h"
#include "core/clips/ToolClips.h"
#include "levels/bunny/BabyClips.h"
#include "levels/bunny/BunnyLayout.h"
#include "levels/bunny/BunnyToolClips.h"
#include "levels/bunny/DialogClips.h"
#include "levels/bunny/TreatmentClips.h"

using S = SoundController_Vetwick;
using rt::Look;
using rt::Pose;
namespace L = bunny::layout;

// ============================================================================ constants

const LevelConfig& bunnyConfig() {
    // Built on the first call and kept for the whole run, so callers may hold the reference.
    static const LevelConfig c = [] {
        LevelConfig c;
        c.level = 2;
        c.barStep = 6;
        c.barWindow = 28;
        c.endDelay = 30;
        c.bonusRate = 6;
        // Path and label name the heroine's closing laugh, which her thank-you animation enters on
        // its last frame. Renaming that label means changing both places.
        c.finalPath = "baby1";
        c.finalLabel = "happy1";
        c.finalBubble = "hint";
        c.scoreSlot = 2;
        c.tickOrder = "ABCDEFGHJKMNO";
        c.bubbles = {{Bubble::hint, Who::Baby, true},
                     {Bubble::dhint, Who::Doc, true, true, false}};
        c.reactions = {{Who::Baby, 60}, {Who::Doc, 60}};
        // The left-hand names are the strings that scripts hand to playEffects, such as "hello",
        // "loveu" or "Indicator", so a name changed here must change there too.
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
        // Opens the picture that the torch pick-up asks for, which ties the end of the stethoscope
        // steps to the eye check.
        st.doneHint = "h_torch";
        c.next = LevelConfig::Next::Tutorial;
        c.nextCountsLevel = true;
        c.nextFlag = LevelConfig::Flag::Bunny;
        return c;
    }();
    return c;
}

// ============================================================================ scene

namespace {

Pose at(rt::Point p) { return Pose{p.x, p.y}; }

const rt::ClipDef& listeningMarks() {
    // Four spots, one for each of the stethoscope steps 2 to 5.
    static const rt::ClipDef d = handPointerDef({L::listen[0], L::listen[1], L::listen[2], L::listen[3]});
    return d;
}

// The guide hand points down onto each spot.
const rt::ClipDef& guideHand() {
    // The first entry in each row is the label other code sends the hand to, in SetHand's table,
    // attachDragObject, attachCotton and attachDropper. Renaming one here alone would leave the
    // hand without that pose.
    static const rt::ClipDef d = guideHandDef({
        {"hand_bed", L::bunny.x, L::bunny.y - 30},
        {"hand_chilli", L::water.x, L::water.y - 30},
        {"hand_eyedrop", L::eyedrop.x, L::eyedrop.y - 30},
        {"hand_ballb", L::ball.x, L::ball.y - 30},
        {"hand_docinj", L::doctor.x, L::doctor.y - 40},
        // Onto her arm, where the bunny goes: over her head it would hide her bubble.
        {"hand_jack", L::baby1.x + 44, L::baby1.y + 36},
        {"hand_doctor", L::doctor.x, L::doctor.y - 40},
        {"h_dropperbunny", L::bunny.x, L::bunny.y - 30},
    });
    return d;
}

constexpr rt::Colour kWall = 0xe8f4fbff, kFloor = 0xd8c3a5ff, kWhite = 0xffffffff,
                     kTrim = 0x9fc9e3ff, kWood = 0xc8a27aff, kTray = 0xf3e3c8ff,
                     kRim = 0xc9b48aff, kSheet = 0xdff1ffff;

// Wall and floor, the window, the cabinet, the wall shelf, the bed and the tool tray.
void room(rt::Def<Step4_Vetwick>& d) {
    // Shapes are placed by their centre: the floor, 140 high at y 410, covers 340 to 480, and the
    // 6 high trim at y 342 hides the seam. Later shapes paint over earlier ones, so the order
    // below matters.
    d.look(Look::rect(800, 480, kWall, 0, 400, 240));
    d.look(Look::rect(800, 140, kFloor, 0, 400, 410));
    d.look(Look::rect(800, 6, kTrim, 0, 400, 342));
    // window
    d.look(Look::rect(64, 88, 0xcfe8f7ff, 10, 756, 196).outline(kWhite, 6));
    d.look(Look::rect(4, 88, kWhite, 0, 756, 196));
    d.look(Look::emoji("☁️", 26, 748, 180));
    // a chart on the wall
    d.look(Look::rect(56, 70, kWhite, 8, 560, 214).outline(kTrim, 3));
    d.look(Look::emoji("🐾", 30, 560, 214));
    // cabinet with two shelves
    d.look(Look::rect(100, 256, 0xffffffdd, 12, 62, 224).outline(kTrim, 3));
    d.look(Look::rect(90, 4, kTrim, 2, 62, 183));
    d.look(Look::rect(90, 4, kTrim, 2, 62, 265));
    // wall shelf
    d.look(Look::rect(200, 10, kWood, 4, 640, 160));
    // bed
    d.look(Look::rect(12, 44, kTrim, 4, 532, 372));
    d.look(Look::rect(12, 44, kTrim, 4, 768, 372));
    d.look(Look::rect(290, 16, kTrim, 8, 650, 354));
    // Drawn after the legs and the frame so that the sheet covers their upper ends.
    d.look(Look::rect(280, 44, kSheet, 18, 650, 332).outline(kTrim, 3));
    d.look(Look::ellipse(66, 26, kWhite, 738, 312).outline(kTrim, 2));
    // tool tray, with the box the cotton is taken from (the loose ball on it goes first)
    d.look(Look::rect(790, 80, kTray, 20, 400, 437).outline(kRim, 3));
    d.look(Look::ellipse(80, 80, 0xffffffb0, L::cotton.x, L::cotton.y).outline(kRim, 2));
    d.look(Look::rect(56, 30, 0xcfe8f7ff, 8, L::cotton.x, L::cotton.y + 14).outline(kTrim, 2));
    d.look(Look::emoji("☁️", 24, L::cotton.x - 12, L::cotton.y - 2));
    d.look(Look::emoji("☁️", 22, L::cotton.x + 12, L::cotton.y));
}

}  // namespace

void Step4_Vetwick::define(rt::Def<Step4_Vetwick>& d) {
    registerBunnyDoctorDialogs();
    room(d);

    // ---- the bed: the drop area under the bunny, the bunny, the tap area over it
    d.place("hitfloor", hitArea(L::hitfloor.w, L::hitfloor.h), 1, 1, at(L::hitfloor.at)).noMouse();
    d.child<BunnyOnBed>("bunny", 1, 1, at(L::bunny));
    // Lies over the bunny but starts without taps; it is switched on when the bunny may be lifted
    // from the bed, at steps 20 and 25.
    d.place("hitbunny", hitArea(L::hitbunny.w, L::hitbunny.h), 1, 1, at(L::hitbunny.at)).noMouse();
    d.child<BunnyThrownBall>("ball1", 1, 1, at(L::ball1));

    // ---- characters
    d.child<Mc_DoctorA_650>("doctor", 1, 1, at(L::doctor));
    d.child<Mc_Babystand3_4hospital_707>("baby1", 1, 1, at(L::baby1));

    // ---- tools on the tray, the cabinet and the shelf
    d.child<torch_793>("torch", 1, 1, at(L::torch));
    d.child<BunnyCotton>("cotton", 1, 1, at(L::cotton));
    // A tap area of its own, because cotton is taken twice: the loose ball goes blank at the first
    // pick, yet the same spot must still answer for the antiseptic cotton of step 15.
    d.place("hitcotton", hitArea(80, 80), 1, 1, at(L::cotton));
    d.child<Dettolbottlestep4_824>("antiseptic", 1, 1, at(L::antiseptic));
    d.child<BunnyWaterBowl>("water", 1, 1, at(L::water));
    d.child<BunnyEyeDropper>("edropper", 1, 1, at(L::edropper));
    d.child<Eyedropbottle_796>("eyedrop", 1, 1, at(L::eyedrop));
    d.child<BunnyBandage>("bandage", 1, 1, at(L::bandage));
    d.child<BunnyBandage>("bandage1", 1, 1, at(L::bandage1));
    d.child<BunnyCarrot>("carrot", 1, 1, at(L::carrot));
    d.child<BunnyBall>("ball", 1, 1, at(L::ball));
    d.child<BunnyCreamJar>("cream", 1, 1, at(L::cream));
    d.child<BunnyMedicineBottle>("bottle1", 1, 1, at(L::bottle1));
    d.child<injection_807>("injection", 1, 1, at(L::injection));
    // Takes the tap for the filled syringe in place of the syringe clip, whose own name means the
    // tap that starts the filling.
    d.place("hitInjection", hitArea(84, 84), 1, 1, at(L::injection)).noMouse();
    placeStethoscope(d, 1, 1, listeningMarks(), L::stethoscope);

    // ---- the eye close-up, over the room; it never takes the pointer
    d.child<Mc_Bunnyzoomactivity_842>("bunnyZoom", 1, 1, at(L::bunnyZoom)).noMouse();

    // ---- the top bar, then what points and speaks over the scene
    placeHud(d, 1, 1);
    d.child<hintbubblepemmi2_849>("hint", 1, 1, at(L::hint)).hidden().noMouse();
    d.child<hintbubbleDoctor_1070>("dhint", 1, 1, at(L::dhint)).hidden().noMouse();
    d.place("hand", dataClip(guideHand()), 1, 1).noMouse();

    // ---- carried proxies, parked off stage
    const Pose parked = at(L::parked);
    // The proxies exist from the start and are reused: picking up a tool fetches its proxy by name
    // instead of creating one, so the frame a proxy was last set to stays until something changes
    // it.
    d.child<BunnyDtorch>("Dtorch", 1, 1, parked);
    d.child<BunnyDcotton>("Dcotton", 1, 1, parked);
    d.child<BunnyDedropper>("Dedropper", 1, 1, parked);
    d.child<BunnyDcarrot>("Dcarrot", 1, 1, parked);
    d.child<BunnyDcream>("Dcream", 1, 1, parked);
    d.child<BunnyDbandage>("Dbandage", 1, 1, parked);
    d.child<BunnyDinjection>("Dinjection", 1, 1, parked);
    d.child<BunnyDball>("Dball", 1, 1, parked);
    d.child<BunnyDbunnyinfected>("Dbunnyinfected", 1, 1, parked);
    d.child<BunnyDbunny>("Dbunny", 1, 1, parked);

    placeTop(d, 1, 1);
    // The scene is a single resting frame; from here its children and the event handlers drive
    // everything.
    d.script(1, [](Step4_Vetwick& s) { s.stop(); });
}

// ============================================================================ start

void Step4_Vetwick::setInitState() {
    registerBunnyDoctorDialogs();
    sendTo("bunnyZoom", "blank");
    sendTo("handpointer", "blank");
    sendTo("ball1", "blank");
    // Both areas stay off until their step, so that an early tap can't reach them.
    setClickable("hitbunny", false);
    setClickable("hitInjection", false);
    setCurrentBaby("baby1");
    setCurrentDoc("doctor");
    petresponseTime = 0;
    // Starts the greeting chain: she talks, says hello, and her last frame there sends the doctor
    // to his reply.
    sendTo("baby1", "bunnynormal");
    sendTo("doctor", "lookroxy");
    // The bed is empty at first, since the bunny is still in the heroine's arms.
    sendTo("bunny", "blank");
    SetHand();
}

// ============================================================================ step tests
//
// The story, by step (the comments below use these numbers): 0 the greeting plays; 1 the
// bunny onto the bed; 2-5 the stethoscope four times; 6 the torch over both eyes; 7 the
// doctor explains; 8 the cotton into the water; 9 the wet cotton over the eyes; 10 the
// dropper into the eye-drop bottle; 11 the drops; 12 the bunny back onto the bed; 13 the
// carrot; 14 the antiseptic; 15 the antiseptic cotton; 16 the cream; 17 the face bandage;
// 18 the syringe filled; 19 the syringe to the doctor; 20 the frightened bunny to the
// heroine; 21 the bunny back onto the bed; 22 the ball; 23 the injection; 24 the body
// bandage; 25 the bunny home into her arms.

namespace {
// A bubble *open* on a picture: at "end" and visible; *at end*: visible or not.
bool open(const Step4_Vetwick& lv, Bubble b, const char* pic) { return lv.bubbleShows(b, pic, true); }
bool atEnd(const Step4_Vetwick& lv, Bubble b, const char* pic) { return lv.bubbleShows(b, pic, false); }
// Ignores whether the bubble is open. Steps that run after a reset rely on this, as the reset
// leaves the picture in place.
bool picture(const Step4_Vetwick& lv, Bubble b, const char* pic) { return lv.hintLabel(b) == pic; }
// Hiding leaves label and picture alone, so atEnd still matches afterwards. A reset is the
// stronger act: it takes the bubble away from "end", and atEnd then fails.
void hide(Step4_Vetwick& lv, Bubble b) {
    if (rt::Clip* c = lv.bubbleClip(b)) c->visible = false;
}
constexpr Bubble kHint = Bubble::hint, kDoc = Bubble::dhint;
}  // namespace

// ============================================================================ picks

void Step4_Vetwick::dressBunny(rt::Clip& bunny) {
    // The first flag that holds wins: either bandage covers cream, and cream covers the wound.
    // With isBandage1 set, the next lines bandage both face and body; with isBandage alone, just
    // the face.
    const char* face = isBandage || isBandage1 ? "bandage" : isCream ? "cream" : isWound ? "wound" : "normal";
    if (rt::Clip* f = bunny.child<rt::Clip>("face")) f->gotoAndStop(face);
    if (rt::Clip* b = bunny.child<rt::Clip>("body")) b->gotoAndStop(isBandage1 ? "bandage" : "normal");
}

void Step4_Vetwick::attachDragObject() {
    const std::string s = str;
    // Stays null when no bubble allows the pick, and the last line then starts no carry.
    rt::Clip* proxy = nullptr;
    // Frame 0 means "leave the proxy's frame as it is"; real frames count from 1.
    auto take = [&](const char* name, int frame = 0) {
        proxy = sceneClip(name);
        if (proxy && frame) proxy->gotoAndStop(frame);
    };
    // Has its own pick-up, so it leaves before the shared startCarry below.
    if (s == "stethoscope") {
        pickStethoscope();
        return;
    }
    if (s == "torch") {
        if (!open(*this, kDoc, "h_torch")) return;
        take("Dtorch");
        // Hidden, not reset, because onMove still reads the picture while the torch is over the
        // face.
        hide(*this, kDoc);
        sendTo("torch", "blank");
        sendTo("doctor", "normal");
        sendTo("baby1", "normal1");
        responseTime = 0;
        docHintCalled = false;
        // Frame 1 of the close-up is its blank stop, so playing from 2 is what opens it.
        if (rt::Clip* z = sceneClip("bunnyZoom")) z->gotoAndPlay(2);
    } else if (s == "hitcotton") {
        // The same tap area serves two steps, and the bubble decides between them: dry cotton
        // (frame 1) for the water, or antiseptic cotton (frame 2) for the wound.
        if (open(*this, kDoc, "h_cotton")) {
            take("Dcotton", 1);
            sendTo("cotton", "blank");
            setClickable("hitfloor", true);
        } else if (open(*this, kDoc, "h_cotton1")) {
            take("Dcotton", 2);
            sendToFrame("antiseptic", 5);
        }
    } else if (s == "edropper") {
        if (!open(*this, kDoc, "h_edropper")) return;
        take("Dedropper", 1);
        sendTo("edropper", "blank");
    } else if (s == "carrot") {
        if (!open(*this, kHint, "h_carrot")) return;
        take("Dcarrot");
        sendTo("carrot", "blank");
    } else if (s == "cream") {
        if (!open(*this, kDoc, "h_cream")) return;
        take("Dcream");
        docHintCalled = true;
        sendTo("cream", "blank");
    } else if (s == "ball") {
        if (!open(*this, kHint, "h_ball")) return;
        take("Dball");
        sendTo("ball", "blank");
    } else if (s == "hitInjection") {
        if (!open(*this, kDoc, "h_injection1")) return;
        // Switched off at once, so the syringe can't be taken a second time from the tray.
        setClickable("hitInjection", false);
        take("Dinjection", 2);
        sendTo("injection", "blank");
        docresponseTime = 0;
    } else if (s == "doctorhit") {
        rt::Clip* b = bubbleClip(kDoc);
        // The ball drop puts him into "ExpnormalInjection". Requiring one of the two waiting
        // labels keeps the syringe from being taken while he is doing something else.
        bool waiting = labelIs("doctor", "ExpnormalInjection") || labelIs("doctor", "ExptenseInjection");
        if (!b || !b->visible || !picture(*this, kDoc, "h_injection2") || !waiting) return;
        // No frame is given, so the proxy keeps the filled look it got when the syringe was first
        // picked up.
        take("Dinjection");
        sendTo("hand", "hand_bed");
        sendTo("doctor", "normal");
        docHintCalled = true;
    } else if (s == "babyhit") {
        // Before any treatment she hands over the infected bunny. The later two pictures use the
        // common proxy, which must be dressed from the flags or it would show the look of its last
        // use.
        if (open(*this, kHint, "h_bunny4")) {
            take("Dbunnyinfected");
        } else if (open(*this, kHint, "h_bunny") || open(*this, kHint, "h_bunny3")) {
            take("Dbunny");
            if (proxy) dressBunny(*proxy);
        } else {
            return;
        }
        setCurrentBaby("baby1");
        sendTo("baby1", "normal");
        responseTime = 0;
        setClickable("hitfloor", true);
    } else if (s == "hitbunny") {
        // "h_bunny2" is step 20, with the face bandaged so far; "h_bunny1" is step 25, with the
        // body bandaged too. The looks are set by label here instead of through dressBunny.
        if (open(*this, kHint, "h_bunny2")) {
            take("Dbunny");
            sendTo("Dbunny.face", "bandage");
        } else if (open(*this, kHint, "h_bunny1")) {
            take("Dbunny");
            sendTo("Dbunny.face", "bandage");
            sendTo("Dbunny.body", "bandage");
        } else {
            return;
        }
        stopIndex(S::SOUND_BUNNYTENSE);
        sendTo("bunny", "blank");
    } else if (s == "bandage" || s == "bandage1") {
        // The first bandage needs its bubble at "end"; for the second the picture alone is enough.
        if (!atEnd(*this, kDoc, "h_bandage") && !picture(*this, kDoc, "h_bandage1")) return;
        take("Dbandage");
        sendTo(s, "blank");
        // Either of the two bandages may be used first. The used one is hidden and closed to taps,
        // while the other stays on the tray for the later step.
        if (rt::DisplayObject* used = find(s)) {
            used->visible = false;
            used->mouseEnabled = false;
        }
    }
    // Nothing is carried when the pick was refused or the proxy wasn't found.
    if (proxy) startCarry(proxy);
}

// ============================================================================ drops

bool Step4_Vetwick::dropRules() {
    // The proxy's instance name selects the handler. A handler returns true when the drop
    // completed a step and false when nothing matched.
    const std::string n = dragObject.name();
    if (n == "Dstethoscope") return dropStethoscope();
    if (n == "Dcotton") return dropCotton();
    if (n == "Dcarrot" || n == "Dcream" || n == "Dball" || n == "Dbunnyinfected") return dropSimple(n);
    if (n == "Dinjection") return dropInjection();
    if (n == "Dbunny") return dropBunny();
    if (n == "Dbandage") return dropBandage();
    if (n == "Dedropper") return dropDropper();
    // The torch ends here too: it has no drop target, and tickTorchDone takes it off the pointer
    // when the check is over.
    return false;
}

bool Step4_Vetwick::dropCotton() {
    rt::Clip* d = dragObject.get();
    if (atEnd(*this, kDoc, "h_cotton")) {
        // The touch test needs the carried clip where it was let go, so it comes before
        // removeDragObject in all of these handlers.
        if (!touches(d, "water.hitwater")) return false;
        removeDragObject();  // step 8: into the water bowl
        sendTo("doctor", "normal");
        docHintCalled = false;
        docresponseTime = 0;
        // Merely hidden, so the bubble stays at "end" for attachCotton to show again with its next
        // picture.
        hide(*this, kDoc);
        // Starts the dipping, whose ninth frame calls attachCotton and puts the wet cotton on the
        // pointer.
        sendToFrame("water", 2);
        setClickable("hitfloor", false);
        updateScoreBar();
        return true;
    }
    // This picture comes from attachCotton, so the branch can't match before the cotton has been
    // dipped.
    if (atEnd(*this, kDoc, "h_bunny11")) {
        if (!touches(d, "bunny.bunnyhit")) return false;
        removeDragObject();  // step 9: the eyes cleaned
        sendToFrame("hand", 1);
        sendTo("doctor", "normal");
        docHintCalled = false;
        docresponseTime = 0;
        hide(*this, kDoc);
        sendTo("doctor", "lookbunny");
        sendTo("bunny", "clean eyes");
        updateScoreBar();
        return true;
    }
    // The proxy is the same one as in the two branches above; the picture alone marks this as the
    // antiseptic cotton.
    if (atEnd(*this, kDoc, "h_cotton1")) {
        if (!touches(d, "bunny.bunnyhit")) return false;
        removeDragObject();  // step 15: antiseptic on the wound
        sendTo("doctor", "normal");
        docHintCalled = false;
        docresponseTime = 0;
        hide(*this, kDoc);
        sendTo("doctor", "lookbunny");
        sendTo("baby1", "lookbunny1");
        sendTo("bunny", "apply cream");
        updateScoreBar();
        return true;
    }
    return false;
}

bool Step4_Vetwick::dropSimple(const std::string& n) {
    rt::Clip* d = dragObject.get();
    if (n == "Dcarrot") {
        if (!atEnd(*this, kHint, "h_carrot") || !touches(d, "bunny.bunnyhit")) return false;
        removeDragObject();  // step 13
        resetHint();
        sendTo("doctor", "lookbunny");
        playEffects("laugh");
        sendTo("bunny", "carrot eating");
        sendTo("baby1", "lookbunnylaugh");
    } else if (n == "Dcream") {
        if (!atEnd(*this, kDoc, "h_cream") || !touches(d, "bunny.bunnyhit")) return false;
        removeDragObject();  // step 16
        resetDHint();
        sendTo("doctor", "lookbunny");
        sendTo("baby1", "lookbunny1");
        sendTo("bunny", "cream apply");
    } else if (n == "Dball") {
        if (!atEnd(*this, kHint, "h_ball") || !touches(d, "bunny.bunnyhit")) return false;
        removeDragObject();  // step 22
        resetHint();
        sendToFrame("hand", 1);
        // The label matters beyond the pose: a tap on the doctor yields the syringe only while he
        // stands in one of his injection waiting states.
        sendTo("doctor", "ExpnormalInjection");
        sendTo("baby1", "lookbunny1");
        sendTo("bunny", "play with ball");
        setClickable("hitfloor", false);
        updateScoreBar();
        // Opened after the score bar has moved, as in the infected bunny's branch below; both
        // return early and skip the shared ending.
        showDHint("h_injection2");
        return true;
    } else {  // Dbunnyinfected
        if (!atEnd(*this, kHint, "h_bunny4") || !touches(d, "hitfloor")) return false;
        removeDragObject();  // step 1
        resetHint();
        sendTo("bunny", "normal");
        sendTo("baby1", "normal");
        setClickable("hitfloor", false);
        updateScoreBar();
        showDHint("h_sscope");
        setDHintPos(L::dhint.x, L::dhint.y);
        return true;
    }
    // Shared ending for the carrot and the cream, which open no new bubble here.
    setClickable("hitfloor", false);
    updateScoreBar();
    return true;
}

bool Step4_Vetwick::dropInjection() {
    rt::Clip* d = dragObject.get();
    // Unlike most drops, both cases want the bubble visible as well as at "end". The picture also
    // picks the target: the doctor for "h_injection1", the bunny for "h_injection2".
    if (open(*this, kDoc, "h_injection1")) {
        if (!touches(d, "doctor.doctorhit")) return false;
        removeDragObject();  // step 19: the filled syringe to the doctor
        resetDHint();
        sendTo("doctor", "withInjection");
        playEffects("bunnyno");
        sendTo("bunny", "no");
        sendTo("baby1", "lookbunny");
    } else if (open(*this, kDoc, "h_injection2")) {
        if (!touches(d, "bunny.bunnyhit")) return false;
        removeDragObject();  // step 23: the injection
        resetDHint();
        sendTo("doctor", "lookbunny");
        sendTo("bunny", "throw ball");
    } else {
        return false;
    }
    setClickable("hitfloor", false);
    updateScoreBar();
    return true;
}

bool Step4_Vetwick::dropBunny() {
    rt::Clip* d = dragObject.get();
    if (atEnd(*this, kHint, "h_bunny") || atEnd(*this, kHint, "h_bunny3")) {
        // Remembered before resetHint, because it chooses the next bubble: "h_bunny" leads to the
        // carrot, "h_bunny3" to the ball.
        const bool first = picture(*this, kHint, "h_bunny");
        if (!touches(d, "hitfloor")) return false;
        removeDragObject();  // steps 12 and 21: back on the bed
        resetHint();
        sendTo("baby1", "normal");
        sendTo("bunny", "normal1");
        setClickable("hitfloor", false);
        updateScoreBar();
        showHint(first ? "h_carrot" : "h_ball");
        return true;
    }
    if (atEnd(*this, kHint, "h_bunny2")) {
        if (!touches(d, "baby1.babyhit")) return false;
        removeDragObject();  // step 20: the frightened bunny to the heroine
        resetHint();
        setClickable("hitbunny", false);
        playEffects("bunnyno");
        // The stroking clip started here checks that her bubble's picture is still "h_bunny2"
        // before it opens "h_bunny3". Putting another picture up in this branch would stop the
        // story there.
        sendTo("baby1", "Move hand over bunny");
        setClickable("hitfloor", true);
        updateScoreBar();
        return true;
    }
    if (atEnd(*this, kHint, "h_bunny1")) {
        if (!touches(d, "baby1.babyhit")) return false;
        removeDragObject();  // step 25: the bandaged bunny home to her arms
        resetHint();
        // Her thank-you runs on into "happy1", the label that bunnyConfig names as final.
        sendTo("baby1", "ty");
        sendTo("doctor", "lookroxy");
        setClickable("hitbunny", false);
        updateScoreBar();
        return true;
    }
    return false;
}

bool Step4_Vetwick::dropBandage() {
    rt::Clip* d = dragObject.get();
    if (atEnd(*this, kDoc, "h_bandage")) {
        if (!touches(d, "bunny.bunnyhit")) return false;
        removeDragObject();  // step 17: on the face
        resetDHint();
        sendTo("doctor", "normal");
        sendTo("bunny", "with bandage");
        // Set after the label change, so that it acts on the bunny shown under "with bandage". The
        // flags below let setVisibility keep the same look later.
        sendToFrame("bunny.bunny.face", 4);
        isBandage = true;
        isCream = false;
        setClickable("hitfloor", false);
        updateScoreBar();
        showDHint("h_injection");
        return true;
    }
    if (atEnd(*this, kDoc, "h_bandage1")) {
        if (!touches(d, "bunny.bunnyhit")) return false;
        stopIndex(S::SOUND_BUNNYTENSE);  // step 24: on the body
        removeDragObject();
        resetDHint();
        sendTo("doctor", "normal");
        // Must be cleared along with setting isBandage1: setVisibility tests isBandage first, and
        // that branch leaves the body untouched, so the body bandage wouldn't be kept up.
        isBandage = false;
        isBandage1 = true;
        sendTo("bunny", "with bandage");
        sendToFrame("bunny.bunny.body", 2);
        setClickable("hitfloor", false);
        updateScoreBar();
        // Opens the tap area for the last carry, which the "h_bunny1" bubble below asks for.
        setClickable("hitbunny", true);
        sendTo("baby1", "normal");
        showHint("h_bunny1");
        return true;
    }
    return false;
}

bool Step4_Vetwick::dropDropper() {
    rt::Clip* d = dragObject.get();
    if (atEnd(*this, kDoc, "h_edropper")) {
        // Here the target is the whole bottle, not a hit area inside it.
        if (!touches(d, "eyedrop")) return false;
        removeDragObject();  // step 10: into the eye-drop bottle
        sendTo("doctor", "normal");
        docHintCalled = false;
        docresponseTime = 0;
        resetDHint();
        // Plays the filling, which calls attachDropper when it ends.
        sendToFrame("eyedrop", 2);
        setClickable("hitfloor", false);
        updateScoreBar();
        return true;
    }
    // Step 11: the doctor's bubble was reset, so only its picture still tells the step.
    if (picture(*this, kDoc, "h_bunny")) {
        // This "h_bunny" is in the doctor's bubble. The heroine's bubble uses the same picture
        // name for carrying the bunny back to bed, so the two must not be mixed up.
        if (!touches(d, "bunny.bunnyhit")) return false;
        removeDragObject();
        resetDHint();
        sendTo("doctor", "lookbunny");
        sendTo("baby1", "lookbunny1");
        updateScoreBar();
        sendTo("bunny", "Eye drop");
        return true;
    }
    return false;
}

// ============================================================================ taps

void Step4_Vetwick::clickActivity(const std::string& name) {
    // Taps are ignored while something is carried, so a filling can't start with a tool on the
    // pointer.
    if (dragObject) return;
    if (name == "antiseptic") {
        if (!open(*this, kDoc, "h_dettol")) return;
        // With the bubble reset, a second tap fails the open test above, and the bottle isn't
        // started twice.
        resetDHint();  // step 14
        sendToFrame("hand", 1);
        sendTo("doctor", "normal");
        sendToFrame("antiseptic", 3);
        updateScoreBar();
    } else if (name == "injection") {
        if (!open(*this, kDoc, "h_injection")) return;
        resetDHint();  // step 18
        sendToFrame("hand", 1);
        sendTo("doctor", "normal");
        // Plays the filling; when it is over the syringe moves to frame 3, which opens
        // "h_injection1" for the pick-up.
        sendToFrame("injection", 2);
        updateScoreBar();
    }
}

// ============================================================================ the torch check

void Step4_Vetwick::onMove(rt::Event&) {
    if (dragObject.name() != "Dtorch") return;
    const std::string pic = hintLabel(kDoc);
    // The picture is "h_torch" from the pick-up and "h_btorchmoving" once the close-up is ready,
    // so both count as the torch step.
    if (pic != "h_torch" && pic != "h_btorchmoving") return;
    // Moves made while the close-up is still opening or already closing don't count.
    if (!labelIs("bunnyZoom", "activity")) return;
    rubEye("bunnyZoom.hiteye1", hitCount1);
    rubEye("bunnyZoom.hiteye2", hitCount2);
}

// One move over an eye: two of them make one step of the torch bar, at most seven per eye.
void Step4_Vetwick::rubEye(const std::string& eye, int& hits) {
    if (!pointerOn(eye)) return;
    sendToFrame("hand", 1);
    rt::Clip* bar = sceneClip("bunnyZoom.torchBar");
    // Both limits are tested before counting. From frame 1 the bar needs 12 steps to reach 13, and
    // one eye gives at most 7, which brings it to frame 8; the other eye must supply the remaining
    // 5.
    if (!bar || bar->currentFrame() >= 13 || hits > 6) return;
    // The half-step counter is shared by both eyes: one move over each also makes a step, credited
    // to the eye of the second move. Twelve steps therefore take 24 counted moves.
    ++rubTimer2;
    if (rubTimer2 != 2) return;
    ++hits;
    bar->gotoAndStop(bar->currentFrame() + 1);
    rubTimer2 = 0;
}

void Step4_Vetwick::tickTorchDone() {
    // A one-shot signal, cleared before anything else so that the ending runs once however often
    // this is called.
    if (!flag1) return;
    flag1 = false;
    playEffects("Indicator");
    removeDragObject();
    // Puts the torch back on the tray, where the pick-up had blanked it.
    sendToFrame("torch", 1);
    rubTimer2 = 0;
    if (rt::Clip* z = sceneClip("bunnyZoom")) z->gotoAndPlay("return");
    resetDHint();
    // Mirrors the bubble relative to its present direction, so running this twice would undo it;
    // the cleared flag above prevents that.
    if (rt::Clip* b = bubbleClip(kDoc)) b->scaleX = -b->scaleX;
    sendTo("doctor", "normal");
    updateScoreBar();
}

// ============================================================================ attaches

void Step4_Vetwick::attachCotton() {
    sendTo("doctor", "normal");
    responseTime = 0;
    if (rt::Clip* c = sceneClip("Dcotton")) {
        // Frame 3 is the wet cotton. The frame is set before the proxy goes back on the pointer.
        c->gotoAndStop(3);
        attachProxy(c);
    }
    // The doctor's bubble is still at "end": shown again, it asks for the eyes at once.
    if (rt::Clip* b = bubbleClip(kDoc)) {
        b->visible = true;
        // Changing just the picture skips the opening animation, so dropCotton's test for
        // "h_bunny11" at "end" holds straight away.
        if (rt::Clip* pic = b->child<rt::Clip>("hint")) pic->gotoAndStop("h_bunny11");
    }
    sendTo("hand", "hand_bed");
    docHintCalled = true;
}

void Step4_Vetwick::attachDropper() {
    rt::Clip* dropper = sceneClip("Dedropper");
    if (dropper) dropper->gotoAndStop(2);
    // Returns the bottle to rest, then lowers the liquid in it to show that some was drawn.
    sendToFrame("eyedrop", 1);
    sendToFrame("eyedrop.syrup", 2);
    sendTo("doctor", "normal");
    sendTo("baby1", "normal");
    responseTime = 0;
    // A missing proxy skips the carry, but the bottle, the characters and the hand are still
    // updated.
    if (dropper) attachProxy(dropper);
    sendTo("hand", "h_dropperbunny");
    // The bubble stays closed; its picture alone now tells the eye-drop step.
    if (rt::Clip* b = bubbleClip(kDoc))
        if (rt::Clip* pic = b->child<rt::Clip>("hint")) pic->gotoAndStop("h_bunny");
}

// ============================================================================ guide hand

void Step4_Vetwick::SetHand() {
    rt::Clip* doc = bubbleClip(kDoc);
    // An open doctor's bubble takes precedence: whatever its picture, the heroine's ball hint
    // isn't looked at.
    const bool docOpen = doc && doc->visible && doc->currentLabel() == "end";
    if (docOpen) {
        if (picture(*this, kDoc, "h_injection2")) sendTo("hand", "hand_docinj");
    } else if (atEnd(*this, kHint, "h_ball")) {
        sendTo("hand", "hand_ballb");
    }
    // The pointing above works with empty hands; the table below needs a carried proxy and may
    // send the hand elsewhere.
    if (!dragObject) return;
    struct Row {
        const char* proxy;
        std::function<bool(const Step4_Vetwick&)> when;
        const char* hand;
    };
    // Built once and shared, which works because the tests capture nothing and get the level as an
    // argument. A proxy may have several rows, told apart by the bubble: "Dinjection" points to
    // the doctor with "h_injection1" and to the bed with "h_injection2".
    static const Row rows[] = {
        {"Dbandage", [](const Step4_Vetwick& l) { return picture(l, kDoc, "h_bandage") || atEnd(l, kDoc, "h_bandage1"); }, "hand_bed"},
        {"Dcotton", [](const Step4_Vetwick& l) { return atEnd(l, kDoc, "h_cotton"); }, "hand_chilli"},
        {"Dcotton", [](const Step4_Vetwick& l) { return picture(l, kDoc, "h_bunny11") || picture(l, kDoc, "h_cotton1"); }, "hand_bed"},
        {"Dedropper", [](const Step4_Vetwick& l) { return atEnd(l, kDoc, "h_edropper"); }, "hand_eyedrop"},
        {"Dcarrot", [](const Step4_Vetwick& l) { return atEnd(l, kHint, "h_carrot"); }, "hand_bed"},
        {"Dcream", [](const Step4_Vetwick& l) { return atEnd(l, kDoc, "h_cream"); }, "hand_bed"},
        {"Dbunny", [](const Step4_Vetwick& l) { return atEnd(l, kHint, "h_bunny") || atEnd(l, kHint, "h_bunny3"); }, "hand_bed"},
        {"Dbunnyinfected", [](const Step4_Vetwick& l) { return atEnd(l, kHint, "h_bunny4"); }, "hand_bed"},
        {"Dball", [](const Step4_Vetwick& l) { return atEnd(l, kHint, "h_ball"); }, "hand_bed"},
        {"Dbunny", [](const Step4_Vetwick& l) { return picture(l, kHint, "h_bunny2"); }, "hand_jack"},
        {"Dinjection", [](const Step4_Vetwick& l) { return atEnd(l, kDoc, "h_injection1"); }, "hand_doctor"},
        {"Dinjection", [](const Step4_Vetwick& l) { return atEnd(l, kDoc, "h_injection2"); }, "hand_bed"},
    };
    const std::string carried = dragObject.name();
    for (const Row& r : rows) {
        // The first row that fits wins. If none does, the hand stays where it was.
        if (carried != r.proxy || !r.when(*this)) continue;
        sendTo("hand", r.hand);
        return;
    }
}

// ============================================================================ the bunny's look

void Step4_Vetwick::setVisibility() {
    // The bunny in the heroine's arms, where one of her holding animations carries it.
    rt::Clip* baby = currentBaby.get();
    if (baby && baby->currentLabel() != "blank") {
        // Two levels down: the animation is `inbaby` on the heroine, and the bunny is `inbunny` on
        // that animation. Poses without a held bunny give null and are skipped.
        rt::Clip* in = baby->child<rt::Clip>("inbaby");
        rt::Clip* held = in ? in->child<rt::Clip>("inbunny") : nullptr;
        if (held) {
            rt::Clip* face = held->child<rt::Clip>("face");
            rt::Clip* body = held->child<rt::Clip>("body");
            if (isBandage1) {
                if (face) face->gotoAndStop("bandage");
                if (body) body->gotoAndStop("bandage");
            }
            if (isWound && face) face->gotoAndStop("wound");
        }
    }
    // The bunny on the bed.
    rt::Clip* bed = sceneClip("bunny");
    // The outer clip is the bed's set of states, the inner one the bunny drawn in the current
    // state; states without an inner bunny end the method here.
    rt::Clip* b = bed ? bed->child<rt::Clip>("bunny") : nullptr;
    if (!b) return;
    rt::Clip* face = b->child<rt::Clip>("face");
    rt::Clip* body = b->child<rt::Clip>("body");
    // One branch at most runs, so the order is a ranking: bandages before cream, cream before the
    // wound. With no flag set the face keeps the frame its animation gave it.
    if (isBandage) {
        if (face) face->gotoAndStop(4);
    } else if (isBandage1) {
        if (face) face->gotoAndStop(4);
        // The body is touched in this branch alone, as the second bandage is the one that goes
        // around it.
        if (body) body->gotoAndStop(2);
    } else if (isCream) {
        if (face) face->gotoAndStop(3);
    } else if (isWound) {
        if (face) face->gotoAndStop(2);
    }
}
