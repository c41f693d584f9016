#pragma once
// A whole game under the headless driver: recording services, the trace kept as text, and
// scripts in the driver's own grammar, so the checks read like the scenario scripts. The
// level sessions add a way into their level and its own autoplay, played through the real
// pointer path.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/Container_Vetwick.h"
#include "core/LevelFramework.h"
#include "core/Vetwick.h"
#include "runtime/headless/Driver.h"

namespace testsupport {

class GameSession {
public:
    struct Bare {};
    // A fresh runtime with a controller on the stage, after Main (the welcome screen).
    GameSession() : GameSession(Bare{}) {
        game = rt::make<Vetwick>();
        rt::stage().addChild(game);
        game->Main();
    }
    // A fresh runtime with nothing on the stage yet.
    explicit GameSession(Bare) {
        Vetwick::resetSharedState();
        driver = std::make_unique<rt::headless::Driver>(rt::headless::Options{}, out, err);
    }
    ~GameSession() {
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
        mark_ = out.str().size();
        return driver->runCommands(cmds);
    }
    int tap(const std::string& path) { return run("tap " + path); }
    void tick(int n = 1) { driver->tick(n); }

    // The trace, one line per entry with the frame numbers left out; lastTrace() only what
    // the last run wrote.
    std::vector<std::string> trace() const { return lines(out.str()); }
    std::vector<std::string> lastTrace() const { return lines(out.str().substr(mark_)); }
    int count(const std::string& line) const { return countIn(trace(), line); }
    int countLast(const std::string& line) const { return countIn(lastTrace(), line); }
    // Lines starting with `prefix`.
    std::vector<std::string> starting(const std::string& prefix) const {
        std::vector<std::string> v;
        for (auto& l : trace())
            if (l.rfind(prefix, 0) == 0) v.push_back(l);
        return v;
    }
    // The last `n` lines, for failure messages.
    std::string tail(std::size_t n = 40) const {
        auto t = trace();
        std::string s;
        for (std::size_t i = t.size() > n ? t.size() - n : 0; i < t.size(); ++i) s += t[i] + "\n";
        return s;
    }

    std::ostringstream out, err;
    std::unique_ptr<rt::headless::Driver> driver;
    std::shared_ptr<Vetwick> game;

private:
    static std::vector<std::string> lines(const std::string& text) {
        std::vector<std::string> v;
        std::istringstream in(text);
        for (std::string l; std::getline(in, l);) {
            auto sp = l.find(' ');
            v.push_back(sp == std::string::npos ? l : l.substr(sp + 1));
        }
        return v;
    }
    static int countIn(const std::vector<std::string>& v, const std::string& line) {
        int n = 0;
        for (auto& l : v) n += l == line;
        return n;
    }
    std::size_t mark_ = 0;
};

// A game session whose level on screen is a `Level`.
template <class Level>
class LevelSession : public GameSession {
public:
    Level* level() const {
        if (!game || !game->container) return nullptr;
        return dynamic_cast<Level*>(game->container->step.get());
    }

    // The panel stands ready for a button.
    static bool panelReady(const Level* lv) {
        if (!lv || !Vetwick::levelup || !Vetwick::clickLevelup) return false;
        rt::Clip* p = lv->sceneClip("levelUp");
        return p && p->currentLabel() == "end";
    }

    // The open bubble whose picture the guide hand covers ("dhint h_btoy"), or "": a child
    // who cannot read goes by the picture, so the hand must leave it in view.
    static std::string handHides(const Level* lv) {
        rt::Clip* hand = lv ? lv->sceneClip("hand") : nullptr;
        if (!hand || !hand->visible || hand->currentFrame() == 1) return "";
        for (Bubble b : {Bubble::hint, Bubble::dhint, Bubble::jhint, Bubble::lhint, Bubble::bhint,
                         Bubble::rhint, Bubble::chint, Bubble::thint}) {
            rt::Clip* bubble = lv->bubbleClip(b);
            if (!bubble || !bubble->visible || bubble->currentLabel() != "end") continue;
            rt::Clip* pic = bubble->template child<rt::Clip>("hint");
            if (pic && hand->bounds().intersects(pic->bounds()))
                return std::string(bubbleName(b)) + " " + lv->hintLabel(b);
        }
        return "";
    }

    // One step of the level's autoplay, performed the way the driver performs it (a Wait
    // runs one frame).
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
            tick();
        }
        return a;
    }

protected:
    // Play on the welcome screen, then Start on the tutorial card (`cardCheck`: script lines
    // checked on the card first): the level chosen in Vetwick::currentLevel on screen.
    void enterChosenLevel(const std::string& cardCheck = "") {
        ASSERT_EQ(run("expect screen welcome\ntap BtnPlay\nexpect screen tutorial\n" + cardCheck +
                      "tap btnStart\nuntil screen level max 50"),
                  0)
            << err.str();
        ASSERT_NE(level(), nullptr);
    }
};

}  // namespace testsupport
