// The sound model, app services and their fakes, the link rule and module loading.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "runtime/Module.h"
#include "runtime/Stage.h"

using namespace rt;

namespace {

// Checks the runtime's services against in-memory fakes: the audio and app recorders take the
// calls, and a test then asks them what is playing, what was opened and what was refused. The
// sound tests turn on the handle that play returns, which every later call needs. The trace test
// alone installs its fakes in the shared runtime, and must do so before it runs a frame.
TEST(AudioModel, HandlesCarryGenerationsSoStaleOnesTouchNothing) {
    RecordingAudio a(1);
    auto first = a.play("A", 0, 0, 1, 0, false);
    ASSERT_TRUE(first);
    a.stop(*first);
    auto second = a.play("B", 0, 0, 1, 0, false);
    ASSERT_TRUE(second);
    // The pool has a single channel, so B lands on the one A gave up. The channel number cannot
    // tell the two plays apart; the generation in the handle does.
    EXPECT_EQ(first->channel, second->channel);
    a.stop(*first);  // stale: must not stop B
    a.setLevel(*first, 0.1);
    EXPECT_TRUE(a.isPlaying(*second));
    EXPECT_DOUBLE_EQ(a.channel(*second)->level, 1);
}

// A full pool refuses a new sound instead of cutting an old one: with two channels, A and B fit
// and C gets an empty result. Levels are not clamped to 1, neither by play nor by setLevel.
TEST(AudioModel, NoFreeChannelGivesNoneAndLevelsAboveOneAreKept) {
    RecordingAudio a(2);
    auto loud = a.play("A", 0, kLoopForever, 1.2, 0, false);
    ASSERT_TRUE(a.play("B", 0, 0, 0.8, 0, false));
    EXPECT_FALSE(a.play("C", 0, 0, 1, 0, false));
    EXPECT_DOUBLE_EQ(a.channel(*loud)->level, 1.2);
    a.setLevel(*loud, 1.6);
    EXPECT_DOUBLE_EQ(a.channel(*loud)->level, 1.6);
}

TEST(AudioModel, StopAllSilencesEveryChannelAndCallersKeepTheirHandles) {
    RecordingAudio a(4);
    auto h = a.play("A", 0, kLoopForever, 1, 0, true);
    a.play("B", 0, 0, 1, 0, false);
    a.stopAll();
    EXPECT_FALSE(a.isPlaying(*h));
    a.stop(*h);  // harmless
    auto again = a.play("A", 0, 0, 1, 0, false);
    EXPECT_TRUE(a.isPlaying(*again));
}

TEST(LinkRule, OnlyHttpsToListedHostsWithoutSpacesOrControls) {
    std::vector<std::string> hosts{"play.google.com", "games.example.com"};
    struct Case {
        const char* url;
        bool ok;
    };
    for (Case c : {Case{"https://play.google.com/store/apps/dev?id=x", true},
                   Case{"https://games.example.com", true},
                   Case{"https://PLAY.google.com/x", true},
                   Case{"http://play.google.com/x", false},
                   Case{"file:///etc/passwd", false},
                   Case{"javascript:alert(1)", false},
                   Case{"-https://play.google.com/", false},
                   Case{"https://play.google.com/a b", false},
                   Case{"https://play.google.com/a\nb", false},
                   Case{"https://evil.example.org/", false},
                   Case{"https://play.google.com.evil.org/", false},
                   Case{"https://user@play.google.com/", false},
                   Case{"https://play.google.com:8080/", false},
                   Case{"https://", false},
                   Case{"", false}}) {
        EXPECT_EQ(isSafeLink(c.url, hosts), c.ok) << c.url;
    }
}

TEST(AppServicesFake, DialogWaitsForAnAnswerAndLinksAreCheckedAndRecorded) {
    RecordingApp app;
    app.allowedHosts = {"games.example.com"};
    bool said = false, yes = false;
    app.showDialog({"Do you realy want to exit?", "Yes or no?", "YES!", "NO!"},
                   [&](bool y) { said = true; yes = y; });
    EXPECT_FALSE(said);
    // The callback runs inside answer, which returns true if a dialog was waiting and false
    // otherwise.
    EXPECT_TRUE(app.answer(false));
    EXPECT_TRUE(said);
    EXPECT_FALSE(yes);
    EXPECT_FALSE(app.answer(true));  // nothing open any more
    EXPECT_TRUE(app.openLink("https://games.example.com/x", "_blank"));
    EXPECT_FALSE(app.openLink("http://games.example.com/x", "_blank"));
    EXPECT_EQ(app.opened.size(), 1u);
    EXPECT_EQ(app.refused.size(), 1u);
}

TEST(AppEventsTest, ListenersAreKeyedAndVetoesReported) {
    AppEvents ev;
    int n = 0;
    struct H {
        int* n;
        void on(AppEvent& e) {
            ++*n;
            if (e.after == Orientation::UpsideDown) e.preventDefault();
        }
    } h{&n};
    ev.on(AppEventType::OrientationChanging, &h, &H::on);
    // The same object and method registered again count as one listener, hence the single call
    // below.
    ev.on(AppEventType::OrientationChanging, &h, &H::on);
    AppEvent turn{AppEventType::OrientationChanging, Orientation::Default, Orientation::UpsideDown};
    // A true result means that a listener called preventDefault, so the turn was vetoed.
    EXPECT_TRUE(ev.dispatch(turn));
    EXPECT_EQ(n, 1);
    AppEvent side{AppEventType::OrientationChanging, Orientation::Default, Orientation::RotatedLeft};
    EXPECT_FALSE(ev.dispatch(side));
}

TEST(ModuleLoading, RefusesNamesWithADirectoryAndReportsMissingFiles) {
    Module m;
    EXPECT_FALSE(m.load("/tmp", "../Vetwick.so"));
    EXPECT_FALSE(m.load("relative/dir", "Vetwick.so"));
    auto dir = std::filesystem::temp_directory_path() / "vetwick-module-test";
    std::filesystem::create_directories(dir);
    EXPECT_FALSE(m.load(dir.string(), "Missing.so"));
    EXPECT_FALSE(m.error().empty());
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before load reads it.
    std::ofstream(dir / "Broken.so") << "not a library";
    EXPECT_FALSE(m.load(dir.string(), "Broken.so"));
    EXPECT_FALSE(m.loaded());
}

TEST(ModuleLoading, ExecutableDirIsAbsoluteWithTrailingSlash) {
    std::string d = executableDir();
    ASSERT_FALSE(d.empty());
    EXPECT_EQ(d.front(), '/');
    EXPECT_EQ(d.back(), '/');
}

TEST(TraceTest, LinesCarryTheFrameNumberAndLevelsTwoDecimals) {
    RecordingAudio audio;
    RecordingApp app;
    resetRuntime(&audio, &app);
    std::vector<std::string> lines;
    runtime().traceSink = [&](std::uint64_t f, const std::string& l) {
        lines.push_back(std::to_string(f) + " " + l);
    };
    stage().runFrame();
    trace("music play MUSIC_WELCOME level=" + level2(0.24));
    // The sink refers to the local vector, so it must be gone before the test returns; a later
    // trace would otherwise write to a dead object.
    runtime().traceSink = nullptr;
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "1 music play MUSIC_WELCOME level=0.24");
    EXPECT_EQ(level2(0.8), "0.80");
    EXPECT_EQ(level2(1.2), "1.20");
}

}  // namespace
