/*
 * Drives the treatment of Charlie as a chain of steps, using the pictures in the three hint
 * bubbles as the story state. A tap, pick-up or drop is accepted when the expected picture is up;
 * it then moves the clips and the bubble is reset, hidden or given the next picture. Carried
 * things are proxy clips parked in the scene: attachDragObject() picks one by the pressed name in
 * `str`, and dropRules() judges it by its own name where it lands. The close-up `legZoom` runs the
 * leg work, and afterZoomOut() chooses the picture after each step. charlieDone() sets the final
 * laughing scene.
 */
#include "levels/bird/Step5_Vetwick.h"

#include "core/SoundController_Vetwick.h"
#include "core/Vetwick.h"
#include "core/clips/LevelKit.h"
#include "levels/bird/AutoplayBird.h"
#include "levels/bird/BirdKit.h"
#include "levels/bird/BirdLayout.h"
#include "levels/bird/BirdProps.h"
#include "levels/bird/BirdZoomClips.h"
#include "levels/bird/CharlieClips.h"
#include "levels/bird/JakeClips.h"

using S = SoundController_Vetwick;
using rt::Look;
namespace L = bird::layout;
using bird::at;

namespace {

// The definition is a function-local static, built at the first call, so the returned reference
// stays valid for as long as the program uses it.
const rt::ClipDef& listeningMarks() {
    static const rt::ClipDef d = handPointerDef({{{460, 318}, {505, 306}, {550, 306}, {595, 318}}});
    return d;
}

// The labels are the names that SetHand(), the pick-ups and the attach methods send to `hand`, so
// a renamed label must change there too. "hand_dropping" is more than a position: dropRules()
// tests it to recognise the second half of the dropper step.
const rt::ClipDef& guideHand() {
    static const rt::ClipDef d = guideHandDef({
        {"hand_bed", 520, 336},
        {"hand_jack", L::jack.x, 250},
        // Charlie's own bubble stands over her on the basin: point at her from below.
        {"hand_charlie2", L::charlie.x, L::charlie.y + L::perchLift + 10, false},
        {"hand_drop", L::drop.x, L::drop.y - 20},
        {"hand_dropping", L::charlie.x, 280},
        {"hand_leg", L::leg.x, L::leg.y - 10},
    });
    return d;
}

// One name ties three things together: the level's tap area, the nail clip inside `legZoom`, and
// the clipper animation that NailCutting() finds by putting "cut" in front, so "nail3" leads to
// "cutnail3".
const char* const kNails[4] = {"nail1", "nail2", "nail3", "nail4"};

}  // namespace

// The lambda fills the settings once, at the first call, and later calls return the same constant
// object. Its clip paths and labels must match the names placed in define().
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
        // The left column holds the names by which effects are requested; the playEffects() calls
        // of this level, such as "swish" or "CharlieEntry", use names from here.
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
        // This block bridges two steps of the chain: dropping Charlie on the bed brings up
        // "h_sscope", the picture named here for the drop, and "h_xray" is the picture
        // attachDragObject() requires before the x-ray can be lifted.
        StethoscopeSpec& st = c.stethoscope;
        st.used = true;
        st.target = "charlie2.charliehit";
        st.dropPicture = "h_sscope";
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

// ============================================================================ scene

