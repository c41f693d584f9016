#include "Synth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

namespace rt::sdl {

namespace {

constexpr double kPi = 3.14159265358979323846;

std::uint32_t fnv1a(const std::string& s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

struct Rng {
    std::uint32_t s;
    explicit Rng(std::uint32_t seed) : s(seed ? seed : 1) {}
    std::uint32_t next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    double unit() { return (next() & 0xffffff) / double(0x1000000); }  // 0..1
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }
};

double midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// One voice: a tone gliding from f0 to f1 under an envelope that starts and ends at zero,
// so nothing clicks, with optional vibrato, overtones and breath noise.
struct Voice {
    double start = 0, dur = 0.2;
    double f0 = 440, f1 = 440;
    double amp = 0.3;
    double attack = 0.005;
    double bright = 0.1;   // share of the 2nd and 3rd harmonics
    double vibHz = 0, vibDepth = 0;
    double noise = 0;      // share of low-passed noise
};

class Track {
public:
    explicit Track(double seconds) : s_(static_cast<std::size_t>(seconds * kSynthRate) + 1, 0.f) {}
    void add(const Voice& v, Rng& rng) {
        const int first = static_cast<int>(v.start * kSynthRate);
        const int n = static_cast<int>(v.dur * kSynthRate);
        double phase = 0, lp = 0;
        for (int i = 0; i < n; ++i) {
            const std::size_t at = static_cast<std::size_t>(first + i);
            if (at >= s_.size()) break;
            const double t = double(i) / kSynthRate, x = double(i) / n;
            double env = t < v.attack ? t / v.attack : 1.0;
            double rest = (t - v.attack) / std::max(1e-6, v.dur - v.attack);
            if (t >= v.attack) env = (1 - rest) * (1 - rest);
            double f = v.f0 * std::pow(v.f1 / v.f0, x);
            if (v.vibHz > 0) f *= 1 + v.vibDepth * std::sin(2 * kPi * v.vibHz * t);
            phase += 2 * kPi * f / kSynthRate;
            double tone = std::sin(phase) * (1 - v.bright) +
                          v.bright * (0.6 * std::sin(2 * phase) + 0.4 * std::sin(3 * phase));
            double out = tone;
            if (v.noise > 0) {
                lp += 0.25 * ((rng.unit() * 2 - 1) - lp);
                out = tone * (1 - v.noise) + lp * 2.5 * v.noise;
            }
            s_[at] += static_cast<float>(out * env * v.amp);
        }
    }
    std::vector<float> take(double peak) {
        float top = 0;
        for (float v : s_) top = std::max(top, std::abs(v));
        if (top > peak)
            for (float& v : s_) v = static_cast<float>(v * peak / top);
        return std::move(s_);
    }

private:
    std::vector<float> s_;
};

bool has(const std::string& lower, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (lower.find(w) != std::string::npos) return true;
    return false;
}

std::vector<float> effect(const std::string& name) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::uint32_t h = fnv1a(name);
    Rng rng(h);
    const double p = 0.85 + 0.3 * ((h >> 8) % 1000) / 1000.0;  // per-name pitch
    Voice v;

