// The chaos noise on the small test scene: seeded, through the stage's pointer path and the
// app events, quiet once a level clock reaches two minutes, never quitting the game, and
// naming its seed and last event when the run dies.
#include <gtest/gtest.h>

#include <csignal>
#include <sstream>

#include "runtime/headless/Chaos.h"
#include "runtime/headless/Driver.h"
#include "runtime/headless/TestScene.h"

using namespace rt;
using namespace rt::headless;

namespace {

struct Noisy {
    std::ostringstream out, err;
    std::unique_ptr<Driver> driver;
    std::unique_ptr<Chaos> chaos;

    explicit Noisy(std::uint64_t seed) {
        driver = std::make_unique<Driver>(Options{}, out, err);
        bootTestScene();
        chaos = std::make_unique<Chaos>(seed, driver->app());
    }
    // Frames as the autoplay runs them: the noise first, else a plain frame.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            std::vector<PointerInput> in;
            if (chaos->next(in))
                for (const PointerInput& p : in) stage().queue(p);
            driver->tick(1);
        }
    }
    int count(const std::string& piece) const {
        std::istringstream lines(out.str());
        int n = 0;
        for (std::string l; std::getline(lines, l);) n += l.find(piece) != std::string::npos;
        return n;
    }
};

Ptr addText(const std::string& name, const std::string& text) {
    auto t = make<TextField>(100, 30, 20);
    t->name = name;
    t->text = text;
    stage().addChild(t);
    return t;
}

}  // namespace

TEST(Chaos, OneSeedOneStreamOfNoiseThroughThePointerPath) {
    std::string first;
    {
        Noisy r(7);
        r.frames(3000);
        first = r.out.str();
        EXPECT_GT(r.count(" chaos tap "), 5);
        EXPECT_GT(r.count(" chaos drag "), 2);
        EXPECT_GT(r.count(" press "), 5);  // the scene's own press handler saw them
    }
    Noisy again(7);
    again.frames(3000);
    EXPECT_EQ(again.out.str(), first);
    Noisy other(8);
    other.frames(3000);
    EXPECT_NE(other.out.str(), first);
}

TEST(Chaos, QuietOnceTheLevelClockShowsTwoMinutes) {
    Noisy r(3);
    Ptr clock = addText("txtTime", "02:00");
    r.frames(2000);
    EXPECT_EQ(r.count(" chaos "), 0) << r.out.str();
    dynamic_cast<TextField&>(*clock).text = "02:01";
    r.frames(2000);
    EXPECT_GT(r.count(" chaos "), 10);
}

TEST(Chaos, BackKeyIsAnsweredNoAndTheBackgroundTripComesBack) {
    Noisy r(11);
    int backs = 0, away = 0, back = 0;
    AppEvents& ev = runtime().appEvents;
    ev.add(AppEventType::BackKey, ListenerKey::tag(&backs, 1), [&](AppEvent&) {
        ++backs;
        app().showDialog({"Do you realy want to exit?", "Yes or no?", "YES!", "NO!"},
                         [&](bool yes) { if (yes) app().quit(); });
    });
    ev.add(AppEventType::Deactivate, ListenerKey::tag(&away, 2), [&](AppEvent&) { ++away; });
    ev.add(AppEventType::Activate, ListenerKey::tag(&back, 3), [&](AppEvent&) { ++back; });
    r.frames(6000);
    EXPECT_GT(backs, 3);
    EXPECT_EQ(r.count(" chaos dialog no"), backs);
    EXPECT_FALSE(r.driver->app().pending);
    EXPECT_FALSE(r.driver->app().quitRequested);
    EXPECT_GT(away, 3);
    EXPECT_TRUE(back == away || back == away - 1) << away << " " << back;
}

TEST(Chaos, NeverTapsACloseControl) {
    Noisy r(5);
    // A close control over the whole stage: every tap would land on it.
    auto close = make<DisplayObject>();
    close->name = "BtnClose";
    close->looks.push_back(Look::rect(800, 480, 0x000000ff, 0, 400, 240));
    stage().addChild(close);
    int pressed = 0;
    close->addEventListener(EventType::Down, ListenerKey::tag(&pressed, 1), [&](Event&) { ++pressed; });
    r.frames(3000);
    EXPECT_GT(r.count(" chaos "), 10);
    EXPECT_EQ(pressed, 0);
}

TEST(ChaosDeathTest, ACrashNamesTheSeedAndTheLastEvent) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            Noisy r(42);
            r.frames(400);
            std::abort();
        },
        "chaos: seed 42, last event '[a-z]+ .*' at frame [0-9]+");
}