void Step5_Vetwick::define(rt::Def<Step5_Vetwick>& d) {
    placeClinicRoom(d, 1, 1, listeningMarks());
    // the wall shelf of the dressing tools, the basin Charlie flies to, its towel
    d.look(1, 1, Look::rect(236, 12, 0xb9855bff, 4, 124, 130));
    d.place("drain", rt::boxFactory(Look::rect(130, 30, 0xd6eaf8ff, 14).outline(0x85929eff, 3)), 1, 1,
            at(L::basin)).noMouse();
    d.place("towel", rt::boxFactory(Look::rect(34, 56, 0xf5cba7ff, 6).outline(0xdc7633ff, 2)), 1, 1,
            at(L::towel)).noMouse();
    d.place("dettol", birdTool("dettol"), 1, 1, at(L::dettol));
    d.place("nailcutter", birdTool("nailcutter"), 1, 1, at(L::nailcutter));
    d.place("plaster", birdTool("plaster"), 1, 1, at(L::plaster));
    d.child<BAND1a_932>("gauzeband", 1, 1, at(L::gauzeband, 0.5));
    d.place("cottonroll", birdTool("cottonroll"), 1, 1, at(L::cottonroll));
    // the tray, right of the stethoscope
    d.child<Mc_Injectionbottle_927>("drop", 1, 1, at(L::drop));
    d.place("dropper", birdTool("dropper"), 1, 1, at(L::dropper));
    d.place("xray", birdTool("xray"), 1, 1, at(L::xray));
    d.place("chilli", birdTool("chilli"), 1, 1, at(L::chilli));
    // the patient and her friend
    d.child<Mc_Charliestep2_878>("charlie2", 1, 1, at(L::charlie));
    d.child<Mc_Jakestand3_4hospitalforcharlie_887>("jack", 1, 1, at(L::jack));
    // Both bubbles start hidden at the positions the story later sets again: 600, 113 in
    // setInitState() and 527, 120 when the chilli reaches Jake.
    d.child<hintbubbleJake2_970>("jhint", 1, 1, rt::Pose{600, 113}).hidden();
    d.child<charliehiont_978>("chint", 1, 1, rt::Pose{527, 120}).hidden();
    placeHud(d, 1, 1);
    // the close-ups, then the level's tap areas over them
    d.child<Charli_legzoom_941>("xrayzoom", 1, 1);
    d.child<Charli_legzoomcopy_954>("legZoom", 1, 1);
    d.hit("hitcotton", 1, 1, at(L::zoomCotton), 74, 74);
    // These areas lie over the close-up and would take presses meant for what is below, so
    // setInitState() switches them off, picking up the cutter switches them on, and afterZoomOut()
    // switches them off after the fourth nail.
    for (int i = 0; i < 4; ++i) d.hit(kNails[i], 1, 1, at(L::nails[i]), 66, 66);
    // The names are a contract: attachDragObject() and the attach methods fetch a proxy by name,
    // and dropRules() picks its branch by the same name.
    for (const char* p : {"Dcharlie", "Dcharlieleg", "Dcharlielegbandage", "Dxray", "Dchilli", "Ddropper",
                          "Dcotton", "Dcutter", "Dgauzeband", "Dcottonroll"})
        d.place(p, birdProxy(p), 1, 1, at(L::park));
    // The guide hand is placed after the proxies, so it shows over them, and ignores the mouse so
    // that it does not catch the press or drop it points at.
    d.place("hand", dataClip(guideHand()), 1, 1).noMouse();
    placeTop(d, 1, 1);
    d.script(1, [](Step5_Vetwick& s) { s.stop(); });
}

// ============================================================================ start

void Step5_Vetwick::init() {
    // Both factories are registered before the framework's init runs. Each call makes a fresh
    // clip, so no dialog instance is shared between two showings.
    Mc_DoctorA_650::setDialog("Doctordialog1", [] { return rt::Ptr(std::make_shared<Mc_DoctorAnormaldialog_675>()); });
    Mc_DoctorA_650::setDialog("laugh2", [] { return rt::Ptr(std::make_shared<Mc_DoctorAlaughingldjsljfg_670>()); });
    LevelFramework::init();
    // The hook already installed is read and passed along before the assignment replaces it.
    rt::runtime().hooks.autoplay = BirdAutoplay::hook(*this, rt::runtime().hooks.autoplay);
}

