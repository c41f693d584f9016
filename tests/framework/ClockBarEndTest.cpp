// The level as a whole: clock, progress bar, final state, panel, ranks, scores, buttons.
#include "tests/framework/FrameworkKit.h"

namespace fwtest {
namespace {

std::string clock(const LevelFramework& l) { return l.textField("txtTime")->text; }

class Level : public Session {};

TEST_F(Level, ClockShowsFourMinutesThenCountsOneSecondPer25TicksAndStopsAtZero) {
    auto l = mount<TestLevel>();
    EXPECT_EQ(clock(*l), "04:00");
    EXPECT_EQ(count("level start 9"), 1);
    tick(24);
    EXPECT_EQ(clock(*l), "04:00");
    tick(1);
    EXPECT_EQ(clock(*l), "03:59");
    EXPECT_EQ(l->levelTime, 239);

    // Out of time without the final state: the level is over, the clock shows 00:00 and
    // stays there even if the tick were to run again.
    l->levelTime = 1;
    l->tempTime = 0;
    tick(25);
    EXPECT_EQ(clock(*l), "00:00");
    EXPECT_TRUE(Vetwick::levelup);
    Vetwick::levelup = false;
    tick(60);
    EXPECT_EQ(l->levelTime, 0);
    EXPECT_EQ(clock(*l), "00:00");
}

TEST_F(Level, ClockTextForSomeSeconds) {
    auto l = mount<TestLevel>();
    const std::pair<int, const char*> cases[] = {{240, "04:00"}, {239, "03:59"}, {61, "01:01"},
                                                 {60, "01:00"}, {9, "00:09"}, {0, "00:00"}};
    for (auto [s, text] : cases) {
        l->getGameTime(s);
        EXPECT_EQ(clock(*l), text) << s;
    }
}

TEST_F(Level, TimeOutInTheFinalStateEndsWithThePanelNoBonusAndOneStar) {
    auto l = mount<TestLevel>();
    l->sendTo("baby", "happy1");
    l->levelTime = 1;
    l->tempTime = 24;
    l->timeCounter1 = -1000;  // keep the end delay from ending the level first
    tick(1);
    EXPECT_TRUE(Vetwick::levelup);
    EXPECT_EQ(l->bonusScore, 0);
    EXPECT_EQ(Vetwick::star, 3);
    EXPECT_EQ(count("panel stars=1 score=0 bonus=0"), 1);
}

// Two scored actions 5 ticks apart share one window; the bar moves while it is open.
struct BarCase {
    int step, window, framesMoved;
};

TEST_F(Level, ScoredActionsOpenOneBarWindow) {
    const BarCase cases[] = {{6, 28, 5}, {8, 40, 5}, {8, 33, 4}, {8, 39, 5}};
    for (const BarCase& c : cases) {
        SetUp();
        testConfig().barStep = c.step;
        testConfig().barWindow = c.window;
        auto l = mount<TestLevel>();
        auto* bar = l->sceneClip("gameBar");
        l->updateScoreBar();
        tick(5);
        l->updateScoreBar();
        EXPECT_EQ(l->gameScore, 200);
        EXPECT_EQ(count("score 100"), 1);
        EXPECT_EQ(count("score 200"), 1);
        tick(c.window - 6);
        EXPECT_TRUE(Vetwick::babyHappy) << c.window;
        EXPECT_TRUE(l->barFilling);
        tick(1);  // the window's own tick W closes it, before the bar would step
        EXPECT_FALSE(Vetwick::babyHappy) << c.window;
        EXPECT_FALSE(l->barFilling);
        EXPECT_EQ(l->timeCounter1, 0);
        EXPECT_EQ(bar->currentFrame(), 1 + c.framesMoved) << c.step << "/" << c.window;
        tick(20);
        EXPECT_EQ(bar->currentFrame(), 1 + c.framesMoved);
        TearDown();
    }
}

TEST_F(Level, BarStaysOnFrame100WhileTheFinalStateHolds) {
    testConfig().endDelay = 1000;  // no panel during the test
    auto l = mount<TestLevel>();
    auto* bar = l->sceneClip("gameBar");
    bar->gotoAndStop(37);
    l->bubbleClip(Bubble::hint)->visible = true;
    l->sendTo("baby", "happy1");
    for (int i = 0; i < 30; ++i) {
        tick(1);
        bar->gotoAndStop(1 + i);  // whatever the bar showed, the next tick puts it back
        tick(1);
        ASSERT_EQ(bar->currentFrame(), 100);
    }
    EXPECT_TRUE(l->isClickable);
    EXPECT_FALSE(l->bubbleClip(Bubble::hint)->visible);
    l->sendTo("baby", "normal");
    bar->gotoAndStop(12);
    tick(1);
    EXPECT_EQ(bar->currentFrame(), 12);
}

TEST_F(Level, EndDelayCountsFromTheFinalStateThenShowsThePanel) {
    auto l = mount<TestLevel>();
    l->sendTo("baby", "happy1");
    tick(29);
    EXPECT_FALSE(Vetwick::levelup);
    tick(1);
    EXPECT_TRUE(Vetwick::levelup);
    EXPECT_EQ(l->sceneClip("levelUp")->currentFrame(), 2);
    EXPECT_TRUE(rt::stage().systemCursorVisible);
    // Nothing in the level moves on once the panel is up.
    int seconds = l->levelTime;
    tick(100);
    EXPECT_EQ(l->levelTime, seconds);
    l->playEffects("DocTense");
    EXPECT_FALSE(playing(S::SOUND_DOCTENSE));
}

// The end delay and an open bar window share one counter, which then rises by two a tick:
// when the window's own count lands on W the counter goes back to 0 and the delay starts
// over; when it passes W the window never closes and the panel comes at D.
TEST_F(Level, EndDelaySharesItsCounterWithAnOpenBarWindow) {
    const std::pair<int, int> cases[] = {{12, 38}, {13, 9}};  // window ticks before, ticks to panel
    for (auto [before, toPanel] : cases) {
        SetUp();
        auto l = mount<TestLevel>();
        l->updateScoreBar();
        tick(before);
        l->sendTo("baby", "happy1");
        tick(toPanel - 1);
        EXPECT_FALSE(Vetwick::levelup) << before;
        tick(1);
        EXPECT_TRUE(Vetwick::levelup) << before;
        TearDown();
    }
}

// Rank from the seconds left; the strip shows 4 minus the rank.
TEST_F(Level, StarRankBoundaries) {
    const std::pair<int, int> cases[] = {{240, 1}, {31, 1}, {30, 2}, {16, 2}, {15, 3}, {1, 3}};
    int sum = 0;
    for (auto [seconds, rank] : cases) {
        auto l = mount<TestLevel>();
        l->levelTime = seconds;
        clearTrace();
        l->ShowLevelUp();
        sum += rank;
        EXPECT_EQ(Vetwick::star, rank) << seconds;
        EXPECT_EQ(Vetwick::starCount, sum);
        EXPECT_EQ(l->bonusScore, seconds * 6);
        EXPECT_EQ(count("panel stars=" + std::to_string(4 - rank)), 1) << seconds;
        rt::stage().removeChild(l.get());
    }
}

TEST_F(Level, DogLevelRateWithTwentySecondsLeft) {
    testConfig().bonusRate = 8;
    testConfig().scoreSlot = 5;
    auto l = mount<TestLevel>();
    l->gameScore = 2300;
    l->levelTime = 20;
    l->ShowLevelUp();
    EXPECT_EQ(l->bonusScore, 160);
    EXPECT_EQ(Vetwick::star, 2);
    EXPECT_EQ(l->textField("levelUp.scoreBox.levelScore")->text, "2300");
    EXPECT_EQ(l->textField("levelUp.scoreBox.bonusScore")->text, "160");
    EXPECT_EQ(count("panel stars=2 score=2300 bonus=160"), 1);
    EXPECT_TRUE(playing(S::SOUND_LEVELUP));  // after the stop of every effect
    l->showScore();
    EXPECT_EQ(Vetwick::totalScore5, 2460);
    EXPECT_EQ(Vetwick::totalScore2, 0);
}

TEST_F(Level, PanelButtonsWaitForTheStripToStop) {
    auto l = mount<TestLevel>();
    Vetwick::currentLevel = 3;
    l->levelTime = 100;  // rank 1: the strip plays all three stars, 18 frames
    l->ShowLevelUp();
    auto* panel = l->sceneClip("levelUp");
    auto* home = l->find("levelUp.btnHome");
    for (int i = 0; i < 40; ++i) {
        tick(1);
        if (Vetwick::clickLevelup) break;
        pressOn(*home);
        ASSERT_EQ(l->str, "btnHome");
        ASSERT_EQ(Vetwick::currentLevel, 3) << "tick " << i;
    }
    EXPECT_EQ(panel->currentLabel(), "end");
    ASSERT_TRUE(Vetwick::clickLevelup);
    EXPECT_EQ(l->str, "btnHome");
    pressOn(*home);
    EXPECT_EQ(Vetwick::currentLevel, 1);
    EXPECT_FALSE(Vetwick::clickLevelup);
}

TEST_F(Level, StripStopsAfterFourMinusRankStars) {
    const std::pair<int, int> cases[] = {{3, 7}, {2, 12}, {1, 18}};
    for (auto [rank, stopFrame] : cases) {
        auto strip = rt::make<star_appe4_01_581>();
        Vetwick::star = rank;
        Vetwick::clickLevelup = false;
        strip->gotoAndPlay(2);
        rt::stage().addChild(strip);
        tick(30);
        EXPECT_EQ(strip->currentFrame(), stopFrame) << rank;
        EXPECT_TRUE(Vetwick::clickLevelup);
        rt::stage().removeChild(strip.get());
    }
}

TEST_F(Level, PauseButtonPausesOnlyWhileTheStoryRuns) {
    auto l = mount<TestLevel>();
    tick(1);
    l->isClickable = true;
    pressOn(*l->find("btnPause"));
    EXPECT_FALSE(Vetwick::Paused);
    l->isClickable = false;
    pressOn(*l->find("btnPause"));
    EXPECT_TRUE(Vetwick::Paused);
    EXPECT_EQ(l->sceneClip("btnPause")->currentFrame(), 2);
    EXPECT_FALSE(l->find("bighand")->visible);
    int seconds = l->levelTime, ticks = l->tempTime;
    tick(50);
    EXPECT_EQ(l->levelTime, seconds);
    EXPECT_EQ(l->tempTime, ticks);
}

TEST_F(Level, SoundNamesAreSilentAtZeroSecondsAndUnknownNamesPlayNothing) {
    auto l = mount<TestLevel>();
    l->playEffects("DocTense");
    EXPECT_TRUE(playing(S::SOUND_DOCTENSE));
    l->playEffects("Docense");
    l->playEffects("doctense");
    EXPECT_EQ(count("sound play"), 1);
    EXPECT_EQ(l->soundIndex("click"), S::SOUND_CLICK);
    EXPECT_EQ(l->soundIndex("LiamLaugh"), S::SOUND_LIAMLAUGH);
    player->stopAllSoundEffects();
    l->levelTime = 0;
    l->playEffects("DocTense");
    EXPECT_FALSE(playing(S::SOUND_DOCTENSE));
}

TEST_F(Level, BallPlaysAnotherEffectInTheBunnyLevel) {
    testConfig().sounds = {{"Ball", S::SOUND_BALLHITTWO}};
    auto l = mount<TestLevel>();
    EXPECT_EQ(l->soundIndex("Ball"), S::SOUND_BALLHITTWO);
    EXPECT_EQ(l->soundIndex("DocTense"), -1);
}

}  // namespace
}  // namespace fwtest
