#pragma once
// Chaos: what a small child does to the game while the autoplay plays it (`--autoplay
// --chaos SEED`). Between the autoplay's actions it injects a seeded stream of taps and
// drags anywhere, mashed taps, the level's pause button (then taps on the pause screen, and
// now and then its resume), the
// back key answered "NO!" (the answer that keeps the game running) and a trip to the
// background and back. Pointer noise goes through the stage's input queue like the driver's
// `tap`; app events through the app-event listeners like `key back` and `app deactivate`.
//
// The noise never starves a level's clock: it keeps quiet in a level once its clock shows
// kQuietFrom or less, so the autoplay alone always has the second half of the clock to finish.
// It keeps quiet on the end screens too, and it never taps a close control.
#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "runtime/Stage.h"

namespace rt::headless {

class Chaos {
public:
    static constexpr int kQuietFrom = 120;  // seconds left on the level clock
    static constexpr int kGapMin = 8, kGapMax = 70;  // frames between two events

    Chaos(std::uint64_t seed, RecordingApp& app);
    ~Chaos();
    Chaos(const Chaos&) = delete;
    Chaos& operator=(const Chaos&) = delete;

    // Called before each frame in which the autoplay could act. True when the noise takes
    // this frame: `input` is then its pointer input (app events have been sent already).
    bool next(std::vector<PointerInput>& input);

    std::uint64_t seed() const { return seed_; }
    // "seed 7, last event 'tap 412,300' at frame 1234" ('none' before the first).
    std::string report() const;

private:
    struct Frame {
        std::vector<PointerInput> input;
        enum class App { None, Deactivate, Activate, BackNo } app = App::None;
        // Taps decided only when the frame runs (the screen they go to is not up yet).
        enum class Later { None, Resume, Anywhere } later = Later::None;
    };
    bool quiet(const std::string& screen) const;
    void plan(const std::string& screen);
    int below(int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }
    Point anywhere();
    void tapAt(Point p);
    void note(const std::string& event);

    std::uint64_t seed_;
    RecordingApp& app_;
    std::mt19937_64 rng_;
    std::uint64_t nextAt_ = 0;
    std::deque<Frame> pending_;
    std::string last_;
    std::uint64_t lastFrame_ = 0;
};

}  // namespace rt::headless
