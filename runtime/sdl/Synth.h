#pragma once
// Placeholder effects, made from an asset's name when no sound file replaces them: voices
// that sound like their character and feeling (short words spoken by a speech synthesiser,
// laughs, sobs, animal calls), effects that sound like their action, loops as soft seamless
// beds. Music placeholders are scores (Score.h).
#include <cstdint>
#include <string>
#include <vector>

namespace rt::sdl {

// The loudness (Measure.h) every placeholder is made at. The mixer's master gain brings it
// to kOutputReference at level 1, so that a row's level alone decides how loud it plays.
constexpr double kPlaceholderLoudness = -14;
constexpr double kOutputReference = -20;  // kPlaceholderLoudness through Mixer::kMasterGain

// The effect for `name`, mono at kMixRate. `loops` asks for a sound that joins end to start
// without a seam (known names know whether they loop). The same name always gives the same
// sound.
std::vector<float> synthesise(const std::string& name, bool loops);

// The names the placeholder book knows, and whether each one loops.
struct BookEntry {
    const char* name;
    bool loops;
};
const std::vector<BookEntry>& placeholderBook();

// The hash that turns a name into its placeholder's variations (FNV-1a).
std::uint32_t fnv1a(const std::string& s);

// A RIFF WAVE file of 16-bit samples (`channels` interleaved) at `rate`.
std::vector<unsigned char> wavFile(const std::vector<float>& samples, int channels, int rate);

}  // namespace rt::sdl
