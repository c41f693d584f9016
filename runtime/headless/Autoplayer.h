#pragma once
// The autoplay's choices, one frame at a time: before each frame it says which pointer
// input that frame gets, or that the play is over. The headless driver queues the input on
// the stage; the window turns it into SDL mouse events and sends them through its own event
// path, so both play the same game the same way.
#include <cstdint>
#include <deque>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "Chaos.h"
#include "Driver.h"

namespace rt::headless {

// The i-th of a rub's pointer moves: back and forth across the middle band of the box.
Point rubPoint(const Rect& box, int i);

class Autoplayer {
public:
    struct Step {
        std::vector<PointerInput> input;  // for the coming frame
        std::optional<int> exitCode;      // set: the play ended (0 at the you-win screen)
    };
    // `quitRequested`: the game asked to quit (the play then ends with 0, or with 1 under
    // chaos). `chaos`, when given, takes the frames its noise wants between the actions.
    Autoplayer(std::uint64_t maxFrames, std::ostream& err, std::function<bool()> quitRequested,
               Chaos* chaos = nullptr);
    Step next();  // call once before each frame

private:
    std::optional<int> decide();  // fills pending_ when it acts
    int failed();                 // 1, with the chaos report when there is chaos
    void trace(const std::string& kind, const std::string& path, Point p, const std::string& why);

    std::uint64_t maxFrames_;
    std::ostream& err_;
    std::function<bool()> quitRequested_;
    Chaos* chaos_;
    std::optional<std::uint64_t> start_;
    std::uint64_t menuWaitUntil_ = 0;
    std::deque<std::vector<PointerInput>> pending_;  // input for the frames to come
};

// The window's unattended play (`--autoplay` where a display exists): prints the trace to
// `out` like the headless autoplay, notes screen changes, and gives each frame's input.
// Returns the exit code once the play is over.
std::function<std::optional<int>(std::vector<PointerInput>&)> windowAutoplay(const Options& opts,
                                                                              std::ostream& out,
                                                                              std::ostream& err);

}  // namespace rt::headless
