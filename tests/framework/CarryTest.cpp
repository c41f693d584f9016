// Pick, carry and drop through the real pointer path, and the stethoscope's four beats.
#include "tests/framework/FrameworkKit.h"

namespace fwtest {
namespace {

class Carry : public Session {};

TEST_F(Carry, WrongDropKeepsTheObjectCarriedRightDropParksTheProxy) {
    auto l = mount<TestLevel>();
    l->showDHint("h_ball");
    tick(4);
    auto* ball = l->find("ball");
    rt::Point at = ball->bounds().centre();
    pressAt(at.x, at.y);
    ASSERT_EQ(l->dragObject.name(), "Dball");
    rt::Clip* proxy = l->sceneClip("Dball");
    EXPECT_EQ(l->children().back().get(), proxy);  // above everything else
    EXPECT_FALSE(proxy->mouseEnabled);
    EXPECT_EQ(proxy->x, at.x);
    tick(1);
    EXPECT_FALSE(l->find("bighand")->visible);
    EXPECT_FALSE(l->find("btnPause")->mouseEnabled);

    // Off the goal: nothing happens, the ball follows the finger.
    pressAt(300, 200);
    EXPECT_EQ(l->dragObject.name(), "Dball");
    EXPECT_EQ(proxy->x, 300);
    EXPECT_EQ(proxy->y, 200);
    EXPECT_EQ(l->gameScore, 0);
    // The pause button takes no press while something is carried.
    pressOn(*l->find("btnPause"));
    EXPECT_FALSE(Vetwick::Paused);
    EXPECT_EQ(l->dragObject.name(), "Dball");

    // On the goal with the right picture: dropped, parked off stage at its height.
    l->sendTo("hand", "hand_goal");
    rt::Point goal = l->find("goal")->bounds().centre();
    pressAt(goal.x, goal.y);
    EXPECT_FALSE(l->dragObject);
    EXPECT_EQ(proxy->x, -700);
    EXPECT_EQ(proxy->y, goal.y);
    EXPECT_EQ(l->sceneClip("hand")->currentFrame(), 1);
    EXPECT_EQ(l->gameScore, 100);
    EXPECT_EQ(rt::stage().dragged(), nullptr);
    // The dropping press picked nothing up; taps still reach the level's tap rules.
    EXPECT_EQ(l->taps.back(), "goal");
}

TEST_F(Carry, NothingIsPickedUpAfterTheFinalState) {
    auto l = mount<TestLevel>();
    tick(1);
    l->isClickable = true;
    pressOn(*l->find("ball"));
    EXPECT_FALSE(l->dragObject);
}

// The four placements: each scores, each beat lasts 15 ticks, and the stethoscope comes
// back on its own, on the finger where it was last, until the fourth.
TEST_F(Carry, StethoscopeFourBeatsOf15TicksThenTheNextHint) {
    auto l = mount<TestLevel>();
    l->showDHint("h_sscope");
    tick(4);
    ASSERT_TRUE(l->bubbleShows(Bubble::dhint, "h_sscope"));
    pressOn(*l->find("stethoscope"));
    ASSERT_EQ(l->dragObject.name(), "Dstethoscope");
    EXPECT_EQ(l->sceneClip("stethoscope")->currentLabel(), "blank");
    EXPECT_TRUE(l->find("hitfloor")->mouseEnabled);
    rt::Clip* proxy = l->sceneClip("Dstethoscope");
    rt::Point bed = l->find("hitfloor")->bounds().centre();
    for (int beat = 1; beat <= 4; ++beat) {
        tick(1);
        pressAt(bed.x, bed.y);
        ASSERT_FALSE(l->dragObject) << "beat " << beat;
        EXPECT_EQ(l->beatCount, beat);
        EXPECT_TRUE(l->beatFlag);
        EXPECT_EQ(l->gameScore, 100 * beat);
        EXPECT_EQ(proxy->x, -700);
        EXPECT_FALSE(l->bubbleClip(Bubble::dhint)->visible);
        EXPECT_TRUE(playing(S::SOUND_STETHO));
        EXPECT_EQ(l->sceneClip("doctor")->currentLabel(), "lookbunny");
        tick(14);
        EXPECT_TRUE(l->beatFlag);
        EXPECT_FALSE(l->dragObject);
        tick(1);
        EXPECT_FALSE(l->beatFlag);
        EXPECT_FALSE(playing(S::SOUND_STETHO));
        EXPECT_EQ(l->sceneClip("doctor")->currentLabel(), "normal");
        if (beat < 4) {
            ASSERT_EQ(l->dragObject.name(), "Dstethoscope");
            EXPECT_EQ(proxy->x, bed.x);
            EXPECT_EQ(proxy->y, bed.y);
            EXPECT_EQ(l->sceneClip("handpointer")->currentFrameLabel(),
                      std::string("glow") + std::to_string(beat + 1));
        }
    }
    EXPECT_FALSE(l->dragObject);
    EXPECT_EQ(l->sceneClip("stethoscope")->currentFrame(), 1);
    EXPECT_EQ(l->sceneClip("handpointer")->currentLabel(), "blank");
    EXPECT_EQ(l->hintLabel(Bubble::dhint), "h_torch");
    EXPECT_TRUE(l->dhintBubble);
}

TEST_F(Carry, StethoscopeNeedsTheBedAndIsOnThePointerFromItsReattach) {
    auto l = mount<TestLevel>();
    l->showDHint("h_sscope");
    tick(4);
    pressOn(*l->find("stethoscope"));
    tick(1);
    pressAt(100, 150);  // not the bed
    EXPECT_EQ(l->dragObject.name(), "Dstethoscope");
    EXPECT_EQ(l->beatCount, 0);
    rt::Point bed = l->find("hitfloor")->bounds().centre();
    pressAt(bed.x, bed.y);
    // During the beat a mouse drifts off the bed; the tool comes back centred on it, with
    // no jump from a start point on the next move.
    moveTo(420, 330);
    tick(15);
    rt::Clip* proxy = l->sceneClip("Dstethoscope");
    ASSERT_EQ(l->dragObject.get(), proxy);
    EXPECT_EQ(proxy->x, 420);
    EXPECT_EQ(proxy->y, 330);
    EXPECT_EQ(rt::stage().dragged(), proxy);
    moveTo(500, 300);
    EXPECT_EQ(proxy->x, 500);
    EXPECT_EQ(proxy->y, 300);
}

TEST_F(Carry, DogLevelEndsTheStethoscopeWithTheDoctorsDialog) {
    StethoscopeSpec& st = testConfig().stethoscope;
    st.doneResetsDHint = true;
    st.done = {{"doctor", "dialog5"}};
    st.doneHint = "";
    auto l = mount<TestLevel>();
    l->showDHint("h_sscope");
    tick(4);
    l->beatCount = 3;
    l->dragObject = l->sceneClip("Dstethoscope");
    rt::stage().startDrag(*l->dragObject);
    rt::Point bed = l->find("hitfloor")->bounds().centre();
    pressAt(bed.x, bed.y);
    ASSERT_EQ(l->beatCount, 4);
    tick(15);
    EXPECT_EQ(l->sceneClip("doctor")->currentLabel(), "dialog5");
    EXPECT_FALSE(l->bubbleClip(Bubble::dhint)->visible);
    EXPECT_EQ(l->bubbleClip(Bubble::dhint)->currentFrame(), 1);
    EXPECT_FALSE(l->dhintBubble);
}

}  // namespace
}  // namespace fwtest
