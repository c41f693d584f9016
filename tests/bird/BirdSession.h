#pragma once
// A whole game under the headless driver with level 4 (the bird) started straight from the
// welcome screen, and the level's own autoplay to play it through the real pointer path.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "levels/bird/Step5_Vetwick.h"
#include "tests/support/GameSession.h"

namespace birdtest {

class Session : public testsupport::LevelSession<Step5_Vetwick> {
public:
    // Level 4 on screen, through Play and Start like a player.
    void enterLevel4() {
        Vetwick::currentLevel = 4;
        enterChosenLevel();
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
};

}  // namespace birdtest