    if (has(lower, {"click", "button", "mouse"})) {
        Track t(0.06);
        v.dur = 0.045, v.f0 = 1800 * p, v.f1 = 1100 * p, v.amp = 0.35, v.attack = 0.001;
        t.add(v, rng);
        return t.take(0.5);
    }
    if (has(lower, {"stetho", "heart", "beat"})) {
        Track t(0.6);
        for (double at : {0.0, 0.22}) {
            v = {};
            v.start = at, v.dur = 0.16, v.f0 = 75 * p, v.f1 = 50 * p, v.amp = 0.5, v.attack = 0.01;
            t.add(v, rng);
        }
        return t.take(0.5);
    }
    if (has(lower, {"laugh"})) {
        Track t(0.85);
        for (int i = 0; i < 5; ++i) {
            v = {};
            v.start = i * 0.15, v.dur = 0.11, v.f0 = (460 - 20 * i) * p, v.f1 = (400 - 20 * i) * p;
            v.amp = 0.3, v.attack = 0.01, v.bright = 0.45, v.vibHz = 24, v.vibDepth = 0.04;
            t.add(v, rng);
        }
        return t.take(0.45);
    }
    if (has(lower, {"cry", "sob"})) {
        Track t(1.1);
        for (int i = 0; i < 3; ++i) {
            v = {};
            v.start = i * 0.36, v.dur = 0.34, v.f0 = 560 * p, v.f1 = 390 * p, v.amp = 0.25;
            v.attack = 0.04, v.bright = 0.3, v.vibHz = 6, v.vibDepth = 0.04;
            t.add(v, rng);
        }
        return t.take(0.4);
    }
    if (has(lower, {"tense", "watch"})) {
        Track t(0.45);
        v.dur = 0.4, v.f0 = 300 * p, v.f1 = 460 * p, v.amp = 0.3, v.attack = 0.03, v.bright = 0.3;
        v.vibHz = 11, v.vibDepth = 0.05;
        t.add(v, rng);
        return t.take(0.4);
    }
    if (has(lower, {"bark"})) {
        Track t(0.35);
        for (double at : {0.0, 0.17}) {
            v = {};
            v.start = at, v.dur = 0.1, v.f0 = 520 * p, v.f1 = 300 * p, v.amp = 0.4;
            v.attack = 0.005, v.bright = 0.7, v.noise = 0.35;
            t.add(v, rng);
        }
        return t.take(0.45);
    }
    if (has(lower, {"fly", "bird", "chirp", "tweet", "wing"})) {
        Track t(0.4);
        for (int i = 0; i < 3; ++i) {
            v = {};
            v.start = i * 0.11, v.dur = 0.07, v.f0 = 2200 * p, v.f1 = 3100 * p, v.amp = 0.2;
            v.attack = 0.005;
            t.add(v, rng);
        }
        return t.take(0.35);
    }
    if (has(lower, {"door"})) {
        Track t(0.5);
        v.dur = 0.22, v.f0 = 120 * p, v.f1 = 60 * p, v.amp = 0.5, v.attack = 0.004, v.noise = 0.2;
        t.add(v, rng);
        if (has(lower, {"open"})) {
            v = {};
            v.start = 0.12, v.dur = 0.3, v.f0 = 620 * p, v.f1 = 480 * p, v.amp = 0.1;
            v.attack = 0.05, v.vibHz = 30, v.vibDepth = 0.03, v.noise = 0.2;
            t.add(v, rng);
        }
        return t.take(0.5);
    }
    if (has(lower, {"car", "engine"})) {
        Track t(1.25);
        v.dur = 1.2, v.f0 = 85 * p, v.f1 = 110 * p, v.amp = 0.3, v.attack = 0.15, v.bright = 0.8;
        v.vibHz = 9, v.vibDepth = 0.06;
        t.add(v, rng);
        return t.take(0.4);
    }
    if (has(lower, {"water", "shower", "bath", "splash", "brush", "soap", "dry", "comb", "spray",
                    "wash", "rub", "scrub", "foam"})) {
        Track t(0.6);
        v.dur = 0.55, v.f0 = 300 * p, v.f1 = 500 * p, v.amp = 0.25, v.attack = 0.12, v.noise = 0.95;
        t.add(v, rng);
        return t.take(0.3);
    }
    if (has(lower, {"clap"})) {
        Track t(0.6);
        for (int i = 0; i < 4; ++i) {
            v = {};
            v.start = i * 0.13, v.dur = 0.05, v.f0 = 900 * p, v.f1 = 700 * p, v.amp = 0.35;
            v.attack = 0.002, v.noise = 0.9;
            t.add(v, rng);
        }
        return t.take(0.4);
    }
    if (has(lower, {"level", "win", "star", "thank", "hi", "hurray", "yes", "ok", "bonus",
                    "highlight"})) {
        Track t(0.75);
        const double root = 72 + (h % 5);
        const int steps[] = {0, 4, 7, 12};
        for (int i = 0; i < 4; ++i) {
            v = {};
            v.start = i * 0.11, v.dur = 0.3, v.f0 = v.f1 = midiHz(root + steps[i]);
            v.amp = 0.22, v.attack = 0.004, v.bright = 0.15;
            t.add(v, rng);
        }
        return t.take(0.4);
    }
    if (has(lower, {"talk", "speak", "chat"})) {
        Track t(0.85);
        for (int i = 0; i < 6; ++i) {
            v = {};
            double f = (250 + rng.unit() * 150) * p;
            v.start = i * 0.13, v.dur = 0.09, v.f0 = f, v.f1 = f * 0.9, v.amp = 0.25;
            v.attack = 0.01, v.bright = 0.5;
            t.add(v, rng);
        }
        return t.take(0.4);
    }
    if (has(lower, {"no", "wrong", "lose"})) {
        Track t(0.45);
        const double notes[] = {64, 60};
        for (int i = 0; i < 2; ++i) {
            v = {};
            v.start = i * 0.2, v.dur = 0.2, v.f0 = v.f1 = midiHz(notes[i]) * p;
            v.amp = 0.28, v.attack = 0.01, v.bright = 0.3;
            t.add(v, rng);
        }
        return t.take(0.4);
    }
    if (has(lower, {"drop", "jump", "pop"})) {
        Track t(0.22);
        v.dur = 0.18, v.f0 = 700 * p, v.f1 = 220 * p, v.amp = 0.4, v.attack = 0.003;
        if (has(lower, {"jump"})) std::swap(v.f0, v.f1);
        t.add(v, rng);
        return t.take(0.45);
    }
    // Anything else: a soft bell, pitched by the name.
    Track t(0.4);
    v.dur = 0.35, v.f0 = v.f1 = 600 + 600 * ((h >> 4) % 1000) / 1000.0, v.amp = 0.3;
    v.attack = 0.003, v.bright = 0.12;
    t.add(v, rng);
    return t.take(0.4);
}

std::vector<float> melody(const std::string& name) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::uint32_t h = fnv1a(name);
    Rng rng(h * 2654435761u + 7);
    const bool sad = has(lower, {"lose", "over", "sad"});
    const bool bright = has(lower, {"win"});
    const double bpm = (sad ? 72 : bright ? 112 : 88) + h % 16;
    const double eighth = 30.0 / bpm;
    const int eighths = 32;  // four bars of 4/4
    const double length = eighths * eighth;
    const int major[] = {0, 2, 4, 7, 9}, minor[] = {0, 3, 5, 7, 10};
    const int* scale = sad ? minor : major;
    const double root = 60 + static_cast<int>(h % 7) - 3;
    auto degree = [&](int d) { return root + 12 * (d / 5) + scale[d % 5]; };