// Puts the level at the head of the chain: close-ups and patient blank, nails and floor area not
// clickable, and "h_charlie" as the first picture. The floor area is switched on by the pick-ups
// that need it and off again by their drops.
void Step5_Vetwick::setInitState() {
    for (const char* n : {"charlie2", "handpointer", "legZoom", "xrayzoom"}) sendTo(n, "blank");
    setClickable("hitfloor", false);
    for (const char* n : kNails) setClickable(n, false);
    setCurrentFriend("jack");
    setCurrentDoc("doctor");
    petresponseTime = frndresponseTime = docresponseTime = 0;
    showJHint("h_charlie");
    setJHintPos(600, 113);
    SetHand();
    sendTo("jack", "ExpnormalCharlieleg");
}

void Step5_Vetwick::tickDropperAttach() {
    // attachDropper() clears the flag, so one raise gives one attachment however many ticks
    // follow.
    if (dropFlag) attachDropper();
}

// ============================================================================ story state

bool Step5_Vetwick::atEnd(Bubble b) const {
    // A bubble that cannot be found counts as not finished. Rules that use this wait for the
    // bubble's "end" label, while those that read only the picture can pass earlier.
    rt::Clip* c = bubbleClip(b);
    return c && c->currentLabel() == "end";
}

void Step5_Vetwick::setDPicture(const std::string& label) {
    // Changes only the picture inside the bubble and does not go through showDHint().
    sendTo("dhint.hint", label);
    rt::trace("hint dhint " + label);
}

void Step5_Vetwick::hideDHint() {
    // Hides the bubble but leaves its picture alone, and the close-up depends on that: the cotton
    // pick-up hides the bubble, yet the later drop still has to find "h_cotton" in dPic().
    if (rt::Clip* b = bubbleClip(Bubble::dhint)) b->visible = false;
}

void Step5_Vetwick::clearGlow(const std::string& path) {
    if (rt::DisplayObject* o = find(path)) o->filters.clear();
}

// ============================================================================ guide hand, glow

void Step5_Vetwick::SetHand() {
    auto hand = [this](const char* label) { sendTo("hand", label); };
    // With nothing carried there is a target for the hand only when Charlie's bubble shows
    // "h_jack"; otherwise the current close-up tool glows. With a proxy in hand, the proxy and the
    // pictures together choose the target, and the first matching branch wins.
    if (!dragObject) {
        if (bubbleShows(Bubble::chint, "h_jack")) {
            hand("hand_charlie2");
            return;
        }
        std::string d = dPic();
        // These four pictures belong to steps outside the close-up, and glowFor() has no tool
        // listed for them.
        if (d != "h_sscope" && d != "h_xray" && d != "h_drop" && d != "h_dropper") glowFor(d);
        return;
    }
    std::string p = dragObject.name(), j = jPic();
    if ((p == "Dcharlie" && j == "h_charlie") || j == "h_charlie2" ||
        (j == "h_charlie3" && atEnd(Bubble::jhint))) {
        hand("hand_bed");
    } else if (p == "Dcotton" || p == "Dcottonroll") {
        hand("hand_leg");
    } else if (bubbleShows(Bubble::jhint, "h_charlie4") ||
               (p == "Dchilli" && bubbleShows(Bubble::jhint, "h_chilli"))) {
        // the hand stays as it is
    } else if (p == "Dxray" && bubbleShows(Bubble::dhint, "h_xray", false)) {
        hand("hand_bed");
    } else if (p == "Ddropper" && bubbleShows(Bubble::dhint, "h_dropper", false)) {
        hand("hand_drop");
    } else if (p == "Dcharlieleg" && cPic() == "h_jack") {
        hand("hand_jack");
    }
}

