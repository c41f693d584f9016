// The autoplayer: what it asks the driver to do for the open bubble, the guide hand, a
// carried proxy and the panel, done here through the real pointer path.
#include "core/Autoplay.h"
#include "runtime/headless/Driver.h"
#include "tests/framework/FrameworkKit.h"

namespace fwtest {
namespace {

// A row names the hint picture, the action, the thing to pick or tap, and the drop target.
// Optional fields follow: a rub count, the one bubble the row applies to, and the carried proxy.
// The table is found by level name for as long as the object lives.
const Autoplay::Table kTable("TestLevel", {
    {"h_ball", HintAction::PickDrop, "ball", "goal"},
    {"h_torchmoving", HintAction::Rub, "roxy1", "", 12},
    {"hand_goal", HintAction::Tap, "goal"},
    {"h_torch", HintAction::Tap, "doctor", "", 0, "hint"},  // only on the baby's bubble
});

// Stands in for the driver: `ask` polls the autoplay hook until it wants something, and `perform`
// carries that out as a real press.
class Autoplayer : public Session {
protected:
    // Asks until the autoplayer acts (or gives up), ticking between calls as the driver does.
    rt::AutoAction ask(int maxFrames = 200) {
        for (int i = 0; i < maxFrames; ++i) {
            rt::AutoAction a = rt::runtime().hooks.autoplay();
            if (a.kind != rt::AutoAction::Kind::Wait) return a;
            tick(1);
        }
        // Reached when every answer was Wait; the empty action is itself a Wait, which the tests
        // for refusal rely on.
        return {};
    }
    void perform(const rt::AutoAction& a) {
        // The path is looked up from the stage at the time of the press, so a target that has gone
        // fails here with its name.
        rt::Ptr o = rt::headless::resolvePath(rt::stage(), a.path);
        ASSERT_NE(o, nullptr) << a.path;
        pressOn(*o);
        tick(1);
    }
};

TEST_F(Autoplayer, PickThenDropAreTwoTapsOnSuccessiveCalls) {
    auto l = mount<TestLevel>();
    ASSERT_TRUE(rt::runtime().hooks.autoplay);
    // The hook is called directly, since `ask` would tick through all its frames when no hint is
    // open.
    EXPECT_EQ(rt::runtime().hooks.autoplay().kind, rt::AutoAction::Kind::Wait);  // nothing asked
    l->showDHint("h_ball");
    rt::AutoAction pick = ask();
    EXPECT_EQ(pick.kind, rt::AutoAction::Kind::Tap);
    EXPECT_EQ(pick.path, "ball");
    EXPECT_EQ(pick.why, "hint dhint h_ball");
    perform(pick);
    // The pick attaches a proxy named after the tool. While it is carried, the same table row
    // yields its second half, the tap on `goal`.
    ASSERT_EQ(l->dragObject.name(), "Dball");
    rt::AutoAction drop = ask();
    EXPECT_EQ(drop.kind, rt::AutoAction::Kind::Tap);
    EXPECT_EQ(drop.path, "goal");
    perform(drop);
    EXPECT_FALSE(l->dragObject);
    EXPECT_EQ(l->gameScore, 100);
}

TEST_F(Autoplayer, RubsAndFollowsTheGuideHandWhereNoBubbleAsks) {
    auto l = mount<TestLevel>();
    l->showDHint("h_torchmoving");
    rt::AutoAction rub = ask();
    EXPECT_EQ(rub.kind, rt::AutoAction::Kind::Rub);
    EXPECT_EQ(rub.path, "roxy1");
    EXPECT_EQ(rub.count, 12);
    // The bubble is closed first, so that the only request left is the label on the guide hand.
    l->resetDHint();
    l->sendTo("hand", "hand_goal");
    tick(10);
    rt::AutoAction tap = ask();
    EXPECT_EQ(tap.path, "goal");
    EXPECT_EQ(tap.why, "hint hand hand_goal");
}

TEST_F(Autoplayer, RowsForOneBubbleIgnoreTheOthers) {
    auto l = mount<TestLevel>();
    l->showDHint("h_torch");
    tick(4);
    // The picture matches a row, but that row is limited to the bubble `hint`, and this one is
    // open on `dhint`.
    EXPECT_EQ(ask(30).kind, rt::AutoAction::Kind::Wait);
    l->showHint("h_torch");
    EXPECT_EQ(ask().path, "doctor");
}

TEST_F(Autoplayer, AProxyAttachedWithoutAPressIsDroppedOnItsTarget) {
    // Takes the place of the file's table for this test. The second row covers a stethoscope that
    // is already on the finger without having been picked.
    const Autoplay::Table table("TestLevel", {
        {"h_sscope", HintAction::PickDrop, "stethoscope", "hitfloor"},
        {"h_sscope", HintAction::Drop, "", "hitfloor", 0, "", "Dstethoscope"},
    });
    auto l = mount<TestLevel>();
    l->showDHint("h_sscope");
    // Only taps on `hitfloor` count as placements, so a pick goes round the loop without advancing
    // it. Four placements at 100 points each make 400.
    for (int placed = 0; placed < 4;) {
        rt::AutoAction a = ask(100);
        ASSERT_EQ(a.kind, rt::AutoAction::Kind::Tap) << "after " << placed;
        perform(a);
        if (a.path == "hitfloor") ++placed;
    }
    EXPECT_EQ(l->beatCount, 4);
    EXPECT_EQ(l->gameScore, 400);
}

TEST_F(Autoplayer, ARowWhoseToolIsUsedUpGivesWayToTheNextRowForTheSameAsk) {
    const Autoplay::Table table("TestLevel", {
        {"h_ball", HintAction::PickDrop, "spare", "goal"},  // no such tool
        {"h_ball", HintAction::PickDrop, "ball", "goal"},
        {"h_ball", HintAction::Tap, "roxy1"},
    });
    auto l = mount<TestLevel>();
    l->showDHint("h_ball");
    EXPECT_EQ(ask().path, "ball");
    // The tap on the ball was only proposed, never performed, so hiding the tool is what rules out
    // the second row and leaves the third.
    l->find("ball")->visible = false;  // used up
    tick(120);
    EXPECT_EQ(ask().path, "roxy1");
}

TEST_F(Autoplayer, TapsNextOnceTheStripHasStopped) {
    auto l = mount<TestLevel>();
    l->ShowLevelUp();
    rt::AutoAction a = ask();
    // The autoplayer must not offer Next before this flag is set, so it has to be true by the time
    // `ask` returns.
    EXPECT_TRUE(Vetwick::clickLevelup);
    EXPECT_EQ(a.kind, rt::AutoAction::Kind::Tap);
    EXPECT_EQ(a.path, "levelUp.btnNext");
}

// Keeps the level name it inherits from `TestLevel`, which is why the reason text below names that
// level.
class Untabled : public TestLevel {
public:
    const std::vector<HintAction>* autoplayTable() const override { return nullptr; }
};

TEST_F(Autoplayer, ALevelWithoutATableIsDone) {
    auto l = mount<Untabled>();
    rt::AutoAction a = rt::runtime().hooks.autoplay();
    EXPECT_EQ(a.kind, rt::AutoAction::Kind::Done);
    EXPECT_EQ(a.why, "no autoplay table for TestLevel");
}

TEST_F(Autoplayer, ATableMadeForAWhileGivesBackTheOneItReplaced) {
    {
        // Registered under the same name, so it hides `kTable` until the closing brace destroys
        // it. The tests above that declare their own table depend on this to leave the shared one
        // in force.
        const Autoplay::Table other("TestLevel", {{"h_x", HintAction::Tap, "x"}});
        EXPECT_EQ(Autoplay::tableFor("TestLevel")->front().hint, "h_x");
    }
    EXPECT_EQ(Autoplay::tableFor("TestLevel")->front().hint, "h_ball");
}

}  // namespace
}  // namespace fwtest
