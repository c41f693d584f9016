#pragma once
// A whole game under the headless driver, with level 2 started straight from the welcome
// screen (the shared state set to level 2, then Play and Start), and helpers to let the
// level's own autoplay play it through the real pointer path.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "core/CustomSound.h"
#include "core/SoundController_Vetwick.h"
#include "levels/bunny/Step4_Vetwick.h"
#include "tests/support/GameSession.h"

namespace bntest {

class Session : public testsupport::LevelSession<Step4_Vetwick> {
public:
    // Welcome, Play (card 2), Start: level 2 on screen.
    void enterLevel2() {
        Vetwick::currentLevel = 2;
        enterChosenLevel("expect frame tutorial 2\n");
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
            default: tick(1); break;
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
                tick(1);
                continue;
            }
            perform(a);
        }
        return true;
    }
    bool playToPanel() {
        return playUntil([this] { return panelReady(level()); });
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
};

}  // namespace bntest