void Step5_Vetwick::glowFor(const std::string& picture) {
    static const std::pair<const char*, const char*> kTools[] = {
        {"h_dettol", "legZoom.dettol.dettol.bottle"}, {"h_cotton", "legZoom.dettol.cotton"},
        {"h_nailcutter", "legZoom.nailcutter"},       {"h_plaster", "legZoom.plaster"},
        {"h_gauze", "legZoom.gauzeband"},             {"h_cottonroll", "legZoom.cottonroll"},
    };
    for (auto& [pic, path] : kTools) {
        if (picture != pic) continue;
        rt::DisplayObject* tool = find(path);
        if (!tool) return;
        // A tool can be visible itself while the clip around it is not, so the walk goes up
        // through the parents to the level and gives up at the first hidden one. This keeps the
        // highlight sound from playing for a tool nobody can see.
        for (rt::DisplayObject* o = tool; o && o != this; o = o->parent())
            if (!o->visible) return;
        if (rt::Clip* c = tool->asClip(); c && c->currentLabel() == "blank") return;
        // The filter list is replaced, not extended, so repeated calls do not stack glows on the
        // tool. The sound, however, plays at each call.
        tool->filters = {gf};
        playEffects("highlight");
        return;
    }
}

// ============================================================================ taps

void Step5_Vetwick::clickActivity(const std::string& name) {
    // Taps are ignored while something is carried. After that each branch checks its picture
    // first, so a tap out of turn changes nothing.
    if (dragObject) return;
    if (name == "drop") {
        if (!bubbleShows(Bubble::dhint, "h_drop")) return;
        resetDHint();
        sendToFrame("drop", 2);
        updateScoreBar();
        sendTo("doctor", "normal");
        sendTo("charlie2", "look at droper");
    } else if (name == "charliehit") {
        // The picture alone: counts from the moment it is set, once, while the close-up is
        // still closed (its zoom-in leaves the picture as it is for a few frames).
        if (dPic() != "h_charlieclick" || !labelIs("legZoom", "blank")) return;
        resetDHint();
        // The shelf tools go blank while the close-up shows its own copies; charlieDone() brings
        // back the bottle, cutter and plaster and hides the two bandages.
        for (const char* t : {"nailcutter", "plaster", "gauzeband", "cottonroll", "dettol"}) sendTo(t, "blank");
        playEffects("swish");
        if (rt::Clip* z = sceneClip("legZoom")) z->gotoAndPlay(2);
        updateScoreBar();
        sendTo("doctor", "normal");
        docresponseTime = 0;
    } else if (name == "dettol") {
        rt::Clip* bottle = sceneClip("legZoom.dettol");
        // Frame 1 means the bottle has not been used. Moving it to frame 3 below makes a second
        // tap fail this test.
        if (dPic() != "h_dettol" || !bottle || bottle->currentFrame() != 1) return;
        resetDHint();
        bottle->gotoAndStop(3);
        isDettol = false;
        updateScoreBar();
        sendTo("doctor", "normal");
        docresponseTime = 0;
    } else if (name == "plaster") {
        rt::Clip* plaster = sceneClip("legZoom.plaster");
        if (dPic() != "h_plaster" || !plaster || plaster->currentFrame() != 1) return;
        // Hidden rather than reset, because the strip taken from this plaster is accepted by
        // dropRules() only while the picture is still "h_plaster". Frame 2 then blocks a second
        // tap, and attachPlaster() later moves the tool on to frame 3.
        hideDHint();
        plaster->filters.clear();
        plaster->gotoAndStop(2);
        updateScoreBar();
    }
}

// ============================================================================ pick-ups

