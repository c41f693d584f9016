// The headless driver's grammar, paths, conditions and exit codes, on the small test scene.
#include <gtest/gtest.h>

#include <sstream>

#include "runtime/headless/Driver.h"
#include "runtime/headless/TestScene.h"

using namespace rt;
using namespace rt::headless;

namespace {

// The code in rc is 0 when the script passed, 1 when a condition or command failed while running,
// and 2 when a line could not be parsed or a path led to nothing.
struct Run {
    int rc;
    std::string out, err;
};

Run runScript(const std::string& script) {
    std::istringstream in(script);
    std::optional<ParseError> error;
    auto cmds = parseScript(in, error);
    // The streams are declared before the driver that writes to them, so they are destroyed after
    // it.
    std::ostringstream out, err;
    // A script that does not parse never reaches a driver. The helper builds the code 2 and the
    // message itself, so this path shows the parser's result only.
    if (error) return {2, "", "line " + std::to_string(error->line) + ": " + error->message};
    Driver d(Options{}, out, err);
    bootTestScene();
    int rc = d.runCommands(cmds);
    return {rc, out.str(), err.str()};
}

TEST(DriverGrammar, MalformedLinesNameTheLineAndExitTwo) {
    struct Case {
        const char* script;
        int line;
    };
    for (Case c : {Case{"tick\nfly away\n", 2}, Case{"tick x\n", 1}, Case{"tap\n", 1},
                   Case{"\n# comment\nuntil label\n", 3}, Case{"expect colour lamp red\n", 1},
                   Case{"rub lamp zero\n", 1}, Case{"orient default sideways\n", 1},
                   Case{"key front\n", 1}, Case{"dialog maybe\n", 1},
                   Case{"until frame lamp 2 max\n", 1}, Case{"press 10 y\n", 1},
                   Case{"orient default upsideDown maybe\n", 1}}) {
        std::istringstream in(c.script);
        std::optional<ParseError> error;
        parseScript(in, error);
        // The check is fatal because the next line reads the error, which would be empty if the
        // script had parsed.
        ASSERT_TRUE(error) << c.script;
        EXPECT_EQ(error->line, c.line) << c.script;
    }
}

TEST(DriverGrammar, WellFormedScriptParsesEveryCommand) {
    std::istringstream in(
        "tick\ntick 5\ntap a.b\npress a\npress 10 20\nrelease\nmove a\nmove 1 2\nrub a 4\n"
        "until label hint.hint laugh wid bunny max 40\nexpect field currentLevel 1\n"
        "expect screen welcome\nexpect text t \"04:00\"\nkey back\napp deactivate\n"
        "app activate\ndialog yes\norient default upsideDown\ndump\ndump a  # trailing\n"
        "orient rotatedLeft default vetoed\n");
    std::optional<ParseError> error;
    auto cmds = parseScript(in, error);
    ASSERT_FALSE(error) << error->message;
    ASSERT_EQ(cmds.size(), 21u);
    // Commands are numbered from 0, so 17 is the first orient line. Its optional third word is
    // missing and leaves the path empty, while command 20 keeps "vetoed" there.
    EXPECT_EQ(cmds[17].path, "");  // no outcome asked for
    EXPECT_EQ(cmds[20].path, "vetoed");
    // The value runs over several words up to "max", and the number after that goes to count.
    EXPECT_EQ(cmds[9].cond.value, "laugh wid bunny");
    EXPECT_EQ(cmds[9].count, 40);
    // The quotes around the text are taken off by the parser.
    EXPECT_EQ(cmds[12].cond.value, "04:00");
}

TEST(DriverRun, TapReachesTheTargetAndConditionsHold) {
    // The tap takes one frame of its own: two ticks and the tap make 3, which is the number in the
    // trace lines and in the counter. The expect lines add no frames.
    auto r = runScript(
        "tick 2\nexpect label lamp off\ntap switch\nexpect label lamp on\nexpect frame lamp 2\n"
        "expect visible lamp\nexpect exists scene.lamp\nexpect gone nothing\n"
        "expect screen test\nexpect text counter 3\n");
    EXPECT_EQ(r.rc, 0) << r.err;
    EXPECT_NE(r.out.find("3 press switch"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("3 lamp on"), std::string::npos) << r.out;
}

TEST(DriverRun, FailedExpectOrUntilExitsOneNamingLineAndCondition) {
    auto r = runScript("tick\nexpect label lamp on\n");
    EXPECT_EQ(r.rc, 1);
    EXPECT_NE(r.err.find("line 2"), std::string::npos);
    EXPECT_NE(r.err.find("label is 'off'"), std::string::npos) << r.err;
    // Unlike expect, which judges at once, until keeps running frames and fails only when its
    // limit of 10 is used up.
    auto u = runScript("until label lamp on max 10\n");
    EXPECT_EQ(u.rc, 1);
    EXPECT_NE(u.err.find("after 10 frames"), std::string::npos) << u.err;
}

TEST(DriverRun, PathThatResolvesToNothingExitsTwo) {
    // The line is well formed, so it parses; the path is looked up only when the command runs.
    // That gives 2, as for a bad script, and not the 1 of a failed condition.
    auto r = runScript("tap scene.nowhere\n");
    EXPECT_EQ(r.rc, 2);
    EXPECT_NE(r.err.find("line 1"), std::string::npos);
}

TEST(DriverRun, DialogWithoutOneOpenFails) {
    EXPECT_EQ(runScript("dialog yes\n").rc, 1);
}

TEST(DriverRun, LinksInTheTraceStayOnTheirLine) {
    std::ostringstream out, err;
    Driver d(Options{}, out, err);
    d.app().allowedHosts = {"games.example.com"};
    struct Case {
        std::string url;
        const char* line;
    };
    // The first two links are refused although their host is on the list, because they hold
    // control characters. These are written out as escapes, so the line feed in the first link
    // cannot begin a second trace line that looks like a screen change. The third link has the
    // same host and opens.
    const Case cases[] = {
        {"https://games.example.com/x\n0 screen youWin", "0 link refused https://games.example.com/x\\n0 screen youWin\n"},
        {"https://games.example.com/\r\t\x1b[2J", "0 link refused https://games.example.com/\\r\\t\\x1b[2J\n"},
        {"https://games.example.com/ok", "0 link open https://games.example.com/ok\n"},
    };
    for (const Case& c : cases) {
        // The stream is emptied for each case, so the comparison sees one link's line alone.
        out.str("");
        d.app().openLink(c.url, "");
        EXPECT_EQ(out.str(), c.line);
    }
}

TEST(DriverPaths, FirstNameIsShallowestThenTopmost) {
    RecordingAudio a;
    RecordingApp app;
    resetRuntime(&a, &app);
    auto deep = make<Clip>();
    auto holder = make<Clip>();
    auto x1 = make<Clip>(), x2 = make<Clip>(), xDeep = make<Clip>(), y = make<Clip>();
    x1->name = x2->name = xDeep->name = "x";
    y->name = "y";
    // This "x" is added to the stage's tree first but lies one level deeper, so it must lose to
    // the two placed directly on the stage.
    holder->addChild(xDeep);
    stage().addChild(holder);
    stage().addChild(x1);
    stage().addChild(x2);
    x2->addChild(y);
    // x1 and x2 are equally deep; x2 was added later, lies on top and wins.
    EXPECT_EQ(resolvePath(stage(), "x"), x2);
    EXPECT_EQ(resolvePath(stage(), "x.y"), y);
    auto unnamed = make<Clip>();
    auto inner = make<Clip>();
    inner->name = "hint";
    unnamed->addChild(inner);
    y->addChild(unnamed);
    EXPECT_EQ(resolvePath(stage(), "y.hint"), inner);  // through an unnamed container
    EXPECT_EQ(resolvePath(stage(), "x.nothing"), nullptr);
    // An empty part between two dots matches nothing, not even the unnamed clip, and makes the
    // whole path fail.
    EXPECT_EQ(resolvePath(stage(), "x..y"), nullptr);
}

}  // namespace
