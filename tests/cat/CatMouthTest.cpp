// The mouth close-up counted move by move: the torch bar needs exactly 22 counted moves over
// the mouth, each jaw exactly four brush strokes on the shared counter, and nothing of the
// close-up's tools is taken or accepted while it is still opening.
#include "tests/cat/CatSession.h"

using cattest::Session;

namespace {

int frameOf(const Step6_Vetwick& lv, const char* path) {
    rt::Clip* c = lv.sceneClip(path);
    return c ? c->currentFrame() : 0;
}

}  // namespace

// The torch: moves while the close-up still opens and moves off the mouth count nothing; 21
// counted moves leave the bar one step short, a move off the mouth keeps the half-counted
// move, and the 22nd ends the check at once, scoring once.
TEST(CatMouth, TheTorchBarFillsAfterExactly22MovesOverTheMouth) {
    Session s;
    s.enterLevel3();
    ASSERT_TRUE(s.playUntil([&] { return s.level()->dragObject.name() == "Dtorch"; })) << s.err.str();
    Step6_Vetwick& lv = *s.level();
    ASSERT_NE(lv.sceneClip("roxyZoom")->currentLabel(), "activity");
    ASSERT_EQ(s.run("rub roxyZoom.hitcat 2"), 0) << s.err.str();
    EXPECT_EQ(frameOf(lv, "roxyZoom.torchBar"), 1) << "counted while the close-up opened";
    EXPECT_EQ(lv.rubTimer2, 0);
    ASSERT_EQ(s.run("until label roxyZoom activity max 5\nexpect label dhint.hint h_torchmoving"), 0)
        << s.err.str();
    const int score = lv.gameScore;
    ASSERT_EQ(s.run("move 60 110\nmove 70 120"), 0);  // off the mouth
    EXPECT_EQ(frameOf(lv, "roxyZoom.torchBar"), 1);
    EXPECT_EQ(lv.rubTimer2, 0);
    ASSERT_EQ(s.run("rub roxyZoom.hitcat 21\nmove 60 110"), 0) << s.err.str();
    EXPECT_EQ(frameOf(lv, "roxyZoom.torchBar"), 11);
    EXPECT_EQ(lv.rubTimer2, 1) << "a move off the mouth keeps the count";
    EXPECT_EQ(lv.gameScore, score);
    EXPECT_EQ(lv.dragObject.name(), "Dtorch");
    ASSERT_EQ(s.run("rub roxyZoom.hitcat 1"), 0) << s.err.str();
    EXPECT_EQ(lv.gameScore, score + 100);
    EXPECT_FALSE(lv.dragObject);
    EXPECT_EQ(frameOf(lv, "roxyZoom.torchBar"), 12);
    EXPECT_EQ(lv.sceneClip("roxyZoom")->currentLabel(), "zoomout");
    EXPECT_EQ(s.count("sound play SOUND_INDICATOR level=0.80"), 1);
    ASSERT_EQ(s.run("rub roxyZoom.hitcat 10"), 0);
    EXPECT_EQ(lv.gameScore, score + 100) << "the check scores once";
}

