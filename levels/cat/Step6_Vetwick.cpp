/*
 * Sets up and runs the cat's dental visit: the level's settings, the room with its tray and
 * close-up, and the rules for taps, pick-ups, drops and rubbing. The doctor's bubble picture is
 * the state that ties it together. attachDragObject lets a tool go only under its own picture,
 * dropRules checks the picture again with the target, and chooseActivity moves it on, often when
 * an animation ends. Torch and brush work by movement instead of a drop, through onMove. A new
 * step therefore needs its label in the pick-up, the drop and the advance alike.
 */
#include "levels/cat/Step6_Vetwick.h"

#include <initializer_list>

#include "core/SoundController_Vetwick.h"
#include "core/Vetwick.h"
#include "core/clips/LevelKit.h"
#include "core/clips/ToolClips.h"
#include "levels/cat/AutoplayCat.h"
#include "levels/cat/CatCharacterClips.h"
#include "levels/cat/CatKit.h"
#include "levels/cat/CatPropClips.h"
#include "levels/cat/CatZoomClips.h"

using S = SoundController_Vetwick;
using rt::Look;
using rt::Pose;

// ============================================================================ constants

const LevelConfig& catConfig() {
    // Built once, on the first call, and handed out by reference afterwards.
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
        // Guard, refresh, clock, pointer, final state, reactions, carry, bar window, bar
        // step, then the bubble delays and the stethoscope beat.
        c.tickOrder = "ABDEFGHMNJK";
        c.bubbles = {{Bubble::jhint, Who::Friend, true},
                     {Bubble::rhint, Who::Pet, false},
                     {Bubble::dhint, Who::Doc, true, false, true}};
        c.reactions = {{Who::Friend, 60}, {Who::Doc, 60}};
        // The keys are the strings given to playEffects, so a spelling here must match its
        // callers. "GermAttack" and "germattck" are both in use and lead to the same sound.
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
        // Once the listening is done, the doctor asks for "h_torch", the picture under which the
        // torch can be picked up.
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

// ============================================================================ the scene

namespace {

namespace at {
constexpr rt::Point doctor{230, 300};
constexpr rt::Point table{80, 336};     // hittable
constexpr rt::Point bed{465, 346};      // the mattress; hitfloor lies over it
constexpr rt::Point cat{465, 296};      // roxy1
constexpr rt::Point jake{660, 292};
constexpr rt::Point dustbin{757, 420};
constexpr rt::Point zoom{400, 262};     // the close-up's centre
constexpr rt::Point newTooth{540, 395};
constexpr double trayY = 440;
// The tools a child taps, 76 points apart, then the treatment tools, smaller.
constexpr double stethoscopeX = 70, torchX = 146, openerX = 222, opener1X = 298, ratX = 374,
                 cameraX = 450;
// 44 apart, against 76 for the larger tools, to fit five on the rest of the tray.
constexpr double smallX[5] = {516, 560, 604, 648, 692};
}  // namespace at

const rt::ClipDef& listeningMarks() {
    static const rt::ClipDef d = handPointerDef({{{430, 288}, {452, 272}, {478, 272}, {500, 288}}});
    return d;
}

const rt::ClipDef& guideHand() {
    // The labels are the ones sent to "hand" elsewhere in the level. The brush position repeats
    // the close-up's layout: 400 - 215 and 262 + 105 give (185, 367), the brush's place when the
    // zoom is at full size.
    static const rt::ClipDef d = guideHandDef({
        {"hand_jack", at::jake.x, 222},
        {"hand_bed", at::bed.x, 322},
        {"hand_bed1", at::cat.x, 282},
        {"hand_dustbin", at::dustbin.x, 396},
        {"hand_pickOpener", at::cat.x, 300},
        {"hand_opener", at::table.x, 326},
        {"hand_brushdrop", at::zoom.x - 215, at::zoom.y + 105, false},
        // Into the open mouth, between the rows of teeth, so that the hand hides none.
        {"hand_zoom", at::zoom.x, at::zoom.y + 80},
    });
    return d;
}

Pose pose(rt::Point p, double scale = 1) { return Pose{p.x, p.y, scale, scale}; }

template <class T>
void roomLooks(rt::Def<T>& d) {
    // Wall, skirting and floor.
    d.look(Look::rect(800, 480, 0xe6f3faff, 0, 400, 240));
    d.look(Look::rect(800, 150, 0xd8c3a5ff, 0, 400, 405));
    d.look(Look::rect(800, 8, 0xbfa584ff, 0, 400, 334));
    // A window, a clinic sign and a paw-print poster.
    d.look(Look::rect(120, 110, 0xcfe8f7ff, 16, 740, 150).outline(0xffffffff, 6));
    d.look(Look::emoji("☁️", 40, 740, 140));
    d.look(Look::rect(96, 44, 0xffffffff, 12, 140, 100).outline(0x9fc9e3ff, 3));
    d.look(Look::emoji("🏥", 30, 112, 100));
    d.look(Look::emoji("🐾", 24, 160, 100));
    // The table the opener is laid on.
    d.look(Look::rect(110, 14, 0xb07d4fff, 6, at::table.x, at::table.y - 10));
    d.look(Look::rect(12, 60, 0x8c5f39ff, 4, at::table.x - 40, at::table.y + 26));
    d.look(Look::rect(12, 60, 0x8c5f39ff, 4, at::table.x + 40, at::table.y + 26));
    // The bed.
    d.look(Look::rect(20, 56, 0x9fc9e3ff, 4, at::bed.x - 110, at::bed.y + 36));
    d.look(Look::rect(20, 56, 0x9fc9e3ff, 4, at::bed.x + 110, at::bed.y + 36));
    d.look(Look::rect(270, 34, 0xffffffff, 14, at::bed.x, at::bed.y).outline(0x9fc9e3ff, 4));
    d.look(Look::rect(70, 20, 0xcfe8f7ff, 10, at::bed.x - 92, at::bed.y - 20));
    // The tool tray.
    d.look(Look::rect(760, 80, 0xf3e3c8ff, 22, 370, at::trayY).outline(kit::kRim, 3));
}

}  // namespace

void Step6_Vetwick::define(rt::Def<Step6_Vetwick>& d) {
    roomLooks(d);
    // ---- drop places and the people (the hit areas lie under what stands on them)
    d.place("hittable", hitArea(110, 100), 1, 1, pose(at::table));
    // Raised 24 above the mattress, towards where the cat is set down. It takes drops under
    // "h_roxy" and is closed once she lies there.
    d.place("hitfloor", hitArea(260, 100), 1, 1, Pose{at::bed.x, at::bed.y - 24});
    d.child<Mc_DoctorA_650>("doctor", 1, 1, pose(at::doctor));
    d.child<Mc_Roxystep2_1004>("roxy1", 1, 1, pose(at::cat));
    d.child<Mc_Jakestand3_4hospital_990>("jack", 1, 1, pose(at::jake));
    d.child<dustbin_987>("dustbin", 1, 1, pose(at::dustbin));
    // ---- the tray
    placeStethoscope(d, 1, 1, listeningMarks(), rt::Point{at::stethoscopeX, at::trayY});
    d.child<torch_793>("torch", 1, 1, Pose{at::torchX, at::trayY});
    d.child<Mc_CatOpener>("opener", 1, 1, Pose{at::openerX, at::trayY});
    d.child<Mc_CatOpener1>("opener1", 1, 1, Pose{at::opener1X, at::trayY});
    d.child<Mc_CatRat>("rat", 1, 1, Pose{at::ratX, at::trayY});
    d.child<Mc_CatCamera>("camera", 1, 1, Pose{at::cameraX, at::trayY});
    // The treatment tools rest on the tray too; the close-up holds the copies that are used.
    const double small = 0.62;
    // These share their names with the close-up's tools, so a path without "roxyZoom." means the
    // tray's copy. Mixing up the two would blank or light the wrong one.
    d.child<Mc_CatBrush>("brush", 1, 1, Pose{at::smallX[0], at::trayY, small, small});
    d.child<Mc_CatPogo>("pogo", 1, 1, Pose{at::smallX[1], at::trayY, small, small});
    d.child<Mc_CatJet>("jet", 1, 1, Pose{at::smallX[2], at::trayY, small, small});
    d.child<Mc_CatSucker>("sucker", 1, 1, Pose{at::smallX[3], at::trayY, small, small});
    d.child<Mc_CatCutter>("cutter", 1, 1, Pose{at::smallX[4], at::trayY, small, small});
    // ---- the top bar
    placeHud(d, 1, 1);
    // ---- the close-up and the new tooth offered over it
    d.child<Roxy_facezoom_1035>("roxyZoom", 1, 1, pose(at::zoom));
    d.child<Mc_CatNewTooth>("teeth", 1, 1, pose(at::newTooth));
    // ---- bubbles and the guide hand
    d.child<hintbubbleJake2_970>("jhint", 1, 1, Pose{615, 89}).hidden().noMouse();
    d.child<hintbubbleRoxy1_522>("rhint", 1, 1, Pose{at::cat.x, 200}).hidden().noMouse();
    d.child<hintbubbleDoctor_1070>("dhint", 1, 1, Pose{327, 111}).hidden().noMouse();
    d.place("hand", dataClip(guideHand()), 1, 1).noMouse();
    // ---- carry proxies, parked off stage
    const Pose parked{-700, 240};
    // The names matter: attachDragObject looks the proxies up by them, and dropRules and onMove
    // choose their case by the carried clip's name. The parking x of -700 lies well left of the
    // 800 wide room.
    d.child<Mc_Droxy>("Droxy", 1, 1, parked);
    d.child<Mc_Dtorch>("Dtorch", 1, 1, parked);
    d.child<Mc_Dopener>("Dopener", 1, 1, parked);
    d.child<Mc_Drat>("Drat", 1, 1, parked);
    d.child<Mc_Dcamera>("Dcamera", 1, 1, parked);
    d.child<Mc_Dpaste>("Dpaste", 1, 1, parked);
    d.child<Mc_Dbrush>("Dbrush", 1, 1, parked);
    d.child<Mc_Djet>("Djet", 1, 1, parked);
    d.child<Mc_Dsucker>("Dsucker", 1, 1, parked);
    d.child<Mc_Dcutter>("Dcutter", 1, 1, parked);
    d.child<Mc_Dteeth>("Dteeth", 1, 1, parked);
    placeTop(d, 1, 1);
    d.script(1, [](Step6_Vetwick& s) { s.stop(); });
}

// ============================================================================ start

void Step6_Vetwick::init() {
    registerCatDoctorDialogs();  // before the doctor first shows one
    LevelFramework::init();
    // The hook already installed is read first and handed to the new one, so that it isn't simply
    // lost.
    rt::runtime().hooks.autoplay = CatAutoplay::hook(*this, rt::runtime().hooks.autoplay);
}

void Step6_Vetwick::setInitState() {
    for (const char* n : {"roxy1", "handpointer", "roxyZoom"}) sendTo(n, "blank");
    // These open at their own step: the stethoscope when the cat is on the bed, the table when an
    // opener leaves her mouth, the jaw areas when brushing starts.
    for (const char* n : {"hittable", "roxyZoom.upperhit", "roxyZoom.lowerhit", "stethoscope"})
        setClickable(n, false);
    setCurrentFriend("jack");
    setCurrentDoc("doctor");
    frndresponseTime = 0;
    SetHand();
    sendTo("jack", "jakewidroxy");
}

// ============================================================================ helpers

bool Step6_Vetwick::zoomAtActivity() const { return labelIs("roxyZoom", "activity"); }

// Changes just the picture inside the doctor's bubble and leaves its visibility and frame alone.
// The level can thus move to a new step while the bubble stays hidden. A missing bubble or picture
// is ignored.
void Step6_Vetwick::setPicture(const std::string& label) {
    if (rt::Clip* b = bubbleClip(Bubble::dhint))
        if (rt::Clip* pic = b->child<rt::Clip>("hint")) pic->gotoAndStop(label);
}

// Empties the filter list before adding the glow, so repeated calls don't stack it. This also
// removes any other filter on the object. An unknown path does nothing.
void Step6_Vetwick::glow(const std::string& path, bool on) {
    rt::DisplayObject* o = find(path);
    if (!o) return;
    o->filters.clear();
    if (on) o->filters.push_back(gf);
}

void Step6_Vetwick::dhintStraightToEnd() {
    rt::Clip* b = bubbleClip(Bubble::dhint);
    if (!b) return;
    // The flag is up just for the jump, so that actDHint ignores a call made by the "end" frame.
    // Left on, it would silence later openings of the bubble as well.
    quietDHint_ = true;
    b->gotoAndStop("end");
    quietDHint_ = false;
}

void Step6_Vetwick::actDHint() {
    if (quietDHint_) return;  // shown straight at its open frame: no callback
    LevelFramework::actDHint();
}

namespace {
bool oneOf(const std::string& s, std::initializer_list<const char*> set) {
    for (const char* x : set)
        if (s == x) return true;
    return false;
}
}  // namespace

// ============================================================================ guide hand

void Step6_Vetwick::SetHand() {
    rt::Clip* d = bubbleClip(Bubble::dhint);
    const bool dOpen = d && d->visible && d->currentLabel() == "end";
    // The one hint that needs nothing in hand: the cat still holds an opener, and the doctor's
    // open bubble asks for it to be taken out.
    if (dOpen && oneOf(picture(), {"h_opener2", "h_opener6"})) sendTo("hand", "hand_pickOpener");
    if (!dragObject) return;
    const std::string carried = dragObject.name();
    const std::string pic = picture();
    if (carried == "Droxy" && hintLabel(Bubble::jhint) == "h_roxy") {
        sendTo("hand", "hand_bed");
    } else if (carried == "Dbrush" && pic == "h_brush2") {
        // Runs on the first call with the brush in hand. It changes the picture to "h_brushing",
        // so the next call falls through to the branch below, which sends the hand to frame 1 and
        // leaves the bubble alone.
        setPicture("h_brushing");
        setDHintPos(607, 140);
        if (d) d->visible = true;
        dhintStraightToEnd();
        docHintCalled = false;
    } else if (carried == "Dstethoscope" || carried == "Dbrush") {
        sendToFrame("hand", 1);
    } else if (carried == "Dopener" && pic == "h_opener3") {
        // The two picture checks on the opener must come before the general case at the end, which
        // would otherwise point at the cat for a drop on the dustbin or the table.
        sendTo("hand", "hand_dustbin");
    } else if (carried == "Dopener" && oneOf(pic, {"h_opener2", "h_opener6"})) {
        sendTo("hand", "hand_opener");
    } else if (oneOf(carried, {"Dopener", "Dcamera", "Drat"})) {
        sendTo("hand", "hand_bed1");
    }
}

// ============================================================================ taps

void Step6_Vetwick::clickActivity(const std::string& name) {
    // A tap during a carry must not start the scene again or reset the bubble.
    if (dragObject) return;
    // Both the friend's picture and the hand's label have to match, so the welcome can't be set
    // off by a tap on Jake at a later step.
    if (name == "jackhit" && hintLabel(Bubble::jhint) == "h_jack" && labelIs("hand", "hand_jack")) {
        docresponseTime = 0;
        resetJHint();
        sendToFrame("hand", 1);
        sendTo("doctor", "lookroxy");
        sendTo("jack", "say unwell");
        playEffects("RoxyEntry");
        updateScoreBar();
    }
}

// ============================================================================ pick-up

void Step6_Vetwick::attachDragObject() {
    // Decides by the tapped name whether something may be picked up, and readies the scene for it.
    // Branches that refuse either return or leave the proxy null, and then nothing is carried.
    const std::string& s = str;
    const std::string pic = picture();
    // True when the doctor's bubble is visible, has reached "end" and shows one of the given
    // pictures. A tool asked for this way can't be taken while the bubble is still opening.
    auto dOpen = [&](std::initializer_list<const char*> pics) {
        rt::Clip* b = bubbleClip(Bubble::dhint);
        return b && b->visible && b->currentLabel() == "end" && oneOf(pic, pics);
    };
    auto jOpen = [&](const char* p) { return bubbleShows(Bubble::jhint, p, true); };
    auto hideD = [&] {
        if (rt::Clip* b = bubbleClip(Bubble::dhint)) b->visible = false;
    };
    rt::Clip* proxy = nullptr;
    // Frame 0 means the proxy stays on the frame it has. The opener passes 1 or 2, as its one
    // proxy stands for both openers.
    auto take = [&](const char* name, int frame = 0) {
        proxy = sceneClip(name);
        if (proxy && frame) proxy->gotoAndStop(frame);
    };

    if (s == "jackhit") {
        if (!jOpen("h_roxy")) return;
        take("Droxy");
        // The bed takes the cat only from here until she is put down.
        setClickable("hitfloor", true);
        sendTo("jack", "normal");
        frndresponseTime = 0;
    } else if (s == "stethoscope") {
        pickStethoscope();  // carries it itself
        return;
    } else if (s == "torch") {
        if (!dOpen({"h_torch"})) return;
        take("Dtorch");
        docresponseTime = 0;
        sendTo("torch", "blank");
        // The picture is still "h_torch" here, and the close-up relies on that to take its torch
        // branches at frames 2 and 5. The cat goes to frame 2, the lit mouth.
        if (rt::Clip* z = sceneClip("roxyZoom")) z->gotoAndPlay(2);
        sendToFrame("roxyZoom.roxy1", 2);
        sendTo("roxyZoom.torch", "blank");
        // Hidden just for the zoom; frame 5 of the close-up shows the bubble again, mirrored and
        // with the rubbing picture.
        hideD();
        sendTo("doctor", "normal");
    } else if (s == "opener") {
        // The first opener is taken twice: under "h_opener" to go into the mouth and under
        // "h_opener3" to go into the dustbin.
        if (!dOpen({"h_opener", "h_opener3"})) return;
        take("Dopener", 1);
        sendTo("opener", "blank");
        sendTo("jack", "normal");
    } else if (s == "opener1") {
        if (!dOpen({"h_opener1", "h_opener5"})) return;
        take("Dopener", 2);
        sendTo("opener1", "blank");
        sendTo("jack", "normal");
    } else if (s == "rat") {
        if (!dOpen({"h_rat"})) return;
        take("Drat");
        sendTo("rat", "blank");
    } else if (s == "camera") {
        if (!dOpen({"h_camera"})) return;
        take("Dcamera");
        sendTo("camera", "blank");
    } else if (s == "roxy1") {
        // A tap on the cat has two meanings. Under these pictures it takes the second opener out
        // of her mouth, hence proxy frame 2; under Jake's "h_roxy11" it lifts the cat herself. At
        // other times the proxy stays null.
        if (dOpen({"h_opener2", "h_opener6"})) {
            take("Dopener", 2);
            sendTo("roxy1", "normal");  // the opener leaves her mouth
            // The table has to accept a drop before the opener can be put down; the drop closes it
            // again.
            setClickable("hittable", true);
        } else if (jOpen("h_roxy11")) {
            take("Droxy");
            sendTo("roxy1", "blank");
        }
    } else if (s == "paste1") {
        // Only once the close-up has opened: its opening shows the paste again at its end,
        // and a paste taken before would be a second one that nothing takes any more.
        if (pic != "h_paste1" || !zoomAtActivity()) return;
        take("Dpaste");
        sendTo("roxyZoom.pogo", "blank");
        hideD();
        sendTo("hand", "hand_brushdrop");
    } else if (s == "brush") {
        if (pic != "h_brush2") return;
        take("Dbrush");
        // Gives the mouth over to the two jaw areas, which brushMove opens. brushingDone turns
        // this area back on.
        setClickable("roxyZoom.hitcat", false);
        sendTo("roxyZoom.brush", "blank");
        hideD();
    } else if (s == "jet") {
        if (pic != "h_jet") return;
        take("Djet");
        sendTo("roxyZoom.jet", "blank");
        hideD();
        sendTo("hand", "hand_zoom");
    } else if (s == "sucker") {
        if (pic != "h_sucker") return;
        take("Dsucker");
        hideD();
        sendTo("roxyZoom.sucker", "blank");
        // Keeps the rinse water in the mouth while the sucker is carried; the drop then moves the
        // cat on to "sucker".
        sendTo("roxyZoom.roxy1", "water");
        sendTo("hand", "hand_zoom");
    } else if (s == "cutter") {
        if (pic != "h_cutter") return;
        take("Dcutter");
        hideD();
        sendTo("roxyZoom.cutter", "blank");
        // Frame 9 holds the bad tooth in a clip that waits on its first frame, ready for the drop
        // to play it.
        sendToFrame("roxyZoom.roxy1", 9);
        sendTo("hand", "hand_zoom");
    } else if (s == "hitteeth") {
        // The label check refuses the tooth while it is still growing in or already going off.
        if (pic != "h_teeth" || !labelIs("teeth", "activity")) return;
        take("Dteeth");
        hideD();
        // The loop began when the tooth was offered and has to be stopped by hand here.
        stopIndex(S::SOUND_HIGHLIGHTLOOP);
        if (rt::Clip* t = sceneClip("teeth")) t->gotoAndPlay("return");
        // Shows the gap already during the carry, so that the player sees where the tooth belongs.
        sendToFrame("roxyZoom.roxy1", 10);
        sendTo("hand", "hand_zoom");
    }
    // Reached with null when no branch matched or the proxy wasn't found, so that no empty carry
    // is started.
    if (proxy) startCarry(proxy);
}

// ============================================================================ drops

bool Step6_Vetwick::dropRules() {
    // Returns true when the drop was accepted and the proxy let go, and false when no rule fits.
    // The checks come before any change to the scene, so a refused drop leaves the step as it was.
    rt::Clip* d = dragObject.get();
    if (!d) return false;
    auto keep = self();
    // Copies, because the steps below remove the carried clip and change the picture while these
    // are still needed.
    const std::string name = d->name;
    const std::string pic = picture();
    rt::Clip* dBubble = bubbleClip(Bubble::dhint);
    const bool dEnd = dBubble && dBubble->currentLabel() == "end";
    rt::Clip* jBubble = bubbleClip(Bubble::jhint);
    const bool jEnd = jBubble && jBubble->currentLabel() == "end";
    // Gives the proxy's named hit child, or the whole proxy when there is none, so that a large
    // picture can be tested by its working end.
    auto part = [&](const char* child) -> rt::DisplayObject* {
        rt::DisplayObject* p = d->childByName(child).get();
        return p ? p : d;
    };
    auto hideD = [&] {
        if (dBubble) dBubble->visible = false;
    };
    // The common ending of an accepted drop: release the proxy, then advance the score bar. A rule
    // that returned true without it would leave the proxy in hand.
    auto done = [&] {
        removeDragObject();
        updateScoreBar();
        return true;
    };

    if (name == "Dstethoscope") return dropStethoscope();

    if (name == "Droxy") {
        // Jake's bubble rules here, since both cat moves are his requests: "h_roxy" puts her on
        // the bed and "h_roxy11" gives her back to him.
        if (!jEnd) return false;
        const std::string jpic = hintLabel(Bubble::jhint);
        if (jpic == "h_roxy" && touches(part("hitcat"), "hitfloor")) {
            resetJHint();
            sendTo("roxy1", "normal");
            setClickable("hitfloor", false);
            // Opens the next step: the stethoscope was closed at the start and can be picked up
            // from now on.
            setClickable("stethoscope", true);
            showDHint("h_sscope");
            setDHintPos(327, 111);
            sendTo("jack", "normal");
            playEffects("RoxyEntry");
            return done();
        }
        if (jpic == "h_roxy11" && touches(part("hitcat"), "jack.jackhit")) {
            resetJHint();
            sendTo("jack", "tydoc");
            sendTo("doctor", "lookroxy");
            return done();
        }
        return false;
    }

    if (name == "Dopener") {
        // The picture tells which opener is carried and where it belongs: "h_opener", "h_opener1"
        // and "h_opener5" go into the mouth, "h_opener2" and "h_opener6" onto the table, and
        // "h_opener3" into the dustbin.
        if (!dEnd) return false;
        rt::DisplayObject* tip = part("hitopener");
        if (pic == "h_opener" && touches(tip, "roxy1.hitcat")) {
            resetDHint();
            sendTo("roxy1", "mouth opener");
            sendTo("doctor", "normal");
            return done();
        }
        if (pic == "h_opener1" && touches(tip, "roxy1.hitcat")) {
            resetDHint();
            sendTo("roxy1", "mouth opener1");
            sendToFrame("rat", 1);
            showDHint("h_camera");
            sendTo("doctor", "normal");
            return done();
        }
        if (pic == "h_opener2" && touches(tip, "hittable")) {
            resetDHint();
            // Puts the second opener back on the tray, where it can be taken again under
            // "h_opener5".
            sendToFrame("opener1", 1);
            setClickable("hittable", false);
            sendTo("doctor", "dailog3");
            return done();
        }
        if (pic == "h_opener3" && touches(tip, "dustbin.hitdustbin")) {
            resetDHint();
            if (rt::Clip* bin = sceneClip("dustbin")) bin->gotoAndPlay(2);
            setClickable("hittable", false);
            sendTo("doctor", "normal");
            return done();
        }
        if (pic == "h_opener6" && touches(tip, "hittable")) {
            resetDHint();
            sendToFrame("opener1", 1);
            sendTo("doctor", "normal");
            setClickable("hittable", false);
            // The last opener is out, so the request passes from the doctor to Jake, who asks for
            // his cat.
            showJHint("h_roxy11");
            return done();
        }
        if (pic == "h_opener5" && touches(tip, "roxy1.hitcat")) {
            resetDHint();
            sendTo("roxy1", "mouth opener3");
            // chooseActivity reads the picture afresh, so it must still be "h_opener5" after the
            // reset above; that is what opens the treatment close-up.
            chooseActivity();
            sendTo("doctor", "normal");
            return done();
        }
        return false;
    }

    if (name == "Drat") {
        if (!dEnd || pic != "h_rat" || !touches(part("hitrat"), "roxy1.hitcat")) return false;
        resetDHint();
        sendToFrame("opener", 1);  // she has let go of it
        docresponseTime = 0;
        sendTo("doctor", "lookroxy");
        sendTo("jack", "lookroxy");
        playEffects("CatMeow");
        sendTo("roxy1", "Play with rat toy");
        return done();
    }

    if (name == "Dcamera") {
        if (!dEnd || pic != "h_camera" || !touches(d, "roxy1.hitcat")) return false;
        sendTo("roxy1", "Mouth with camera");
        docHintCalled = false;
        sendTo("doctor", "lookroxy");
        sendTo("jack", "lookroxy");
        // Tells the close-up that its next closing follows the germ view and not the torch.
        isCamera = false;
        docresponseTime = 0;
        hideD();  // not reset: the close-up reads "h_camera" from it
        sendToFrame("hand", 1);
        return done();
    }

    // The close-up takes its drops only while it stands open: its opening resets the brush.
    if (name == "Dpaste") {
        if (pic != "h_paste1" || !zoomAtActivity() || !touches(d, "roxyZoom.brush")) return false;
        // Frame 2 holds the clip that puts the paste on, and its last frame calls chooseActivity.
        // The picture must stay "h_paste1" until then.
        sendToFrame("roxyZoom.brush", 2);
        hideD();
        docresponseTime = 0;
        sendTo("doctor", "normal");
        sendToFrame("hand", 1);
        return done();
    }

    // The treatment drops count only with the close-up fully open, so nothing can be dropped into
    // a mouth that is still growing or shrinking.
    auto onMouth = [&](rt::DisplayObject* probe) {
        return zoomAtActivity() && touches(probe, "roxyZoom.hitcat");
    };
    auto settle = [&] {
        hideD();
        docresponseTime = 0;
        sendTo("doctor", "normal");
        sendToFrame("hand", 1);
    };
    if (name == "Djet") {
        if (pic != "h_jet" || !onMouth(part("hitjet"))) return false;
        // The rinse clip sits on this frame and carries on alone. At its end it shows the jet
        // again and moves the picture to "h_sucker".
        sendTo("roxyZoom.roxy1", "jet");
        settle();
        return done();
    }
    if (name == "Dsucker") {
        if (pic != "h_sucker" || !onMouth(d)) return false;
        hideD();
        sendTo("roxyZoom.roxy1", "sucker");
        settle();
        return done();
    }
    if (name == "Dcutter") {
        if (!dEnd || pic != "h_cutter" || !onMouth(d)) return false;
        // The clip has been waiting since the cutter was picked up. Its last frame moves on to
        // "h_teeth".
        if (rt::Clip* a = sceneClip("roxyZoom.roxy1.cuttinganim")) a->gotoAndPlay(2);
        settle();
        return done();
    }
    if (name == "Dteeth") {
        if (pic != "h_teeth" || !onMouth(d)) return false;
        // The cat must be on frame 10 before the next line, since `anim` is placed on that frame
        // alone.
        sendToFrame("roxyZoom.roxy1", 10);
        if (rt::Clip* a = sceneClip("roxyZoom.roxy1.anim")) a->gotoAndPlay(2);
        settle();
        return done();
    }
    return false;
}

// ============================================================================ the close-up

void Step6_Vetwick::chooseActivity() {
    auto keep = self();
    // Read once, so a call makes one step even though the branches change the picture. The chain
    // is "h_opener5", "h_paste1", "h_brush2", then after brushing "h_jet", "h_sucker", "h_cutter",
    // "h_teeth". Other pictures do nothing, so it may be called at any closing.
    const std::string pic = picture();
    if (pic == "h_camera") {
        // Comes from the closing of the germ view. The opener is still in her mouth, and the
        // doctor now asks for it to be taken out.
        sendTo("roxy1", "mouth opener3");
        showDHint("h_opener2");
        setDHintPos(320, 99);
        sendToFrame("camera", 1);
    } else if (pic == "h_opener5") {
        if (rt::Clip* z = sceneClip("roxyZoom")) z->gotoAndPlay(2);
        docresponseTime = 0;
        sendTo("doctor", "normal");
        // Blanks the main stage's tools so that they aren't seen twice beside the close-up. They
        // come back after the new tooth, when the close-up shuts.
        for (const char* t : {"jet", "pogo", "brush", "cutter", "sucker"}) sendTo(t, "blank");
        sendTo("roxyZoom.roxy1", "brushing");
        playEffects("GermAttack");
        setPicture("h_paste1");  // the bubble stays hidden
        playEffects("HighlightSound");
        glow("roxyZoom.pogo", true);
    } else if (pic == "h_paste1") {
        // Moves the glow from the finished tool to the next. The sound, the glow and the picture
        // change together, as the bubble itself stays hidden and the glow is what guides the
        // player.
        glow("roxyZoom.pogo", false);
        sendToFrame("roxyZoom.pogo", 1);
        setPicture("h_brush2");
        playEffects("HighlightSound");
        glow("roxyZoom.brush", true);
    } else if (pic == "h_jet") {
        glow("roxyZoom.jet", false);
        setPicture("h_sucker");
        playEffects("HighlightSound");
        glow("roxyZoom.sucker", true);
    } else if (pic == "h_sucker") {
        glow("roxyZoom.sucker", false);
        setPicture("h_cutter");
        playEffects("HighlightSound");
        glow("roxyZoom.cutter", true);
    } else if (pic == "h_cutter") {
        setPicture("h_teeth");
        playEffects("HighlighLoop");
        // Played from frame 2, the new tooth grows in and stops at "activity", the label that
        // attachDragObject waits for.
        if (rt::Clip* t = sceneClip("teeth")) t->gotoAndPlay(2);
    }
}

// Ends the torch step once the bar is full: the proxy goes, the torch returns to the tray and the
// close-up shuts. While isCamera is still set, that closing asks for the first opener.
void Step6_Vetwick::afterTorch() {
    auto keep = self();
    playEffects("Indicator");
    removeDragObject();
    sendToFrame("torch", 1);
    // The brush counts with the same variable, so a leftover 1 would make its first stroke count
    // double.
    rubTimer2 = 0;
    if (rt::Clip* z = sceneClip("roxyZoom")) z->gotoAndPlay("zoomout");
    resetDHint();
    if (rt::Clip* b = bubbleClip(Bubble::dhint)) b->scaleX = -b->scaleX;  // faces the doctor again
    sendTo("doctor", "normal");
    updateScoreBar();
}

// Runs the two tools that work by rubbing; the other carried things do their work when dropped.
// Without a carried object there is nothing to do.
void Step6_Vetwick::onMove(rt::Event&) {
    if (!dragObject) return;
    auto keep = self();
    const std::string carried = dragObject.name();
    if (carried == "Dtorch")
        rubTorch();
    else if (carried == "Dbrush")
        brushMove();
}

void Step6_Vetwick::rubTorch() {
    // Both checks are needed: the picture changes only when the zoom reaches frame 5, and the
    // label is gone again as soon as the closing starts.
    if (picture() != "h_torchmoving" || !zoomAtActivity()) return;
    sendTo("doctor", "normal");
    rt::Clip* bar = sceneClip("roxyZoom.torchBar");
    if (!bar || bar->currentFrame() >= 13 || !pointerOn("roxyZoom.hitcat")) return;
    // Two moves over the mouth advance the bar by one frame, so going from frame 1 to frame 12
    // takes 22 moves. Moves beside the mouth neither count nor reset the counter.
    if (++rubTimer2 == 2) {
        bar->nextFrame();  // frame 12 calls afterTorch
        rubTimer2 = 0;
    }
}

// Brushes whichever jaw is under the pointer. "h_brush2" is accepted beside "h_brushing" because
// the label changes in SetHand, which may not have run before the first move.
void Step6_Vetwick::brushMove() {
    sendToFrame("hand", 1);
    if (!oneOf(picture(), {"h_brush2", "h_brushing"}) || !zoomAtActivity()) return;
    setClickable("roxyZoom.hitcat", false);
    setClickable("roxyZoom.upperhit", true);
    setClickable("roxyZoom.lowerhit", true);
    docHintCalled = false;
    docresponseTime = 0;
    sendTo("doctor", "normal");
    // Frame 5 holds the two jaw clips looked up below; on another frame there would be no jaw to
    // step.
    sendToFrame("roxyZoom.roxy1", 5);
    // One counter for both jaws: the move that brings it to 2 steps the jaw under the pointer.
    for (const char* jaw : {"upper", "lower"}) {
        rt::Clip* j = sceneClip(std::string("roxyZoom.roxy1.teeth.") + jaw);
        // Passes over a jaw that has reached frame 7, so further rubbing on it can't use up counts
        // meant for the other one or step past the last frame.
        if (!j || j->currentFrame() > 6 || !pointerOn(std::string("roxyZoom.") + jaw + "hit")) continue;
        if (++rubTimer2 == 2) {
            rubTimer2 = 0;
            playEffects("Brushing");
            // Frames go 1, 4, 7, so a jaw is clean after two steps, which is four moves, and both
            // together take eight.
            j->gotoAndStop(j->currentFrame() + 3);
        }
    }
    rt::Clip* up = sceneClip("roxyZoom.roxy1.teeth.upper");
    rt::Clip* low = sceneClip("roxyZoom.roxy1.teeth.lower");
    // With steps of three, a frame of 6 or more means 7, so this fires when both jaws are clean.
    if (up && low && up->currentFrame() >= 6 && low->currentFrame() >= 6) brushingDone();
}

// Undoes what brushing set up: the jaw areas close, the brush goes back without its paste, and the
// mouth area opens again. It then moves on to the jet itself, since chooseActivity has no branch
// for the brushing pictures.
void Step6_Vetwick::brushingDone() {
    setClickable("roxyZoom.upperhit", false);
    setClickable("roxyZoom.lowerhit", false);
    removeDragObject();
    sendToFrame("roxyZoom.brush", 1);
    glow("roxyZoom.brush", false);
    setClickable("roxyZoom.hitcat", true);
    docresponseTime = 0;
    sendTo("doctor", "normal");
    stopIndex(S::SOUND_BRUSHING);
    // The germ sound has run since the treatment opened and ends here, with the teeth clean.
    stopIndex(S::SOUND_GERMATTACK);
    if (rt::Clip* b = bubbleClip(Bubble::dhint)) b->visible = false;
    playEffects("HighlightSound");
    // From here on the jet can be picked up. The cat stays on the clean jaws until the jet is
    // dropped on the mouth.
    setPicture("h_jet");
    docHintCalled = false;
    glow("roxyZoom.jet", true);
    updateScoreBar();
}

// Silences the brush when the pointer leaves a jaw area with the brush in hand. The next counted
// stroke in brushMove starts the sound again.
void Step6_Vetwick::onOut(rt::Event& e) {
    LevelFramework::onOut(e);
    if (!e.target || dragObject.name() != "Dbrush") return;
    const std::string& n = e.target->name;
    if (n == "upperhit" || n == "lowerhit") stopIndex(S::SOUND_BRUSHING);
}
