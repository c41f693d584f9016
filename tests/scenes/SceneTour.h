#pragma once
// The game's own scenes, reached as a player reaches them: the host boots the game under the
// headless driver and the autoplay plays it; at each listed moment the tour stops and hands
// the stage over (to be drawn, measured or photographed), then plays on. The screenshot test
// and bench_scenes both walk this tour.
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "host/MainClass.h"
#include "runtime/headless/Autoplayer.h"
#include "runtime/headless/Driver.h"

namespace scenes {

struct Scene {
    const char* name;
    const char* when;  // driver conditions joined by " & ", in the order the game meets them
    int after;         // frames played on once they hold
    bool wait = false; // during those frames the player only looks (no input)
};

// In the order the autoplay meets them.
inline const std::vector<Scene>& tour() {
    static const std::vector<Scene> s = {
        {"welcome", "screen welcome", 60, true},
        {"tutorial", "screen tutorial", 25, true},
        {"level1", "field currentLevel 1 & screen level", 420},
        {"panel", "label levelUp end", 0},
        {"level2", "field currentLevel 2 & screen level", 500},
        {"level3", "field currentLevel 3 & screen level", 500},
        {"closeup", "field currentLevel 3 & visible roxyZoom.upperhit", 3},
        {"level4", "field currentLevel 4 & screen level", 500},
        {"level5", "field currentLevel 5 & screen level", 500},
        {"youWin", "screen youWin", 40},
    };
    return s;
}

// Plays the game from the host's start and calls `visit` at each scene of the tour with the
// stage standing still. False (with the reason in `why`) when a scene never came.
inline bool walk(const std::function<void(const Scene&, rt::Stage&)>& visit, std::string& why,
                 std::uint64_t maxFrames = 20000) {
    std::ostringstream out, err;
    rt::headless::Options o;
    o.trace = false;
    rt::headless::Driver driver(o, out, err);
    rt::stage().addChild(rt::make<MainClass>());
    rt::headless::Autoplayer player(maxFrames, err, nullptr);
    bool playing = true;
    auto frame = [&](bool looking) {
        if (playing && !looking) {
            auto step = player.next();
            if (step.exitCode) playing = false;  // the end: frames run on without input
            for (const rt::PointerInput& p : step.input) rt::stage().queue(p);
        }
        driver.tick();
    };
    for (const Scene& s : tour()) {
        std::vector<rt::headless::Cond> conds;
        std::stringstream list(s.when);
        for (std::string part; std::getline(list, part, '&');) {
            std::string e;
            auto c = rt::headless::parseCond(part, e);
            if (!c) {
                why = std::string(s.name) + ": " + e;
                return false;
            }
            conds.push_back(*c);
        }
        auto holds = [&] {
            for (const auto& c : conds) {
                std::string ignored;
                if (!driver.check(c, ignored)) return false;
            }
            return true;
        };
        std::uint64_t n = 0;
        while (!holds()) {
            if (++n > maxFrames) {
                why = std::string(s.name) + ": '" + s.when + "' never held\n" + err.str();
                return false;
            }
            frame(false);
        }
        for (int i = 0; i < s.after; ++i) frame(s.wait);
        visit(s, rt::stage());
    }
    return true;
}

}  // namespace scenes
