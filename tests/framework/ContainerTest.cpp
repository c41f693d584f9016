// The level container (level table, forwarding, dismantling) and a level inside the game:
// the panel's Next, Replay and Home and the time-out, through the real controller.
#include <typeinfo>

#include "core/Container_Vetwick.h"
#include "core/clips/CharacterClips.h"
#include "levels/bird/Step5_Vetwick.h"
#include "levels/bunny/Step4_Vetwick.h"
#include "levels/cat/Step6_Vetwick.h"
#include "levels/dog/Step7_Vetwick.h"
#include "levels/playground/Step1_Vetwick.h"
#include "tests/framework/FrameworkKit.h"

namespace fwtest {
namespace {

using rt::EventType;

// The helper sets up a container by hand, with no Vetwick game object around it, so these tests
// see the container's own work and not that of the screens.
class Container : public Session {
protected:
    std::shared_ptr<Container_Vetwick> start(int level) {
        // The container takes no level number as an argument. It has to find it in this static, so
        // the value is set before the container is made and initialised.
        Vetwick::currentLevel = level;
        auto c = rt::make<Container_Vetwick>();
        c->init();
        rt::stage().addChild(c);
        return c;
    }
};

// The number given to makeLevel is the place in the order of play, not the number in the class
// name: place 2 is Step4 and place 4 is Step5. typeid on the dereferenced pointer compares the
// exact class, so a subclass would fail. Places outside 1 to 5 give null, and a container started
// on one has neither step nor child.
TEST_F(Container, LevelTableByPlaceInPlay) {
    EXPECT_EQ(typeid(*Container_Vetwick::makeLevel(1)), typeid(Step1_Vetwick));
    EXPECT_EQ(typeid(*Container_Vetwick::makeLevel(2)), typeid(Step4_Vetwick));
    EXPECT_EQ(typeid(*Container_Vetwick::makeLevel(3)), typeid(Step6_Vetwick));
    EXPECT_EQ(typeid(*Container_Vetwick::makeLevel(4)), typeid(Step5_Vetwick));
    EXPECT_EQ(typeid(*Container_Vetwick::makeLevel(5)), typeid(Step7_Vetwick));
    EXPECT_EQ(Container_Vetwick::makeLevel(0), nullptr);
    EXPECT_EQ(Container_Vetwick::makeLevel(6), nullptr);
    auto c = start(6);
    EXPECT_EQ(c->step, nullptr);
    EXPECT_EQ(c->numChildren(), 0u);
}

TEST_F(Container, StartsTheLevelAndForwardsSixKindsNeverTheRelease) {
    auto c = start(4);
    ASSERT_NE(c->step, nullptr);
    auto* level = dynamic_cast<Step5_Vetwick*>(c->step.get());
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(c->numChildren(), 1u);
    EXPECT_EQ(level->currentFrame(), 1);
    EXPECT_EQ(count("level start 4"), 1);
    for (EventType t : {EventType::Down, EventType::EnterFrame, EventType::Move, EventType::RollOver,
                        EventType::Out, EventType::Over})
        EXPECT_TRUE(c->hasEventListener(t)) << rt::eventName(t);
    // The release is left out at both ends: the container does not forward it and the level does
    // not listen for it.
    EXPECT_FALSE(c->hasEventListener(EventType::Up));
    EXPECT_FALSE(c->hasEventListener(EventType::Click));
    EXPECT_FALSE(level->hasEventListener(EventType::Up));
    // Three frames must give exactly 3. A level that got its frames twice, from the container and
    // from a listener of its own, would count further.
    tick(3);
    EXPECT_EQ(level->tempTime, 3);
    // The marker makes the press visible: str must differ from it afterwards, whatever name the
    // press stores.
    level->str = "untouched";
    pressAt(5, 470);
    EXPECT_NE(level->str, "untouched");  // the press reached onDown
}

TEST_F(Container, APressOnADismantledLevelReachesNothing) {
    auto c = start(5);
    // This second reference keeps the level alive after the container drops its step. Without it
    // the raw pointer below could dangle once removeListeners() has run.
    std::shared_ptr<Step_Vetwick> keep = c->step;
    auto* level = static_cast<LevelFramework*>(keep.get());
    // In the test above, a press at this same point changes str on a running level, so an
    // unchanged str further down means that the press was not passed on.
    rt::Point doctor{5, 470};
    // A dialog half-way through stays on its frame once the level is dismantled.
    auto probe = rt::make<Mc_DoctorA_650>();
    probe->name = "probeDoctor";
    level->addChild(probe);
    probe->gotoAndStop("sayhi");
    tick(3);
    auto greeting = probe->childByName("greeting");
    ASSERT_NE(greeting, nullptr);
    auto* dialog = greeting->asClip();
    int frame = dialog->currentFrame();

    c->removeListeners();
    EXPECT_EQ(c->step, nullptr);
    EXPECT_TRUE(keep->isDismantled());
    EXPECT_EQ(keep->numChildren(), 0u);
    EXPECT_EQ(keep->parent(), nullptr);
    // RollOver is the one kind that stays registered after removeListeners(); the other five are
    // gone.
    EXPECT_TRUE(c->hasEventListener(EventType::RollOver));
    for (EventType t : {EventType::Down, EventType::EnterFrame, EventType::Move, EventType::Out, EventType::Over})
        EXPECT_FALSE(c->hasEventListener(t)) << rt::eventName(t);

    level->str = "untouched";
    int ticks = level->tempTime;
    clearTrace();
    pressAt(doctor.x, doctor.y);
    // The stage picks its target by position, and the emptied container may offer none there.
    // Sending the event straight to the container tests its listeners without that search.
    rt::Event down{EventType::Down, c, nullptr, doctor.x, doctor.y};
    c->dispatchHere(down);
    tick(40);
    EXPECT_EQ(level->str, "untouched");
    EXPECT_EQ(level->tempTime, ticks);
    EXPECT_EQ(dialog->currentFrame(), frame);
    EXPECT_FALSE(dialog->isPlaying());
    EXPECT_EQ(count("hint"), 0);
}

TEST_F(Container, StopAllStopsEveryClipBelowTheRoot) {
    auto root = rt::make<rt::Clip>();
    auto a = rt::make<Mc_Liam_Happystep3_349>();
    auto b = rt::make<Mc_Liam_Happystep3_349>();
    // The holder puts b two levels down, so stopAll must descend and not just visit the root's
    // children. The text field added below is a child that is no clip, which the walk has to pass
    // over.
    auto holder = rt::make<rt::Clip>();
    holder->addChild(b);
    root->addChild(a);
    root->addChild(holder);
    root->addChild(rt::make<rt::TextField>());
    ASSERT_TRUE(a->isPlaying());
    Container_Vetwick::stopAll(root.get());
    EXPECT_FALSE(root->isPlaying());
    EXPECT_FALSE(a->isPlaying());
    EXPECT_FALSE(holder->isPlaying());
    EXPECT_FALSE(b->isPlaying());
}

// ---------------------------------------------------------------------------- in the game

class InTheGame : public Session {
protected:
    void SetUp() override {
        // The base set-up comes first because it resets the runtime and the shared state that the
        // game is then built on.
        Session::SetUp();
        game = rt::make<Vetwick>();
        rt::stage().addChild(game);
        game->Main();
    }
    void TearDown() override {
        game.reset();
        Session::TearDown();
    }
    // The returned pointer is borrowed from the container's step. It is no longer valid once
    // another level takes its place, unless the caller holds the shared pointer too. It is null
    // when the level number has no class.
    LevelFramework* startAt(int level) {
        Vetwick::currentLevel = level;
        game->startLevel();
        return dynamic_cast<LevelFramework*>(game->container->step.get());
    }
    // Ends the level with the panel and waits for its strip to stop.
    void finish(LevelFramework* l) {
        l->ShowLevelUp();
        for (int i = 0; i < 60 && !Vetwick::clickLevelup; ++i) tick(1);
        // A fatal assertion leaves only this helper, not the test that called it, so the caller
        // still goes on to press its button.
        ASSERT_TRUE(Vetwick::clickLevelup);
    }
    std::shared_ptr<Vetwick> game;
};

TEST_F(InTheGame, ReplayYieldsAFreshLevel) {
    auto* l = startAt(4);
    ASSERT_NE(l, nullptr);
    // Holding the old level keeps its memory in use, so the new level cannot get the same address
    // and the comparison of the two pointers below means something.
    auto old = game->container->step;
    tick(30);
    // This line and the next three move the values away from their starting state, so the zeros
    // read from the new level show a real restart.
    l->updateScoreBar();
    l->talkCount = 4;
    l->beatCount = 2;
    l->docHintCalled = true;
    finish(l);
    // The stars are read after the panel has run, so the later comparison covers only what the
    // Replay press does.
    int stars = Vetwick::starCount;
    pressOn(*l->find("levelUp.btnReplay"));
    EXPECT_TRUE(old->isDismantled());
    auto* fresh = dynamic_cast<Step5_Vetwick*>(game->container->step.get());
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, old.get());
    EXPECT_EQ(fresh->levelTime, 240);
    EXPECT_EQ(fresh->tempTime, 0);
    EXPECT_EQ(fresh->gameScore, 0);
    EXPECT_EQ(fresh->talkCount, 0);
    EXPECT_EQ(fresh->beatCount, 0);
    EXPECT_FALSE(fresh->docHintCalled);
    EXPECT_FALSE(fresh->isClickable);
    EXPECT_FALSE(Vetwick::levelup);
    EXPECT_FALSE(Vetwick::isReplayCalled);
    EXPECT_EQ(Vetwick::totalScore3, 0);  // Replay writes no score
    EXPECT_EQ(Vetwick::starCount, stars);
    EXPECT_EQ(game->topScreen(), "level");
}

TEST_F(InTheGame, NextWritesTheScoreAndLeadsOn) {
    auto* l = startAt(2);
    l->gameScore = 2400;
    l->levelTime = 100;
    finish(l);
    pressOn(*l->find("levelUp.btnNext"));
    // The seconds left are paid as a bonus: 100 seconds at 6 points make 600, on top of the 2400
    // scored.
    EXPECT_EQ(Vetwick::totalScore2, 2400 + 600);
    EXPECT_EQ(Vetwick::currentLevel, 3);
    EXPECT_EQ(Vetwick::levelCount, 1);
    EXPECT_TRUE(Vetwick::isBunny);
    EXPECT_EQ(game->topScreen(), "tutorial");

    auto* dog = startAt(5);
    dog->gameScore = 2000;
    dog->levelTime = 20;
    finish(dog);
    pressOn(*dog->find("levelUp.btnNext"));
    // This level pays 8 points a second: 20 seconds make 160, so 2000 becomes 2160. It is also the
    // last place in play, so Next leads to the winning screen and not to a tutorial.
    EXPECT_EQ(Vetwick::totalScore5, 2160);
    EXPECT_TRUE(Vetwick::isTommy);
    EXPECT_EQ(game->topScreen(), "youWin");
}

TEST_F(InTheGame, HomeGoesToTheWelcomeScreenWithLevelOneNext) {
    auto* l = startAt(5);
    finish(l);
    pressOn(*l->find("levelUp.btnHome"));
    EXPECT_EQ(Vetwick::currentLevel, 1);
    EXPECT_EQ(game->topScreen(), "welcome");
    EXPECT_EQ(Vetwick::totalScore5, 0);
}

TEST_F(InTheGame, TimeOutLeadsToTheYouLoseScreenWithTheScoreSoFar) {
    auto* l = startAt(4);
    l->gameScore = 700;
    l->levelTime = 1;
    // The next frame brings the count to 25, which uses up the one second left and ends the level.
    // With no time left there is no bonus, so the 700 is stored as it stands.
    l->tempTime = 24;
    tick(1);
    EXPECT_EQ(game->topScreen(), "youLose");
    EXPECT_EQ(Vetwick::totalScore3, 700);
    EXPECT_TRUE(Vetwick::levelup);
}

}  // namespace
}  // namespace fwtest
