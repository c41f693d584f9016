#pragma once
// A game run under the headless driver: recording services, the trace kept as text, and
// scripts in the driver's own grammar, so the checks read like the scenario scripts.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/Container_Vetwick.h"
#include "core/CreditScreen_Vetwick.h"
#include "core/Instruction_Vetwick.h"
#include "core/PauseScreen_Vetwick.h"
#include "core/SettingScreen_Vetwick.h"
#include "core/SoundController_Vetwick.h"
#include "core/Tutorial_Vetwick.h"
#include "core/Vetwick.h"
#include "core/Welcome_Vetwick.h"
#include "core/YouLose_Vetwick.h"
#include "core/YouWin_Vetwick.h"
#include "runtime/headless/Driver.h"

namespace flowtest {

class Session {
public:
    struct Bare {};
    // A fresh runtime with a controller on the stage, after Main.
    Session() : Session(Bare{}) {
        game = rt::make<Vetwick>();
        rt::stage().addChild(game);
        game->Main();
    }
    // A fresh runtime with nothing on the stage yet.
    explicit Session(Bare) {
        Vetwick::resetSharedState();
        driver = std::make_unique<rt::headless::Driver>(rt::headless::Options{}, out, err);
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

    // Runs script lines; returns the driver's exit code (0: every check held).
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
    // Trace written by the last run (one line per entry, frame numbers left out).
    std::vector<std::string> lastTrace() const { return lines(out.str().substr(mark_)); }
    std::vector<std::string> trace() const { return lines(out.str()); }
    int count(const std::string& line) const { return countIn(trace(), line); }
    int countLast(const std::string& line) const { return countIn(lastTrace(), line); }

    SoundController_Vetwick& player() const { return *Vetwick::soundController; }
    double musicVolume() const { return player().musicTransform.volume; }
    double soundVolume() const { return player().soundTransform.volume; }
    rt::RecordingApp& app() { return driver->app(); }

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

// Any display object pointer as the display tree sees it, for comparisons.
template <class P>
const rt::DisplayObject* obj(const P& p) {
    return p.get();
}

inline std::string joined(const std::vector<std::string>& v) {
    std::string s;
    for (auto& l : v) s += "  " + l + "\n";
    return s;
}

}  // namespace flowtest