void Step5_Vetwick::attachDragObject() {
    // `proxy` stays null until a branch finds its picture, and nothing is carried without one. The
    // branches change the scene only after their checks, so a refused press leaves bubbles and
    // tools as they were.
    rt::Clip* proxy = nullptr;
    const bool activity = labelIs("legZoom", "activity");
    if (str == "jackhit") {
        if (bubbleShows(Bubble::jhint, "h_charlie")) {
            proxy = sceneClip("Dcharlie");
        } else if (bubbleShows(Bubble::jhint, "h_charlie2")) {
            proxy = sceneClip("Dcharlieleg");
            if (proxy) proxy->gotoAndStop(2);
        } else if (bubbleShows(Bubble::jhint, "h_charlie3")) {
            proxy = sceneClip("Dcharlieleg");
        }
        // Leaving here matters: a press on Jake at any other moment must neither open the floor
        // area nor break off his current state by sending him to "normal".
        if (!proxy) return;
        setClickable("hitfloor", true);
        sendTo("jack", "normal");
    } else if (str == "stethoscope") {
        pickStethoscope();
        return;
    } else if (str == "xray") {
        if (!bubbleShows(Bubble::dhint, "h_xray")) return;
        proxy = sceneClip("Dxray");
        sendTo("xray", "blank");
        setClickable("hitfloor", true);
    } else if (str == "charliehit") {
        if (bubbleShows(Bubble::jhint, "h_charlie1")) {
            proxy = sceneClip("Dcharlieleg");
        } else if (atEnd(Bubble::chint) && cPic() == "h_jack") {
            proxy = sceneClip("Dcharlieleg");
            if (rt::Clip* b = bubbleClip(Bubble::chint)) b->visible = false;
        } else if (bubbleShows(Bubble::jhint, "h_charlie4")) {
            proxy = sceneClip("Dcharlielegbandage");
        }
        if (!proxy) return;
        sendTo("charlie2", "blank");
    } else if (str == "dropper") {
        if (!bubbleShows(Bubble::dhint, "h_dropper")) return;
        proxy = sceneClip("Ddropper");
        if (proxy) proxy->gotoAndStop(1);
        sendTo("dropper", "blank");
    } else if (str == "chilli") {
        if (!bubbleShows(Bubble::jhint, "h_chilli")) return;
        proxy = sceneClip("Dchilli");
        if (rt::Clip* c = sceneClip("chilli")) c->nextFrame();
    } else if (str == "hitcotton") {
        if (dPic() != "h_cotton") return;
        proxy = sceneClip("Dcotton");
        if (proxy) proxy->gotoAndStop(2);
        hideDHint();
        sendTo("hand", "hand_leg");
        if (rt::Clip* bottle = sceneClip("legZoom.dettol")) bottle->nextFrame();
        setClickable("hitcotton", false);
    } else if (str == "nailcutter") {
        if (dPic() != "h_nailcutter") return;
        proxy = sceneClip("Dcutter");
        hideDHint();
        for (const char* n : kNails) setClickable(n, true);
        sendTo("legZoom.nailcutter", "blank");
        // Only nails still on frame 1 glow. NailCutting() moves a cut nail to frame 2, so picking
        // up the cutter does not mark it again.
        if (rt::Clip* z = sceneClip("legZoom"))
            for (const char* n : kNails)
                if (rt::Clip* nail = z->child<rt::Clip>(n); nail && nail->currentFrame() == 1) nail->filters = {gf};
    } else if (str == "gauzeband") {
        if (dPic() != "h_gauze" || !activity) return;
        sendTo("hand", "hand_leg");
        proxy = sceneClip("Dgauzeband");
        if (proxy) proxy->gotoAndStop(1);
        hideDHint();
        sendTo("gauzeband", "blank");
        sendTo("legZoom.gauzeband", "blank");
    } else if (str == "cottonroll") {
        if (dPic() != "h_cottonroll" || !activity) return;
        hideDHint();
        sendTo("hand", "hand_leg");
        sendTo("doctor", "normal");
        docresponseTime = 0;
        sendTo("legZoom.cottonroll", "blank");
        proxy = sceneClip("Dcottonroll");
        docHintCalled = false;
    }
    if (proxy) startCarry(proxy);
}

// ============================================================================ drops

