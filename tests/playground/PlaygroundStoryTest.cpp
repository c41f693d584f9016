// Level 1 played the way a child plays it: through the stage's pointer path, from the first
// hint to the level-complete panel and through its three buttons.
#include <algorithm>
#include <set>

#include "core/SoundController_Vetwick.h"
#include "tests/playground/PlaygroundSession.h"

using pgtest::Session;

namespace {

std::string expectedPanel(int levelTime, int score) {
    int rank = levelTime > 30 ? 1 : levelTime >= 16 ? 2 : 3;
    int bonus = levelTime > 0 ? levelTime * 6 : 0;
    return "panel stars=" + std::to_string(4 - rank) + " score=" + std::to_string(score) +
           " bonus=" + std::to_string(bonus);
}

}  // namespace

// Every pick and plain tap of the story can be made anywhere on the middle of its object:
// no bubble, hand or other hit area in front of it takes the press.
TEST(PlaygroundStory, AutoplayReachesThePanelWithAllTwentyFiveActions) {
    Session s;
    s.enterLevel1();
    std::set<std::string> checked;
    auto reachable = [&](const rt::AutoAction& a) {
        Step1_Vetwick* lv = s.level();
        if (lv->dragObject || Vetwick::levelup) return;  // drops are judged by overlap
        rt::Ptr o = rt::headless::resolvePath(rt::stage(), a.path);
        ASSERT_TRUE(o) << a.path;
        const std::string want = a.path.substr(a.path.rfind('.') + 1);
        rt::Rect b = o->bounds();
        for (auto [fx, fy] : {std::pair{0.5, 0.5}, {0.3, 0.3}, {0.7, 0.3}, {0.3, 0.7}, {0.7, 0.7}}) {
            rt::Point p{b.x + b.w * fx, b.y + b.h * fy};
            rt::Ptr t = rt::stage().targetAt(p);
            EXPECT_EQ(t ? t->name : "", want) << a.path << " at (" << p.x << ", " << p.y << ")";
        }
        checked.insert(a.path);
    };
    ASSERT_TRUE(s.playUntil([&] { return Session::panelReady(s.level()); }, 12000, reachable))
        << s.err.str();
    EXPECT_GE(checked.size(), 20u);
    Step1_Vetwick* lv = s.level();
    EXPECT_EQ(lv->gameScore, 2500);
    EXPECT_EQ(s.starting("score ").size(), 25u);
    EXPECT_GT(lv->levelTime, 30) << "a patient autoplay is fast enough for three stars";
    EXPECT_EQ(s.count(expectedPanel(lv->levelTime, 2500)), 1);
    EXPECT_EQ(lv->currentLabel(), "end");
    // The door tap scored nothing, filled the bar and closed the level to further input.
    EXPECT_EQ(lv->sceneClip("gameBar")->currentFrame(), 100);
    EXPECT_TRUE(lv->isClickable);
}

TEST(PlaygroundStory, NextStoresTheScoreAndShowsCardTwoWithItsMusic) {
    Session s;
    s.enterLevel1();
    ASSERT_TRUE(s.playToPanel()) << s.err.str();
    int bonus = s.level()->bonusScore;
    ASSERT_EQ(s.tap("levelUp.btnNext"), 0) << s.err.str();
    EXPECT_EQ(s.run("expect screen tutorial\nexpect frame tutorial 2\nexpect field currentLevel 2"), 0)
        << s.err.str();
    EXPECT_DOUBLE_EQ(Vetwick::totalScore1, 2500.0 + bonus);
    auto music = s.starting("music play ");
    ASSERT_FALSE(music.empty());
    EXPECT_EQ(music.back().rfind("music play MUSIC_PET1", 0), 0u) << music.back();
}

TEST(PlaygroundStory, ReplayStartsAFreshLevelWithItsMusicAgain) {
    Session s;
    s.enterLevel1();
    ASSERT_TRUE(s.playToPanel()) << s.err.str();
    const Step1_Vetwick* before = s.level();
    auto levelMusic = s.starting("music play ");
    ASSERT_FALSE(levelMusic.empty());
    const std::string firstMusic = levelMusic.back().substr(0, levelMusic.back().find(' ', 11));
    std::size_t musicBefore = levelMusic.size();
    std::size_t seesawHints = s.starting("hint lhint h_seesaw").size();
    ASSERT_EQ(s.tap("levelUp.btnReplay"), 0) << s.err.str();
    ASSERT_EQ(s.run("expect screen level\nexpect field currentLevel 1\nexpect text txtTime 04:00"), 0)
        << s.err.str();
    Step1_Vetwick* lv = s.level();
    ASSERT_NE(lv, nullptr);
    EXPECT_NE(lv, before);
    EXPECT_EQ(lv->levelTime, 240);
    EXPECT_EQ(lv->gameScore, 0);
    for (int c : {lv->talkCount, lv->actionCount, lv->laughCount, lv->slideCount, lv->seasawCount,
                  lv->counter, lv->swingCount, lv->lookCount, lv->fightCount, lv->bunnyfightCount})
        EXPECT_EQ(c, 0);
    EXPECT_FALSE(Vetwick::levelup);
    EXPECT_EQ(s.starting("hint lhint h_seesaw").size(), seesawHints + 1);
    auto music = s.starting("music play ");
    ASSERT_GT(music.size(), musicBefore) << "the replayed level starts its music again";
    EXPECT_EQ(music.back().rfind(firstMusic + " ", 0), 0u) << music.back() << " vs " << firstMusic;
    // And it can be played through again.
    ASSERT_TRUE(s.playToPanel()) << s.err.str();
    EXPECT_EQ(s.level()->gameScore, 2500);
}

