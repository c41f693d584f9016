#pragma once
// Placeholder sounds made from an asset's name, and the sample arithmetic of the mixer.
#include <cstdint>
#include <string>
#include <vector>

namespace rt::sdl {

constexpr int kSynthRate = 22050;

// A short, gentle effect (or, for music, a soft melody that loops seamlessly) chosen from
// the name: the same name always gives the same sound, different names different ones.
// Mono samples in -1..1 at kSynthRate.
std::vector<float> synthesise(const std::string& name, bool music);

// A RIFF WAVE file (16-bit mono) holding the samples, for the mixer's own loader.
std::vector<std::uint8_t> wavFile(const std::vector<float>& samples, int rate);

// Multiplies 16-bit samples by `gain` (above 1 for louder). Loud peaks are bent smoothly
// towards full scale instead of wrapping or being cut flat.
void applyGain(std::int16_t* samples, int count, float gain);
float saturate(float v);  // -inf..inf to -1..1, linear below 0.8

}  // namespace rt::sdl
