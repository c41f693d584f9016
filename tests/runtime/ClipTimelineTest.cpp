// Timeline rules: go-to, placed children, frame scripts, play and wrap, labels.
#include <gtest/gtest.h>

#include "runtime/Stage.h"

using namespace rt;

namespace {

// Frame scripts append here as they run, so a test can check which ones ran and in what order. A
// go-to first builds the children placed on the landed frame, whose own frame-one scripts log
// during creation, and only then runs the landed frame's script. Creating a clip already runs its
// frame one, so tests that study a later step clear the log after setup. The log outlives the
// fixture, which is why SetUp empties it.
std::vector<std::string> g_log;

class Leaf : public Clip {
public:
    RT_CLIP(Leaf)
    static void define(Def<Leaf>& d) {
        // Three frames but a script on the first alone: a leaf can be moved off frame 1, and a log
        // entry means it started there.
        d.frames(3).look(Look::rect(10, 10, 0xff0000ff)).script(1, &Leaf::first);
    }
    void first() { g_log.push_back("leaf1 " + name); }
};

class Tl : public Clip {
public:
    RT_CLIP(Tl)
    static void define(Def<Tl>& d) {
        // Spans include both ends: "a" lives on frames 2 to 4 and "b" on frame 3 alone, so frame 3
        // has both and frames 1, 5 and 6 have neither. Empty strings leave frames 2 and 4 without
        // a label. Frames 4 and 5 have no script.
        d.frames(6)
            .labels(1, {"one", "", "three", "", "five"})
            .label(5, "five again")
            .child<Leaf>("a", 2, 4, {10, 0})
            .child<Leaf>("b", 3, 3, {20, 0})
            .script(1, &Tl::s1)
            .script(2, &Tl::s2)
            .script(3, &Tl::s3)
            .script(6, &Tl::s6);
    }
    void s1() { g_log.push_back("s1"); }
    void s2() { g_log.push_back("s2"); }
    void s3() {
        // Children of the landed frame exist before its script runs.
        g_log.push_back(std::string("s3 a=") + (childByName("a") ? "y" : "n") +
                        " b=" + (childByName("b") ? "y" : "n"));
    }
    void s6() { g_log.push_back("s6"); }
};

struct ClipTimeline : ::testing::Test {
    RecordingAudio audio;
    RecordingApp app;
    void SetUp() override {
        resetRuntime(&audio, &app);
        g_log.clear();
    }
};

TEST_F(ClipTimeline, NewClipRunsFrameOneScriptWhenCreated) {
    auto c = make<Tl>();
    EXPECT_EQ(c->currentFrame(), 1);
    EXPECT_EQ(g_log, std::vector<std::string>{"s1"});
    EXPECT_TRUE(c->isPlaying());
}

TEST_F(ClipTimeline, GotoBuildsChildrenThenRunsOnlyTheLandedFrameScriptSynchronously) {
    auto c = make<Tl>();
    g_log.clear();
    c->gotoAndStop(3);
    // Frame 2's script never runs: frames jumped over run nothing.
    EXPECT_EQ(g_log, (std::vector<std::string>{"leaf1 a", "leaf1 b", "s3 a=y b=y"}));
    EXPECT_FALSE(c->isPlaying());
}

TEST_F(ClipTimeline, GotoToCurrentFrameChangesOnlyPlayingState) {
    auto c = make<Tl>();
    c->gotoAndStop(3);
    Ptr a = c->childByName("a");
    g_log.clear();
    c->gotoAndPlay(3);
    EXPECT_TRUE(g_log.empty());
    EXPECT_TRUE(c->isPlaying());
    // The same object is still there, so the children weren't rebuilt either.
    EXPECT_EQ(c->childByName("a"), a);
    c->gotoAndStop("three");
    EXPECT_FALSE(c->isPlaying());
    EXPECT_TRUE(g_log.empty());
}

TEST_F(ClipTimeline, PlacedChildKeepsIdentityAcrossSpanAndRestartsFreshOnReentry) {
    auto c = make<Tl>();
    c->gotoAndStop(2);
    Ptr a = c->childByName("a");
    ASSERT_TRUE(a);
    // Moves the leaf off frame 1 so that the restart can be seen at the end. Holding a also keeps
    // the old leaf alive, so the fresh one can't reuse its address and pass for it.
    a->asClip()->gotoAndStop(3);
    c->gotoAndStop(4);
    EXPECT_EQ(c->childByName("a"), a);
    EXPECT_EQ(c->childByName("b"), nullptr);  // b's span was only frame 3
    c->gotoAndStop(5);
    EXPECT_EQ(c->childByName("a"), nullptr);
    c->gotoAndStop(2);
    Ptr fresh = c->childByName("a");
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, a);
    EXPECT_EQ(fresh->asClip()->currentFrame(), 1);
}

TEST_F(ClipTimeline, PlacedChildrenStackInPlacementOrderBeneathCodeAddedOnes) {
    auto c = make<Tl>();
    auto extra = make<Leaf>();
    extra->name = "extra";
    // Added on frame 1, before "a" and "b" exist, yet it ends up above them.
    c->addChild(extra);
    c->gotoAndStop(3);
    ASSERT_EQ(c->numChildren(), 3u);
    EXPECT_EQ(c->children()[0]->name, "a");
    EXPECT_EQ(c->children()[1]->name, "b");
    EXPECT_EQ(c->children()[2]->name, "extra");
}

