#pragma once
// A whole game under the headless driver, started on the welcome screen and sent straight
// to level 5, with helpers to let the level's own autoplay play it through the real
// pointer path.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "levels/dog/Step7_Vetwick.h"
#include "tests/support/GameSession.h"

namespace dogtest {

class Session : public testsupport::LevelSession<Step7_Vetwick> {
public:
    // Level 5 straight from the welcome screen: Play, then Start on its tutorial card.
    void enterLevel5() {
        Vetwick::currentLevel = 5;
        enterChosenLevel();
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
    bool playToPanel() { return playUntil([this] { return panelReady(level()); }); }
};

}  // namespace dogtest
