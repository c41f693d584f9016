// Hint bubbles (show, delay, callback, reset) and the four impatience reactions.
#include "levels/bird/Step5_Vetwick.h"
#include "levels/bunny/Step4_Vetwick.h"
#include "levels/cat/Step6_Vetwick.h"
#include "levels/dog/Step7_Vetwick.h"
#include "levels/playground/Step1_Vetwick.h"
#include "tests/framework/FrameworkKit.h"

namespace fwtest {
namespace {

// Drives a level tick by tick to check when hint bubbles open and how characters lose patience. A
// show sets the picture at once, the bubble opens a few ticks later, and its callback raises the
// called flag of its character. That flag is what links the two halves: the reaction methods read
// it, together with the character's current label and a per-character count, to choose the next
// label and sound. Shows, openings and resets put the count back to 0, which postpones the next
// reaction. Config changes are made before the level is mounted, and the tests read labels, counts
// and trace lines afterwards.
class Bubbles : public Session {};

TEST_F(Bubbles, ShownPictureAtOnceVisibleOnTheThirdTickCallbackOnFrameThree) {
    auto l = mount<TestLevel>();
    // The pointer is taken before the show, so the checks below watch one clip through hidden
    // frame 1, open frame 2 and the final frame 3.
    rt::Clip* b = l->bubbleClip(Bubble::dhint);
    l->showDHint("h_sscope");
    EXPECT_EQ(count("hint dhint h_sscope"), 1);
    EXPECT_EQ(l->hintLabel(Bubble::dhint), "h_sscope");
    // This flag means a show is pending, not that the bubble can be seen: it is true from the show
    // until the opening on tick 3, then false while the bubble is visible.
    EXPECT_TRUE(l->dhintBubble);
    for (int t = 1; t <= 2; ++t) {
        tick(1);
        EXPECT_FALSE(b->visible) << "tick " << t;
        EXPECT_EQ(b->currentFrame(), 1);
    }
    // A nonzero count is planted one tick before the opening, so that the 0 read afterwards can
    // only come from a restart. Without it a count that was merely low would be hard to tell from
    // one that was reset.
    l->docresponseTime = 17;
    tick(1);
    EXPECT_TRUE(b->visible);
    EXPECT_EQ(b->currentFrame(), 2);
    EXPECT_FALSE(l->dhintBubble);
    EXPECT_EQ(l->docresponseTime, 0);  // restarted as it opens (this level's config)
    EXPECT_FALSE(l->docHintCalled);
    tick(1);
    EXPECT_EQ(b->currentLabel(), "end");
    EXPECT_TRUE(l->docHintCalled);
    // Five more ticks prove that the bubble rests on frame 3. If it looped back it would run its
    // callback again.
    tick(5);
    EXPECT_EQ(b->currentFrame(), 3);
}

// The shared bubbles call back only into the levels they know, tried by class.
TEST_F(Bubbles, SharedBubblesCallTheirLevelsBack) {
    struct Probe {
        std::shared_ptr<LevelFramework> level;
        std::shared_ptr<rt::Clip> bubble;
        Who who;
        bool calls;
    };
    // Each row pairs a level class with a bubble class and says whether the callback should reach
    // that level. The rows marked false matter as much as the others: the bubble must still play
    // to its end in a level it does not know, and leave the flag alone.
    const Probe probes[] = {
        {rt::make<Step5_Vetwick>(), rt::make<hintbubbleDoctor_1070>(), Who::Doc, true},
        {rt::make<Step6_Vetwick>(), rt::make<hintbubbleDoctor_1070>(), Who::Doc, true},
        {rt::make<Step4_Vetwick>(), rt::make<hintbubbleDoctor_1070>(), Who::Doc, true},
        {rt::make<Step7_Vetwick>(), rt::make<hintbubbleDoctor_1070>(), Who::Doc, true},
        {rt::make<TestLevel>(), rt::make<hintbubbleDoctor_1070>(), Who::Doc, false},
        {rt::make<Step5_Vetwick>(), rt::make<hintbubbleJake2_970>(), Who::Friend, true},
        {rt::make<Step6_Vetwick>(), rt::make<hintbubbleJake2_970>(), Who::Friend, true},
        {rt::make<Step7_Vetwick>(), rt::make<hintbubbleJake2_970>(), Who::Friend, false},
        {rt::make<Step1_Vetwick>(), rt::make<hintbubbleRoxy1_522>(), Who::Pet, true},
        {rt::make<Step6_Vetwick>(), rt::make<hintbubbleRoxy1_522>(), Who::Pet, true},
        {rt::make<Step5_Vetwick>(), rt::make<hintbubbleRoxy1_522>(), Who::Pet, false},
    };
    for (const Probe& p : probes) {
        // Cleared first, so that a true flag after the tick is the work of this bubble alone.
        p.level->calledFlag(p.who) = false;
        p.level->addChild(p.bubble);
        rt::stage().addChild(p.level);
        // Jumping to frame 2 skips the wait and the opening that a show goes through. One tick
        // then moves the bubble to "end", where the callback is made.
        p.bubble->gotoAndPlay(2);
        tick(1);
        EXPECT_EQ(p.bubble->currentLabel(), "end");
        EXPECT_EQ(p.level->calledFlag(p.who), p.calls) << p.bubble->className() << " in " << p.level->className();
        // The level leaves the stage before the next row, so later ticks run only the level being
        // probed.
        rt::stage().removeChild(p.level.get());
    }
}

TEST_F(Bubbles, ResetClosesTheBubbleButKeepsItsPicture) {
    auto l = mount<TestLevel>();
    l->showDHint("h_ball");
    tick(4);
    ASSERT_TRUE(l->bubbleShows(Bubble::dhint, "h_ball"));
    // The opening may already have called the hand setter, so the total is noted here and compared
    // after the reset. An equal total shows that the reset puts the hand back to frame 1 without
    // going through that setter.
    int calls = l->setHandCalls;
    l->sendTo("hand", "hand_goal");
    l->docresponseTime = 33;
    l->resetDHint();
    rt::Clip* b = l->bubbleClip(Bubble::dhint);
    EXPECT_FALSE(b->visible);
    EXPECT_EQ(b->currentFrame(), 1);
    EXPECT_EQ(l->sceneClip("hand")->currentFrame(), 1);
    EXPECT_FALSE(l->docHintCalled);
    EXPECT_EQ(l->docresponseTime, 0);
    EXPECT_EQ(l->hintLabel(Bubble::dhint), "h_ball");
    EXPECT_EQ(l->setHandCalls, calls);
}

// A bubble reset in the ticks between its show and its opening never opens: it stays
// hidden on frame 1, makes no callback, and its character does not grow impatient.
TEST_F(Bubbles, AResetBeforeTheOpeningCancelsIt) {
    // A bubble opens on the third tick after its show, so waits of 0, 1 and 2 cover each moment at
    // which a reset still comes before the opening.
    for (int wait = 0; wait <= 2; ++wait) {
        auto l = mount<TestLevel>();
        rt::Clip* b = l->bubbleClip(Bubble::dhint);
        l->sendTo("doctor", "normal");
        l->showDHint("h_ball");
        tick(wait);
        l->resetDHint();
        int calls = l->setHandCalls;
        // A count of 60 is enough to make the doctor react under the default config, as the
        // reaction table below shows. Running 70 ticks therefore gives him time to turn tense if
        // the cancelled bubble had set his flag after all.
        for (int t = 0; t < 70; ++t) {
            tick(1);
            ASSERT_FALSE(b->visible) << "wait " << wait << ", tick " << t;
            ASSERT_EQ(b->currentFrame(), 1) << "wait " << wait << ", tick " << t;
        }
        EXPECT_FALSE(l->docHintCalled) << wait;
        EXPECT_EQ(l->setHandCalls, calls) << wait;
        EXPECT_TRUE(l->labelIs("doctor", "normal")) << wait;
        EXPECT_EQ(l->hintLabel(Bubble::dhint), "h_ball") << "the picture stays as the step state";
        // Asked for again, it opens as usual.
        l->showDHint("h_ball");
        tick(4);
        EXPECT_TRUE(l->bubbleShows(Bubble::dhint, "h_ball")) << wait;
        rt::stage().removeChild(l.get());
    }
}

// Two levels are used because the second needs its own bubble config. The first shows that the
// heroine's bubble raises her flag and not the doctor's, and calls the hand setter once. The
// second separates the restart made by the callback from the one made at the opening.
TEST_F(Bubbles, EachBubbleSetsItsCharactersFlagAndRestartsItsCount) {
    auto l = mount<TestLevel>();
    l->responseTime = 40;
    l->showHint("h_ball");
    EXPECT_EQ(l->responseTime, 0);
    int calls = l->setHandCalls;
    tick(4);
    EXPECT_TRUE(l->pemmiHintCalled);
    EXPECT_FALSE(l->docHintCalled);
    EXPECT_EQ(l->setHandCalls, calls + 1);
    // Doctor's bubble: restarted by the show and again as it opens (this level's config),
    // and by the callback where the level says so.
    testConfig().bubbles = {{Bubble::dhint, Who::Doc, true, false, true}};
    auto k = mount<TestLevel>();
    k->showDHint("h_ball");
    tick(3);
    // Planted after the opening on tick 3 and before the callback on tick 4. With no restart in
    // the callback the count would go on from 25; with it, the count falls to 0 and the same tick
    // raises it to 1.
    k->docresponseTime = 25;
    tick(1);
    EXPECT_TRUE(k->docHintCalled);
    EXPECT_EQ(k->docresponseTime, 1);  // restarted by the callback, then counted by the tick
}

// ---------------------------------------------------------------------------- reactions

enum class Variant { Clinic, Playground, Bird, Dog };

// Changes the base config into one of the level flavours the table needs. Clinic adds nothing but
// the extra sound, which all variants receive. It has to run after SetUp and before mount, as the
// table test does, so that the level is created with the settings in place.
void apply(Variant v) {
    LevelConfig& c = testConfig();
    c.sounds.push_back({"CharlieTense", S::SOUND_CHARLIETENSE});
    switch (v) {
        case Variant::Clinic: break;
        case Variant::Playground:
            c.friendSob = "sob";
            c.seesawIsLiam = true;
            c.playgroundPet = true;
            break;
        case Variant::Bird: c.friendTense = {"tense", "tense1"}; break;
        case Variant::Dog: c.docLookroxyIsNormal = true; break;
    }
}

// One row is one reaction: the character stands on label "from", "shown" is the value of its
// called flag, and "to" and "sound" are the label and the single effect expected afterwards.
struct Case {
    Variant variant;
    Who who;
    const char* character;
    const char* from;
    bool shown;
    const char* to;
    int sound;  // -1: silent
};

constexpr int kNone = -1;
// Read a row as a single period. The baby on "watch" goes to "tense" with a sound if its hint was
// shown, and back to "normal" in silence if not. A label that a variant does not use stays put:
// the playground sets the friend's sob label to "sob", so "sobbing" there neither changes nor
// sounds. Rows with equal "from" and "to" are not always silent, since a friend left on "tense" is
// heard again.
const Case kCases[] = {
    // the baby
    {Variant::Clinic, Who::Baby, "baby", "normal", false, "watch", S::SOUND_WATCH},
    {Variant::Clinic, Who::Baby, "baby", "watch", true, "tense", S::SOUND_TENSED},
    {Variant::Clinic, Who::Baby, "baby", "watch", false, "normal", kNone},
    {Variant::Clinic, Who::Baby, "baby", "with bunny", true, "Exptensebunny", S::SOUND_TENSED},
    {Variant::Clinic, Who::Baby, "baby", "with bunny", false, "with bunny", kNone},
    {Variant::Clinic, Who::Baby, "baby", "tense", true, "sobbing", S::SOUND_SOB},
    {Variant::Clinic, Who::Baby, "baby", "tense", false, "tense", kNone},
    {Variant::Clinic, Who::Baby, "baby", "sobbing", true, "tense", S::SOUND_TENSED},
    {Variant::Clinic, Who::Baby, "baby", "Expnormalbunny", true, "Exptensebunny", S::SOUND_TENSED},
    {Variant::Clinic, Who::Baby, "baby", "Expnormalbunny", false, "Expnormalbunny", kNone},
    {Variant::Clinic, Who::Baby, "baby", "Exptensebunny", false, "Expsobbingbunny", S::SOUND_SOB},
    {Variant::Clinic, Who::Baby, "baby", "Expsobbingbunny", false, "Exptensebunny", S::SOUND_TENSED},
    {Variant::Clinic, Who::Baby, "baby", "blank", true, "blank", kNone},
    // a friend: the voice follows the label after the table, every period
    {Variant::Clinic, Who::Friend, "liam1", "normal", true, "tense", S::SOUND_LIAMTENSE},
    {Variant::Clinic, Who::Friend, "liam1", "normal", false, "normal", kNone},
    {Variant::Clinic, Who::Friend, "liam1", "tense", true, "sobbing", S::SOUND_LIAMSOB},
    {Variant::Clinic, Who::Friend, "liam1", "tense", false, "tense", S::SOUND_LIAMTENSE},
    {Variant::Clinic, Who::Friend, "liam1", "sobbing", false, "tense", S::SOUND_LIAMTENSE},
    {Variant::Clinic, Who::Friend, "liam1", "Expnormalroxy", true, "Exptenseroxy", S::SOUND_LIAMTENSE},
    {Variant::Clinic, Who::Friend, "liam1", "Expnormalroxy", false, "Expnormalroxy", kNone},
    {Variant::Clinic, Who::Friend, "liam1", "Exptenseroxy", false, "Expsobbingroxy", S::SOUND_LIAMSOB},
    {Variant::Clinic, Who::Friend, "liam1", "Expsobbingroxy", false, "Exptenseroxy", S::SOUND_LIAMTENSE},
    {Variant::Clinic, Who::Friend, "liam1", "tense1", true, "tense1", kNone},
    {Variant::Clinic, Who::Friend, "jack", "tense", true, "sobbing", S::SOUND_JAKESOB},
    {Variant::Clinic, Who::Friend, "jack", "normal", true, "tense", S::SOUND_JAKETENSE},
    {Variant::Bird, Who::Friend, "jack", "tense1", true, "sobbing", S::SOUND_JAKESOB},
    {Variant::Playground, Who::Friend, "liam1", "tense", true, "sob", S::SOUND_LIAMSOB},
    {Variant::Playground, Who::Friend, "liam1", "sob", false, "tense", S::SOUND_LIAMTENSE},
    {Variant::Playground, Who::Friend, "jack", "sobbing", true, "sobbing", kNone},
    // a pet
    {Variant::Clinic, Who::Pet, "roxy1", "normal", true, "tense", S::SOUND_ROXYTENSE},
    {Variant::Clinic, Who::Pet, "roxy1", "normal", false, "normal", kNone},
    {Variant::Clinic, Who::Pet, "roxy1", "tense", true, "normal", kNone},
    {Variant::Clinic, Who::Pet, "roxy1", "tense", false, "tense", S::SOUND_ROXYTENSE},
    {Variant::Clinic, Who::Pet, "roxy1", "sayno", true, "ExpnormalCharlie", kNone},
    {Variant::Clinic, Who::Pet, "charlie2", "ExpnormalCharlie", true, "ExptenseCharlie", S::SOUND_CHARLIETENSE},
    {Variant::Clinic, Who::Pet, "charlie2", "ExptenseCharlie", false, "ExpnormalCharlie", kNone},
    {Variant::Clinic, Who::Pet, "bunny1", "normal", true, "tense", kNone},
    {Variant::Playground, Who::Pet, "bunny1", "normal", true, "tense", S::SOUND_BUNNYTENSE},
    {Variant::Playground, Who::Pet, "bunny1", "tense", true, "tense", kNone},
    {Variant::Playground, Who::Pet, "roxy1", "ExpnormalCharlie", true, "ExptenseCharlie", S::SOUND_ROXYTENSE},
    {Variant::Playground, Who::Pet, "roxy1", "ExptenseCharlie", false, "ExptenseCharlie", kNone},
    // the doctor: tense once, and he stays so
    {Variant::Clinic, Who::Doc, "doctor", "normal", true, "tense", S::SOUND_DOCTENSE},
    {Variant::Clinic, Who::Doc, "doctor", "normal", false, "normal", kNone},
    {Variant::Clinic, Who::Doc, "doctor", "tense", true, "tense", kNone},
    {Variant::Clinic, Who::Doc, "doctor", "lookroxy", true, "lookroxy", kNone},
    {Variant::Dog, Who::Doc, "doctor", "lookroxy", true, "tense", S::SOUND_DOCTENSE},
    {Variant::Clinic, Who::Doc, "doctor", "ExpnormalInjection", true, "ExptenseInjection", S::SOUND_DOCTENSE},
    {Variant::Clinic, Who::Doc, "doctor", "Expnormaltowel", true, "Exptensetowel", S::SOUND_DOCTENSE},
};

class Reactions : public Session {};

// Calls each reaction directly instead of ticking, so that one call gives exactly one step. SetUp
// and TearDown are run by hand for a fresh config per row. The test framework also calls them
// around the whole body, so the fixture must accept two SetUps in a row at the start and two
// TearDowns at the end.
TEST_F(Reactions, OneStepPerPeriodByTheCharactersLabel) {
    for (const Case& c : kCases) {
        SetUp();
        apply(c.variant);
        auto l = mount<TestLevel>();
        rt::Clip* who = l->sceneClip(c.character);
        ASSERT_NE(who, nullptr) << c.character;
        who->gotoAndStop(c.from);
        l->calledFlag(c.who) = c.shown;
        // The reactions work on the level's current character, and the table uses several friends
        // and pets, so the pointer must be aimed at the clip whose label was just set.
        switch (c.who) {
            case Who::Baby: l->currentBaby = who; break;
            case Who::Friend: l->currentFriend = who; break;
            case Who::Pet: l->currentPet = who; break;
            case Who::Doc: l->currentDoc = who; break;
        }
        // Effects are stopped first and the trace is cleared last, so the sound lines counted
        // below come from the reaction alone.
        player->stopAllSoundEffects();
        clearTrace();
        // High enough for all four reactions to act at once under the default periods.
        l->reactionCount(c.who) = 60;
        switch (c.who) {
            case Who::Baby: l->babyReaction(); break;
            case Who::Friend: l->friendReaction(); break;
            case Who::Pet: l->petReaction(); break;
            case Who::Doc: l->docReaction(); break;
        }
        std::string what = std::string(c.character) + " " + c.from + (c.shown ? " shown" : "");
        EXPECT_EQ(who->currentLabel(), c.to) << what;
        // The count restarts at 1, not 0, even when the label did not change. This is why later
        // steps follow after exactly one period, while the first one needs a tick more.
        EXPECT_EQ(l->reactionCount(c.who), 1) << what;
        if (c.sound == kNone) {
            EXPECT_EQ(count("sound play"), 0) << what;
        } else {
            // The first count allows one effect of whatever name and the second requires it to be
            // the expected one. Together they rule out an extra sound.
            EXPECT_EQ(count("sound play"), 1) << what;
            EXPECT_EQ(count(std::string("sound play ") + S::soundName(c.sound)), 1) << what;
        }
        TearDown();
    }
}

// Each reaction acts when its count has reached the period: one full period after the
// restart, then every period.
TEST_F(Reactions, ActAtTheirPeriodsOnTheTick) {
    struct Timing {
        Who who;
        int period;
        const char* character;
        const char* first;
        const char* second;
    };
    // With period 40 and a count of 0, forty ticks raise the count to 40 and tick 41 acts, leaving
    // it at 1. Thirty-nine more bring it back to 40, and tick 81 acts again. The doctor's two
    // labels are equal because he stays tense.
    const Timing cases[] = {
        {Who::Baby, 50, "baby", "watch", "normal"},
        {Who::Friend, 40, "liam1", "tense", "sobbing"},
        {Who::Pet, 40, "roxy1", "tense", "normal"},
        {Who::Doc, 60, "doctor", "tense", "tense"},
    };
    for (const Timing& t : cases) {
        SetUp();
        testConfig().reactions = {{t.who, t.period}};
        auto l = mount<TestLevel>();
        rt::Clip* who = l->sceneClip(t.character);
        who->gotoAndStop("normal");
        // The baby's flag is left alone because its expected path, "normal" to "watch" and back to
        // "normal", is the one taken when no hint was shown.
        if (t.who != Who::Baby) l->calledFlag(t.who) = true;
        if (t.who == Who::Pet) l->currentPet = who;
        l->reactionCount(t.who) = 0;
        tick(t.period);
        EXPECT_EQ(who->currentLabel(), "normal") << t.character;
        tick(1);
        EXPECT_EQ(who->currentLabel(), t.first) << t.character;
        tick(t.period - 1);
        EXPECT_EQ(who->currentLabel(), t.first) << t.character;
        tick(1);
        EXPECT_EQ(who->currentLabel(), t.second) << t.character;
        TearDown();
    }
}

TEST_F(Reactions, NoPetReactionWithoutACurrentPet) {
    auto l = mount<TestLevel>();
    l->currentPet = nullptr;
    tick(100);
    EXPECT_EQ(l->petresponseTime, 0);
    // The doctor's count proves that the ticks really ran, so the pet's 0 means its count stands
    // still without a pet.
    EXPECT_GT(l->docresponseTime, 0);
}

TEST_F(Reactions, ARestartDelaysTheNextStepByAFullPeriod) {
    testConfig().reactions = {{Who::Friend, 60}};
    auto l = mount<TestLevel>();
    l->frndHintCalled = true;
    // Ten ticks short of the period. Without the restart the friend would turn tense 11 ticks from
    // here; with it he holds "normal" for 60 more and turns on the 61st.
    tick(50);
    l->frndresponseTime = 0;  // as a pick, a show or a reset does
    tick(60);
    EXPECT_EQ(l->sceneClip("liam1")->currentLabel(), "normal");
    tick(1);
    EXPECT_EQ(l->sceneClip("liam1")->currentLabel(), "tense");
}

}  // namespace
}  // namespace fwtest
