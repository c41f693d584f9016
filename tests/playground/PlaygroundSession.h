#pragma once
// A whole game under the headless driver, started on the welcome screen, with helpers to
// enter level 1 and to let the level's own autoplay play it through the real pointer path.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/Container_Vetwick.h"
#include "core/Vetwick.h"
#include "levels/playground/Step1_Vetwick.h"
#include "runtime/headless/Driver.h"

namespace pgtest {

class Session {
public:
    Session() {
        Vetwick::resetSharedState();
        driver = std::make_unique<rt::headless::Driver>(rt::headless::Options{}, out, err);
        game = rt::make<Vetwick>();
        rt::stage().addChild(game);
        game->Main();
    }
    ~Session() {
        Vetwick::resetSharedState();
        if (rt::runtime().stage) {
            auto kids = rt::stage().children();
            for (auto& k : kids) rt::stage().removeChild(k.get());
        }
        game.reset();
        driver.reset();
    }

    // Runs script lines in the driver's grammar; 0 when every check held.
    int run(const std::string& script) {
        std::istringstream in(script);
        std::optional<rt::headless::ParseError> e;
        auto cmds = rt::headless::parseScript(in, e);
        if (e) {
            err << "line " << e->line << ": " << e->message << "\n";
            return 2;
        }
        return driver->runCommands(cmds);
    }
    int tap(const std::string& path) { return run("tap " + path); }

    // Welcome, Play, Start: level 1 on screen.
    void enterLevel1() {
        ASSERT_EQ(run("expect screen welcome\ntap BtnPlay\nexpect screen tutorial\n"
                      "tap btnStart\nuntil screen level max 50"),
                  0)
            << err.str();
        ASSERT_NE(level(), nullptr);
    }

    Step1_Vetwick* level() const {
        if (!game || !game->container) return nullptr;
        return dynamic_cast<Step1_Vetwick*>(game->container->step.get());
    }

    // One step of the level's autoplay, performed the way the driver does it. Returns the
    // action (Wait runs one frame).
    rt::AutoAction autoplayStep() {
        rt::AutoAction a;
        if (rt::runtime().hooks.autoplay) a = rt::runtime().hooks.autoplay();
        using K = rt::AutoAction::Kind;
        if (a.kind == K::Tap) {
            EXPECT_EQ(tap(a.path), 0) << a.path << " (" << a.why << ")\n" << err.str();
        } else {
            driver->tick(1);
        }
        return a;
    }

    // Plays on until `done` holds; `before` sees every action before it is performed and may
    // act on the level first (return false to stop). Fails after `maxFrames`.
    bool playUntil(const std::function<bool()>& done, int maxFrames = 12000,
                   const std::function<void(const rt::AutoAction&)>& before = nullptr) {
        std::uint64_t start = rt::stage().frameNumber();
        while (!done()) {
            if (rt::stage().frameNumber() - start > static_cast<std::uint64_t>(maxFrames))
                return false;
            if (before) {
                rt::AutoAction peek = rt::runtime().hooks.autoplay ? rt::runtime().hooks.autoplay()
                                                                   : rt::AutoAction{};
                if (peek.kind == rt::AutoAction::Kind::Tap) {
                    before(peek);
                    if (done()) return true;
                    EXPECT_EQ(tap(peek.path), 0) << peek.path << "\n" << err.str();
                } else {
                    driver->tick(1);
                }
                continue;
            }
            autoplayStep();
        }
        return true;
    }

    // The panel stands ready for a button.
    static bool panelReady(const Step1_Vetwick* lv) {
        if (!lv || !Vetwick::levelup || !Vetwick::clickLevelup) return false;
        rt::Clip* p = lv->sceneClip("levelUp");
        return p && p->currentLabel() == "end";
    }
    bool playToPanel() {
        return playUntil([this] { return panelReady(level()); });
    }

    std::vector<std::string> trace() const {
        std::vector<std::string> v;
        std::istringstream in(out.str());
        for (std::string l; std::getline(in, l);) {
            auto sp = l.find(' ');
            v.push_back(sp == std::string::npos ? l : l.substr(sp + 1));
        }
        return v;
    }
    int count(const std::string& line) const {
        int n = 0;
        for (auto& l : trace()) n += l == line;
        return n;
    }
    // Lines starting with `prefix`.
    std::vector<std::string> starting(const std::string& prefix) const {
        std::vector<std::string> v;
        for (auto& l : trace())
            if (l.rfind(prefix, 0) == 0) v.push_back(l);
        return v;
    }

    std::ostringstream out, err;
    std::unique_ptr<rt::headless::Driver> driver;
    std::shared_ptr<Vetwick> game;
};

}  // namespace pgtest
