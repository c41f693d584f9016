#pragma once
// Short words in a character's voice, from the espeak-ng speech synthesiser, at kMixRate.
#include <string>
#include <vector>

namespace rt::sdl {

struct SpeechVoice {
    const char* voice = "en-us";  // espeak-ng voice and variant ("en-us+f4")
    int pitch = 50;               // 0..99
    int range = 50;               // pitch range, 0 (flat) .. 99
    int rate = 160;               // words a minute, before the shift
    double shift = 1;             // played this much faster and higher (a smaller voice)
};

// The spoken text (mono, -1..1), or empty when speech synthesis is not available.
// Safe to call from any thread (one at a time inside).
std::vector<float> speak(const std::string& text, const SpeechVoice& voice);

}  // namespace rt::sdl
