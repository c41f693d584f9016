#pragma once
// A whole game under the headless driver, with level 2 started straight from the welcome
// screen (the shared state set to level 2, then Play and Start), and helpers to let the
// level's own autoplay play it through the real pointer path.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/Container_Vetwick.h"
#include "core/CustomSound.h"
#include "core/SoundController_Vetwick.h"
#include "core/Vetwick.h"
#include "levels/bunny/Step4_Vetwick.h"
#include "runtime/headless/Driver.h"

namespace bntest {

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

    // Welcome, Play (card 2), Start: level 2 on screen.
    void enterLevel2() {
        Vetwick::currentLevel = 2;
        ASSERT_EQ(run("expect screen welcome\ntap BtnPlay\nexpect screen tutorial\n"
                      "expect frame tutorial 2\ntap btnStart\nuntil screen level max 50"),
                  0)
            << err.str();
        ASSERT_NE(level(), nullptr);
    }

    Step4_Vetwick* level() const {
        if (!game || !game->container) return nullptr;
        return dynamic_cast<Step4_Vetwick*>(game->container->step.get());
    }

    // One action of the level's autoplay, performed the way the driver performs it.
    rt::AutoAction perform(const rt::AutoAction& a) {
        using K = rt::AutoAction::Kind;
        switch (a.kind) {
            case K::Tap: EXPECT_EQ(tap(a.path), 0) << a.path << " (" << a.why << ")\n" << err.str(); break;
            case K::Rub:
                EXPECT_EQ(run("rub " + a.path + " " + std::to_string(a.count)), 0) << a.why << "\n" << err.str();
                break;
            case K::Done: ADD_FAILURE() << "autoplay gave up: " << a.why; break;
            default: driver->tick(1); break;
        }
        return a;
    }
    rt::AutoAction next() {
        return rt::runtime().hooks.autoplay ? rt::runtime().hooks.autoplay() : rt::AutoAction{};
    }

    // Plays on until `done` holds. `before` sees every pointer action first and may act on
    // the level itself; it returns false to skip the action. Fails after `maxFrames`.
    bool playUntil(const std::function<bool()>& done, int maxFrames = 8000,
                   const std::function<bool(const rt::AutoAction&)>& before = nullptr) {
        std::uint64_t start = rt::stage().frameNumber();
        while (!done()) {
            if (rt::stage().frameNumber() - start > static_cast<std::uint64_t>(maxFrames)) return false;
            if (!level()) return false;
            rt::AutoAction a = next();
            if (a.kind == rt::AutoAction::Kind::Done) return false;
            if (a.kind != rt::AutoAction::Kind::Wait && before && !before(a)) {
                driver->tick(1);
                continue;
            }
            perform(a);
        }
        return true;
    }

    // The panel stands ready for a button.
    static bool panelReady(const Step4_Vetwick* lv) {
        if (!lv || !Vetwick::levelup || !Vetwick::clickLevelup) return false;
        rt::Clip* p = lv->sceneClip("levelUp");
        return p && p->currentLabel() == "end";
    }
    bool playToPanel() {
        return playUntil([this] { return panelReady(level()); });
    }

    // The trace without its frame numbers.
    std::vector<std::string> trace() const {
        std::vector<std::string> v;
        std::istringstream in(out.str());
        for (std::string l; std::getline(in, l);) {
            auto sp = l.find(' ');
            v.push_back(sp == std::string::npos ? l : l.substr(sp + 1));
        }
        return v;
    }
    std::vector<std::string> starting(const std::string& prefix) const {
        std::vector<std::string> v;
        for (auto& l : trace())
            if (l.rfind(prefix, 0) == 0) v.push_back(l);
        return v;
    }
    int count(const std::string& line) const {
        int n = 0;
        for (auto& l : trace()) n += l == line;
        return n;
    }

    // The effect's channel is sounding.
    bool playing(int sound) {
        CustomSound* c = Vetwick::soundController ? Vetwick::soundController->sound(sound) : nullptr;
        return c && c->_channel && driver->audio().isPlaying(*c->_channel);
    }
    rt::Clip* clip(const std::string& path) const { return level() ? level()->sceneClip(path) : nullptr; }
    std::string label(const std::string& path) const {
        rt::Clip* c = clip(path);
        return c ? c->currentLabel() : "<none>";
    }
    int frame(const std::string& path) const {
        rt::Clip* c = clip(path);
        return c ? c->currentFrame() : 0;
    }

    std::ostringstream out, err;
    std::unique_ptr<rt::headless::Driver> driver;
    std::shared_ptr<Vetwick> game;
};

}  // namespace bntest