bool Step5_Vetwick::dropRules() {
    rt::Clip* carried = dragObject.get();
    if (!carried) return false;
    // The hit tests in each branch come before removeDragObject(), and `carried` is not used after
    // it; keep that order when adding a rule.
    const std::string p = carried->name;
    const bool activity = labelIs("legZoom", "activity");
    // Lets a proxy be tested by a smaller named part, such as the dropper's "hit", and falls back
    // to the whole proxy when it has no such child.
    auto part = [carried](const char* n) -> rt::DisplayObject* {
        rt::Ptr c = carried->childByName(n);
        return c ? c.get() : carried;
    };

    if (p == "Dstethoscope") return dropStethoscope();

    if (p == "Dcharlie") {
        if (!atEnd(Bubble::jhint) || jPic() != "h_charlie" || !pointerOn("hitfloor")) return false;
        removeDragObject();
        resetJHint();
        setCurrentPet("charlie2");
        sendTo("charlie2", "normal");
        setClickable("hitfloor", false);
        updateScoreBar();
        showDHint("h_sscope");
        setDHintPos(315, 95);
        sendTo("jack", "normal");
        return true;
    }
    if (p == "Dxray") {
        if (!atEnd(Bubble::dhint) || dPic() != "h_xray" || !pointerOn("charlie2.charliehit")) return false;
        removeDragObject();
        resetDHint();
        if (rt::Clip* z = sceneClip("xrayzoom")) z->gotoAndPlay(2);
        setClickable("hitfloor", false);
        updateScoreBar();
        sendTo("doctor", "normal");
        return true;
    }
    // One proxy serves four moves, told apart by the pictures: "h_charlie1" takes Charlie to Jake,
    // "h_charlie2" and "h_charlie3" to the floor area, and "h_jack" in her own bubble to Jake for
    // the chilli. The first three are tested first and return, so her bubble counts only when
    // Jake's shows none of them.
    if (p == "Dcharlieleg") {
        const std::string j = jPic();
        if (j == "h_charlie1") {
            if (!touches(carried, "jack.jackhit")) return false;
            removeDragObject();
            resetJHint();
            stopIndex(S::SOUND_CHARLIECRYING);
            sendTo("doctor", "lookroxy");
            playEffects("CharlieEntry");
            sendTo("jack", "move hand charlie head");
            updateScoreBar();
            return true;
        }
        if (j == "h_charlie2" || j == "h_charlie3") {
            if (!touches(carried, "hitfloor")) return false;
            removeDragObject();
            resetJHint();
            sendTo("charlie2", "normalleg");
            // `j` was copied before resetJHint(), so it still tells the two visits apart:
            // "h_charlie2" leads to the drop bottle, "h_charlie3" to the dropper.
            showDHint(j == "h_charlie2" ? "h_drop" : "h_dropper");
            setClickable("hitfloor", false);
            updateScoreBar();
            sendTo("jack", "normal");
            return true;
        }
        if (cPic() == "h_jack" && atEnd(Bubble::chint) && touches(carried, "jack.jackhit")) {
            removeDragObject();
            resetCHint();
            sendTo("jack", "charlie eat chilli");
            updateScoreBar();
            return true;
        }
        return false;
    }
    if (p == "Dcharlielegbandage") {
        if (jPic() != "h_charlie4" || !touches(carried, "jack.jackhit")) return false;
        removeDragObject();
        resetJHint();
        sendTo("doctor", "lookroxy");
        sendTo("jack", "jackwidcharlie");
        updateScoreBar();
        return true;
    }
    if (p == "Dchilli") {
        if (!atEnd(Bubble::jhint) || jPic() != "h_chilli" || !touches(carried, "jack.jackhit")) return false;
        removeDragObject();
        resetJHint();
        // The sign is turned relative to its current value, so Jake's bubble is mirrored from here
        // on; running this a second time would turn it back.
        if (rt::Clip* b = bubbleClip(Bubble::jhint)) b->scaleX = -b->scaleX;
        sendTo("jack", "show chilli to charlie");
        showCHint("h_jack");
        setCHintPos(527, 120);
        updateScoreBar();
        return true;
    }
    if (p == "Ddropper") {
        // The dropper is dropped twice. With the bubble finished on "h_dropper" its tip must touch
        // the bottle, which goes to frame 3. attachDropper() then hands over the proxy again on
        // frame 2 and sets "hand_dropping", and that label admits the second drop, on Charlie.
        if (atEnd(Bubble::dhint)) {
            if (dPic() != "h_dropper" || !touches(part("hit"), "drop.drophit")) return false;
            removeDragObject();
            hideDHint();
            resetDHint();
            sendTo("doctor", "normal");
            docresponseTime = 0;
            sendToFrame("drop", 3);
            updateScoreBar();
            return true;
        }
        if (!labelIs("hand", "hand_dropping") || !touches(carried, "charlie2.charliehit")) return false;
        removeDragObject();
        resetDHint();
        sendTo("charlie2", "drop");
        sendTo("doctor", "lookroxy");
        sendTo("jack", "lookroxy");
        docresponseTime = 0;
        updateScoreBar();
        return true;
    }
    if (p == "Dcotton") {
        if (dPic() != "h_cotton" || !activity || !pointerOn("legZoom.hitleg")) return false;
        sendToFrame("hand", 1);
        sendTo("doctor", "normal");
        docresponseTime = 0;
        hideDHint();
        // Read by afterZoomOut(), which turns it into the "h_nailcutter" picture.
        isClean = true;
        if (rt::Clip* c = sceneClip("legZoom.cottonanim")) c->gotoAndPlay(2);
        removeDragObject();
        updateScoreBar();
        return true;
    }
    if (p == "Dcutter") {
        if (dPic() != "h_nailcutter") return false;
        sendToFrame("hand", 1);
        // NailCutting() alone decides whether the cutter leaves the hand: it removes the proxy on
        // a hit, while a miss leaves it carried. The drop counts as handled either way.
        NailCutting();
        docresponseTime = 0;
        sendTo("doctor", "normal");
        return true;
    }
    if (p == "Dgauzeband") {
        // The same proxy is the gauze on frame 1 and the plaster strip on frame 2, and the picture
        // says which one is meant. The answer is kept in `gauze` because it is needed again below
        // to choose the state of the leg.
        const bool gauze = dPic() == "h_gauze" && activity;
        if (!gauze && (dPic() != "h_plaster" || !activity)) return false;
        if (!touches(part("gauzehit"), "legZoom.hitleg")) return false;
        hideDHint();
        sendToFrame("hand", 1);
        if (gauze)
            sendToFrame("legZoom.leg", 5);
        else
            sendTo("legZoom.leg", "plaster");
        sendTo("charlie2", "apply band");
        removeDragObject();
        updateScoreBar();
        docresponseTime = 0;
        sendTo("doctor", "normal");
        return true;
    }
    if (p == "Dcottonroll") {
        if (dPic() != "h_cottonroll" || !activity || !touches(part("cottonhit"), "legZoom.hitleg")) return false;
        sendToFrame("hand", 1);
        sendTo("doctor", "normal");
        docresponseTime = 0;
        hideDHint();
        sendTo("legZoom.leg", "Final bandage");
        clearGlow("legZoom.cottonroll");
        removeDragObject();
        updateScoreBar();
        return true;
    }
    return false;
}

