#pragma once
// A whole game under the headless driver, started on the welcome screen, with helpers to
// enter level 3 directly and to let the level's own autoplay play it through the real
// pointer path.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "levels/cat/Step6_Vetwick.h"
#include "tests/support/GameSession.h"

namespace cattest {

class Session : public testsupport::LevelSession<Step6_Vetwick> {
public:
    // Level 3 chosen, then Play and Start: the cat level on screen.
    void enterLevel3() {
        Vetwick::currentLevel = 3;
        enterChosenLevel("expect frame tutorial 3\n");
    }

    // Plays on until `done` holds; `each` runs before every step (it may act on the level,
    // or play a move of its own and return true to skip the autoplay's step). Fails after
    // `maxFrames`.
    bool playUntil(const std::function<bool()>& done, int maxFrames = 8000,
                   const std::function<bool()>& each = nullptr) {
        std::uint64_t start = rt::stage().frameNumber();
        while (!done()) {
            if (rt::stage().frameNumber() - start > static_cast<std::uint64_t>(maxFrames)) return false;
            if (!level()) return false;
            if (each && each()) continue;
            autoplayStep();
        }
        return true;
    }

    // The panel stands ready for a button.
    bool panelReady() const { return LevelSession::panelReady(level()); }
};

}  // namespace cattest
