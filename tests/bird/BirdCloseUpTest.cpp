// The bird level's two close-ups, frame by frame: where they rest, how they close, and the
// tap on Charlie that opens the leg close-up (once, with the doctor's bubble kept shut).
#include <algorithm>
#include <iterator>
#include <vector>

#include "tests/bird/BirdSession.h"

namespace {

using birdtest::Session;

int frameOf(Step5_Vetwick* lv, const char* path) {
    rt::Clip* c = lv->sceneClip(path);
    return c ? c->currentFrame() : -1;
}

// Plays the rest of the level, the close-up at `path` resting on `frame` all the while.
void staysUntilThePanel(Session& s, const char* path, int frame) {
    ASSERT_TRUE(s.playUntil([&] {
        EXPECT_EQ(frameOf(s.level(), path), frame) << path;
        return Session::panelReady(s.level());
    })) << s.tail();
}

// Up to the doctor's "h_charlieclick", the moment the drops clip sets it (its bubble still
// waits for its three ticks).
Step5_Vetwick* atCharlieClick(Session& s) {
    s.enterLevel4();
    EXPECT_TRUE(s.playUntil([&] { return s.level()->dPic() == "h_charlieclick"; })) << s.tail();
    Step5_Vetwick* lv = s.level();
    EXPECT_TRUE(lv->dhintBubble);
    EXPECT_FALSE(lv->bubbleClip(Bubble::dhint)->visible);
    return lv;
}

TEST(BirdCloseUps, TappingCharlieAgainDuringTheZoomInCountsNothing) {
    Session s;
    Step5_Vetwick* lv = atCharlieClick(s);
    const int score = lv->gameScore;
    ASSERT_EQ(s.tap("charlie2.charliehit"), 0);
    EXPECT_EQ(lv->gameScore, score + 100);
    // The picture still reads "h_charlieclick" until the close-up rests: every tap then is
    // refused, and the zoom-in runs on without starting again.
    int last = frameOf(lv, "legZoom");
    while (!lv->labelIs("legZoom", "activity")) {
        ASSERT_EQ(lv->dPic(), "h_charlieclick");
        ASSERT_EQ(s.tap("charlie2.charliehit"), 0);
        ASSERT_GE(frameOf(lv, "legZoom"), last) << "the zoom-in started over";
        last = frameOf(lv, "legZoom");
        ASSERT_LT(last, 5);
    }
    EXPECT_EQ(lv->gameScore, score + 100);
    EXPECT_EQ(s.count("sound play SOUND_SWISH level=2.40"), 1);
    // The whole road still scores its 26 actions.
    ASSERT_TRUE(s.playUntil([&] { return Session::panelReady(s.level()); })) << s.tail();
    EXPECT_EQ(s.level()->gameScore, 2600);
}

TEST(BirdCloseUps, ATapBeforeTheDoctorsBubbleOpensKeepsItShutAndTheDoctorCalm) {
    Session s;
    Step5_Vetwick* lv = atCharlieClick(s);
    ASSERT_EQ(s.tap("charlie2.charliehit"), 0);  // within the bubble's three ticks
    ASSERT_EQ(s.run("until label legZoom activity max 5"), 0) << s.err.str();
    EXPECT_EQ(lv->dPic(), "h_dettol");
    // Nothing done in the close-up for well over two impatience periods.
    ASSERT_EQ(s.run("tick"), 0);
    for (int t = 0; t < 150; ++t) {
        ASSERT_EQ(s.run("tick"), 0);
        ASSERT_FALSE(lv->bubbleClip(Bubble::dhint)->visible) << "tick " << t;
        ASSERT_FALSE(lv->docHintCalled) << "tick " << t;
        ASSERT_TRUE(lv->labelIs("doctor", "normal")) << "tick " << t;
        ASSERT_EQ(s.countLast("sound play SOUND_DOCTENSE level=0.80"), 0) << "tick " << t;
    }
    EXPECT_EQ(lv->bubbleClip(Bubble::dhint)->currentFrame(), 1);
}

// The x-ray close-up zooms in and stops at frame 5 for the scan, shows the bone twice,
// closes through frame 10, where the verdict starts and the plate is back on the tray, and
// rests on frame 11 for the rest of the level.
TEST(BirdCloseUps, XrayScansShowsTheBoneTwiceAndRestsOnFrame11) {
    Session s;
    s.enterLevel4();
    ASSERT_TRUE(s.playUntil([&] { return frameOf(s.level(), "xrayzoom") == 2; })) << s.tail();
    Step5_Vetwick* lv = s.level();
    EXPECT_TRUE(lv->labelIs("xray", "blank"));
    int bonePasses = 0, restTicks = 0;
    while (frameOf(lv, "xrayzoom") < 10) {
        ASSERT_FALSE(lv->labelIs("doctor", "Doctordialog1"));
        ASSERT_TRUE(lv->labelIs("xray", "blank"));
        ASSERT_EQ(s.run("tick"), 0);
        if (frameOf(lv, "xrayzoom") == 5) ++restTicks;
        if (frameOf(lv, "xrayzoom.leganim.bone") == 1) ++bonePasses;
        ASSERT_LT(restTicks, 200);
    }
    EXPECT_EQ(bonePasses, 2);
    EXPECT_GT(restTicks, 2 * 15) << "it waits at frame 5 through the scan and both passes";
    EXPECT_EQ(frameOf(lv, "xrayzoom"), 11);
    EXPECT_TRUE(lv->labelIs("doctor", "Doctordialog1"));
    EXPECT_TRUE(lv->labelIs("jack", "looktodoc"));
    EXPECT_EQ(frameOf(lv, "xray"), 1);
    EXPECT_EQ(lv->actionCount, 0);
    staysUntilThePanel(s, "xrayzoom", 11);
}

// The leg close-up rests on frame 4 ("activity") through all six steps, then closes
// through frames 5 and 7 without coming back to 4, and rests one frame after "blank".
TEST(BirdCloseUps, LegCloseUpRestsOnFrame4AndClosesThroughFrames5And7) {
    Session s;
    Step5_Vetwick* lv = atCharlieClick(s);
    const int highlights = s.count("sound play SOUND_HIGHLIGHT level=0.80");
    const char* steps[] = {"h_dettol", "h_cotton", "h_nailcutter", "h_plaster", "h_gauze", "h_cottonroll"};
    std::vector<int> frames;
    bool sawLimb = false;
    ASSERT_TRUE(s.playUntil([&] {
        int f = frameOf(lv, "legZoom");
        if (frames.empty() || frames.back() != f) frames.push_back(f);
        if (f == 5) sawLimb = lv->labelIs("legZoom.leg", "limb");
        bool inStep = std::find(std::begin(steps), std::end(steps), lv->dPic()) != std::end(steps);
        if (inStep && f <= 4) {
            EXPECT_EQ(f, 4) << lv->dPic();
        }
        return lv->labelIs("charlie2", "normal with bandage");
    })) << s.tail();
    // 8 is "blank" at the start; 9 is one frame after it.
    EXPECT_EQ(frames, (std::vector<int>{8, 2, 3, 4, 5, 6, 9})) << ::testing::PrintToString(frames);
    EXPECT_TRUE(sawLimb);
    EXPECT_TRUE(lv->labelIs("legZoom", "blank"));
    EXPECT_EQ(s.count("sound play SOUND_HIGHLIGHT level=0.80") - highlights, 6) << "one per step";
    // What the close-up leaves on the scene.
    EXPECT_TRUE(lv->labelIs("doctor", "laugh2"));
    EXPECT_TRUE(lv->labelIs("jack", "laugh2"));
    EXPECT_EQ(frameOf(lv, "dettol"), 5);
    EXPECT_EQ(frameOf(lv, "nailcutter"), 1);
    EXPECT_EQ(frameOf(lv, "plaster"), 3);
    EXPECT_FALSE(lv->find("cottonroll")->visible);
    EXPECT_FALSE(lv->find("gauzeband")->visible);
    staysUntilThePanel(s, "legZoom", 9);
}

TEST(BirdCloseUps, TheFilledDropperIsRefusedOnTheBottleAndGoesOnlyToCharlie) {
    Session s;
    s.enterLevel4();
    ASSERT_TRUE(s.playUntil([&] { return s.level()->labelIs("hand", "hand_dropping"); })) << s.tail();
    Step5_Vetwick* lv = s.level();
    ASSERT_EQ(lv->dragObject.name(), "Ddropper");
    EXPECT_EQ(lv->dragObject->currentFrame(), 2);
    const int score = lv->gameScore;
    for (const char* wrong : {"drop", "jack.jackhit", "doctor", "drop"}) {
        ASSERT_EQ(s.tap(wrong), 0) << wrong;
        EXPECT_EQ(lv->dragObject.name(), "Ddropper") << wrong;
        EXPECT_EQ(lv->gameScore, score) << wrong;
        EXPECT_EQ(frameOf(lv, "drop"), 4) << wrong;
        EXPECT_TRUE(lv->labelIs("hand", "hand_dropping")) << wrong;
    }
    ASSERT_EQ(s.tap("charlie2.charliehit"), 0);
    EXPECT_FALSE(lv->dragObject);
    EXPECT_EQ(lv->gameScore, score + 100);
    EXPECT_TRUE(lv->labelIs("charlie2", "drop"));
}

}  // namespace
