#pragma once
// A whole game under the headless driver with level 4 (the bird) started straight from the
// welcome screen, and the level's own autoplay to play it through the real pointer path.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/Container_Vetwick.h"
#include "core/Vetwick.h"
#include "levels/bird/Step5_Vetwick.h"
#include "runtime/headless/Driver.h"

namespace birdtest {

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

    // Script lines in the driver's grammar; 0 when every check held.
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

    // Level 4 on screen, through Play and Start like a player.
    void enterLevel4() {
        Vetwick::currentLevel = 4;
        ASSERT_EQ(run("expect screen welcome\ntap BtnPlay\nexpect screen tutorial\n"
                      "tap btnStart\nuntil screen level max 50"),
                  0)
            << err.str();
        ASSERT_NE(level(), nullptr);
    }

    Step5_Vetwick* level() const {
        if (!game || !game->container) return nullptr;
        return dynamic_cast<Step5_Vetwick*>(game->container->step.get());
    }

    // One autoplay step the way the driver performs it (a Wait runs one frame).
    rt::AutoAction autoplayStep() {
        rt::AutoAction a;
        if (rt::runtime().hooks.autoplay) a = rt::runtime().hooks.autoplay();
        if (a.kind == rt::AutoAction::Kind::Tap) {
            EXPECT_EQ(tap(a.path), 0) << a.path << " (" << a.why << ")\n" << err.str();
        } else {
            tick();
        }
        return a;
    }

    // Plays until `done` holds; false after `maxFrames`.
    bool playUntil(const std::function<bool()>& done, int maxFrames = 6000) {
        std::uint64_t start = rt::stage().frameNumber();
        while (!done()) {
            if (rt::stage().frameNumber() - start > static_cast<std::uint64_t>(maxFrames)) return false;
            autoplayStep();
        }
        return true;
    }

    static bool panelReady(const Step5_Vetwick* lv) {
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
    std::string tail(std::size_t n = 40) const {
        auto t = trace();
        std::string s;
        for (std::size_t i = t.size() > n ? t.size() - n : 0; i < t.size(); ++i) s += t[i] + "\n";
        return s;
    }

    std::ostringstream out, err;
    std::unique_ptr<rt::headless::Driver> driver;
    std::shared_ptr<Vetwick> game;
};

}  // namespace birdtest
