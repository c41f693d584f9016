#pragma once
// A whole game under the headless driver, started on the welcome screen, with helpers to
// enter level 3 directly and to let the level's own autoplay play it through the real
// pointer path.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/Container_Vetwick.h"
#include "core/Vetwick.h"
#include "levels/cat/Step6_Vetwick.h"
#include "runtime/headless/Driver.h"

namespace cattest {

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
    void tick(int n = 1) { driver->tick(n); }

    // Level 3 chosen, then Play and Start: the cat level on screen.
    void enterLevel3() {
        Vetwick::currentLevel = 3;
        ASSERT_EQ(run("expect screen welcome\ntap BtnPlay\nexpect screen tutorial\n"
                      "expect frame tutorial 3\ntap btnStart\nuntil screen level max 50"),
                  0)
            << err.str();
        ASSERT_NE(level(), nullptr);
    }

    Step6_Vetwick* level() const {
        if (!game || !game->container) return nullptr;
        return dynamic_cast<Step6_Vetwick*>(game->container->step.get());
    }

    // One step of the level's autoplay, performed the way the driver performs it.
    rt::AutoAction autoplayStep() {
        rt::AutoAction a;
        if (rt::runtime().hooks.autoplay) a = rt::runtime().hooks.autoplay();
        using K = rt::AutoAction::Kind;
        if (a.kind == K::Tap) {
            EXPECT_EQ(tap(a.path), 0) << a.path << " (" << a.why << ")\n" << err.str();
        } else if (a.kind == K::Rub) {
            EXPECT_EQ(run("rub " + a.path + " " + std::to_string(std::max(1, a.count))), 0)
                << a.path << " (" << a.why << ")\n" << err.str();
        } else {
            driver->tick(1);
        }
        return a;
    }

    // Plays on until `done` holds; `each` runs before every step (it may act on the level,
    // or play a move of its own and return true to skip the autoplay's step). Fails after
    // `maxFrames`.
    bool playUntil(const std::function<bool()>& done, int maxFrames = 8000,
                   const std::function<bool()>& each = nullptr) {
        std::uint64_t start = rt::stage().frameNumber();
        while (!done()) {
            if (rt::stage().frameNumber() - start > static_cast<std::uint64_t>(maxFrames)) return false;
            if (!level()) return false;
            if (each && each()) continue;
            autoplayStep();
        }
        return true;
    }

    // The panel stands ready for a button.
    bool panelReady() const {
        const Step6_Vetwick* lv = level();
        if (!lv || !Vetwick::levelup || !Vetwick::clickLevelup) return false;
        rt::Clip* p = lv->sceneClip("levelUp");
        return p && p->currentLabel() == "end";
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

}  // namespace cattest
