// What the bird level refuses: taps and drops that do not match the open step change
// nothing and lose nothing; and the clock running out leads to the you-lose screen.
#include "tests/bird/BirdSession.h"

namespace {

using birdtest::Session;

std::string carried(Step5_Vetwick* lv) { return lv->dragObject.name(); }

TEST(BirdRefusal, WrongPicksAndDropsKeepTheStoryWhereItIs) {
    Session s;
    s.enterLevel4();
    Step5_Vetwick* lv = s.level();

    // Jake's first bubble is not open yet: Charlie cannot be taken from him.
    ASSERT_EQ(s.tap("jack.jackhit"), 0);
    EXPECT_EQ(carried(lv), "");
    ASSERT_EQ(s.run("until label jhint end max 10"), 0) << s.err.str();

    // Tools of later steps pick nothing up.
    for (const char* tool : {"xray", "dropper", "chilli", "stethoscope", "drop", "doctor"}) {
        ASSERT_EQ(s.tap(tool), 0) << tool << s.err.str();
        EXPECT_EQ(carried(lv), "") << tool;
        EXPECT_EQ(lv->gameScore, 0) << tool;
    }

    // Charlie carried: dropped anywhere but on the bed she stays on the finger.
    ASSERT_EQ(s.tap("jack.jackhit"), 0);
    ASSERT_EQ(carried(lv), "Dcharlie");
    EXPECT_TRUE(lv->labelIs("hand", "hand_bed"));
    for (const char* wrong : {"jack.jackhit", "xray", "doctor", "drop"}) {
        ASSERT_EQ(s.tap(wrong), 0) << wrong;
        EXPECT_EQ(carried(lv), "Dcharlie") << wrong;
        EXPECT_EQ(lv->gameScore, 0) << wrong;
    }
    ASSERT_EQ(s.tap("hitfloor"), 0);
    EXPECT_EQ(carried(lv), "");
    EXPECT_EQ(lv->gameScore, 100);
    EXPECT_TRUE(lv->labelIs("charlie2", "normal"));
    EXPECT_EQ(lv->dPic(), "h_sscope");

    // During the stethoscope step the x-ray plate is refused.
    ASSERT_EQ(s.run("until label dhint end max 10"), 0) << s.err.str();
    ASSERT_EQ(s.tap("xray"), 0);
    EXPECT_EQ(carried(lv), "");
    EXPECT_EQ(lv->sceneClip("xray")->currentFrame(), 1);
}

TEST(BirdRefusal, StethoscopeComesBackAndXrayWaitsForTheFourthBeat) {
    Session s;
    s.enterLevel4();
    Step5_Vetwick* lv = s.level();
    ASSERT_TRUE(s.playUntil([&] { return lv->bubbleShows(Bubble::dhint, "h_sscope"); }));
    ASSERT_EQ(s.tap("stethoscope"), 0);
    for (int beat = 1; beat <= 4; ++beat) {
        ASSERT_EQ(carried(lv), "Dstethoscope") << beat;
        ASSERT_EQ(s.tap("charlie2.charliehit"), 0);
        EXPECT_EQ(lv->gameScore, 100 * (beat + 1)) << beat;
        EXPECT_NE(lv->dPic(), "h_xray") << beat;
        s.tick(15);
        if (beat < 4) {  // back on the finger, where it last touched
            EXPECT_DOUBLE_EQ(lv->dragObject->x, rt::stage().pointer().x);
            EXPECT_DOUBLE_EQ(lv->dragObject->y, rt::stage().pointer().y);
        }
    }
    EXPECT_EQ(carried(lv), "");
    EXPECT_EQ(lv->dPic(), "h_xray");
}

TEST(BirdRefusal, CloseUpGlowsTheNextToolAndRefusesACutNail) {
    Session s;
    s.enterLevel4();
    Step5_Vetwick* lv = s.level();
    ASSERT_TRUE(s.playUntil([&] { return lv->dPic() == "h_nailcutter" && lv->labelIs("legZoom", "activity"); }))
        << s.tail();
    rt::Clip* cutter = lv->sceneClip("legZoom.nailcutter");
    ASSERT_EQ(cutter->filters.size(), 1u);  // the next tool glows, pure green
    const rt::GlowFilter& g = cutter->filters[0];
    EXPECT_EQ(g.colour, 0x00ff00ffu);
    EXPECT_EQ(g.alpha, 1);
    EXPECT_EQ(g.blurX, 10);
    EXPECT_EQ(g.blurY, 10);
    EXPECT_EQ(g.strength, 3);
    EXPECT_EQ(g.quality, 3);
    EXPECT_FALSE(g.inner || g.knockout);

    int score = lv->gameScore;
    ASSERT_EQ(s.tap("legZoom.nailcutter"), 0);
    ASSERT_EQ(carried(lv), "Dcutter");
    ASSERT_EQ(s.tap("nail2"), 0);
    EXPECT_EQ(lv->nailCount, 1);
    EXPECT_EQ(lv->gameScore, score + 100);
    EXPECT_TRUE(lv->isClickable);  // no pick-up, no pause while the clipper runs
    ASSERT_EQ(s.run("until frame legZoom.cutnail2 13 max 20"), 0) << s.err.str();
    s.tick();
    ASSERT_EQ(carried(lv), "Dcutter");
    EXPECT_FALSE(lv->isClickable);
    // the cut nail again: nothing is cut, the cutter stays on the finger
    ASSERT_EQ(s.tap("nail2"), 0);
    EXPECT_EQ(lv->nailCount, 1);
    EXPECT_EQ(carried(lv), "Dcutter");
    EXPECT_EQ(lv->gameScore, score + 100);
}

TEST(BirdRefusal, TimeOutLeadsToYouLoseWithThePointsSoFar) {
    Session s;
    s.enterLevel4();
    Step5_Vetwick* lv = s.level();
    ASSERT_TRUE(s.playUntil([&] { return lv->gameScore == 300; }));
    lv->levelTime = 1;
    ASSERT_EQ(s.run("until screen youLose max 40"), 0) << s.err.str();
    EXPECT_EQ(Vetwick::totalScore3, 300);
    EXPECT_EQ(s.count("screen youLose"), 1);
}

}  // namespace
