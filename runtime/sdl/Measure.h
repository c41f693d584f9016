#pragma once
// Measuring sound the way a listener hears it: loudness, the spectral envelope over time
// and the distance between two envelopes, pitch, and the step at a loop's seam. Used to make
// every placeholder at one loudness, and by the tests that check them. Mono samples at
// kMixRate throughout.
#include <vector>

namespace rt::sdl {

// Loudness in dB (like LUFS): K-weighted mean square over 100 ms blocks, gated as a loudness
// meter gates (blocks below -70 dB, then blocks 10 dB under the mean, are left out), so that
// a short sound is measured while it sounds. -100 for silence.
double loudness(const std::vector<float>& mono);

// Stereo interleaved to mono (the mean of the two sides).
std::vector<float> toMono(const std::vector<float>& stereo);

// The spectral envelope over time: for each 20 ms frame, the energy in 32 bands spaced as
// the ear spaces pitch (mel, 60 Hz to 16 kHz), in dB relative to the sound's loudness and
// floored 60 dB below it.
struct Envelope {
    static constexpr int kBands = 32;
    std::vector<float> frames;  // kBands values per frame
    int count() const { return static_cast<int>(frames.size() / kBands); }
};
Envelope envelope(const std::vector<float>& mono, double maxSeconds = 12);

// How different two sounds are: the mean difference in dB between their envelopes, frame by
// frame along the best alignment in time (so that a slower or faster copy still counts as
// alike), over the frames and bands where either sound is heard (45 dB or more under its
// loudness counts as silence). 0 for the same sound.
double distance(const Envelope& a, const Envelope& b);

// The median pitch in Hz of the voiced 40 ms frames between `lowHz` and `highHz` (0 when
// none is voiced).
double pitch(const std::vector<float>& mono, double lowHz = 60, double highHz = 1500);
// The pitch of each 40 ms frame (every 20 ms), 0 where the frame is not voiced.
std::vector<double> pitchTrack(const std::vector<float>& mono, double lowHz = 60, double highHz = 1500);

// The frequency of the strongest part of the sound's spectrum (averaged over its length),
// and the spectrum's centre of mass (high for a hiss, low for a hum), in Hz.
double dominantHz(const std::vector<float>& mono);
double centroidHz(const std::vector<float>& mono);

// Loudness in dB of each 50 ms frame (floored at -100): a sound's envelope in time.
std::vector<double> frameLevels(const std::vector<float>& mono, double frameSeconds = 0.05);

// A loop's seam: the jump from its last sample to its first, as a multiple of the typical
// sample-to-sample change around the seam or of a twentieth of the level there, whichever is
// larger (a click shows as a large multiple); the change in
// loudness from the last 20 ms to the first 20 ms, and the largest such change between
// neighbouring 20 ms frames inside the loop (levels floored 50 dB under the loudest frame).
struct Seam {
    double jump = 0;
    double levelStepDb = 0;
    double innerStepDb = 0;
};
Seam seam(const std::vector<float>& loop);

}  // namespace rt::sdl
