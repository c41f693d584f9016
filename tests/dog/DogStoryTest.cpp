// Level 5 played the way a child plays it, through the stage's pointer path: from the first
// hint in the hall through the bath to the panel (the guide hand never over a bubble's
// picture), and on through Next to the you-win screen.
#include "tests/dog/DogSession.h"

using dogtest::Session;

TEST(DogStory, AutoplayBathesTommyAndNextLeadsToTheYouWinScreen) {
    Session s;
    s.enterLevel5();
    std::string hidden;  // the first bubble picture the guide hand covered
    std::string hallTommy;  // any label of the hall's Tommy but his two
    ASSERT_TRUE(s.playUntil([&] { return Session::panelReady(s.level()); }, 6000, [&] {
        if (hidden.empty()) hidden = Session::handHides(s.level());
        std::string t = s.level()->sceneClip("tommy1")->currentLabel();
        if (t != "normaldirty" && t != "blank") hallTommy = t;
    })) << s.err.str() << "\n" << s.tail();
    EXPECT_EQ(hidden, "") << "the guide hand covers a bubble's picture";
    // The pet is the hall's Tommy, whose bubble never opens: he never turns tense, and no
    // pet voice sounds.
    EXPECT_EQ(hallTommy, "");
    for (const char* voice : {"TOMMYTENSE", "CHARLIETENSE", "ROXYTENSE", "BUNNYTENSE"})
        EXPECT_TRUE(s.starting(std::string("sound play SOUND_") + voice).empty()) << voice;
    Step7_Vetwick* lv = s.level();
    // Four stethoscope placements, 22 single actions and four conditioner drops.
    EXPECT_EQ(lv->gameScore, 3000);
    EXPECT_EQ(s.starting("score ").size(), 30u);
    EXPECT_TRUE(lv->labelIs("tub.liam2", "happy"));
    EXPECT_TRUE(lv->isClickable);
    EXPECT_EQ(lv->sceneClip("gameBar")->currentFrame(), 100);
    ASSERT_GT(lv->levelTime, 30);
    EXPECT_EQ(lv->bonusScore, lv->levelTime * 8);
    EXPECT_EQ(s.starting("panel ").size(), 1u);
    EXPECT_EQ(s.starting("panel ").front(),
              "panel stars=3 score=3000 bonus=" + std::to_string(lv->levelTime * 8));
    const double total = 3000.0 + lv->bonusScore;

    ASSERT_EQ(s.tap("levelUp.btnNext"), 0) << s.err.str();
    EXPECT_EQ(s.run("expect screen youWin"), 0) << s.err.str();
    EXPECT_DOUBLE_EQ(Vetwick::totalScore5, total);
    EXPECT_TRUE(Vetwick::isTommy);
    EXPECT_EQ(Vetwick::levelCount, 1);
}

// Wrong moves are refused and cost nothing: a drop on the wrong place leaves the tool on the
// finger, a tap on the wrong thing starts nothing, and the bath still ends with every point.
TEST(DogStory, WrongPicksAndDropsAreRefusedAndTheBathStillCompletes) {
    struct WrongMove {
        const char* what;
        std::function<bool(Step7_Vetwick&)> when;
        std::string press;  // a path to tap
        bool done = false;
    };
    auto carrying = [](const char* proxy, const char* pic) {
        return [proxy, pic](Step7_Vetwick& lv) {
            return lv.dragObject.name() == proxy && lv.hintLabel(Bubble::dhint) == pic;
        };
    };
    auto asks = [](const char* pic) {
        return [pic](Step7_Vetwick& lv) { return !lv.dragObject && lv.docAsks(pic); };
    };
    std::vector<WrongMove> moves = {
        {"the stethoscope dropped on the hall tub", carrying("Dstethoscope", "h_sscope"), "hittub"},
        {"Tommy dropped back on the table", carrying("Dtommy", "h_tommy2"), "hitfloor"},
        {"the belt dropped on the doctor", carrying("Dbelt", "h_belt"), "tub.doctor"},
        {"the dry towel dropped on Tommy", carrying("Dtowel", "h_towel"), "tub.tommy3.thit"},
        {"the wet towel dropped on Tommy instead of the doctor", carrying("Dtowel", "h_towel1"),
         "tub.tommy3.thit"},
        {"the bath towel dropped on Liam", carrying("Dbtowel", "h_bathingtowel"), "tub.liam2"},
        {"the comb dropped on the tap", carrying("Dcomb", "h_comb"), "hittap"},
        {"the tap pressed while the shower is asked", asks("h_shower"), "hittap"},
        {"the belt picked while the shower is asked", asks("h_shower"), "tub.belt"},
        {"the comb picked while the dryer is asked", asks("h_dryer"), "hitcomb"},
        {"the shower pressed while the drain is asked", asks("h_drain"), "tub.shower"},
    };
    Session s;
    s.enterLevel5();
    auto check = [&] {
        Step7_Vetwick& lv = *s.level();
        for (WrongMove& m : moves) {
            if (m.done || !m.when(lv)) continue;
            m.done = true;
            const std::string carried = lv.dragObject.name();
            const int score = lv.gameScore;
            const std::string pic = lv.hintLabel(Bubble::dhint);
            ASSERT_EQ(s.tap(m.press), 0) << m.what << "\n" << s.err.str();
            EXPECT_EQ(lv.dragObject.name(), carried) << m.what;
            EXPECT_EQ(lv.gameScore, score) << m.what;
            EXPECT_EQ(lv.hintLabel(Bubble::dhint), pic) << m.what;
        }
    };
    ASSERT_TRUE(s.playUntil([&] { return Session::panelReady(s.level()); }, 6000, check)) << s.err.str();
    for (const WrongMove& m : moves) EXPECT_TRUE(m.done) << "never met: " << m.what;
    EXPECT_EQ(s.level()->gameScore, 3000);
}