// The brush: two counted moves make one step of the jaw under the pointer (frame 1, 4, 7);
// a clean jaw counts no more, and only both jaws clean end the brushing.
TEST(CatMouth, EachJawTakesFourStrokesOnOneCounter) {
    Session s;
    s.enterLevel3();
    bool checked = false;
    auto each = [&]() -> bool {
        Step6_Vetwick& lv = *s.level();
        if (checked || lv.picture() != "h_brush2" || !lv.zoomAtActivity() || lv.dragObject) return false;
        checked = true;
        const int score = lv.gameScore;
        EXPECT_EQ(s.tap("roxyZoom.brush"), 0) << s.err.str();
        EXPECT_EQ(lv.picture(), "h_brushing");
        rt::Clip* b = lv.bubbleClip(Bubble::dhint);
        EXPECT_TRUE(b->visible);
        EXPECT_EQ(b->currentLabel(), "end");
        EXPECT_DOUBLE_EQ(b->x, 607);
        EXPECT_DOUBLE_EQ(b->y, 140);
        EXPECT_EQ(s.run("rub roxyZoom.upperhit 3"), 0) << s.err.str();
        EXPECT_EQ(frameOf(lv, "roxyZoom.roxy1.teeth.upper"), 4);
        EXPECT_EQ(lv.rubTimer2, 1);
        EXPECT_EQ(s.run("rub roxyZoom.upperhit 5"), 0) << s.err.str();
        EXPECT_EQ(frameOf(lv, "roxyZoom.roxy1.teeth.upper"), 7);
        EXPECT_EQ(lv.rubTimer2, 0) << "a clean jaw counts no more";
        EXPECT_EQ(lv.dragObject.name(), "Dbrush") << "one clean jaw ends nothing";
        EXPECT_EQ(lv.gameScore, score);
        EXPECT_EQ(s.run("rub roxyZoom.lowerhit 3"), 0) << s.err.str();
        EXPECT_EQ(frameOf(lv, "roxyZoom.roxy1.teeth.lower"), 4);
        EXPECT_EQ(lv.dragObject.name(), "Dbrush");
        EXPECT_EQ(s.run("rub roxyZoom.lowerhit 1"), 0) << s.err.str();
        EXPECT_EQ(frameOf(lv, "roxyZoom.roxy1.teeth.lower"), 7);
        EXPECT_FALSE(lv.dragObject);
        EXPECT_EQ(lv.gameScore, score + 100);
        EXPECT_EQ(lv.picture(), "h_jet");
        EXPECT_FALSE(lv.find("roxyZoom.jet")->filters.empty()) << "the jet glows next";
        EXPECT_EQ(s.starting("sound play SOUND_BRUSHING").size(), 4u);
        return true;
    };
    ASSERT_TRUE(s.playUntil([&] { return s.panelReady(); }, 8000, each)) << s.err.str();
    EXPECT_TRUE(checked);
    EXPECT_EQ(s.level()->gameScore, 2200);
}

// While the treatment close-up is still zooming in (its frames 2 to 4) the paste is neither
// taken nor accepted on the brush: the opening would put it back and the brush would have to
// be pasted again, a second score for one step.
TEST(CatMouth, ThePasteWaitsForTheCloseUpToStandOpen) {
    Session s;
    s.enterLevel3();
    int picks = 0, drops = 0;
    // A press is handled before the clips move on in its frame, so each press below meets
    // the close-up on the frame it showed just before.
    auto opening = [](rt::Clip* zoom) { return zoom->currentFrame() >= 2 && zoom->currentFrame() <= 4; };
    auto each = [&]() -> bool {
        Step6_Vetwick& lv = *s.level();
        rt::Clip* zoom = lv.sceneClip("roxyZoom");
        if (lv.picture() != "h_paste1" || !opening(zoom)) return false;
        ++picks;
        const int score = lv.gameScore;
        const int at = zoom->currentFrame();
        EXPECT_EQ(s.tap("roxyZoom.pogo.paste1"), 0) << s.err.str();
        EXPECT_FALSE(lv.dragObject) << "taken on the close-up's frame " << at;
        EXPECT_NE(lv.sceneClip("roxyZoom.pogo")->currentLabel(), "blank");
        if (!opening(zoom)) return true;
        // A paste already on the finger is not accepted on the brush either.
        ++drops;
        lv.startCarry(lv.sceneClip("Dpaste"));
        EXPECT_EQ(s.tap("roxyZoom.brush"), 0) << s.err.str();
        EXPECT_EQ(lv.dragObject.name(), "Dpaste");
        EXPECT_EQ(lv.gameScore, score);
        EXPECT_EQ(frameOf(lv, "roxyZoom.brush"), 1);
        lv.removeDragObject();
        return true;
    };
    ASSERT_TRUE(s.playUntil([&] { return s.panelReady(); }, 8000, each)) << s.err.str();
    EXPECT_EQ(picks, 2) << "on its frames 2 and 4";
    EXPECT_EQ(drops, 1) << "on its frame 3";
    EXPECT_EQ(s.level()->gameScore, 2200);
    EXPECT_EQ(s.starting("score ").size(), 22u);
}
