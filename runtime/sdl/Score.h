#pragma once
// Music written as text scores (runtime/sdl/scores/<AssetName>.score, built into the
// program) and played through a General MIDI synthesiser with the system's sound font.
//
// Score text, one statement a line; a word starting with '#' starts a comment:
//   tempo 112                  quarter notes a minute
//   beats 4                    beats to a bar: each bar between '|' is checked
//   gain -2.5                  dB: trims the tune to the reference loudness
//   part NAME program P [drums] [volume V] [pan P] [reverb R] [legato F]
//   <notes>                    the lines after a part belong to it
// Notes: c4 f#5 bb3 (name, sharp/flat, octave; c4 is middle C), n36 (a MIDI key, for
// drums), r (rest), chords joined by '+' (c4+e4+g4), each with an optional length in beats
// after ':' (c5:.5, r:2; without one the part's last length holds), v90 sets the velocity
// of the notes after it, '|' marks a bar and is skipped. Every part spans the same number of
// beats: the tune's loop.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Mixer.h"

namespace rt::sdl {

struct Score {
    struct Part {
        std::string name;
        int program = 0;
        bool drums = false;
        int volume = 100, pan = 64, reverb = 30;
        double legato = 0.92;
    };
    struct Event {
        std::int64_t frame;  // from the loop's start, at kMixRate
        int part;
        int key;       // MIDI key
        int velocity;  // 0: note off
    };
    std::string name;
    double tempo = 100;
    double gainDb = 0;
    std::vector<Part> parts;
    std::vector<Event> events;  // sorted by frame, note offs first at equal frames
    std::int64_t loopFrames = 0;
};

// Parses a score; on a fault returns false and says where in `error`.
bool parseScore(const std::string& name, const std::string& text, Score& out, std::string& error);

// The built-in score for a music asset, or a tune made from one of them for an unknown name
// (another key and tempo chosen by the name). Never null.
std::shared_ptr<const Score> placeholderScore(const std::string& asset);
// The names of the built-in scores.
std::vector<std::string> scoreNames();

// The synthesiser the scores play on: one sound font loaded once (slow: do it off the frame
// loop), shared by every score; one score sounds at a time, the last one started.
class MusicSynth {
public:
    // Loads the sound font. False (and then every score plays silently, ending at once as a
    // failed source) when there is no sound font or FluidSynth fails.
    static std::shared_ptr<MusicSynth> make(std::string& error);
    ~MusicSynth();
    // A stream playing `score` 1 + `repeats` times from `startFrame`. Read it on one thread.
    std::unique_ptr<Stream> play(std::shared_ptr<const Score> score, int repeats,
                                 std::size_t startFrame);
    static std::string soundFont();  // the file used; "" when none is installed

    struct Impl;

private:
    explicit MusicSynth(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// The whole score rendered plainly, for when there is no synthesiser, as stereo float: one
// pass with the ringing of its last notes folded onto its start when `loop` (so the buffer
// loops without a seam), else one pass followed by its ringing out. Empty for a score
// without parts.
std::vector<float> renderScore(const Score& score, bool loop);

}  // namespace rt::sdl
