// A clip placed at a label exists only while the label is shown: once a script sends its
// holder elsewhere, nothing of the removed subtree runs again, in any phase of the frame.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "runtime/Stage.h"

using namespace rt;

namespace {

std::vector<std::string> g_log;
// What a script does besides logging, by "name:frame".
std::map<std::string, std::function<void()>> g_act;

void ran(const std::string& who) {
    g_log.push_back(who);
    if (auto it = g_act.find(who); it != g_act.end()) it->second();
}

class Leaf : public Clip {
public:
    RT_CLIP(Leaf)
    static void define(Def<Leaf>& d) {
        d.frames(3).look(Look::rect(40, 40, 0xffffffff));
        for (int f = 1; f <= 3; ++f) d.script(f, [f](Leaf& c) { ran(c.name + ":" + std::to_string(f)); });
    }
};

// A playing clip with two playing children.
class Box : public Clip {
public:
    RT_CLIP(Box)
    static void define(Def<Box>& d) {
        d.frames(3).child<Leaf>("k1", 1, 3).child<Leaf>("k2", 1, 3, {100, 0});
        for (int f = 1; f <= 3; ++f) d.script(f, [f](Box& c) { ran(c.name + ":" + std::to_string(f)); });
    }
};

// Stands still on "a" (the box and a leaf after it) or on "b" (nothing placed).
class Holder : public Clip {
public:
    RT_CLIP(Holder)
    static void define(Def<Holder>& d) {
        d.frames(2).label(1, "a").label(2, "b")
            .child<Box>("box", 1, 1)
            .child<Leaf>("after", 1, 1, {200, 0})
            .script({1, 2}, &Holder::halt);
    }
    void halt() { stop(); }
};

struct RemovedSubtree : ::testing::Test {
    RecordingAudio audio;
    RecordingApp app;
    std::shared_ptr<Holder> holder;
    void SetUp() override {
        resetRuntime(&audio, &app);
        g_act.clear();
        holder = make<Holder>();
        holder->name = "holder";
        stage().addChild(holder);
        g_log.clear();
    }
    void TearDown() override { g_act.clear(); }
    void sendAwayOn(const std::string& who) {
        g_act[who] = [this] { holder->gotoAndStop("b"); };
    }
};

TEST_F(RemovedSubtree, FrameStepEndsWhereAScriptSendsTheHolderElsewhere) {
    struct Case {
        const char* who;  // the script that sends the holder to "b"
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {"", {"box:2", "k1:2", "k2:2", "after:2"}},  // nothing removed: everything steps
        {"box:2", {"box:2"}},                         // the box's own step: its children don't
        {"k1:2", {"box:2", "k1:2"}},                  // the first child: its sibling doesn't
        {"k2:2", {"box:2", "k1:2", "k2:2"}},          // the last child: the holder's next one doesn't
    };
    for (const Case& c : cases) {
        SetUp();
        if (*c.who) sendAwayOn(c.who);
        stage().runFrame();
        EXPECT_EQ(g_log, c.log) << "sent away by " << (*c.who ? c.who : "nobody");
        if (*c.who) {
            EXPECT_EQ(holder->childByName("box"), nullptr);
            // Later frames: still nothing of it runs.
            g_log.clear();
            stage().runFrame();
            EXPECT_TRUE(g_log.empty()) << c.who;
        }
    }
}

TEST_F(RemovedSubtree, BuildingALabelStopsWhenAFrameOneSendsTheHolderElsewhere) {
    holder->gotoAndStop("b");
    g_log.clear();
    // The box's first child sends the holder away while the box is being built: its second
    // child is never made, and neither the box's frame 1 nor the leaf after it runs.
    sendAwayOn("k1:1");
    holder->gotoAndStop("a");
    EXPECT_EQ(g_log, (std::vector<std::string>{"k1:1"}));
    EXPECT_EQ(holder->currentLabel(), "b");
    EXPECT_EQ(holder->childByName("box"), nullptr);
    EXPECT_EQ(holder->childByName("after"), nullptr);
    // Coming back starts everything afresh from frame 1.
    g_act.clear();
    g_log.clear();
    holder->gotoAndStop("a");
    EXPECT_EQ(g_log, (std::vector<std::string>{"k1:1", "k2:1", "box:1", "after:1"}));
}

TEST_F(RemovedSubtree, OffStageBuildsRunAndAPutBackSubtreeStepsAgain) {
    // Building off the stage is no removal: everything's frame 1 runs.
    auto loose = make<Holder>();
    EXPECT_EQ(g_log, (std::vector<std::string>{"k1:1", "k2:1", "box:1", "after:1"}));
    // Taken off the stage by code between frames: it stands still; put back, it steps on.
    stage().removeChild(holder.get());
    g_log.clear();
    stage().runFrame();
    EXPECT_TRUE(g_log.empty());
    stage().addChild(holder);
    stage().runFrame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"box:2", "k1:2", "k2:2", "after:2"}));
}

TEST_F(RemovedSubtree, RemovedSubtreeGetsNoFrameOrPointerEvents) {
    auto box = std::dynamic_pointer_cast<Box>(holder->childByName("box"));
    ASSERT_NE(box, nullptr);
    // Frame event: a listener inside the box, removed during the frame's step.
    box->addEventListener(EventType::EnterFrame, ListenerKey::tag(nullptr, 1),
                          [](Event&) { g_log.push_back("box heard the frame"); });
    sendAwayOn("k1:2");
    stage().runFrame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"box:2", "k1:2"}));
    // A listener that was never placed still hears the frame.
    auto loose = make<Clip>();
    loose->addEventListener(EventType::EnterFrame, ListenerKey::tag(nullptr, 2),
                            [](Event&) { g_log.push_back("loose heard the frame"); });
    g_log.clear();
    stage().runFrame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"loose heard the frame"}));

    // Pointer events: a press handler on a leaf takes its holder off the stage; the holder's
    // own handler never hears the press, the stage still does.
    SetUp();
    box = std::dynamic_pointer_cast<Box>(holder->childByName("box"));
    Ptr k1 = box->childByName("k1");
    k1->addEventListener(EventType::Down, ListenerKey::tag(nullptr, 3), [this](Event&) {
        g_log.push_back("k1 down");
        holder->gotoAndStop("b");
    });
    box->addEventListener(EventType::Down, ListenerKey::tag(nullptr, 4),
                          [](Event&) { g_log.push_back("box down"); });
    stage().addEventListener(EventType::Down, ListenerKey::tag(nullptr, 5),
                             [](Event&) { g_log.push_back("stage down"); });
    holder->stop();
    box->stop();
    k1->asClip()->stop();
    box->childByName("k2")->asClip()->stop();
    Rect b = k1->bounds();
    stage().queue({PointerInput::Kind::Down, b.centre().x, b.centre().y});
    stage().runFrame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"k1 down", "stage down"}));
}

}  // namespace
