#pragma once
// A whole game under the headless driver, started on the welcome screen and sent straight
// to level 5, with helpers to let the level's own autoplay play it through the real
// pointer path.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/Container_Vetwick.h"
#include "core/Vetwick.h"
#include "levels/dog/Step7_Vetwick.h"
#include "runtime/headless/Driver.h"

namespace dogtest {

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

    // Level 5 straight from the welcome screen: Play, then Start on its tutorial card.
    void enterLevel5() {
        Vetwick::currentLevel = 5;
        ASSERT_EQ(run("expect screen welcome\ntap BtnPlay\nexpect screen tutorial\n"
                      "tap btnStart\nuntil screen level max 50"),
                  0)
            << err.str();
        ASSERT_NE(level(), nullptr);
    }

    Step7_Vetwick* level() const {
        if (!game || !game->container) return nullptr;
        return dynamic_cast<Step7_Vetwick*>(game->container->step.get());
    }

    // One autoplay action, performed as the driver performs it (Wait runs one frame).
    void autoplayStep() {
        rt::AutoAction a;
        if (rt::runtime().hooks.autoplay) a = rt::runtime().hooks.autoplay();
        using K = rt::AutoAction::Kind;
        if (a.kind == K::Tap) {
            EXPECT_EQ(tap(a.path), 0) << a.path << " (" << a.why << ")\n" << err.str();
        } else if (a.kind == K::Rub) {
            EXPECT_EQ(run("rub " + a.path + " " + std::to_string(a.count)), 0) << a.path << "\n" << err.str();
        } else {
            driver->tick(1);
        }
    }

    // Plays on until `done` holds; `before` runs before every autoplay action and may make
    // its own moves first. False after `maxFrames`.
    bool playUntil(const std::function<bool()>& done, int maxFrames = 6000,
                   const std::function<void()>& before = nullptr) {
        std::uint64_t start = rt::stage().frameNumber();
        while (!done()) {
            if (rt::stage().frameNumber() - start > static_cast<std::uint64_t>(maxFrames)) return false;
            if (before && level()) before();
            if (done()) return true;
            autoplayStep();
        }
        return true;
    }

    static bool panelReady(const Step7_Vetwick* lv) {
        if (!lv || !Vetwick::levelup || !Vetwick::clickLevelup) return false;
        rt::Clip* p = lv->sceneClip("levelUp");
        return p && p->currentLabel() == "end";
    }
    bool playToPanel() { return playUntil([this] { return panelReady(level()); }); }

    std::vector<std::string> starting(const std::string& prefix) const {
        std::vector<std::string> v;
        std::istringstream in(out.str());
        for (std::string l; std::getline(in, l);) {
            auto sp = l.find(' ');
            std::string rest = sp == std::string::npos ? l : l.substr(sp + 1);
            if (rest.rfind(prefix, 0) == 0) v.push_back(rest);
        }
        return v;
    }

    std::ostringstream out, err;
    std::unique_ptr<rt::headless::Driver> driver;
    std::shared_ptr<Vetwick> game;
};

}  // namespace dogtest
