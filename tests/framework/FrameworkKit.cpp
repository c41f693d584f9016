/*
 * Builds a small playable level and the surroundings that the framework tests run it in. Session
 * resets the runtime and the static game state around a test, installs a sound player and a trace
 * list, and drives the stage with frames and pointer input. The level's constants live in one
 * static LevelConfig, which SetUp sets back to its defaults. The characters are clips with one
 * labelled, stopped frame per state, so a test can read from the label what the framework did.
 * Picking up and dropping try the ball's own rule first and leave the rest to LevelFramework.
 */
#include "tests/framework/FrameworkKit.h"

#include <map>

namespace fwtest {

LevelConfig defaults() {
    LevelConfig c;
    c.level = 9;
    c.barStep = 6;
    c.barWindow = 28;
    c.endDelay = 30;
    c.bonusRate = 6;
    // The path and label have to exist in the scene: TestLevel::define places a child "baby", and
    // "happy1" is one of its labels. The two bubbles listed below are likewise placed there as
    // "hint" and "dhint".
    c.finalPath = "baby";
    c.finalLabel = "happy1";
    c.finalBubble = "hint";
    c.scoreSlot = 2;
    c.tickOrder = "ABDEFGHJKMN";
    c.bubbles = {{Bubble::hint, Who::Baby, true}, {Bubble::dhint, Who::Doc, true, true, false}};
    c.reactions = {{Who::Baby, 60}, {Who::Friend, 60}, {Who::Pet, 60}, {Who::Doc, 60}};
    c.sounds = {{"DocTense", S::SOUND_DOCTENSE}, {"SoundStetho", S::SOUND_STETHO},
                {"CharlieTense", S::SOUND_CHARLIETENSE}};
    c.stethoscope.used = true;
    c.stethoscope.listen = {{"doctor", "lookbunny"}};
    c.stethoscope.reattach = {{"doctor", "normal"}};
    c.stethoscope.done = {{"doctor", "normal"}};
    c.stethoscope.doneHint = "h_torch";
    return c;
}

LevelConfig& testConfig() {
    static LevelConfig c = defaults();
    return c;
}

rt::Factory stateClip(const std::vector<std::string>& labels, const std::string& glyph) {
    // One definition per label set, kept for the run.
    static std::map<std::string, std::unique_ptr<rt::ClipDef>> defs;
    // The key joins the glyph and the labels in order. The ball gives "⚽|normal|blank" and Dball
    // gives "⚽|normal", so they share a glyph but not a definition.
    std::string key = glyph;
    for (auto& l : labels) key += "|" + l;
    auto& slot = defs[key];
    if (!slot) {
        slot = std::make_unique<rt::ClipDef>();
        slot->className = "TestState";
        slot->frames = static_cast<int>(labels.size());
        for (std::size_t i = 0; i < labels.size(); ++i) {
            // Frames count from 1 while the vector counts from 0, so the first label is the frame
            // on which a clip starts.
            int f = static_cast<int>(i) + 1;
            slot->labels.emplace_back(f, labels[i]);
            // The glyph is drawn on every frame, "blank" included. A blanked clip still has
            // bounds, so tests should go by its label and not by its looks.
            slot->looks.push_back({f, f, rt::Look::emoji(glyph, 80)});
            // Without the stop a clip would play on from the state it was sent to.
            slot->scripts[f] = [](rt::Clip& c) { c.stop(); };
        }
    }
    return dataClip(*slot);
}

namespace {
// The order fixes the frame numbers: "normal" is 1 and "happy1" is 9. Inserting a label moves all
// those after it.
const std::vector<std::string> kBaby = {"normal", "watch", "tense", "sobbing", "with bunny",
                                        "Expnormalbunny", "Exptensebunny", "Expsobbingbunny",
                                        "happy1", "blank"};
const std::vector<std::string> kFriend = {"normal", "tense", "sobbing", "sob", "tense1",
                                          "Expnormalroxy", "Exptenseroxy", "Expsobbingroxy",
                                          "lookroxy", "blank"};
const std::vector<std::string> kPet = {"normal", "tense", "sayno", "ExpnormalCharlie",
                                       "ExptenseCharlie", "blank"};

const rt::ClipDef& marks() {
    static const rt::ClipDef d = handPointerDef({{{470, 330}, {500, 330}, {530, 330}, {560, 330}}});
    return d;
}
const rt::ClipDef& hand() {
    // The first position matches the ball's place in define; the second lies above the goal, which
    // stands at 700, 420.
    static const rt::ClipDef d = guideHandDef({{"hand_ball", 150, 420}, {"hand_goal", 700, 300}});
    return d;
}
}  // namespace

void TestBubble::define(rt::Def<TestBubble>& d) { defineBubble(d, 0x9b5de5ff, ""); }

void TestBubble::callLevel() {
    auto* level = dynamic_cast<TestLevel*>(parent());
    // A bubble without a TestLevel as its direct parent does nothing. Any name other than "dhint"
    // counts as the hint.
    if (!level) return;
    if (name == "dhint") level->actDHint();
    else level->actHint();
}

void TestLevel::define(rt::Def<TestLevel>& d) {
    placeClinicRoom(d, 1, 1, marks(), false);
    d.place("baby", stateClip(kBaby, "👧"), 1, 1, rt::Pose{380, 220});
    d.place("liam1", stateClip(kFriend, "👦"), 1, 1, rt::Pose{660, 280});
    d.place("jack", stateClip(kFriend, "🧒"), 1, 1, rt::Pose{740, 280});
    d.place("roxy1", stateClip(kPet, "🐱"), 1, 1, rt::Pose{520, 250});
    d.place("charlie2", stateClip(kPet, "🐦"), 1, 1, rt::Pose{600, 200});
    d.place("bunny1", stateClip(kPet, "🐰"), 1, 1, rt::Pose{450, 160});
    d.place("ball", stateClip({"normal", "blank"}, "⚽"), 1, 1, rt::Pose{150, 420});
    d.place("goal", hitArea(100, 100), 1, 1, rt::Pose{700, 420});
    d.child<TestBubble>("hint", 1, 1, rt::Pose{380, 110}).hidden();
    d.child<TestBubble>("dhint", 1, 1, rt::Pose{300, 110}).hidden();
    // Dball waits far to the left of the visible stage until attachDragObject() picks it up.
    d.place("Dball", stateClip({"normal"}, "⚽"), 1, 1, rt::Pose{-700, 300});
    placeHud(d, 1, 1);
    d.place("hand", dataClip(hand()), 1, 1).noMouse();
    placeTop(d, 1, 1);
    d.script(1, [](TestLevel& l) { l.stop(); });
}

void TestLevel::setInitState() {
    sendTo("handpointer", "blank");
    setCurrentBaby("baby");
    setCurrentFriend("liam1");
    setCurrentDoc("doctor");
    SetHand();
}

void TestLevel::attachDragObject() {
    // The ball on the floor is only blanked; its twin Dball is what gets carried. Returning here
    // keeps the framework from handling the same press again.
    if (str == "ball") {
        sendTo("ball", "blank");
        startCarry(sceneClip("Dball"));
        return;
    }
    LevelFramework::attachDragObject();
}

bool TestLevel::dropRules() {
    if (dragObject.name() == "Dball") {
        // Both conditions must hold. Over the goal with another label in dhint, the drop returns
        // false and neither the carried ball nor the score is touched here.
        if (!bubbleShows(Bubble::dhint, "h_ball") || !pointerOn("goal")) return false;
        removeDragObject();
        updateScoreBar();
        return true;
    }
    return LevelFramework::dropRules();
}

// ---------------------------------------------------------------------------- session

void Session::SetUp() {
    traces.clear();
    rt::resetRuntime(&audio, &app);
    // The number passed with a line is dropped, so that count() can match the text from its first
    // character.
    rt::runtime().traceSink = [this](std::uint64_t, const std::string& line) {
        traces.push_back(line);
    };
    Vetwick::resetSharedState();
    player = std::make_unique<SoundController_Vetwick>();
    // The static only borrows the player; the fixture owns it.
    Vetwick::soundController = player.get();
    testConfig() = defaults();
}

void Session::TearDown() {
    if (rt::runtime().stage) {
        // The loop works on a copy, because removing a child changes the stage's own list.
        auto kids = rt::stage().children();
        for (auto& k : kids) rt::stage().removeChild(k.get());
    }
    // The static is cleared before the player is destroyed, so that it never points to a dead
    // object.
    Vetwick::soundController = nullptr;
    player.reset();
    Vetwick::resetSharedState();
    rt::runtime().hooks = {};
    // The sink captured this fixture, which is about to go away, so it must not outlive the test.
    rt::runtime().traceSink = nullptr;
}

void Session::tick(int n) {
    for (int i = 0; i < n; ++i) rt::stage().runFrame();
}

void Session::moveTo(double x, double y) { rt::stage().deliver({rt::PointerInput::Kind::Move, x, y}); }

void Session::pressAt(double x, double y) {
    moveTo(x, y);
    rt::stage().deliver({rt::PointerInput::Kind::Down, x, y});
    rt::stage().deliver({rt::PointerInput::Kind::Up, x, y});
}

void Session::pressOn(const rt::DisplayObject& o) {
    // The centre is worked out before the press, since the press may move or remove the object.
    rt::Point c = o.bounds().centre();
    pressAt(c.x, c.y);
}

bool Session::playing(int sound) const {
    CustomSound* s = player->sound(sound);
    // A sound that is unknown, has no channel yet or whose channel has ended counts as not
    // playing.
    return s && s->_channel && audio.isPlaying(*s->_channel);
}

int Session::count(const std::string& prefix) const {
    int n = 0;
    // Searching backwards from position 0 can match only at the start of a line. "hint" therefore
    // also counts "hint dhint h_cotton1", and an empty prefix counts every line.
    for (auto& t : traces) n += t.rfind(prefix, 0) == 0;
    return n;
}

}  // namespace fwtest