TEST(PlaygroundStory, HomeLeadsToTheWelcomeScreenWithLevelOne) {
    Session s;
    s.enterLevel1();
    ASSERT_TRUE(s.playToPanel()) << s.err.str();
    ASSERT_EQ(s.tap("levelUp.btnHome"), 0) << s.err.str();
    EXPECT_EQ(s.run("expect screen welcome\nexpect field currentLevel 1\nexpect gone container"), 0)
        << s.err.str();
}

TEST(PlaygroundStory, PanelButtonsWaitForTheStarStrip) {
    Session s;
    s.enterLevel1();
    ASSERT_TRUE(s.playUntil([&] { return Vetwick::levelup; })) << s.err.str();
    ASSERT_FALSE(Vetwick::clickLevelup);
    // The panel is still coming in: Next does nothing yet.
    rt::DisplayObject* next = s.level()->find("levelUp.btnNext");
    ASSERT_NE(next, nullptr);
    ASSERT_FALSE(next->bounds().empty);
    rt::Point c = next->bounds().centre();
    s.run("press " + std::to_string(int(c.x)) + " " + std::to_string(int(c.y)) + "\nrelease");
    EXPECT_EQ(s.run("expect screen level"), 0);
    EXPECT_EQ(Vetwick::currentLevel, 1);
}

// The clock running out while the group walks in through the clinic door still completes
// the level, with no bonus and one star.
TEST(PlaygroundStory, TimeOutDuringTheWalkInCountsAsFinished) {
    Session s;
    s.enterLevel1();
    bool doorTapped = false;
    ASSERT_TRUE(s.playUntil([&] { return doorTapped; }, 12000, [&](const rt::AutoAction& a) {
        if (a.path != "btnInShop") return;
        ASSERT_EQ(s.tap("btnInShop"), 0);
        doorTapped = true;
    })) << s.err.str();
    Step1_Vetwick* lv = s.level();
    ASSERT_EQ(lv->currentLabel(), "end");
    ASSERT_EQ(s.run("expect label friends.inbaby end"), 0) << s.err.str();
    lv->levelTime = 1;
    lv->tempTime = 24;
    int starsBefore = Vetwick::starCount;
    s.driver->tick(1);
    EXPECT_TRUE(Vetwick::levelup);
    EXPECT_EQ(s.count("panel stars=1 score=2500 bonus=0"), 1);
    // The walk-in reaching the door afterwards does not show the panel a second time.
    s.driver->tick(40);
    EXPECT_EQ(s.starting("panel ").size(), 1u);
    EXPECT_EQ(Vetwick::starCount, starsBefore + 3);
}

TEST(PlaygroundStory, AClockRunOutInTheGardenLosesWithTheScoreSoFar) {
    Session s;
    s.enterLevel1();
    ASSERT_TRUE(s.playUntil([&] { return s.level()->gameScore == 500; })) << s.err.str();
    Step1_Vetwick* lv = s.level();
    lv->levelTime = 1;
    lv->tempTime = 24;
    s.driver->tick(1);
    EXPECT_EQ(s.run("expect screen youLose\nexpect field totalScore1 500\nexpect text finalScore 500"), 0)
        << s.err.str();
    EXPECT_EQ(s.starting("panel ").size(), 0u);
}

// After the door tap the pause button and every pick are ignored, also during the walk-in.
TEST(PlaygroundStory, TheDoorTapClosesTheLevelToPauseAndPicks) {
    Session s;
    s.enterLevel1();
    bool doorTapped = false;
    ASSERT_TRUE(s.playUntil([&] { return doorTapped; }, 12000, [&](const rt::AutoAction& a) {
        if (a.path != "btnInShop") return;
        int before = s.level()->gameScore;
        ASSERT_EQ(s.tap("btnInShop"), 0);
        EXPECT_EQ(s.level()->gameScore, before);
        doorTapped = true;
    })) << s.err.str();
    Step1_Vetwick* lv = s.level();
    EXPECT_TRUE(lv->isClickable);
    EXPECT_EQ(lv->sceneClip("gameBar")->currentFrame(), 100);
    EXPECT_EQ(s.tap("btnPause"), 0);
    EXPECT_FALSE(Vetwick::Paused);
    EXPECT_EQ(s.run("expect screen level"), 0);
    EXPECT_FALSE(lv->dragObject);
}

// A child who waits before every move lets the characters grow impatient (watching, tense,
// sobbing, with their voices); every state still takes the next step and the story ends.
TEST(PlaygroundStory, ASlowChildLetsEveryoneFretAndStillFinishes) {
    Session s;
    s.enterLevel1();
    auto dawdle = [&](const rt::AutoAction&) { s.driver->tick(110); };
    ASSERT_TRUE(s.playUntil([&] { return Session::panelReady(s.level()); }, 6000, dawdle))
        << s.err.str();
    EXPECT_EQ(s.level()->gameScore, 2500);
    for (const char* voice : {"SOUND_WATCH", "SOUND_TENSED", "SOUND_SOB", "SOUND_LIAMTENSE",
                              "SOUND_LIAMSOB", "SOUND_JAKETENSE", "SOUND_BUNNYTENSE",
                              "SOUND_ROXYTENSE"}) {
        bool heard = false;
        for (auto& l : s.starting(std::string("sound play ") + voice + " ")) heard = !l.empty();
        EXPECT_TRUE(heard) << voice;
    }
}
