#pragma once
// A whole game under the headless driver, started on the welcome screen, with helpers to
// enter level 1 and to let the level's own autoplay play it through the real pointer path.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "levels/playground/Step1_Vetwick.h"
#include "tests/support/GameSession.h"

namespace pgtest {

class Session : public testsupport::LevelSession<Step1_Vetwick> {
public:
    // Welcome, Play, Start: level 1 on screen.
    void enterLevel1() { enterChosenLevel(); }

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
    bool playToPanel() {
        return playUntil([this] { return panelReady(level()); });
    }
};

}  // namespace pgtest
