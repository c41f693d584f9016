// Wrong moves in the bunny level are refused and cost nothing: a pick whose picture is not
// asked for starts no carry, a drop on the wrong place leaves the tool on the finger, and the
// story still plays through to its full score. The clock running out loses the level.
#include <functional>
#include <string>
#include <vector>

#include "tests/bunny/BunnySession.h"

using bntest::Session;

namespace {

struct WrongMove {
    const char* what;
    std::function<bool(Step4_Vetwick&)> when;  // the situation, checked before each action
    std::string press;                         // the wrong press, in the driver's grammar
    const char* untouched = "";                // a scene object whose frame must not change
    bool done = false;
};

bool carrying(Step4_Vetwick& lv, const char* proxy, Bubble b, const char* pic) {
    return lv.dragObject.name() == proxy && lv.hintLabel(b) == pic;
}
bool asks(Step4_Vetwick& lv, Bubble b, const char* pic) {
    return !lv.dragObject && lv.bubbleShows(b, pic, true);
}

}  // namespace

TEST(BunnyRefusal, WrongPicksAndDropsAreRefusedAndTheStoryStillCompletes) {
    using B = Bubble;
    std::vector<WrongMove> moves = {
        {"the bunny dropped on the tray instead of the bed",
         [](Step4_Vetwick& lv) { return carrying(lv, "Dbunnyinfected", B::hint, "h_bunny4"); }, "tap torch"},
        {"the torch picked while the doctor asks for the stethoscope",
         [](Step4_Vetwick& lv) { return asks(lv, B::dhint, "h_sscope"); }, "tap torch", "torch"},
        {"the stethoscope put on the heroine",
         [](Step4_Vetwick& lv) { return carrying(lv, "Dstethoscope", B::dhint, "h_sscope"); },
         "tap baby1.babyhit"},
        {"the dry cotton put on the bunny",
         [](Step4_Vetwick& lv) { return carrying(lv, "Dcotton", B::dhint, "h_cotton"); }, "tap bunny.bunnyhit"},
        {"the wet cotton put back in the bowl",
         [](Step4_Vetwick& lv) { return carrying(lv, "Dcotton", B::dhint, "h_bunny11"); }, "tap water.hitwater",
         "water"},
        {"the empty dropper put on the bunny",
         [](Step4_Vetwick& lv) { return carrying(lv, "Dedropper", B::dhint, "h_edropper"); }, "tap bunny.bunnyhit",
         "bunny"},
        {"the carrot picked while the heroine asks for the bunny on the bed",
         [](Step4_Vetwick& lv) { return asks(lv, B::hint, "h_bunny"); }, "tap carrot", "carrot"},
        {"the cream picked while the doctor asks for the antiseptic",
         [](Step4_Vetwick& lv) { return asks(lv, B::dhint, "h_dettol"); }, "tap cream", "cream"},
        {"the syringe tapped while the doctor asks for the antiseptic",
         [](Step4_Vetwick& lv) { return asks(lv, B::dhint, "h_dettol"); }, "tap injection", "injection"},
        {"the antiseptic cotton put in the bowl",
         [](Step4_Vetwick& lv) { return carrying(lv, "Dcotton", B::dhint, "h_cotton1"); }, "tap water.hitwater",
         "water"},
        {"the filled syringe put on the bunny instead of the doctor",
         [](Step4_Vetwick& lv) { return carrying(lv, "Dinjection", B::dhint, "h_injection1"); },
         "tap bunny.bunnyhit", "bunny"},
        {"the frightened bunny given to the doctor",
         [](Step4_Vetwick& lv) { return carrying(lv, "Dbunny", B::hint, "h_bunny2"); }, "tap doctor.doctorhit",
         "doctor"},
        {"the syringe taken from the doctor while the heroine asks for the ball",
         [](Step4_Vetwick& lv) { return asks(lv, B::hint, "h_ball"); }, "tap doctor.doctorhit", "doctor"},
        {"the ball given to the doctor",
         [](Step4_Vetwick& lv) { return carrying(lv, "Dball", B::hint, "h_ball"); }, "tap doctor.doctorhit"},
        {"the bandaged bunny put back on the bed instead of in her arms",
         [](Step4_Vetwick& lv) { return carrying(lv, "Dbunny", B::hint, "h_bunny1"); }, "tap hitfloor"},
    };

    Session s;
    s.enterLevel2();
    auto check = [&](const rt::AutoAction&) {
        Step4_Vetwick& lv = *s.level();
        for (WrongMove& m : moves) {
            if (m.done || !m.when(lv)) continue;
            m.done = true;
            const std::string carried = lv.dragObject.name();
            const int score = lv.gameScore;
            const int frame = *m.untouched ? s.frame(m.untouched) : 0;
            EXPECT_EQ(s.run(m.press), 0) << m.what << "\n" << s.err.str();
            EXPECT_EQ(lv.dragObject.name(), carried) << m.what;
            EXPECT_EQ(lv.gameScore, score) << m.what;
            if (*m.untouched) {
                EXPECT_EQ(s.frame(m.untouched), frame) << m.what;
            }
            if (rt::Clip* d = lv.dragObject.get()) {
                // Still on the finger, centred on it.
                rt::Point p = d->parent()->globalToLocal(rt::stage().pointer());
                EXPECT_NEAR(d->x, p.x, 0.5) << m.what;
                EXPECT_NEAR(d->y, p.y, 0.5) << m.what;
            }
        }
        return true;
    };
    ASSERT_TRUE(s.playUntil([&] { return Session::panelReady(s.level()); }, 12000, check)) << s.err.str();
    for (const WrongMove& m : moves) EXPECT_TRUE(m.done) << "never met: " << m.what;
    EXPECT_EQ(s.level()->gameScore, 2400);
}

