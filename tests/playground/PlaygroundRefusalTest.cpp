// Wrong moves in the playground are refused and cost nothing: a pick whose hint is not up
// starts no carry, a drop on the wrong place leaves the object on the finger, and the story
// still plays through to its full score afterwards.
#include <functional>
#include <string>
#include <vector>

#include "levels/playground/PlaygroundLayout.h"
#include "tests/playground/PlaygroundSession.h"

using pgtest::Session;
namespace L = pg::layout;

namespace {

// One mistake to make during an otherwise correct playthrough. It is tried the first time its
// situation comes up.
struct WrongMove {
    const char* what;
    std::function<bool(Step1_Vetwick&)> when;  // the situation, checked before each action
    std::string script;                        // the wrong press, in the driver's grammar
    // Set before the press is made, so a move that fails is not tried again at the next action.
    bool done = false;
};

bool carrying(Step1_Vetwick& lv, const char* proxy) { return lv.dragObject.name() == proxy; }
// Looks at the bubble's picture only, so it can be combined with carrying(). asks() also needs an
// empty finger.
bool picture(Step1_Vetwick& lv, Bubble b, const char* pic) { return lv.hintLabel(b) == pic; }
bool asks(Step1_Vetwick& lv, Bubble b, const char* pic) {
    return !lv.dragObject && lv.bubbleShows(b, pic, true);
}
// Presses a bare point, for places without a clip to tap by name. Coordinates are cut to whole
// numbers, and press and release are two script lines: {700, 200} gives "press 700 200", then
// "release".
std::string pressAt(rt::Point p) {
    return "press " + std::to_string(int(p.x)) + " " + std::to_string(int(p.y)) + "\nrelease";
}

}  // namespace

// The autoplay plays the story and calls `check` before each of its actions. There the wrong
// presses that fit the moment are slipped in, and the level must look the same afterwards, so the
// autoplay's next action still applies.
TEST(PlaygroundRefusal, WrongPicksAndDropsAreRefusedAndTheStoryStillCompletes) {
    // Situations may coincide: two moves wait for the baby asking for "h_bunny", and both can run
    // in one check. That works because each refused press leaves the level as it was.
    std::vector<WrongMove> moves = {
        {"Liam dropped on the dog's seat", [](Step1_Vetwick& lv) { return carrying(lv, "Dliam"); },
         "tap hitTommySaw"},
        {"the dog dropped on Liam's seat",
         [](Step1_Vetwick& lv) { return carrying(lv, "Dtommy") && picture(lv, Bubble::lhint, "h_tommy"); },
         "tap hitLiamSaw"},
        {"the bunny dropped on the slide",
         [](Step1_Vetwick& lv) { return carrying(lv, "Dbunny") && picture(lv, Bubble::hint, "h_bunny"); },
         "tap hitPemmiSlide"},
        {"the friends dropped back on the merry-go-round",
         [](Step1_Vetwick& lv) { return carrying(lv, "Dfriends") && lv.labelIs("hand", "hand_friendsdrop"); },
         pressAt(L::merry)},
        {"the dirty dog dropped on the floor spot instead of Liam",
         [](Step1_Vetwick& lv) { return carrying(lv, "Dtommy") && picture(lv, Bubble::lhint, "h_tommy1"); },
         pressAt(L::hitroxydrop.at)},
        {"the cat dropped on Jake instead of the floor spot",
         [](Step1_Vetwick& lv) { return carrying(lv, "Droxy") && picture(lv, Bubble::jhint, "h_roxy1"); },
         "tap jack1.jakehit"},
        {"the group dropped beside the car",
         [](Step1_Vetwick& lv) { return carrying(lv, "Dfriends") && picture(lv, Bubble::hint, "h_friends1"); },
         pressAt({700, 200})},
        {"the seesaw pressed while the baby asks for the bunny",
         [](Step1_Vetwick& lv) { return asks(lv, Bubble::hint, "h_bunny"); }, "tap seesaw"},
        {"the baby picked while she asks for the bunny",
         [](Step1_Vetwick& lv) { return asks(lv, Bubble::hint, "h_bunny"); }, "tap pemmi1.babyhit"},
        {"the rope picked while the baby waits on the slide",
         [](Step1_Vetwick& lv) { return asks(lv, Bubble::hint, "h_click1"); }, "tap skipping"},
        {"the ball picked while the cat asks for the swing",
         [](Step1_Vetwick& lv) { return asks(lv, Bubble::rhint, "h_swing"); }, "tap ball"},
        {"the bunny picked while the cat asks for the swing",
         [](Step1_Vetwick& lv) { return asks(lv, Bubble::rhint, "h_swing"); }, "tap bunny1"},
    };

    Session s;
    s.enterLevel1();
    auto check = [&](const rt::AutoAction&) {
        Step1_Vetwick& lv = *s.level();
        for (WrongMove& m : moves) {
            if (m.done || !m.when(lv)) continue;
            m.done = true;
            // Copied before the press, since the script runs on the same live level. The name is
            // also read with an empty finger, so a press that wrongly starts a carry shows up as a
            // changed name.
            const std::string carried = lv.dragObject.name();
            const int score = lv.gameScore, frame = lv.currentFrame();
            // A failed ASSERT leaves only this lambda, not the test: the playthrough goes on and
            // the moves still open get their turn at a later action.
            ASSERT_EQ(s.run(m.script), 0) << m.what << "\n" << s.err.str();
            EXPECT_EQ(lv.dragObject.name(), carried) << m.what;
            EXPECT_EQ(lv.gameScore, score) << m.what;
            EXPECT_EQ(lv.currentFrame(), frame) << m.what;
            // x and y are in the parent's coordinates, so the pointer has to be converted before
            // the two can be compared.
            if (rt::Clip* d = lv.dragObject.get()) {
                // Still on the finger, centred on it.
                rt::Point p = d->parent()->globalToLocal(rt::stage().pointer());
                EXPECT_NEAR(d->x, p.x, 0.5) << m.what;
                EXPECT_NEAR(d->y, p.y, 0.5) << m.what;
            }
        }
    };
    ASSERT_TRUE(s.playUntil([&] { return Session::panelReady(s.level()); }, 20000, check))
        << s.err.str();
    // Without this, a move whose situation never came up would pass unnoticed.
    for (const WrongMove& m : moves) EXPECT_TRUE(m.done) << "never met: " << m.what;
    EXPECT_EQ(s.level()->gameScore, 2500);
}

