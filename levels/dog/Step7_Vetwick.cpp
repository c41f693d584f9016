/*
 * Builds and runs a dog-bathing level that starts at a hall examination table and moves on to a
 * bath room. The picture in the doctor's or Liam's hint bubble works as the level's state: taps,
 * pick-ups and drops compare it with the request they serve before they act. clickActivity handles
 * plain taps, attachDragObject turns a tap into a carried proxy in dragObject, and dropRules
 * decides what that proxy does where it lands. Soap, foam and dryer progress through onMove
 * instead, counting moves in the shared rubTimer fields. A finished request is closed and scored,
 * and where the next one follows at once its picture is shown last.
 */
#include "levels/dog/Step7_Vetwick.h"

#include "core/SoundController_Vetwick.h"
#include "core/clips/LevelKit.h"
#include "levels/dog/DogClips.h"
#include "levels/dog/DogLayout.h"

using S = SoundController_Vetwick;
namespace L = dog::layout;

// ============================================================================ constants

const LevelConfig& dogConfig() {
    // Built by the lambda on the first call and shared from then on, so each caller gets a
    // reference to the same constant object.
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
        // The bar window and bar steps come before the bubble delays and the beat here.
        c.tickOrder = "ABDEFGHMNJK";
        c.bubbles = {{Bubble::lhint, Who::Friend, true},
                     {Bubble::thint, Who::Pet, false},
                     {Bubble::dhint, Who::Doc, true, false, true}};
        c.reactions = {{Who::Friend, 60}, {Who::Doc, 60}, {Who::Pet, 60}};
        c.docLookroxyIsNormal = true;
        // The names on the left include those passed to playEffects further down, such as "Shower"
        // and "Combing". stopIndex is given the SOUND_ constant instead, so a sound that must be
        // cut off needs both forms to agree.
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
        // The paths here have no "tub." prefix, so these poses go to the doctor and Liam of the
        // hall, not to their doubles in the bath room.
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

// ============================================================================ scene

namespace {

const rt::ClipDef& listeningMarks() {
    // The four marks mirror each other about x = 470: 420 pairs with 520 and 452 with 488. Move
    // them together or the arc becomes lopsided.
    static const rt::ClipDef d = handPointerDef(
        {{{420, 292}, {452, 270}, {488, 270}, {520, 292}}});
    return d;
}

// Frames 2 to 8 by label; 64 the drain, 65 the bone toy's carry, 66 the tap's belt.
const rt::ClipDef& guideHand() {
    static const rt::ClipDef d = [] {
        // The positions derive from the layout points, so the hand follows when an area moves.
        // Small offsets such as y - 20 or y - 30 keep it a little above the spot it points at.
        rt::ClipDef g = guideHandDef({
            {"hand_tub1", L::kHallTub.x, L::kHallTub.y - 30},
            {"hand_tub", L::kHitFloor.x, L::kHitFloor.y - 20},
            {"hand_tap1", L::kTap.x, L::kTap.y - 20},
            {"hand_doc", L::kBathDoctor.x + 20, L::kBathDoctor.y - 30},
            {"hand_tommybath", L::kTommy3.x, L::kTommy3.y - 20},
            {"hand_bed", L::kTommy3.x - 30, L::kTommy3.y - 40},
            {"hand_beltdrop", L::kBelt.x, L::kBelt.y},
        });
        // SetHand and the food pick-up jump to frames 64, 65 and 66 by number, so the timeline has
        // to reach 66 and these three points must keep their frames.
        g.frames = 66;
        // The frames between show nothing.
        g.labels.emplace_back(9, "none");
        addHandPoint(g, 64, {"hand_drain", L::kDrain.x, L::kDrain.y});
        // Liam's bubble with the bone toy stands over Tommy: point at him from below.
        addHandPoint(g, 65, {"hand_bone", L::kTommy3.x, L::kTommy3.y + 10, false});
        addHandPoint(g, 66, {"hand_belttap", L::kTap.x, L::kTap.y});
        return g;
    }();
    return d;
}

}  // namespace

// Children are stacked in the order they are placed, later ones over earlier ones. Moving a block
// here changes what covers what and which area gets a tap first.
void Step7_Vetwick::define(rt::Def<Step7_Vetwick>& d) {
    using rt::Look;
    using rt::Pose;
    // The hall: wall, floor, window, the examination table and the hall's bath tub.
    d.look(Look::rect(800, 480, 0xeaf3fbff, 0, 400, 240));
    d.look(Look::rect(800, 150, 0xd9c6a8ff, 0, 400, 405));
    d.look(Look::rect(130, 120, 0xcfe8f7ff, 16, 470, 150).outline(0xffffffff, 6));
    d.look(Look::emoji("🏥", 50, 470, 150));
    d.look(Look::rect(240, 34, 0xffffffff, 14, L::kTable.x, L::kTable.y).outline(0x9fc9e3ff, 4));
    d.look(Look::rect(18, 70, 0x9fc9e3ff, 4, L::kTable.x - 100, L::kTable.y + 50));
    d.look(Look::rect(18, 70, 0x9fc9e3ff, 4, L::kTable.x + 100, L::kTable.y + 50));
    d.look(Look::rect(150, 70, 0xffffffff, 30, L::kHallTub.x, L::kHallTub.y + 10).outline(0x7fb7e6ff, 4));
    d.look(Look::emoji("🛁", 60, L::kHallTub.x + 50, L::kHallTub.y - 30));
    d.look(Look::rect(240, 16, 0xb08b5aff, 6, 140, 120));  // the wall shelf with the tools
    d.look(Look::rect(140, 60, 0xf3e3c8ff, 16, L::kTray.x, L::kTray.y + 6).outline(0xc9b48aff, 3));

    // The hall's shelf: tools that wait for other patients.
    const std::pair<const char*, double> decor[] = {
        {"Dshower", 40}, {"cream", 70}, {"dettol", 100}, {"drain", 130},
        {"drop", 160},   {"dropper", 190}, {"food", 220}, {"injection", 250}};
    // The art is looked up with a "hall." prefix while the instance keeps the bare name. The x
    // values 40 to 250 stay within the shelf, which is 240 wide around x = 140 and so runs from 20
    // to 260.
    for (auto& [n, x] : decor)
        d.place(n, dogProp((std::string("hall.") + n).c_str()), 1, 1, Pose{x, 98}).noMouse();

    d.place("doctor1", [] { return rt::Ptr(std::make_shared<Mc_DoctorA_650>()); }, 1, 1,
            Pose{L::kDoctor1.x, L::kDoctor1.y}).noMouse();
    // "tommy2" and "liam1" are doubles standing by the hall tub. They stay blank from setInitState
    // until the dog is dropped on "hittub", when they take over from the figures at the table.
    d.child<Mc_Tommy2_1100>("tommy2", 1, 1, Pose{L::kHallTub.x, L::kHallTub.y - 20});
    d.child<DogTommyOnTable>("tommy1", 1, 1, Pose{L::kTommy1.x, L::kTommy1.y});
    d.child<Mc_DoctorA_650>("doctor", 1, 1, Pose{L::kDoctor.x, L::kDoctor.y});
    d.child<Mc_Liamstand3_4hospital_1121>("liam", 1, 1, Pose{L::kLiam.x, L::kLiam.y});
    d.child<Mc_Liamstand3_4hospital_1121>("liam1", 1, 1, Pose{L::kLiam1.x, L::kLiam1.y});
    placeStethoscope(d, 1, 1, listeningMarks(), L::kTray);

    // The bath room over the hall, the top bar over both.
    d.child<Bathactivityzoom_1145>("tub", 1, 1);
    placeHud(d, 1, 1);

    // Tap and drop areas, the lowest first; `hitfloor` is the topmost.
    auto area = [&d](const char* n, rt::Point p, double w, double h) {
        d.place(n, hitArea(w, h), 1, 1, Pose{p.x, p.y});
    };
    area("hittommy", {L::kTommy3.x, 218}, 60, 36);
    area("hittub", L::kHallTub, 140, 90);
    // hitS1 to hitS4 lie side by side along the bathing dog. spreadMove pairs each of them with
    // its own foam layer, mark and counter.
    for (int i = 0; i < 4; ++i) {
        std::string n = "hitS" + std::to_string(i + 1);
        d.place(n, hitArea(L::kMarkW, L::kMarkH), 1, 1, Pose{L::kTommy3.x + L::kMarkX[i], L::kTommy3.y});
    }
    // These four sit in a column at x = 770, at y = 100, 130, 160 and 190, and setInitState makes
    // them unclickable.
    for (int i = 0; i < 4; ++i)
        d.place("hit" + std::to_string(i + 1), hitArea(20, 20), 1, 1, Pose{770, 100.0 + 30 * i});
    area("hitbelt", L::kBelt, 90, 80);
    area("hitbtowel", L::kBTowel, 80, 90);
    area("hittowel", L::kBathDoctor, 100, 130);
    area("hitconditioner", {L::kShelf.x - 40, L::kShelf.y}, 70, 70);
    area("hitcomb", {L::kShelf.x + 120, L::kShelf.y}, 70, 70);
    area("hittap", L::kTap, 70, 70);
    area("hittommy1", L::kCurtainTommy, 90, 100);
    // Being topmost, it gets a tap ahead of the areas it overlaps. That is why the rules below
    // switch it on for a carry and off again once the drop is done.
    area("hitfloor", L::kHitFloor, L::kHitFloorW, L::kHitFloorH);

    d.child<hintbubbleDoctor_1070>("dhint", 1, 1, Pose{L::kDBubble.x, L::kDBubble.y}).hidden();
    d.child<hintbubbleLiam2_1253>("lhint", 1, 1, Pose{470, 211}).hidden();
    d.child<hintbubbletommy_1251>("thint", 1, 1, Pose{L::kTommy3.x + 60, 180}).hidden();

    // The carried proxies wait at x = -700, well outside the 800 wide scene, until a pick-up makes
    // one the dragObject. Their names are what SetHand, dropRules and carriedMove compare, so a
    // rename must be made there too.
    for (const char* n : {"Dtommy", "Dbelt", "Dtowel", "Dfood", "Dsoap", "Dconditioner", "Ddryer",
                          "Dcomb", "Dbtowel"})
        d.place(n, dogProp(n), 1, 1, Pose{-700, 280});

    // Placed over the areas it points at, so it must ignore the mouse or it would catch the very
    // tap it asks for.
    d.place("hand", dataClip(guideHand()), 1, 1).noMouse();
    placeTop(d, 1, 1);
    d.script(1, [](Step7_Vetwick& s) { s.stop(); });
}

// ============================================================================ start

void Step7_Vetwick::setInitState() {
    registerDogDoctorClips();
    // The bath room and the hall doubles start blank, which leaves the table scene with "tommy1",
    // "doctor" and "liam" in view.
    for (const char* n : {"doctor1", "tommy2", "liam1", "tub", "handpointer", "tub.tommyZoom", "tub.towel"})
        sendTo(n, "blank");
    // These areas stay off until the step that needs them turns them on. For example, "hittap" is
    // enabled by the towel drop on the doctor and disabled again by the tap itself.
    for (const char* n : {"hitfloor", "hittommy1", "hitconditioner", "hit1", "hit2", "hit3", "hit4",
                          "hitbtowel", "hittap", "hitbelt", "hitS1", "hitS2", "hitS3", "hitS4"})
        setClickable(n, false);
    docresponseTime = 0;
    setCurrentFriend("liam");
    setCurrentPet("tommy1");
    setCurrentDoc("doctor");
    petresponseTime = frndresponseTime = 0;
    SetHand();
    sendTo("tommy1", "normaldirty");
    sendTo("liam", "normal");
    frndHintCalled = false;
    // The first request is the stethoscope. Its drag is handled by pickStethoscope and
    // dropStethoscope, which run ahead of this level's own rules.
    showDHint("h_sscope");
    setDHintPos(L::kDBubble.x, L::kDBubble.y);
}

// ============================================================================ helpers

void Step7_Vetwick::setHintPicture(Bubble b, const std::string& picture) {
    // Swaps the picture inside the bubble without reopening it, so its visibility and frame stay
    // as they are. A missing bubble or "hint" child is skipped. Rules that compare pictures see
    // the new one from here on.
    if (rt::Clip* bubble = bubbleClip(b))
        if (rt::Clip* pic = bubble->child<rt::Clip>("hint")) pic->gotoAndStop(picture);
}

// Restacks the tap relative to Tommy among the tub's children: a positive side asks for the place
// after him, otherwise the place before. With Tommy at index 5 that is 6 or 4, and at index 0 the
// lower case stays at 0.
void Step7_Vetwick::moveTapBy(int side) {
    rt::Clip* tub = sceneClip("tub");
    rt::Clip* tap = sceneClip("tub.tap");
    rt::Clip* t3 = tommy();
    if (!tub || !tap || !t3) return;
    std::size_t t = tub->childIndex(t3);
    // Tommy may not be a direct child of the tub; then there is no index to work from and the
    // order is left alone.
    if (t == rt::DisplayObject::npos) return;
    tub->setChildIndex(tap, side > 0 ? t + 1 : (t > 0 ? t - 1 : 0));
}

// Only chooses the proxy; attachDragObject starts the actual carry at its end. Frame 0 means keep
// the current frame. If the proxy is missing, dragObject is left untouched.
void Step7_Vetwick::carry(const std::string& proxy, int frame) {
    rt::Clip* p = sceneClip(proxy);
    if (!p) return;
    if (frame) p->gotoAndStop(frame);
    dragObject = p;
}

void Step7_Vetwick::actDHint() {
    // While this flag is set the doctor's hint action is skipped altogether; otherwise the
    // framework's own version runs.
    if (quietDHint) return;
    LevelFramework::actDHint();
}

// ============================================================================ guide hand

void Step7_Vetwick::SetHand() {
    // Works in two stages: first hints for a request where nothing has been picked up yet, then,
    // if something is carried, the place where it should go.
    const std::string pic = hintLabel(Bubble::dhint);
    rt::Clip* bubble = bubbleClip(Bubble::dhint);
    // Open means visible and fully unfolded. A bubble hidden by a pick-up keeps its "end" label
    // but does not count here.
    const bool open = bubble && bubble->visible && bubble->currentLabel() == "end";
    if (pic == "h_sscope") {
        sendToFrame("hand", 1);
    } else if (pic == "h_clean1") {
        for (const char* n : {"hitS1", "hitS2", "hitS3", "hitS4"}) setClickable(n, true);
    } else if (pic == "h_lock" && open && !dragObject) {
        // Skipped during a carry because the "hittap" pick-up has already sent the hand to
        // "hand_beltdrop", and this would pull it back to the tap.
        sendToFrame("hand", 66);
    } else if (pic == "h_drain" && open && !dragObject) {
        // The drain becomes tappable along with its pointer, once the bubble is open.
        // clickActivity turns it off again after the tap.
        setClickable("tub.hitdrain", true);
        sendToFrame("hand", 64);
    }
    if (!dragObject) return;
    const std::string n = dragObject.name();
    // Proxy and picture are checked together because some proxies serve several requests: Dtowel
    // goes to the tap for "h_towel" but to the doctor for "h_towel1".
    if (n == "Dtommy" && pic == "h_tommy2") sendTo("hand", "hand_tub1");
    else if (n == "Dtommy" && pic == "h_tommy3") sendTo("hand", "hand_tub");
    else if (n == "Dbelt" && pic == "h_belt") sendTo("hand", "hand_tub");
    else if (n == "Dtowel" && pic == "h_towel") sendTo("hand", "hand_tap1");
    else if (n == "Dtowel" && pic == "h_towel1") sendTo("hand", "hand_doc");
    else if (n == "Dcomb" && pic == "h_comb") sendTo("hand", "hand_tommybath");
    else if (n == "Dsoap" && pic == "h_soap" && bubble) {
        // Tapping the soap hid the bubble, so it is shown and replayed with the rubbing picture.
        // As the picture is then no longer "h_soap", a later call does not restart it.
        bubble->visible = true;
        bubble->gotoAndPlay(2);
        setHintPicture(Bubble::dhint, "h_soaprubbing");
    }
}

// ============================================================================ plain taps

void Step7_Vetwick::clickActivity(const std::string& name) {
    rt::Clip* dh = bubbleClip(Bubble::dhint);
    // Hides the bubble but keeps its picture. afterBath depends on that, since it reads the
    // picture to know which shower has just ended.
    auto hideD = [dh] {
        if (dh) dh->visible = false;
    };
    if (name == "shower") {
        // Starts the first wash. The follow-up, with the shaking dog and the tap set back, is in
        // the "h_shower" branch of afterBath.
        if (docAsks("h_shower")) {
            playEffects("Shower");
            sendToFrame("tub.shower", 2);
            sendToFrame("tub.tap", 2);
            sendTo("tub.tommy3", "bath");
            hideD();
            docHintCalled = false;
            sendTo("tub.liam2", "look at tommy");
            sendTo("tub.doctor", "lookroxy");
            updateScoreBar();
        } else if (docAsks("h_shower1") || docAsks("h_shower3")) {
            // Both rinses start in the same way by clearing the foam; afterBath tells them apart
            // again by their picture.
            playEffects("Shower");
            sendToFrame("tub.shower", 2);
            sendTo("tub.liam2", "look at tommy");
            sendTo("tub.doctor", "lookroxy");
            hideD();
            docHintCalled = false;
            sendTo("tub.tommy3", "soapremove");
            sendTo("tub.tommy3.tommy.foam", "clean");
            updateScoreBar();
        }
    } else if (name == "hittap") {
        if (docAsks("h_tap")) {
            sendToFrame("hand", 1);
            docresponseTime = 0;
            setClickable("hittap", false);
            sendToFrame("tub.tap", 3);
            // The running tap goes in front of Tommy here, and the "h_tap1" branch puts it behind
            // him again when the water is turned down.
            moveTapBy(+1);
            playEffects("TapWater");
            resetDHint();
            sendTo("tub.doctor", "normal");
            showDHint("h_towel");
            setDHintPos(133, 126);
            // Mirrors the bubble for its new position. This negates the current scale, so running
            // it twice would undo it; the changed picture and the disabled "hittap" keep this
            // branch from repeating.
            if (dh) dh->scaleX = -dh->scaleX;
            updateScoreBar();
        } else if (docAsks("h_tap1")) {
            sendToFrame("hand", 1);
            sendToFrame("tub.tap", 2);
            moveTapBy(-1);
            docresponseTime = 0;
            resetDHint();
            updateScoreBar();
            sendTo("tub.doctor", "Expnormaltowel");
            showDHint("h_clean");
            setClickable("hittap", false);
            setClickable("hitfloor", false);
            // The doctor now holds the towel, so the area over him becomes the pick-up for the
            // "h_clean" request just shown.
            setClickable("hittowel", true);
        }
    } else if (name == "hitdrain") {
        if (docAsks("h_drain")) {
            resetDHint();
            setClickable("tub.hitdrain", false);
            sendToFrame("tub.bathtub.drain", 2);
            if (rt::DisplayObject* w = find("tub.wateranim")) w->visible = false;
            sendToFrame("tub.watertub", 2);
            sendTo("tub.doctor", "normal");
            updateScoreBar();
        }
    } else if (name == "soap") {
        if (docAsks("h_soap")) hideD();
    }
}

// ============================================================================ pick-ups

void Step7_Vetwick::attachDragObject() {
    // The tapped name in str selects a branch, and the branch acts only if its request is the
    // current one. Without a match dragObject is not set, so the tap starts no carry.
    if (pickStethoscope()) return;
    const std::string& s = str;
    if (s == "tommyhit") {
        if (docAsks("h_tommy2", false)) {
            carry("Dtommy", 2);
            // The dog on the table is blanked as the proxy takes his place, otherwise he would be
            // seen twice. The other lifts of Tommy do the same with "tub.tommy3".
            sendTo("tommy1", "blank");
            setClickable("hittub", true);
        }
    } else if (s == "hittommy1") {
        if (docAsks("h_tommy3")) {
            carry("Dtommy", 2);
            sendTo("tub.tommy3", "blank");
            sendToFrame("tub.curtain", 1);
            setClickable("hittommy1", true);
            setClickable("hitfloor", true);
            sendTo("liam", "normal");
        }
    } else if (s == "belt") {
        if (docAsks("h_belt")) {
            carry("Dbelt");
            // The bubble is hidden for the carry yet stays at its "end" label, which is what the
            // belt's drop rule tests.
            if (rt::Clip* b = bubbleClip(Bubble::dhint)) b->visible = false;
            setClickable("hitfloor", true);
            sendToFrame("tub.belt", 2);
        }
    } else if (s == "towel") {
        if (docAsks("h_towel")) {
            carry("Dtowel");
            sendToFrame("tub.towel.towel", 2);
            setClickable("hitfloor", true);
        }
    } else if (s == "hittowel") {
        if (docAsks("h_clean")) {
            carry("Dtowel");
            sendTo("tub.doctor", "normal");
            setClickable("hitfloor", true);
            setClickable("hittowel", false);
            sendTo("hand", "hand_tommybath");
            // Sets Tommy's pose before the towel reaches him; the drop on "thit" then changes it
            // to "cleaneyes".
            sendTo("tub.tommy3", "normal_water");
        }
    } else if (s == "food") {
        if (liamAsks("h_btoy")) {
            carry("Dfood");
            sendToFrame("tub.food", 2);
            setClickable("hitfloor", true);
            sendToFrame("hand", 65);
        }
    } else if (s == "soap") {
        if (docAsks("h_soap", false)) {
            sendTo("tub.doctor", "lookroxy");
            sendTo("tub.liam2", "looktommy");
            sendToFrame("hand", 1);
            docresponseTime = 0;
            carry("Dsoap");
            sendTo("tub.shelf.soap", "blank");
        }
    } else if (s == "hitconditioner") {
        if (docAsks("h_conditioner")) {
            sendTo("tub.liam2", "normal");
            sendToFrame("hand", 1);
            docresponseTime = 0;
            carry("Dconditioner");
            setClickable("tub.shower", true);
            sendTo("tub.tommy3", "Drop conditioner");
            sendTo("tub.shelf.conditioner", "blank");
        }
    } else if (s == "hitbtowel") {
        if (docAsks("h_bathingtowel")) {
            sendToFrame("tub.btowel", 2);
            setClickable("hitbtowel", false);
            docresponseTime = 0;
            carry("Dbtowel");
            sendTo("hand", "hand_tommybath");
        }
    } else if (s == "dryer") {
        if (docAsks("h_dryer")) {
            carry("Ddryer", 2);
            playEffects("Dryer");
            // The request changes its picture while the dryer is carried, which is why carriedMove
            // accepts both "h_dryer" and "h_dryermoving".
            setHintPicture(Bubble::dhint, "h_dryermoving");
            sendTo("tub.shelf.dryer", "blank");
        }
    } else if (s == "hitcomb") {
        if (docAsks("h_comb")) {
            carry("Dcomb");
            sendTo("tub.shelf.comb", "blank");
        }
    } else if (s == "hittap") {
        // The same area serves three requests: "h_tap" and "h_tap1" are plain taps in
        // clickActivity, while "h_lock" hands over the belt to be hung up at "hitbelt".
        if (docAsks("h_lock")) {
            sendTo("hand", "hand_beltdrop");
            sendToFrame("tub.tap", 1);
            updateScoreBar();  // the only pick-up that scores
            setClickable("hittap", false);
            setClickable("hitbelt", true);
            carry("Dbelt");
            sendTo("tub.tommy3", "normal");
            sendTo("tub.doctor", "normal");
        }
    } else if (s == "hitfloor") {
        // Here the floor area is a pick-up, enabled when the belt was hung up. It lifts Tommy out
        // of the tub for Liam and goes off at once, as the drop target is Liam himself.
        if (liamAsks("h_tommy2")) {
            carry("Dtommy", 1);
            sendTo("tub.tommy3", "blank");
            setClickable("hitfloor", false);
        }
    }
    if (dragObject) startCarry(dragObject.get());
}

// ============================================================================ drops

bool Step7_Vetwick::dropRules() {
    // Returns true when a rule has taken the drop and false when none fits. Each rule needs the
    // right proxy, the right picture and a touch on its target.
    if (dropStethoscope()) return true;
    rt::Clip* d = dragObject.get();
    if (!d) return false;
    // Name and picture are copied before any rule runs, because removing the proxy or resetting
    // the hint may change what they were read from. The raw pointer d is likewise not used after
    // removeDragObject.
    const std::string n = d->name;
    const std::string pic = hintLabel(Bubble::dhint);
    rt::Clip* dh = bubbleClip(Bubble::dhint);
    rt::Clip* lh = bubbleClip(Bubble::lhint);
    // Looks at the label alone, not at visibility, unlike the test in SetHand. The belt needs
    // this: its bubble is hidden at pick-up but still stands at "end" when it is dropped.
    const bool dEnd = dh && dh->currentLabel() == "end";
    const bool lEnd = lh && lh->currentLabel() == "end";
    const char* thit = "tub.tommy3.thit";

    if (n == "Dtommy") {
        // "h_tommy2" is a picture of both the doctor and Liam, so Liam's bubble must not be open
        // here. The touch is tested with the proxy's "tommyhit" part, not with the whole clip.
        if (!lEnd && dEnd && pic == "h_tommy2" && touches(d->childByName("tommyhit").get(), "hittub")) {
            removeDragObject();
            resetDHint();
            updateScoreBar();
            sendTo("tommy2", "normaldirty");
            sendTo("doctor", "Goto bath tub");
            sendTo("liam", "blank");
            sendTo("liam1", "Near tub");
            return true;
        }
        if (!lEnd && dEnd && pic == "h_tommy3" && touches(d, "hitfloor")) {
            removeDragObject();
            resetDHint();
            updateScoreBar();
            sendTo("tub.doctor", "normal");
            sendTo("tub.tommy3", "normaldirty");
            setClickable("hitfloor", false);
            showDHint("h_belt");
            return true;
        }
        // The last trip of the dog, from the tub to Liam. It answers Liam's request, so his hint
        // is reset and not the doctor's.
        if (liamAsks("h_tommy2", false) && touches(d, "tub.liam2.liamhit")) {
            removeDragObject();
            resetLHint();
            setClickable("hitfloor", false);
            updateScoreBar();
            sendTo("tub.doctor", "lookroxy");
            sendTo("tub.liam2", "thanku");
            return true;
        }
        return false;
    }
    if (n == "Dbelt") {
        if (dEnd && pic == "h_belt" && touches(d, thit)) {
            resetDHint();
            removeDragObject();
            sendTo("tub.tommy3", "normalbelt");
            sendTo("tub.doctor", "normal");
            sendTo("tub.liam2", "normal");
            setClickable("hitfloor", false);
            setClickable("hittommy", false);
            showDHint("h_shower");
            updateScoreBar();
            return true;
        }
        if (dEnd && pic == "h_lock" && touches(d, "hitbelt")) {
            resetDHint();
            removeDragObject();
            sendTo("tub.doctor", "normal");
            setClickable("hitbelt", false);
            // Liam's request follows at once, and the floor area must be on for it because tapping
            // there is how Tommy is lifted.
            setClickable("hitfloor", true);
            showLHint("h_tommy2");
            sendToFrame("tub.belt", 1);
            updateScoreBar();
            return true;
        }
        return false;
    }
    if (n == "Dtowel") {
        // The towel's drops test the picture only, not the bubble.
        if (pic == "h_towel" && touches(d, "tub.tap.taphit")) {
            // Dipping the towel ends this carry without showing a new hint. attachTowel later puts
            // the towel back on the pointer, on its frame 2, to be taken to the doctor.
            resetDHint();
            removeDragObject();
            sendTo("tub.doctor", "normal");
            setClickable("hitfloor", false);
            sendToFrame("tub.wtowel", 2);
            updateScoreBar();
            return true;
        }
        if (pic == "h_towel1" && touches(d, "tub.doctor")) {
            resetDHint();
            docresponseTime = 0;
            sendTo("tub.doctor", "Expnormaltowel");
            removeDragObject();
            sendToFrame("tub.wtowel", 3);
            setClickable("hitfloor", false);
            updateScoreBar();
            // The tap was disabled when the water was turned on; it has to work again for
            // "h_tap1", which turns it down.
            setClickable("hittap", true);
            showDHint("h_tap1");
            sendToFrame("hand", 1);
            return true;
        }
        if (pic == "h_clean" && touches(d, thit)) {
            sendToFrame("hand", 1);
            removeDragObject();
            docresponseTime = 0;
            docHintCalled = false;
            sendTo("tub.tommy3", "cleaneyes");
            sendTo("tub.doctor", "lookroxy");
            sendTo("tub.liam2", "look at tommy");
            setClickable("hitfloor", false);
            updateScoreBar();
            if (dh) dh->visible = false;  // hidden, not closed: it stays at "end"
            return true;
        }
        if (pic == "h_cleanears" && touches(d, "tub.tommy3")) {
            // Unlike the eyes, this closes the hint for good, and a touch anywhere on the dog is
            // enough. The towel gets here through attachWettowel, not through a new pick-up.
            sendToFrame("hand", 1);
            resetDHint();
            docresponseTime = 0;
            docHintCalled = false;
            sendTo("tub.tommy3", "cleanears");
            removeDragObject();
            sendTo("tub.doctor", "lookroxy");
            sendTo("tub.liam2", "look at tommy");
            updateScoreBar();
            return true;
        }
        return false;
    }
    if (n == "Dfood") {
        if (liamAsks("h_btoy", false) && touches(d, thit)) {
            removeDragObject();
            resetLHint();
            updateScoreBar();
            setClickable("hitfloor", false);
            sendToFrame("hand", 1);
            sendTo("tub.doctor", "lookroxy");
            sendTo("tub.tommy3", "bone licking");
            sendTo("tub.liam2", "looktommy");
            return true;
        }
        return false;
    }
    if (n == "Dconditioner") {
        if (!dEnd || pic != "h_conditioner") return false;
        // applyConditioner returns nothing, so success is read from the counter: going from 1 to 2
        // means the drop was taken, while 2 before and after means no free spot was touched and
        // the result is false.
        int before = condCount;
        applyConditioner();
        return condCount != before;
    }
    if (n == "Dbtowel") {
        if (dEnd && pic == "h_bathingtowel" && touches(d, thit)) {
            resetDHint();
            sendTo("tub.doctor", "lookroxy");
            sendTo("tub.liam2", "look at tommy");
            sendTo("tub.tommy3", "cleaning");
            removeDragObject();
            setClickable("hitfloor", false);
            updateScoreBar();
            return true;
        }
        return false;
    }
    if (n == "Dcomb") {
        if (pic == "h_comb" && touches(d, thit)) {
            resetDHint();
            removeDragObject();
            sendTo("tub.doctor", "lookroxy");
            sendTo("tub.liam2", "looktommy");
            setClickable("hitcomb", false);
            playEffects("Combing");
            sendTo("tub.tommy3", "combing");
            updateScoreBar();
            return true;
        }
        return false;
    }
    return false;
}

// ============================================================================ bath callbacks

void Step7_Vetwick::afterBath() {
    // Keeps a reference to this object until the method ends, so nothing called below can release
    // it halfway.
    auto keep = self();
    // The hidden bubble still carries the picture of the shower just taken, and that picks the
    // branch. Any other picture changes nothing.
    const std::string pic = hintLabel(Bubble::dhint);
    if (pic == "h_shower") {
        stopIndex(S::SOUND_SHOWER);
        playEffects("tommyshake");
        sendTo("tub.tommy3", "shake");
        playEffects("LiamLaugh");
        sendTo("tub.liam2", "laugh");
        sendTo("tub.doctor", "normal");
        sendToFrame("tub.tap", 2);
        resetDHint();
        sendToFrame("tub.shower", 1);
    } else if (pic == "h_shower1") {
        playEffects("tommyshake");
        sendTo("tub.tommy3", "shake1");
        playEffects("LiamLaugh");
        sendTo("tub.liam2", "laugh");
        sendTo("tub.doctor", "normal");
        // rubTimer2 is shared by the soap, the dryer and the first foam area, so it is cleared
        // before the next rubbing step counts with it.
        rubTimer2 = 0;
        sendToFrame("tub.shower", 1);
    } else if (pic == "h_shower3") {
        stopIndex(S::SOUND_SHOWER);
        resetDHint();
        sendTo("tub.tommy3", "normal_water");
        sendTo("tub.doctor", "normal");
        sendTo("tub.liam2", "normal");
        showDHint("h_drain");
        sendToFrame("tub.shower", 1);
        // Makes the bath towel ready to pick up; its own branch still waits for the
        // "h_bathingtowel" request.
        setClickable("hitbtowel", true);
    }
}

void Step7_Vetwick::applyConditioner() {
    rt::Clip* bottle = dragObject.get();
    if (!bottle) return;
    for (const char* spot : {"tub.tommy3.condAct.c1", "tub.tommy3.condAct.c2", "tub.tommy3.condAct.c3",
                             "tub.tommy3.condAct.c4"}) {
        rt::Clip* c = sceneClip(spot);
        // Frame 1 marks a spot that has had no conditioner yet; playing from frame 2 uses it up.
        // The return after the first match means a bottle touching two spots fills just one.
        if (!c || c->currentFrame() != 1 || !bottle->hitTestObject(*c)) continue;
        docHintCalled = false;
        docresponseTime = 0;
        sendTo("tub.doctor", "lookroxy");
        sendTo("tub.liam2", "look at tommy");
        c->gotoAndPlay(2);
        sendToFrame("hand", 1);
        // Blocks clicks while the conditioner is applied. attachCond lifts the block and puts the
        // same bottle back on the pointer.
        isClickable = false;
        if (rt::Clip* b = bubbleClip(Bubble::dhint)) b->visible = false;
        removeDragObject();
        ++condCount;
        updateScoreBar();
        return;
    }
}

void Step7_Vetwick::attachCond() {
    isClickable = true;
    attachProxy(sceneClip("Dconditioner"));
    sendTo("tub.doctor", "normal");
    sendTo("tub.liam2", "normal");
}

void Step7_Vetwick::attachTowel() {
    // Puts the towel on the pointer without a tap. Frame 2 is set first so it does not show its
    // earlier look, and the hand points to the doctor, where the "h_towel1" rule accepts it.
    isClickable = false;
    rt::Clip* t = sceneClip("Dtowel");
    if (t) t->gotoAndStop(2);
    attachProxy(t);
    sendTo("hand", "hand_doc");
    docHintCalled = true;
}

void Step7_Vetwick::attachWettowel() {
    sendTo("hand", "hand_bed");
    isClickable = false;
    rt::Clip* t = sceneClip("Dtowel");
    if (t) t->gotoAndStop(2);
    attachProxy(t);
    // The bubble is hidden for this carry, which does no harm to the drop since the towel's rules
    // test only the picture.
    if (rt::Clip* b = bubbleClip(Bubble::dhint)) b->visible = false;
    docHintCalled = false;
}

// ============================================================================ rubbing

void Step7_Vetwick::onMove(rt::Event&) {
    if (isDismantled()) return;
    auto keep = self();
    // With empty hands, moving spreads foam, but only during "h_clean1" and while the tub is at
    // "activity". With something in hand, carriedMove decides.
    if (!dragObject && docAsks("h_clean1", false) && labelIs("tub", "activity")) spreadMove();
    if (dragObject) carriedMove();
}

namespace {
void stepOn(rt::Clip* c, int n) {
    // A null clip ends the loop before the first step, so callers can pass the result of sceneClip
    // unchecked.
    for (int i = 0; c && i < n; ++i) c->nextFrame();  // stays on its last frame
}
}  // namespace

bool Step7_Vetwick::spreadMove() {
    sendTo("tub.tommy3.tommy.foam", "soap");
    struct Area {
        const char* hit;
        const char* layer;
        const char* mark;
        // A reference to the member counter, so the count lasts between calls although the table
        // is rebuilt on every move.
        int& count;
    };
    Area areas[4] = {{"hitS1", "tub.tommy3.mc1", "tub.tommy3.condAct.s11", rubTimer2},
                     {"hitS2", "tub.tommy3.mc2", "tub.tommy3.condAct.s22", rubTimer3},
                     {"hitS3", "tub.tommy3.mc3", "tub.tommy3.condAct.s33", rubTimer4},
                     {"hitS4", "tub.tommy3.mc4", "tub.tommy3.condAct.s44", rubTimer5}};
    bool acted = false;
    for (Area& a : areas) {
        if (!pointerOn(a.hit)) continue;
        ++a.count;
        // With a limit of 1, a count that starts at 0 passes on the first move over the area. The
        // count is cleared below, so each such move advances the foam.
        if (a.count < 1) continue;
        acted = true;
        sendTo("tub.doctor", "lookroxy");
        docHintCalled = false;
        rt::Clip* layer = sceneClip(a.layer);
        rt::Clip* mark = sceneClip(a.mark);
        stepOn(layer, 3);
        stepOn(mark, 3);
        a.count = 0;
        // A finished mark disappears and its area is switched off, while the foam layer stops
        // where it is and stays in view.
        if (mark && mark->currentLabel() == "end") {
            setClickable(a.hit, false);
            if (layer) layer->stop();
            mark->stop();
            mark->visible = false;
        }
    }
    if (!acted) return false;
    for (Area& a : areas) {
        rt::Clip* layer = sceneClip(a.layer);
        // All four layers must have reached frame 5. A layer starting at frame 1 goes to 4 after
        // one move and 7 after two, so two moves per area are enough. One layer behind keeps the
        // step open.
        if (!layer || layer->currentFrame() < 5) return false;
    }
    // Layers can pass frame 5 before their marks reach "end", so the marks still showing are
    // cleared here.
    for (Area& a : areas)
        if (rt::DisplayObject* m = find(a.mark)) m->visible = false;
    resetDHint();
    updateScoreBar();
    sendTo("tub.doctor", "normal");
    sendTo("tub.liam2", "normal");
    // The new picture also ends the spreading, because onMove calls spreadMove only for
    // "h_clean1".
    showDHint("h_shower3");
    setClickable("tub.shower", true);
    for (Area& a : areas) setClickable(a.hit, false);
    return true;
}

void Step7_Vetwick::carriedMove() {
    // Only the dryer and the soap work by moving. Other proxies fall through here and are settled
    // by their drop.
    const std::string n = dragObject.name();
    const char* thit = "tub.tommy3.thit";
    if (n == "Ddryer") {
        if (!docAsks("h_dryer", false) && !docAsks("h_dryermoving", false)) return;
        // Leaving the dog changes his pose but keeps the count, so the five drying moves need not
        // be in a row: three, a break and two more will do.
        if (!pointerOn(thit)) {
            sendTo("tub.tommy3", "normalbelt1");
            return;
        }
        ++rubTimer2;
        sendToFrame("Ddryer", 2);
        sendTo("tub.tommy3", "drying");
        sendTo("tub.doctor", "lookroxy");
        sendTo("tub.liam2", "looktommy");
        docHintCalled = false;
        // Starting from 0, the fifth move over the dog ends the drying, takes the dryer from the
        // pointer and stops the sound started at pick-up. The shelf copy blanked back then returns
        // to frame 1.
        if (rubTimer2 >= 5) {
            rubTimer2 = 0;
            removeDragObject();
            stopIndex(S::SOUND_DRYER);
            sendTo("tub.tommy3", "Leg licking");
            sendToFrame("tub.shelf.dryer", 1);
            resetDHint();
            updateScoreBar();
        }
    } else if (n == "Dsoap") {
        if (!docAsks("h_soap", false) && !docAsks("h_soaprubbing", false)) return;
        if (!pointerOn(thit)) return;
        sendTo("tub.tommy3", "Soap rubbing");
        sendTo("tub.doctor", "lookroxy");
        sendTo("tub.tommy3.tommy.foam", "soap");
        docHintCalled = false;
        rt::Clip* layer = sceneClip("tub.tommy3.tommy.foam.mc");
        // Only moves that are on the dog and also inside the floor area count. Every fourth one
        // adds a frame of foam, so going from frame 1 to 5 takes 4 x 4 = 16 moves.
        if (pointerOn("hitfloor")) {
            ++rubTimer2;
            if (rubTimer2 == 4) {
                if (layer) layer->nextFrame();
                rubTimer2 = 0;
            }
        }
        // Enough foam ends the carry by itself, with no drop needed, and the rinse is requested
        // next.
        if (layer && layer->currentFrame() >= 5) {
            removeDragObject();
            resetDHint();
            sendTo("tub.doctor", "normal");
            sendTo("tub.liam2", "normal");
            sendToFrame("tub.shelf.soap", 1);
            showDHint("h_shower1");
            updateScoreBar();
        }
    }
}
