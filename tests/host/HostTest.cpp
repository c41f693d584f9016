// The host: start-up, the preloader and its start button, loading the game module from
// the executable's own directory only, the hand-over, the back key and its dialog, the
// orientation veto and deactivation before and after the hand-over.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "host/ClassLoader.h"
#include "host/MainClass.h"
#include "tests/flow/FlowSession.h"

namespace fs = std::filesystem;
using flowtest::joined;
using flowtest::obj;
using flowtest::Session;

namespace {

// A fresh empty directory under the system's temporary one.
fs::path tempDir(const std::string& tag) {
    // The process id keeps two test processes that run at the same time out of each other's
    // directory, and the tag keeps apart several directories of one process. Whatever stands under
    // that name is deleted first, so the caller gets an empty directory even after an aborted run.
    // Cleaning up afterwards is the caller's task.
    fs::path p = fs::temp_directory_path() / ("vetwick-host-" + tag + "-" + std::to_string(getpid()));
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

// The tests append a file name straight to rt::executableDir(), so a directory of their own gets
// the same trailing slash. Without it "/tmp/x" and "Vetwick.so" would run together as
// "/tmp/xVetwick.so".
std::string withSlash(const fs::path& p) { return p.string() + "/"; }

// A script line for run(). The start button appears once the bar has filled, and the limit of 400
// bounds the wait should it fail to come.
const char* kToStart = "until exists start2 max 400\n";

struct HostSession : Session {
    // The base is built with Bare{} and the host is then made here, so that a test can change the
    // recording app in between.
    explicit HostSession(const std::function<void(rt::RecordingApp&)>& prepare = {})
        : Session(Bare{}) {
        // Has to run before MainClass is made, so that start-up already sees the change. The
        // orientation test sets the architecture this way.
        if (prepare) prepare(app());
        host = rt::make<MainClass>();
        rt::stage().addChild(host);
    }
    std::shared_ptr<MainClass> host;
    // Null before the hand-over, while host->game is empty, and also when game holds something
    // other than a Vetwick. The pointer is borrowed: the host keeps the object.
    Vetwick* controller() const { return dynamic_cast<Vetwick*>(host->game.get()); }
};

// Keeps the working directory for the length of a test.
struct InDir {
    // The old path is stored by the initialiser, before the body changes directory. The working
    // directory belongs to the whole process, so the destructor puts it back even when a failed
    // ASSERT leaves the test early; later tests would otherwise run in the temporary directory.
    explicit InDir(const fs::path& p) : before(fs::current_path()) { fs::current_path(p); }
    ~InDir() { fs::current_path(before); }
    fs::path before;
};

}  // namespace

// The failing rows look in an empty directory. In the absolute-name row the named file does exist,
// as the first row loads it, so the error there means that the name was refused and not that the
// file was missing.
TEST(ClassLoader, LoadsOnlyFromItsDirectory) {
    fs::path empty = tempDir("empty");
    struct Case {
        const char* what;
        std::string dir, file;
        const std::string& event;
    };
    const Case cases[] = {
        {"beside the executable", rt::executableDir(), "Vetwick.so", ClassLoader::CLASS_LOADED},
        {"no such file there", withSlash(empty), "Vetwick.so", ClassLoader::LOAD_ERROR},
        {"a name with a directory part", withSlash(empty), "../Vetwick.so", ClassLoader::LOAD_ERROR},
        {"an absolute name", withSlash(empty), rt::executableDir() + "Vetwick.so", ClassLoader::LOAD_ERROR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClassLoader loader(c.dir);
        std::vector<std::string> got;
        loader.addEventListener(ClassLoader::CLASS_LOADED, [&] { got.push_back(ClassLoader::CLASS_LOADED); });
        loader.addEventListener(ClassLoader::LOAD_ERROR, [&] { got.push_back(ClassLoader::LOAD_ERROR); });
        loader.load(c.file);
        // The whole list is compared, so a second event, or both kinds from a single load, fails
        // too. It is read right after load(), which means that the event has to arrive before
        // load() returns.
        ASSERT_EQ(got, std::vector<std::string>{c.event});
    }
    fs::remove_all(empty);
}

TEST(ClassLoader, MissingClassRaisesWithNameAndModule) {
    ClassLoader loader;
    loader.load("Vetwick.so");
    ASSERT_TRUE(loader.loaded());
    EXPECT_NE(loader.getClass("Vetwick"), nullptr);
    try {
        loader.getClass("Nobody");
        // FAIL() returns from the test at once. Without it a getClass() that came back normally
        // would skip the catch block and the test would pass unnoticed.
        FAIL() << "no error raised";
    } catch (const IllegalOperationError& e) {
        EXPECT_STREQ(e.what(), "Nobody definition not found in Vetwick.so");
    }
    // On a loader whose load() was not called, getClass() raises the same error type instead of
    // returning null, so a caller can handle both cases with one catch.
    ClassLoader unloaded(withSlash(fs::temp_directory_path()));
    EXPECT_THROW(unloaded.getClass("Vetwick"), IllegalOperationError);
}

// A bare file name could be looked up in the working directory, so a file of that name is put
// there. A loader pointed at an empty directory must then report an error, while one made without
// a directory must still find the real module beside the executable.
TEST(ClassLoader, PlantedModuleInTheWorkingDirectoryIsNeverOpened) {
    fs::path cwd = tempDir("cwd"), empty = tempDir("nothing");
    { std::ofstream(cwd / "Vetwick.so") << "not a module"; }
    InDir in(cwd);
    ClassLoader nowhere(withSlash(empty));
    bool failed = false;
    nowhere.addEventListener(ClassLoader::LOAD_ERROR, [&] { failed = true; });
    nowhere.load("Vetwick.so");
    EXPECT_TRUE(failed);  // the planted file was not taken instead
    ClassLoader beside;
    beside.load("Vetwick.so");
    EXPECT_EQ(beside.dir(), rt::executableDir());
    EXPECT_NE(beside.getClass("Vetwick"), nullptr);
    fs::remove_all(cwd);
    fs::remove_all(empty);
}

TEST(Host, StartUpReportsOnceAndShowsThePreloader) {
    HostSession s;
    // No frame has run yet: this state comes from making the host and adding it to the stage.
    EXPECT_EQ(s.app().screenViews, std::vector<std::string>{"Vetwick"});
    EXPECT_TRUE(s.app().keepAwake);
    EXPECT_EQ(rt::runtime().hooks.screen(), "preloader");
    auto* gtext = s.host->child<rt::TextField>("gtext");
    ASSERT_TRUE(gtext);
    EXPECT_EQ(gtext->text, "android");
    ASSERT_TRUE(s.host->scrollRect);
    EXPECT_EQ(s.host->scrollRect->w, 800);
    EXPECT_EQ(s.host->scrollRect->h, 480);
    for (auto t : {rt::AppEventType::Activate, rt::AppEventType::Deactivate, rt::AppEventType::BackKey})
        EXPECT_TRUE(rt::runtime().appEvents.has(t));
    EXPECT_FALSE(rt::runtime().appEvents.has(rt::AppEventType::OrientationChanging));  // x86
    // After 200 more frames the list must still hold one entry, so the report does not hang on
    // something that recurs from frame to frame.
    ASSERT_EQ(s.run("tick 200\n"), 0);
    EXPECT_EQ(s.app().screenViews.size(), 1u);
}

TEST(Host, StartButtonArmsAtFrame126Only) {
    HostSession s;
    // The bars wait for the intro, then fill; start1 never answers.
    ASSERT_EQ(s.run("tick 5\nexpect frame bar.bar 1\nexpect gone start2\ntap start1\ntick 1\n"), 0)
        << s.err.str();
    EXPECT_FALSE(s.host->game);
    ASSERT_EQ(s.run("until frame bar 12\n"), 0) << s.err.str();
    ASSERT_EQ(s.run(kToStart), 0) << s.err.str();
    // The outer clip called bar holds two clips, bar and bar1, and the script above names the
    // inner one bar.bar. Both must stand on frame 126 when start2 exists, which ties the button to
    // the end of the filling.
    auto* bar = s.host->child<rt::Clip>("bar")->child<rt::Clip>("bar");
    EXPECT_EQ(bar->currentFrame(), 126);
    EXPECT_FALSE(bar->isPlaying());
    EXPECT_EQ(s.host->child<rt::Clip>("bar")->child<rt::Clip>("bar1")->currentFrame(), 126);
}

TEST(Host, StartTapLoadsAndHandsOver) {
    HostSession s;
    ASSERT_EQ(s.run(std::string(kToStart) + "tap start2\nexpect screen welcome\n"), 0)
        << s.err.str() << joined(s.trace());
    auto t = s.lastTrace();
    const std::vector<std::string> order = {"module loaded Vetwick.so", "portal GP",
                                            "preloader removed",
                                            "music play MUSIC_WELCOME level=0.24"};
    // The search goes on from the last match instead of from the start, so the four lines must
    // come in this order, though others may lie between them. The iterator is not moved past a
    // match, which is fine as long as no two neighbouring lines in the list are equal.
    auto at = t.begin();
    for (const auto& line : order) {
        at = std::find(at, t.end(), line);
        ASSERT_NE(at, t.end()) << "missing or out of order: " << line << "\n" << joined(t);
    }
    ASSERT_TRUE(s.controller());
    // The static seen from this executable must be the very object that the loaded module made.
    EXPECT_EQ(Vetwick::instance, s.controller());
    EXPECT_EQ(obj(s.host->children().back()), obj(s.host->game));
    for (const char* gone : {"mc2", "bar"}) EXPECT_FALSE(s.host->childByName(gone)) << gone;
    // gtext stays beneath the game.
    auto gtext = s.host->childByName("gtext");
    ASSERT_TRUE(gtext);
    EXPECT_LT(s.host->childIndex(gtext.get()), s.host->childIndex(s.host->game.get()));
}

TEST(Host, RepeatedTapsGiveOneLoadAndOneController) {
    HostSession s;
    ASSERT_EQ(s.run(kToStart), 0) << s.err.str();
    // The point is worked out before the first tap, so the later taps need no lookup of a button
    // that the hand-over may have taken away.
    rt::Point p = rt::headless::resolvePath(rt::stage(), "start2")->bounds().centre();
    for (int i = 0; i < 3; ++i) {  // three taps inside one frame
        rt::stage().queue({rt::PointerInput::Kind::Down, p.x, p.y});
        rt::stage().queue({rt::PointerInput::Kind::Up, p.x, p.y});
    }
    ASSERT_EQ(s.run("tick 1\n"), 0);
    // A direct call bypasses the button, so the host itself has to ignore a load once the game is
    // there.
    s.host->loadModule();  // and once more by hand
    EXPECT_EQ(s.count("module loaded Vetwick.so"), 1) << joined(s.trace());
    int controllers = 0;
    // Counts children by type, adding one for each Vetwick. Looking at host->game alone would miss
    // a second controller that had been added to the host but not kept there.
    for (auto& c : s.host->children()) controllers += dynamic_cast<Vetwick*>(c.get()) != nullptr;
    EXPECT_EQ(controllers, 1);
}

TEST(Host, FailedLoadKeepsThePreloaderArmed) {
    fs::path empty = tempDir("gone");
    HostSession s;
    // Set after the host was made and still effective, because the host reads moduleDir when it
    // loads. Restoring it further down relies on the same thing.
    s.host->moduleDir = withSlash(empty);
    ASSERT_EQ(s.run(std::string(kToStart) + "tap start2\ntap start2\nexpect screen preloader\n"
                    "expect exists start2\n"),
              0)
        << s.err.str();
    // Two taps give two errors, which shows that a failure leaves the button listening.
    EXPECT_EQ(s.count("error Cannot load the specified file."), 2) << joined(s.trace());
    // Each failure is said on standard error, with the file and the system's reason.
    EXPECT_EQ(s.app().errors, std::vector<std::string>(2, "Cannot load the specified file."));
    // The expected text ends at the colon, since the reason that follows comes from the system and
    // its wording may differ.
    const std::string said = "vetwick: Cannot load the specified file. (" + withSlash(empty) + "Vetwick.so: ";
    EXPECT_NE(s.err.str().find(said), std::string::npos) << s.err.str();
    EXPECT_FALSE(s.host->game);
    // Once the module is back, the same button starts the game.
    s.host->moduleDir = rt::executableDir();
    ASSERT_EQ(s.run("tap start2\nexpect screen welcome\n"), 0) << s.err.str();
    fs::remove_all(empty);
}

TEST(Host, ModuleWithoutTheClassKeepsThePreloader) {
    // This module has the same file name as the real one and so lives in a directory of its own.
    // Where it was not built, the test is skipped instead of failing.
    fs::path dir = fs::path(rt::executableDir()) / "noclass";
    if (!fs::exists(dir / "Vetwick.so")) GTEST_SKIP() << "test module not built";
    HostSession s;
    s.host->moduleDir = withSlash(dir);
    ASSERT_EQ(s.run(std::string(kToStart) + "tap start2\nexpect screen preloader\nexpect exists start2\n"), 0)
        << s.err.str();
    // Here the file opens and the class lookup fails, so the trace holds the loaded line as well
    // as the error. A file that could not be opened would give the other message.
    EXPECT_EQ(s.count("module loaded Vetwick.so"), 1);
    EXPECT_EQ(s.count("error Vetwick definition not found in Vetwick.so"), 1) << joined(s.trace());
    EXPECT_NE(s.err.str().find("vetwick: Vetwick definition not found in Vetwick.so (" +
                               withSlash(dir) + "Vetwick.so)"),
              std::string::npos)
        << s.err.str();
    EXPECT_FALSE(s.host->game);
}

TEST(Host, PlantedModuleInTheWorkingDirectoryIsIgnored) {
    fs::path cwd = tempDir("plant");
    { std::ofstream(cwd / "Vetwick.so") << "planted"; }
    InDir in(cwd);
    HostSession s;
    ASSERT_EQ(s.run(std::string(kToStart) + "tap start2\nexpect screen welcome\n"), 0)
        << s.err.str() << joined(s.trace());
    // The planted file is plain text, so an attempt to open it as a module would have left this
    // error in the trace.
    EXPECT_EQ(s.count("error Cannot load the specified file."), 0);
    EXPECT_TRUE(s.app().errors.empty());
    fs::remove_all(cwd);
}

TEST(Host, BackKeyAsksBeforeQuitting) {
    struct Case {
        const char* when;
        const char* before;
        const char* answer;
        bool quits;
    };
    // Both answers are tried before and after the hand-over, as the question must work the same
    // with and without a game on the stage.
    const Case cases[] = {
        {"preloader", "tick 3\n", "no", false},
        {"preloader", "tick 3\n", "yes", true},
        {"welcome", "until exists start2 max 400\ntap start2\n", "no", false},
        {"welcome", "until exists start2 max 400\ntap start2\n", "yes", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.when) + " " + c.answer);
        HostSession s;
        ASSERT_EQ(s.run(c.before), 0) << s.err.str();
        std::string screen = rt::runtime().hooks.screen();
        // Dispatched by hand and not with "key back", so that the event can be inspected
        // afterwards for defaultPrevented. That flag keeps the platform from carrying out its own
        // back action.
        rt::AppEvent back{rt::AppEventType::BackKey};
        rt::runtime().appEvents.dispatch(back);
        EXPECT_TRUE(back.defaultPrevented);
        ASSERT_EQ(s.app().dialogs.size(), 1u);
        // A reference into the list of dialogs: read it before a further dialog is added, which
        // could move the entries.
        const auto& d = s.app().dialogs[0];
        EXPECT_EQ(d.title, "Do you realy want to exit?");
        EXPECT_EQ(d.message, "Yes or no?");
        EXPECT_EQ(d.yes, "YES!");
        EXPECT_EQ(d.no, "NO!");
        // A second press while the question is up asks nothing more.
        ASSERT_EQ(s.run("key back\n"), 0);
        EXPECT_EQ(s.app().dialogs.size(), 1u);
        ASSERT_EQ(s.run(std::string("dialog ") + c.answer + "\n"), 0) << s.err.str();
        EXPECT_EQ(s.app().quitRequested, c.quits);
        if (!c.quits) {
            // After "no" the screen must be the one noted before the key was pressed, whichever of
            // the two that was.
            ASSERT_EQ(s.run("tick 2\nexpect screen " + screen + "\nkey back\n"), 0);
            EXPECT_EQ(s.app().dialogs.size(), 2u);  // and it can be asked again
        }
    }
}

TEST(Host, OrientationVetoOnArmDevices) {
    using O = rt::Orientation;
    struct Case {
        O from, to;
        bool vetoed;
    };
    // Turning from a sideways position to an upright one is vetoed, while turning between the two
    // sideways positions, or away from an upright one, passes. So RotatedLeft to Default is
    // stopped, but RotatedLeft to RotatedRight and Default to RotatedLeft go through.
    const Case cases[] = {
        {O::RotatedLeft, O::Default, true},       {O::RotatedRight, O::Default, true},
        {O::RotatedLeft, O::UpsideDown, true},    {O::RotatedRight, O::UpsideDown, true},
        {O::RotatedLeft, O::RotatedRight, false}, {O::RotatedRight, O::RotatedLeft, false},
        {O::Default, O::RotatedLeft, false},      {O::UpsideDown, O::Default, false},
    };
    for (bool handedOver : {false, true}) {
        // The architecture must be set through prepare, because on x86 start-up registers no
        // handler for this event.
        HostSession s([](rt::RecordingApp& a) { a.arch = "ARM"; });
        if (handedOver) {
            ASSERT_EQ(s.run(std::string(kToStart) + "tap start2\n"), 0) << s.err.str();
        }
        for (const Case& c : cases) {
            rt::AppEvent e{rt::AppEventType::OrientationChanging, c.from, c.to};
            // dispatch() answers whether the event was prevented, so its result can be compared
            // directly with the expected veto.
            EXPECT_EQ(rt::runtime().appEvents.dispatch(e), c.vetoed)
                << rt::orientationName(c.from) << " -> " << rt::orientationName(c.to);
        }
    }
}

TEST(Host, DeactivationBeforeTheHandOverDoesNothing) {
    HostSession s;
    ASSERT_EQ(s.run("tick 20\napp deactivate\napp activate\ntick 2\nexpect screen preloader\n"), 0)
        << s.err.str();
    // Pausing the game writes this line to the trace, so a count of zero shows that no pause was
    // attempted.
    EXPECT_EQ(s.count("volume music 0"), 0);
    EXPECT_FALSE(s.host->game);
}

TEST(Host, DeactivationAfterTheHandOverPausesThroughHostAndController) {
    HostSession s;
    ASSERT_EQ(s.run(std::string(kToStart) + "tap start2\ntap BtnPlay\ntap btnStart\ntick 5\n"
                    "app deactivate\nexpect screen pause\n"),
              0)
        << s.err.str();
    // Both the host's and the controller's handler paused; the second changed nothing.
    EXPECT_EQ(s.countLast("volume music 0"), 2) << joined(s.lastTrace());
    auto* game = s.controller();
    ASSERT_TRUE(game);
    // The picture at the bottom of the pause screen is still the one that the controller holds, so
    // the second handler did not swap it for another.
    EXPECT_EQ(obj(game->pauseScreen->children().front()), obj(game->pauseSnapshot));
}