TEST_F(ClipTimeline, ChildRemovedByCodeStaysAwayUntilItsSpanIsEnteredAgain) {
    auto c = make<Tl>();
    c->gotoAndStop(2);
    c->removeChild(c->childByName("a").get());
    // Frames 2 and 3 are both in the span of "a", so this move doesn't count as entering it.
    c->gotoAndStop(3);
    EXPECT_EQ(c->childByName("a"), nullptr);
    c->gotoAndStop(5);
    // Frame 5 is outside the span, so going back to 4 enters it, even from its far end.
    c->gotoAndStop(4);
    EXPECT_NE(c->childByName("a"), nullptr);
}

TEST_F(ClipTimeline, NextAndPrevFrameStopAndStayInRange) {
    auto c = make<Tl>();
    // Starts from a playing clip, so the stop done by nextFrame shows; unlike playing, it doesn't
    // wrap from 6 to 1.
    c->gotoAndPlay(6);
    c->nextFrame();
    EXPECT_EQ(c->currentFrame(), 6);
    EXPECT_FALSE(c->isPlaying());
    c->gotoAndStop(1);
    c->prevFrame();
    EXPECT_EQ(c->currentFrame(), 1);
    g_log.clear();
    c->nextFrame();
    EXPECT_EQ(c->currentFrame(), 2);
    EXPECT_EQ(g_log, (std::vector<std::string>{"leaf1 a", "s2"}));
}

TEST_F(ClipTimeline, PlayingPastLastFrameWrapsToOneAndRunsItsScript) {
    auto c = make<Tl>();
    // runFrame steps clips that are on the stage, so the clip has to be there to wrap.
    stage().addChild(c);
    c->gotoAndPlay(6);
    g_log.clear();
    stage().runFrame();
    EXPECT_EQ(c->currentFrame(), 1);
    EXPECT_EQ(g_log, std::vector<std::string>{"s1"});
}

TEST_F(ClipTimeline, CurrentLabelIsNearestLabelAtOrBefore) {
    struct Case {
        int frame;
        const char* label;
    };
    auto c = make<Tl>();
    for (Case k : {Case{1, "one"}, Case{2, "one"}, Case{3, "three"}, Case{4, "three"},
                   Case{5, "five"}, Case{6, "five"}}) {
        c->gotoAndStop(k.frame);
        // Frame 5 has two labels and reports the one given first.
        EXPECT_EQ(c->currentLabel(), k.label) << "frame " << k.frame;
    }
    c->gotoAndStop("five again");  // a second label on the same frame works for go-to
    EXPECT_EQ(c->currentFrame(), 5);
}

TEST_F(ClipTimeline, MissingLabelIsAnErrorUnlessReleaseIgnoresIt) {
#ifdef VETWICK_RELEASE
    EXPECT_FALSE(runtime().strictLabels);  // a shipped game never stops on a missing label
#else
    EXPECT_TRUE(runtime().strictLabels);
#endif
    // Set by hand in both directions, so the rest of the test doesn't depend on the build.
    runtime().strictLabels = true;
    auto c = make<Tl>();
    EXPECT_THROW(c->gotoAndStop("nope"), std::logic_error);
    runtime().strictLabels = false;
    // Leaves frame 1 first, so that staying put can be told from falling back to the start.
    c->gotoAndStop(3);
    EXPECT_NO_THROW(c->gotoAndStop("nope"));
    EXPECT_EQ(c->currentFrame(), 3);
}

TEST_F(ClipTimeline, TweenedChildMovesAcrossItsSpan) {
    struct Mover : Clip {
        RT_CLIP(Mover)
        static void define(Def<Mover>& d) {
            // The span has four steps from frame 1 to 5, so frame 3 is 2/4 of the way: 100 * 0.5 =
            // 50 and 40 * 0.5 = 20.
            d.frames(5).child<Leaf>("m", 1, 5, {0, 0}).tween({100, 40});
        }
    };
    auto c = make<Mover>();
    c->gotoAndStop(3);
    Ptr m = c->childByName("m");
    EXPECT_DOUBLE_EQ(m->x, 50);
    EXPECT_DOUBLE_EQ(m->y, 20);
    c->gotoAndStop(5);
    EXPECT_DOUBLE_EQ(m->x, 100);
}

TEST_F(ClipTimeline, ClipRemovedInsideItsOwnScriptStaysValidUntilItReturns) {
    struct SelfRemover : Clip {
        RT_CLIP(SelfRemover)
        static void define(Def<SelfRemover>& d) {
            // The script sits on frame 2 because frame 1 would run inside make, before there is a
            // parent to leave.
            d.frames(2).script(2, &SelfRemover::leave);
        }
        void leave() {
            removeFromParent();
            // Still safe to touch ourselves: the script's caller holds us.
            stop();
            name = "gone";
            g_log.push_back("left " + name);
        }
    };
    auto holder = make<Clip>();
    {
        // This pointer ends with the block, leaving the holder's child list as the only owner the
        // test keeps.
        auto s = make<SelfRemover>();
        holder->addChild(s);
    }
    holder->children()[0]->asClip()->gotoAndStop(2);
    EXPECT_EQ(holder->numChildren(), 0u);
    EXPECT_EQ(g_log, std::vector<std::string>{"left gone"});
}

}  // namespace
