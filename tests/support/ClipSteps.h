#pragma once
// One character watched tick by tick while nobody plays: the frames on which its clip
// changed state or one of its voices started, for the checks of impatience periods.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/LevelFramework.h"
#include "tests/support/GameSession.h"

namespace testsupport {

struct ClipStep {
    std::uint64_t frame;
    std::string label;
    std::vector<std::string> voices;  // the watched voices that started on that tick

    bool heard(const std::string& voice) const {
        return std::find(voices.begin(), voices.end(), voice) != voices.end();
    }
};

// Ticks `n` times and records each tick on which the clip at `path` changed label or a voice
// of `voices` started; `eachTick` runs after every tick. A voice started and cut on the same
// tick is never heard: that fails here.
inline std::vector<ClipStep> watchClip(GameSession& s, const LevelFramework& lv, const std::string& path,
                                       const std::vector<std::string>& voices, int n,
                                       const std::function<void()>& eachTick = nullptr) {
    std::vector<ClipStep> steps;
    std::string last = lv.sceneClip(path)->currentLabel();
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(s.run("tick"), 0);
        if (eachTick) eachTick();
        ClipStep now{rt::stage().frameNumber(), lv.sceneClip(path)->currentLabel(), {}};
        for (const std::string& line : s.lastTrace())
            for (const std::string& v : voices) {
                if (line.rfind("sound play " + v + " ", 0) == 0) now.voices.push_back(v);
                EXPECT_FALSE(now.heard(v) && line == "sound stop " + v) << v << " cut as it starts";
            }
        if (now.label != last || !now.voices.empty()) steps.push_back(now);
        last = now.label;
    }
    return steps;
}

}  // namespace testsupport