// ============================================================================ close-up steps

void Step5_Vetwick::NailCutting() {
    // The leg changes state even when no nail is hit. `str` must name the pressed nail, and the
    // cutter must overlap that clip while it is on frame 1; moving it to frame 2 means each nail
    // is counted once, so four nails bring nailCount to 4.
    sendTo("legZoom.leg", "nonail");
    if (str.find("nail") == std::string::npos) return;
    rt::Clip* zoom = sceneClip("legZoom");
    rt::Clip* nail = zoom ? zoom->child<rt::Clip>(str) : nullptr;
    nailMC = nail;
    rt::Clip* cutter = dragObject.get();
    if (!nail || !cutter || !cutter->hitTestObject(*nail) || nail->currentFrame() != 1) return;
    ++nailCount;
    isClickable = true;
    if (rt::Clip* clipper = zoom->child<rt::Clip>("cut" + str)) clipper->gotoAndPlay(2);
    nail->filters.clear();
    nail->gotoAndStop(2);
    removeDragObject();
    updateScoreBar();
}

void Step5_Vetwick::attachDropper() {
    sendTo("hand", "hand_dropping");
    // Cleared before the proxy is looked up, so a proxy that cannot be found does not make the
    // tick try again and again.
    dropFlag = false;
    rt::Clip* d = sceneClip("Ddropper");
    if (!d) return;
    d->gotoAndStop(2);
    attachProxy(d);
}