TEST(DogStory, AClockRunOutInTheBathLosesWithTheScoreSoFar) {
    Session s;
    s.enterLevel5();
    ASSERT_TRUE(s.playUntil([&] { return s.level()->gameScore == 1000; })) << s.err.str();
    Step7_Vetwick* lv = s.level();
    lv->levelTime = 1;
    lv->tempTime = 24;
    s.driver->tick(1);
    EXPECT_EQ(s.run("expect screen youLose\nexpect field totalScore5 1000"), 0) << s.err.str();
    EXPECT_TRUE(s.starting("panel ").empty());
}

// The bath's own mechanics along the way: the running tap is drawn over Tommy and goes back
// behind him, the doctor's bubble stays mirrored once turned, and the conditioner falls on
// the first free spot of the four.
TEST(DogStory, TapStackingMirroredBubbleAndConditionerSpots) {
    Session s;
    s.enterLevel5();
    auto tapAboveTommy = [&]() -> int {
        rt::Clip* tub = s.level()->sceneClip("tub");
        std::size_t tap = tub->childIndex(s.level()->sceneClip("tub.tap"));
        std::size_t tommy = tub->childIndex(s.level()->tommy());
        return tap > tommy ? 1 : -1;
    };
    bool sawRunning = false, sawClosed = false, sawFirstDrop = false;
    ASSERT_TRUE(s.playUntil([&] { return Session::panelReady(s.level()); }, 6000, [&] {
        Step7_Vetwick& lv = *s.level();
        if (!sawRunning && lv.hintLabel(Bubble::dhint) == "h_towel") {
            sawRunning = true;
            EXPECT_EQ(tapAboveTommy(), 1);
            EXPECT_EQ(lv.sceneClip("tub.tap")->currentFrame(), 3);
            EXPECT_LT(lv.bubbleClip(Bubble::dhint)->scaleX, 0);
        }
        if (!sawClosed && lv.hintLabel(Bubble::dhint) == "h_clean") {
            sawClosed = true;
            EXPECT_EQ(tapAboveTommy(), -1);
            EXPECT_EQ(lv.sceneClip("tub.tap")->currentFrame(), 2);
        }
        if (!sawFirstDrop && lv.condCount == 1) {
            sawFirstDrop = true;
            EXPECT_GT(lv.sceneClip("tub.tommy3.condAct.c1")->currentFrame(), 1);
            for (const char* c : {"c2", "c3", "c4"})
                EXPECT_EQ(lv.sceneClip(std::string("tub.tommy3.condAct.") + c)->currentFrame(), 1) << c;
            EXPECT_FALSE(lv.dragObject) << "the bottle leaves the finger while the drop falls";
        }
    })) << s.err.str();
    EXPECT_TRUE(sawRunning && sawClosed && sawFirstDrop);
    EXPECT_LT(s.level()->bubbleClip(Bubble::dhint)->scaleX, 0) << "mirrored for every later hint";
    EXPECT_EQ(s.level()->condCount, 0);
}