    Track t(length);
    // Bass: one note per half bar, under the I-V-vi-IV walk (or its minor shade).
    const int bass[] = {0, 7, sad ? 8 : 9, 5};
    for (int bar = 0; bar < 4; ++bar)
        for (int half = 0; half < 2; ++half) {
            Voice v;
            v.start = (bar * 8 + half * 4) * eighth;
            v.dur = 4 * eighth * 0.92;
            v.f0 = v.f1 = midiHz(root - 24 + bass[bar] + (half ? 7 : 0));
            v.amp = 0.12, v.attack = 0.02, v.bright = 0.2;
            t.add(v, rng);
        }
    // Melody: a gentle random walk on the pentatonic scale, ending on the root.
    int d = 5;
    for (int at = 0; at < eighths;) {
        int len = rng.unit() < 0.3 ? 2 : 1;
        if (at + len > eighths) len = eighths - at;
        bool last = at + len >= eighths;
        if (!last && rng.unit() < 0.15) {
            at += len;
            continue;  // a rest
        }
        d = std::clamp(d + rng.below(5) - 2, 2, 9);
        if (last) d = 5;
        Voice v;
        v.start = at * eighth;
        v.dur = len * eighth * 0.95;
        v.f0 = v.f1 = midiHz(degree(d));
        v.amp = 0.16, v.attack = 0.012, v.bright = 0.15;
        t.add(v, rng);
        at += len;
    }
    return t.take(0.35);
}

}  // namespace

std::vector<float> synthesise(const std::string& name, bool music) {
    return music ? melody(name) : effect(name);
}

std::vector<std::uint8_t> wavFile(const std::vector<float>& samples, int rate) {
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto put16 = [&](std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    tag("RIFF");
    put32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(static_cast<std::uint32_t>(rate));
    put32(static_cast<std::uint32_t>(rate * 2));
    put16(2);
    put16(16);
    tag("data");
    put32(dataBytes);
    for (float f : samples) {
        long v = std::lround(std::clamp(f, -1.f, 1.f) * 32767.f);
        put16(static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    return out;
}

float saturate(float v) {
    constexpr float knee = 0.8f;
    float a = std::abs(v);
    if (a <= knee) return v;
    float bent = knee + (1 - knee) * std::tanh((a - knee) / (1 - knee));
    return v < 0 ? -bent : bent;
}

void applyGain(std::int16_t* samples, int count, float gain) {
    for (int i = 0; i < count; ++i) {
        float v = saturate(samples[i] / 32768.f * gain);
        samples[i] = static_cast<std::int16_t>(std::lround(v * 32767.f));
    }
}

}  // namespace rt::sdl
