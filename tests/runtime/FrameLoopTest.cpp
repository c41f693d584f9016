// The frame loop's phases and their order, and what a frame advances.
#include <gtest/gtest.h>

#include "runtime/Stage.h"

using namespace rt;

namespace {

// Scripts and listeners append here, so the order of entries shows the order of phases in
// runFrame: queued input is delivered first, then playing clips advance with parents before their
// children, then the frame event goes out. A clip that was created or sent to a frame during the
// same runFrame isn't advanced again in it. SetUp empties the log, since it outlives each test.
std::vector<std::string> g_log;

class Ticker : public Clip {
public:
    RT_CLIP(Ticker)
    static void define(Def<Ticker>& d) {
        // Frame 1 has no script, so creating a ticker logs nothing and the first entry comes from
        // a real step or go-to.
        d.frames(4).script(2, &Ticker::f2).script(3, &Ticker::f3).script(4, &Ticker::f4);
    }
    void f2() { g_log.push_back(name + ":2"); }
    void f3() { g_log.push_back(name + ":3"); }
    void f4() { g_log.push_back(name + ":4"); }
};

class Parent : public Clip {
public:
    RT_CLIP(Parent)
    static void define(Def<Parent>& d) {
        d.frames(4)
            .child<Ticker>("kid1", 1, 4)
            .child<Ticker>("kid2", 1, 4)
            .script(2, &Parent::f2);
    }
    void f2() { g_log.push_back("parent:2"); }
};

struct FrameLoop : ::testing::Test {
    RecordingAudio audio;
    RecordingApp app;
    void SetUp() override {
        resetRuntime(&audio, &app);
        g_log.clear();
    }
};

TEST_F(FrameLoop, AdvancesParentsBeforeChildrenInChildOrderThenFrameEvent) {
    auto p = make<Parent>();
    p->name = "p";
    stage().addChild(p);
    struct Listener : Clip {
        void onFrame(Event&) { g_log.push_back("enterFrame"); }
    };
    // Never added to the stage, yet it hears the frame event.
    auto l = make<Listener>();
    l->on(EventType::EnterFrame, l.get(), &Listener::onFrame);
    stage().runFrame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"parent:2", "kid1:2", "kid2:2", "enterFrame"}));
}

TEST_F(FrameLoop, InputIsDeliveredBeforeClipsAdvance) {
    auto t = make<Ticker>();
    t->name = "t";
    // Without a look the clip would have nothing to press. This one covers 50 to 150 around its
    // position.
    t->looks.push_back(Look::rect(100, 100, 0xffffffff));
    t->x = 100;
    t->y = 100;
    stage().addChild(t);
    struct Tap {
        static void onDown(Event&) { g_log.push_back("down"); }
    };
    t->addEventListener(EventType::Down, ListenerKey::tag(nullptr, 1), Tap::onDown);
    stage().queue({PointerInput::Kind::Down, 100, 100});
    stage().runFrame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"down", "t:2"}));
}

TEST_F(FrameLoop, ClipMovedByGotoOrCreatedInAFrameIsNotAdvancedAgainThatFrame) {
    auto t = make<Ticker>();
    t->name = "t";
    t->looks.push_back(Look::rect(100, 100, 0xffffffff));
    stage().addChild(t);
    // A press handler sends the clip to 3 during the input phase.
    t->addEventListener(EventType::Down, ListenerKey::tag(nullptr, 2),
                        [&](Event&) { t->gotoAndPlay(3); });
    // The clip sits at 0, 0 and reaches 50 each way, so this press hits it. The go-to runs frame
    // 3's script during input; if the clip were also advanced in this frame, it would end on 4.
    stage().queue({PointerInput::Kind::Down, 0, 0});
    stage().runFrame();
    EXPECT_EQ(t->currentFrame(), 3);
    EXPECT_EQ(g_log, (std::vector<std::string>{"t:3"}));
    stage().runFrame();
    EXPECT_EQ(t->currentFrame(), 4);
}

TEST_F(FrameLoop, ClipCreatedMidFrameRunsItsFrameOneAndWaitsForTheNextFrame) {
    struct Spawner : Clip {
        RT_CLIP(Spawner)
        static void define(Def<Spawner>& d) { d.frames(2).script(2, &Spawner::spawn); }
        void spawn() {
            // Without this the two-frame clip would wrap to 1 and spawn another child each time it
            // came back to 2.
            stop();
            auto k = make<Ticker>();
            k->name = "new";
            addChild(k);
        }
    };
    auto s = make<Spawner>();
    stage().addChild(s);
    stage().runFrame();
    auto k = s->child<Ticker>("new");
    ASSERT_NE(k, nullptr);
    // Added while clips were being advanced, but not stepped until the next runFrame.
    EXPECT_EQ(k->currentFrame(), 1);
    stage().runFrame();
    EXPECT_EQ(k->currentFrame(), 2);
}

TEST_F(FrameLoop, FrameEventGoesToListenersInRegistrationOrderEvenOffStage) {
    struct L : Clip {
        void onFrame(Event&) { g_log.push_back(name); }
    };
    auto a = make<L>(), b = make<L>();
    a->name = "a";
    b->name = "b";
    // Registered before a although created after it, so the expected order can only come from
    // registration.
    b->on(EventType::EnterFrame, b.get(), &L::onFrame);
    a->on(EventType::EnterFrame, a.get(), &L::onFrame);
    a->on(EventType::EnterFrame, a.get(), &L::onFrame);  // twice adds nothing
    stage().runFrame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"b", "a"}));
}

TEST_F(FrameLoop, DestroyedOrUnregisteredListenersGetNoFrameEvents) {
    struct L : Clip {
        void onFrame(Event&) { g_log.push_back(name); }
    };
    auto a = make<L>();
    a->name = "a";
    a->on(EventType::EnterFrame, a.get(), &L::onFrame);
    {
        // Destroyed at the end of the block without calling off, so its registration must not
        // outlive it.
        auto b = make<L>();
        b->name = "b";
        b->on(EventType::EnterFrame, b.get(), &L::onFrame);
    }
    // Takes the same event, object and method as the call to on, which is how the registration is
    // found.
    a->off(EventType::EnterFrame, a.get(), &L::onFrame);
    stage().runFrame();
    EXPECT_TRUE(g_log.empty());
}

TEST_F(FrameLoop, StoppedClipsAndOneFrameClipsStayPut) {
    auto t = make<Ticker>();
    stage().addChild(t);
    t->stop();
    stage().runFrame();
    EXPECT_EQ(t->currentFrame(), 1);
    // A plain clip has a single frame, so even while playing it has no other frame to go to.
    auto one = make<Clip>();
    stage().addChild(one);
    stage().runFrame();
    EXPECT_EQ(one->currentFrame(), 1);
}

}  // namespace