// Before Liam's bubble has opened nobody can be picked; the first pick is Liam's.
TEST(PlaygroundRefusal, NothingIsPickedBeforeTheFirstBubbleOpens) {
    Session s;
    s.enterLevel1();
    Step1_Vetwick& lv = *s.level();
    for (const char* p : {"liam1", "tommy1", "bunny1", "pemmi1.babyhit"}) {
        ASSERT_EQ(s.tap(p), 0) << p << s.err.str();
        EXPECT_FALSE(lv.dragObject) << p;
    }
    // Two waits, because a visible bubble may still be opening; it counts as open once its label
    // is "end".
    ASSERT_EQ(s.run("until visible lhint max 10\nuntil label lhint end max 10"), 0) << s.err.str();
    for (const char* p : {"tommy1", "bunny1", "pemmi1.babyhit"}) {
        ASSERT_EQ(s.tap(p), 0) << p;
        EXPECT_FALSE(lv.dragObject) << p;
    }
    ASSERT_EQ(s.tap("liam1"), 0);
    // The finger carries the separate clip "Dliam", while "liam1" stays in the scene and turns
    // blank.
    EXPECT_EQ(lv.dragObject.name(), "Dliam");
    EXPECT_EQ(s.run("expect hidden lhint\nexpect label liam1 blank\nexpect label hand hand_seesaw"), 0)
        << s.err.str();
    // The tap that drops Liam on his seat scores and picks up nothing else.
    ASSERT_EQ(s.tap("hitLiamSaw"), 0);
    EXPECT_FALSE(lv.dragObject);
    EXPECT_EQ(lv.gameScore, 100);
    // After the drop the carried clip is parked at x = -700, not removed: sceneClip still finds
    // it.
    EXPECT_EQ(lv.sceneClip("Dliam")->x, -700);
    EXPECT_EQ(s.run("expect label seesaw normal\nexpect label lhint.hint h_tommy"), 0) << s.err.str();
    EXPECT_EQ(lv.currentFriend.name(), "seesaw");
}

// Between Jake's yes and the car, the plus sign takes a tap only once it has come in.
TEST(PlaygroundRefusal, ThePlusSignWaitsUntilItHasComeIn) {
    Session s;
    s.enterLevel1();
    // The score alone would not do: the finger must also be empty, so that the presses below
    // cannot count as drops.
    ASSERT_TRUE(s.playUntil([&] { return s.level()->gameScore == 2000 && !s.level()->dragObject; }))
        << s.err.str();
    Step1_Vetwick& lv = *s.level();
    rt::Clip* plus = lv.sceneClip("plussign");
    ASSERT_NE(plus, nullptr);
    rt::Ptr keep = plus->self();  // the tap may take it off the level
    int pressesBefore = 0;
    // Presses on each pass until the sign reaches frame 5. The limit of 400 turns a sign that
    // never arrives into a failure below, not an endless loop.
    for (int i = 0; i < 400 && plus->currentFrame() < 5; ++i) {
        ASSERT_EQ(s.run(pressAt(L::plussign)), 0) << s.err.str();
        ++pressesBefore;
        EXPECT_EQ(lv.gameScore, 2000);
        EXPECT_EQ(lv.currentFrame(), 1);
    }
    ASSERT_EQ(plus->currentFrame(), 5);
    // Had the sign started at frame 5, the loop would have pressed nothing and proved nothing.
    EXPECT_GT(pressesBefore, 1) << "it comes in over a few frames";
    ASSERT_EQ(s.tap("plussign"), 0) << s.err.str();
    EXPECT_EQ(lv.gameScore, 2100);
    // Hidden or taken off the stage are both accepted; `keep` makes reading the clip valid in
    // either case.
    EXPECT_TRUE(!plus->visible || !plus->onStage());
    // The accepted tap adds 100 and also moves the level's own timeline on from frame 1, where the
    // early presses had left it.
    EXPECT_GE(lv.currentFrame(), 2);
}
