/*
 * Turns a short text into float samples by running espeak-ng synchronously: its callback gathers
 * 16-bit samples, the quiet ends are cut off, and the rest is resampled to the mixer's rate. The
 * engine is started on the first call and its state is global, so one lock covers a whole call. An
 * empty result means that there is no speech, and callers need a substitute.
 */
#include "Speech.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>

#include "Mixer.h"

namespace rt::sdl {

namespace {

std::mutex gLock;
int gRate = 0;  // espeak's sample rate once started; -1 when it cannot start
std::vector<short>* gOut = nullptr;

// The callback has no pointer of ours to carry, so it appends to whatever gOut points at.
// Returning 0 tells espeak to go on.
int collect(short* wav, int n, espeak_EVENT*) {
    if (wav && n > 0 && gOut) gOut->insert(gOut->end(), wav, wav + n);
    return 0;
}

}  // namespace

std::vector<float> speak(const std::string& text, const SpeechVoice& v) {
    std::lock_guard<std::mutex> g(gLock);
    if (gRate == 0) {
        gRate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        if (gRate <= 0) gRate = -1;
        else espeak_SetSynthCallback(collect);
    }
    if (gRate < 0) return {};
    if (espeak_SetVoiceByName(v.voice) != EE_OK) return {};
    // The resampling below speeds the words up by `shift`, so they are asked for that much slower:
    // 150 words a minute at shift 1.38 become 109.
    espeak_SetParameter(espeakRATE, std::clamp(int(std::lround(v.rate / v.shift)), 80, 450), 0);
    espeak_SetParameter(espeakPITCH, std::clamp(v.pitch, 0, 99), 0);
    espeak_SetParameter(espeakRANGE, std::clamp(v.range, 0, 99), 0);
    espeak_SetParameter(espeakVOLUME, 100, 0);
    std::vector<short> raw;
    gOut = &raw;
    espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
    espeak_Synchronize();
    // raw is local, so the pointer must not outlive this call.
    gOut = nullptr;
    // Trim the silence espeak leaves around the words.
    auto loud = [](short s) { return std::abs(int(s)) > 160; };
    auto first = std::find_if(raw.begin(), raw.end(), loud);
    auto last = std::find_if(raw.rbegin(), raw.rend(), loud).base();
    if (first >= last) return {};
    std::vector<short> words(first, last);
    // Resample to the mixer's rate, read `shift` times faster (higher and smaller).
    const double step = double(gRate) * v.shift / kMixRate;
    std::vector<float> out;
    out.reserve(static_cast<std::size_t>(words.size() / step) + 1);
    // The limit keeps words[i + 2] inside the buffer.
    for (double at = 0; at + 3 < words.size(); at += step) {
        const std::size_t i = static_cast<std::size_t>(at);
        const double f = at - i;
        const double y = cubic(i ? words[i - 1] : words[i], words[i], words[i + 1], words[i + 2], f);
        out.push_back(static_cast<float>(y / 32768.0));
    }
    return out;
}

}  // namespace rt::sdl