void Step5_Vetwick::attachCutter() {
    // NailCutting() raises this after a cut; clearing it marks that the cutter has been handed
    // back for the next nail.
    isClickable = false;
    attachProxy(sceneClip("Dcutter"));
}

void Step5_Vetwick::attachPlaster() {
    rt::Clip* strip = sceneClip("Dgauzeband");
    if (strip) {
        // Frame 2 turns the gauze proxy into the plaster strip. With the picture still at
        // "h_plaster", dropRules() takes it as plaster and sends the leg to that state.
        strip->gotoAndStop(2);
        attachProxy(strip);
    }
    sendTo("hand", "hand_leg");
    hideDHint();
    sendToFrame("legZoom.plaster", 3);
}

void Step5_Vetwick::afterZoomOut() {
    // At most one branch runs per call, and each flag is used up by it. The nail count must stay
    // last because it is not lowered here: with nailCount at 4 and isPlaster set, the flag gives
    // "h_gauze", whereas testing the count first would bring back "h_plaster". With fewer than
    // four nails and no flag set, the picture stays as it is.
    if (isClean) {
        isClean = false;
        setDPicture("h_nailcutter");
    } else if (isPlaster) {
        isPlaster = false;
        setDPicture("h_gauze");
    } else if (isGauze) {
        isGauze = false;
        setDPicture("h_cottonroll");
    } else if (nailCount >= 4) {
        sendToFrame("legZoom.nailcutter", 1);
        clearGlow("legZoom.nailcutter");
        setDPicture("h_plaster");
        for (const char* n : kNails) setClickable(n, false);
    }
    isClickable = false;
    SetHand();
}

void Step5_Vetwick::charlieDone() {
    // The talking clips count their repeated section on this, so it starts from zero for the
    // dialogs that follow.
    talkCount = 0;
    playEffects("DocLaugh");
    playEffects("JackLaugh");
    sendTo("doctor", "laugh2");
    // Must come after the doctor is sent to "laugh2", since it does nothing in another state.
    startDoctorLaugh();
    sendTo("jack", "laugh2");
    sendTo("charlie2", "normal with bandage");
    sendTo("legZoom", "blank");
    sendToFrame("dettol", 5);
    sendToFrame("nailcutter", 1);
    sendToFrame("plaster", 3);
    for (const char* t : {"cottonroll", "gauzeband"})
        if (rt::DisplayObject* o = find(t)) o->visible = false;
}

// The doctor's laugh loop belongs on his "laugh2" state; where his clip holds no clip for
// that state, the level adds it, and it leaves again with the state.
void Step5_Vetwick::startDoctorLaugh() {
    rt::Clip* doc = sceneClip("doctor");
    if (!doc || doc->currentLabel() != "laugh2") return;
    // A laugh clip already among his children ends the search, so two loops never run side by
    // side.
    for (const rt::Ptr& c : doc->children())
        if (dynamic_cast<Mc_DoctorAlaughingldjsljfg_670*>(c.get())) return;
    auto loop = std::make_shared<Mc_DoctorAlaughingldjsljfg_670>();
    loop->name = "laughloop";
    // Added to the doctor before its first frame is entered, because such clips look for the level
    // two parents up: from the loop to the doctor, then to the level.
    doc->addChild(loop);
    loop->enterFirstFrame();
}