// While the heroine and the doctor greet each other no bubble is open: nothing can be taken
// or tapped, and only the pause button answers.
TEST(BunnyRefusal, NothingIsAcceptedDuringTheOpeningButPause) {
    Session s;
    s.enterLevel2();
    Step4_Vetwick& lv = *s.level();
    ASSERT_EQ(s.run("tick 20"), 0);
    for (const char* p : {"baby1.babyhit", "stethoscope", "torch", "hitcotton", "antiseptic", "injection",
                          "carrot", "ball", "bandage", "hitfloor"}) {
        ASSERT_EQ(s.tap(p), 0) << p << s.err.str();
        EXPECT_FALSE(lv.dragObject) << p;
        EXPECT_EQ(lv.gameScore, 0) << p;
    }
    EXPECT_EQ(s.frame("antiseptic"), 1);
    EXPECT_EQ(s.frame("injection"), 1);
    EXPECT_EQ(s.label("stethoscope"), "");
    EXPECT_FALSE(lv.bubbleClip(Bubble::hint)->visible);
    ASSERT_EQ(s.tap("btnPause"), 0);
    EXPECT_EQ(s.run("expect screen pause"), 0) << s.err.str();
    EXPECT_TRUE(Vetwick::Paused);
}

// The clock running out before the heroine has her bunny back loses the level, carried tool
// or not: the you-lose screen, with the score so far and no panel.
TEST(BunnyRefusal, ATimeOutLeadsToTheYouLoseScreen) {
    for (bool carry : {false, true}) {
        Session s;
        s.enterLevel2();
        ASSERT_TRUE(s.playUntil([&] {
            Step4_Vetwick* lv = s.level();
            return lv && lv->hintLabel(Bubble::hint) == "h_carrot" &&
                   (carry ? lv->dragObject.name() == "Dcarrot" : lv->bubbleShows(Bubble::hint, "h_carrot"));
        })) << s.err.str();
        Step4_Vetwick* lv = s.level();
        const int score = lv->gameScore;
        EXPECT_EQ(score, 1100);
        lv->levelTime = 1;
        lv->tempTime = 24;
        s.driver->tick(1);
        EXPECT_EQ(s.run("expect screen youLose"), 0) << carry << s.err.str();
        EXPECT_DOUBLE_EQ(Vetwick::totalScore2, score);
        EXPECT_TRUE(s.starting("panel ").empty());
        EXPECT_EQ(s.game->container, nullptr);
    }
}
