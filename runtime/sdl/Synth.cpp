/*
 * Computes the placeholder sounds as one-channel float buffers at the mixer's rate. synthesise()
 * seeds a random generator from the sound's name, runs the recipe that book() holds for it or a
 * family sound from fallback(), and has normalise() bring the result to a common loudness. Recipes
 * layer small generators (gliding tones, filtered noise, struck bars and a formant voice) with
 * add(), and loops are closed with wrap() or seamless(). One Rng is passed by reference through a
 * whole recipe, so adding, removing or moving a draw changes everything random that comes after
 * it.
 */
#include "Synth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>

#include "Measure.h"
#include "Mixer.h"
#include "Speech.h"

namespace rt::sdl {

namespace {

constexpr double kPi = 3.14159265358979323846;
// A double, so that i / R with an integer i gives seconds and not a whole number.
constexpr double R = kMixRate;
using Buf = std::vector<float>;

// A xorshift generator. A state of 0 would stay 0 for ever, so a seed of 0 is replaced by 1.
struct Rng {
    std::uint32_t s;
    explicit Rng(std::uint32_t seed) : s(seed ? seed : 1) {}
    std::uint32_t next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    // Uses the low 24 bits over 2^24, so the result can be 0 but never reaches 1.
    double unit() { return (next() & 0xffffff) / double(0x1000000); }  // 0..1
    double pm() { return unit() * 2 - 1; }                             // -1..1
    double range(double a, double b) { return a + (b - a) * unit(); }
};

// Rounds down and treats a negative time as 0, so 0.5 s is 22050 frames at 44.1 kHz.
std::size_t frames(double sec) { return static_cast<std::size_t>(std::max(0.0, sec) * R); }
Buf make(double sec) { return Buf(frames(sec), 0.f); }
double seconds(const Buf& b) { return double(b.size()) / R; }

// Mixes src into dst from `at` seconds on, lengthening dst when src runs past its end. Sums are
// not limited here; normalise() deals with peaks at the end. The two must be different buffers,
// because the resize would change src as well.
void add(Buf& dst, const Buf& src, double at, double gain = 1) {
    const std::size_t first = frames(at);
    if (dst.size() < first + src.size()) dst.resize(first + src.size(), 0.f);
    for (std::size_t i = 0; i < src.size(); ++i) dst[first + i] += static_cast<float>(src[i] * gain);
}

// A smooth rise over `a` seconds and fall over `r` seconds inside `len`.
double env(double t, double a, double r, double len) {
    if (t < 0 || t > len) return 0;
    double g = 1;
    // Half a cosine wave, so the slope is zero at both ends: with a = 0.1 the gain is 0.5 at t =
    // 0.05. Where rise and fall overlap, the two gains multiply.
    if (a > 0 && t < a) g = 0.5 - 0.5 * std::cos(kPi * t / a);
    if (r > 0 && t > len - r) g *= 0.5 - 0.5 * std::cos(kPi * (len - t) / r);
    return g;
}
// A sharp start and an exponential die-away (time constant `tau`).
double hit(double t, double attack, double tau) {
    // With attack 0 it starts at full level. After one `tau` about 37 % is left, after five less
    // than 1 %.
    if (t < 0) return 0;
    return (attack > 0 ? std::min(1.0, t / attack) : 1.0) * std::exp(-t / tau);
}

// A second-order filter. z1 and z2 carry its memory from sample to sample, and the setters leave
// them alone, so a filter can be retuned while it runs without starting over.
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, z1 = 0, z2 = 0;
    float run(double x) {
        double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return static_cast<float>(y);
    }
    // Divides everything by a0 here, once, so that run() does not have to.
    void set(double nb0, double nb1, double nb2, double a0, double na1, double na2) {
        b0 = nb0 / a0, b1 = nb1 / a0, b2 = nb2 / a0, a1 = na1 / a0, a2 = na2 / a0;
    }
    // Band pass with 0 dB at the centre.
    void band(double f, double q) {
        // Keeps the centre between 20 Hz and 0.45 of the rate (19845 Hz). Close to half the rate
        // or beyond it these formulas no longer give the band asked for.
        f = std::clamp(f, 20.0, R * 0.45);
        const double w = 2 * kPi * f / R, al = std::sin(w) / (2 * q);
        set(al, 0, -al, 1 + al, -2 * std::cos(w), 1 - al);
    }
    // The default q of 0.707 gives the flattest response, with no bump at the cutoff.
    void low(double f, double q = 0.707) {
        f = std::clamp(f, 20.0, R * 0.45);
        const double w = 2 * kPi * f / R, al = std::sin(w) / (2 * q), c = std::cos(w);
        set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + al, -2 * c, 1 - al);
    }
    void high(double f, double q = 0.707) {
        f = std::clamp(f, 20.0, R * 0.45);
        const double w = 2 * kPi * f / R, al = std::sin(w) / (2 * q), c = std::cos(w);
        set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + al, -2 * c, 1 - al);
    }
};

Buf noise(double sec, Rng& rng) {
    Buf b = make(sec);
    for (float& v : b) v = static_cast<float>(rng.pm());
    return b;
}
// Noise through a band whose centre (and loudness) follow functions of time.
Buf bandNoise(double sec, Rng& rng, const std::function<double(double)>& centre, double q,
              const std::function<double(double)>& amp) {
    // Two equal filters in a row make the sides of the band steeper than one would.
    Buf b = make(sec);
    Biquad f, g;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = i / R;
        // The filters are retuned every 32 samples, about 0.7 ms, because each retuning costs a
        // sine and a cosine. The loudness is followed at every sample, so it does not move in
        // steps.
        if (i % 32 == 0) {
            f.band(centre(t), q);
            g.band(centre(t), q);
        }
        b[i] = static_cast<float>(g.run(f.run(rng.pm())) * amp(t) * 2);
    }
    return b;
}
// Works in place, with a filter that starts from silence. highpass() does the same.
void lowpass(Buf& b, double f, double q = 0.707) {
    Biquad x;
    x.low(f, q);
    for (float& v : b) v = x.run(v);
}
void highpass(Buf& b, double f, double q = 0.707) {
    Biquad x;
    x.high(f, q);
    for (float& v : b) v = x.run(v);
}

// A tone gliding from f0 to f1 (exponentially) with the given harmonic amplitudes.
Buf tone(double sec, double f0, double f1, std::initializer_list<double> harmonics,
         const std::function<double(double)>& amp, double vibHz = 0, double vibDepth = 0) {
    Buf b = make(sec);
    double phase = 0;
    std::vector<double> h(harmonics);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = i / R, x = t / std::max(sec, 1e-6);
        // Equal ratios in equal times: from 2200 to 380 Hz the half-way pitch is about 914 Hz, not
        // 1290. Both ends must be above 0.
        double f = f0 * std::pow(f1 / f0, x);
        if (vibHz > 0) f *= 1 + vibDepth * std::sin(2 * kPi * vibHz * t);
        // The phase is summed up step by step. Computing it as f * t would make the wave jump
        // whenever f changes.
        phase += 2 * kPi * f / R;
        double v = 0;
        // h[0] is the fundamental. Harmonics above 0.45 of the rate are left out, since they would
        // fold back as false, lower tones.
        for (std::size_t k = 0; k < h.size(); ++k)
            if ((k + 1) * f < R * 0.45) v += h[k] * std::sin((k + 1) * phase);
        b[i] = static_cast<float>(v * amp(t));
    }
    return b;
}
// A struck bar or bell: partials at `ratios` of f, each dying away (higher ones faster).
Buf bell(double f, double sec, std::initializer_list<double> ratios, double tau, double bright = 0.5) {
    Buf b = make(sec);
    int k = 0;
    for (double r : ratios) {
        // Partial k has the level bright^k and dies faster with k. For chime() the third one (k =
        // 2) starts at about 0.2 and has a time constant of 0.35 / 2.6, about 0.13 s.
        const double fr = f * r, a = std::pow(bright, k), t2 = tau / (1 + k * 0.8);
        if (fr < R * 0.45)
            for (std::size_t i = 0; i < b.size(); ++i) {
                const double t = i / R;
                b[i] += static_cast<float>(a * std::sin(2 * kPi * fr * t) * hit(t, 0.002, t2));
            }
        ++k;
    }
    return b;
}
// The upper partials lie slightly off whole multiples of f, which the ear takes for metal;
// marimba() uses fewer, wider ones that die sooner, for wood.
Buf chime(double f, double sec = 0.9) { return bell(f, sec, {1, 2.0, 3.01, 4.2, 5.43}, 0.35, 0.45); }
Buf marimba(double f, double sec = 0.5) { return bell(f, sec, {1, 3.93, 9.2}, 0.18, 0.25); }
// Note 69 is 440 Hz and 12 steps make an octave, so 84 is about 1047 Hz. Fractions are allowed,
// and fallback() uses them.
double midi(double note) { return 440 * std::pow(2.0, (note - 69) / 12); }

// A short strike: a click of noise with a body ringing at `f`.
Buf knock(double f, double tau, double bodyQ, double crack, Rng& rng, double sec = 0.3) {
    Buf b = make(sec);
    Biquad body;
    body.band(f, bodyQ);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = i / R;
        // The strike itself: noise that is all but gone after 20 ms. It is also what sets the body
        // ringing.
        const double n = rng.pm() * hit(t, 0.0005, 0.004);
        // The ring is divided by a value that sinks from 1.2 at the strike to 0.2 once the click
        // is over. This lifts the weak ring by up to six times while `tau` lets it die. `crack`
        // sets how much of the bare click is heard on top.
        b[i] = static_cast<float>(body.run(n) * 6 * hit(t, 0, tau) / std::max(0.01, hit(t, 0, 0.004) + 0.2) * 0.3 +
                                  n * crack);
    }
    return b;
}
// A low thump: a sine dropping fast in pitch.
Buf thump(double f0, double f1, double tau, Rng& rng, double noiseAmount = 0.2, double sec = 0.35) {
    Buf b = make(sec);
    double ph = 0;
    Biquad lp;
    lp.low(900);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = i / R;
        // Falls from f0 towards f1 with a time constant of 30 ms: from 55 to 38 Hz, it is at about
        // 44 Hz after 30 ms.
        const double f = f1 + (f0 - f1) * std::exp(-t / 0.03);
        ph += 2 * kPi * f / R;
        b[i] = static_cast<float>((std::sin(ph) + noiseAmount * lp.run(rng.pm()) * std::exp(-t / 0.02)) *
                                  hit(t, 0.001, tau));
    }
    return b;
}
// A water drop or bubble: a sine rising in pitch as it dies.
Buf bubble(double f, double tau, double rise = 1.8) {
    // After five time constants less than 1 % is left, so the buffer can end there without a
    // click.
    const double sec = tau * 5;
    Buf b = make(sec);
    double ph = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = i / R;
        // With the default rise the pitch is 1.36 times f after one `tau` and 2.8 times f at the
        // end.
        ph += 2 * kPi * f * (1 + rise * t / tau * 0.2) / R;
        b[i] = static_cast<float>(std::sin(ph) * hit(t, 0.0008, tau));
    }
    return b;
}
// Stick and slip: a train of little impulses at a wandering rate through resonances (a
// door's hinge, a seesaw's bolt, a swing's chain).
Buf creak(double sec, const std::function<double(double)>& rate, std::initializer_list<double> res, Rng& rng,
          const std::function<double(double)>& amp) {
    Buf src = make(sec);
    double ph = 0;
    for (std::size_t i = 0; i < src.size(); ++i) {
        const double t = i / R;
        // ph counts impulses and `rate` is in impulses a second, so an impulse falls whenever ph
        // passes 1. The random factor keeps the train from sounding like a steady tone.
        ph += rate(t) * (1 + 0.15 * rng.pm()) / R;
        if (ph >= 1) {
            ph -= 1;
            src[i] = static_cast<float>(amp(t) * (0.7 + 0.3 * rng.unit()));
        }
    }
    Buf out = make(sec);
    // Each resonance filters the same impulses, and the results are summed. The high q of 18 makes
    // them ring between one impulse and the next.
    for (double f : res) {
        Biquad b;
        b.band(f, 18);
        for (std::size_t i = 0; i < src.size(); ++i) out[i] += b.run(src[i]) * 3;
    }
    return out;
}

// ---- voices

struct Vowel {
    // The resonances in Hz for a throat of scale 1; vocal() multiplies them by Who::scale.
    double f1, f2, f3;
};
// M is the hum of a closed mouth. vocal() also puts it in by itself while an 'm' onset sounds.
constexpr Vowel A{760, 1220, 2600}, E{520, 1850, 2550}, I{300, 2250, 3000}, O{520, 860, 2450},
    U{330, 820, 2300}, AE{690, 1660, 2450}, ER{500, 1380, 1750}, M{260, 1050, 2250};

// x = 0 gives a and x = 1 gives b, with the values in between on a straight line.
Vowel mixV(const Vowel& a, const Vowel& b, double x) {
    return {a.f1 + (b.f1 - a.f1) * x, a.f2 + (b.f2 - a.f2) * x, a.f3 + (b.f3 - a.f3) * x};
}

// A voice: its pitch, the size of its throat (formants scale up as the throat gets
// smaller) and how breathy it is.
struct Who {
    double f0, scale, breath;
};
// speechOf() recognises a voice by its address, so these have to be passed on by reference; a copy
// would get the doctor's speech. As an example of the scale, 1.42 moves the first resonance of A
// from 760 to about 1079 Hz.
constexpr Who kPemmi{400, 1.42, 0.12}, kLiam{285, 1.24, 0.08}, kJake{235, 1.17, 0.1},
    kDoctor{112, 1.0, 0.07}, kBunny{1150, 2.3, 0.3}, kRoxy{560, 1.65, 0.14}, kTommy{240, 1.0, 0.5},
    kCharlie{2100, 2.6, 0.05};

// One syllable for vocal(). The recipes set these fields with designated initialisers, which C++
// accepts only in the order of declaration, so moving a field breaks them.
struct Syl {
    // `at` is where the voiced part begins. An onset sounds before it, so `at` should leave room
    // for that.
    double at = 0, dur = 0.2;
    double p0 = 1, p1 = 1;  // pitch at the start and the end, as a share of the voice's
    double arch = 0;        // bends the pitch up (or down) in the middle
    Vowel v0 = A, v1 = A;
    double amp = 1;
    char onset = 0;  // 'h' breath, 'b' 'd' 'g' a burst, 'm' a hum, 's' a hiss
    double vib = 0, vibHz = 5.5;
    double press = 0;    // 0 relaxed .. 1 pressed and tight
    double breath = -1;  // the voice's own unless set
    double rough = 0;    // a growl: the voice flutters at 30 Hz
};

// Renders each syllable by itself and mixes it into the row. A buzzing pulse mixed with breath
// noise is the source, four band filters shape it into the vowel, and a fifth makes the consonant.
// The phase and the filters start afresh for each syllable.
Buf vocal(const Who& who, const std::vector<Syl>& syls, Rng& rng) {
    double total = 0;
    for (const Syl& s : syls) total = std::max(total, s.at + s.dur + 0.1);
    Buf out = make(total);
    for (const Syl& s : syls) {
        // How long the onset lasts before the voice sets in: 60 ms for a breath, 90 ms for a hiss,
        // 70 ms for a hum and 12 ms for a burst.
        const double pre = s.onset == 'h' ? 0.06 : s.onset == 's' ? 0.09 : s.onset == 'm' ? 0.07 : 0.012;
        const double len = s.dur + (s.onset ? pre : 0);
        // The extra 50 ms let the filters ring out.
        Buf b = make(len + 0.05);
        Biquad f1, f2, f3, f4, asp;
        double phase = 0, jitter = 0;
        const double breath = s.breath >= 0 ? s.breath : who.breath;
        for (std::size_t i = 0; i < b.size(); ++i) {
            const double t = i / R;
            // Negative during the onset. The glides below use x, which is held at 0 until the
            // voice starts.
            const double tv = t - (s.onset ? pre : 0);  // time into the voiced part
            const double x = std::clamp(tv / s.dur, 0.0, 1.0);
            Vowel v = mixV(s.v0, s.v1, x);
            if (s.onset == 'm' && tv < 0) v = M;
            // Retuned every 32 samples, as in bandNoise(), and the filters keep their memory, so
            // the vowel glides without clicks. Pressing raises q from 5 to 11, which narrows the
            // resonances and makes the voice sound tight.
            if (i % 32 == 0) {
                const double q = 5 + 6 * s.press;
                f1.band(v.f1 * who.scale, q * 0.8);
                f2.band(v.f2 * who.scale, q);
                f3.band(v.f3 * who.scale, q * 1.2);
                f4.band(3500 * who.scale, q * 1.5);
                if (s.onset == 's') asp.band(6000, 1.5);
                else if (s.onset == 'b') asp.band(600, 1);
                else if (s.onset == 'd') asp.band(2500, 1.5);
                else if (s.onset == 'g') asp.band(1600, 2);
                else asp.band(v.f2 * who.scale, 2);
            }
            // The pitch moves by equal ratios from p0 to p1, and `arch` is strongest in the
            // middle: 0.35 raises the pitch there by 35 %.
            double p = s.p0 * std::pow(s.p1 / s.p0, x) * (1 + s.arch * std::sin(kPi * x));
            if (s.vib > 0) p *= 1 + s.vib * std::sin(2 * kPi * s.vibHz * tv);
            // Smoothed noise that stays within -1..1, so the pitch below drifts by no more than 1
            // %. Without it the voice would sound like a machine.
            jitter += 0.02 * (rng.pm() - jitter);
            const double f0 = who.f0 * p * (1 + 0.01 * jitter);
            phase += f0 / R;
            phase -= std::floor(phase);
            // A glottal pulse: a saw with its edge rounded off (poly-BLEP), brighter when pressed.
            double dt = f0 / R, saw = 2 * phase - 1;
            // Within one sample step of the saw's jump, the curve is bent so that both sides meet
            // at 0. A bare jump would fold its high harmonics back as harsh false tones.
            if (phase < dt) {
                const double u = phase / dt;
                saw -= u + u - u * u - 1;
            } else if (phase > 1 - dt) {
                const double u = (phase - 1) / dt;
                saw -= u * u + u + u + 1;
            }
            // The fade out takes 40 % of the syllable but no more than 50 ms, so short syllables
            // are not swallowed by it.
            double voiced = tv >= 0 ? env(tv, 0.012, std::min(0.05, s.dur * 0.4), s.dur) : 0;
            // A hum is voiced already in its onset, at half strength.
            if (s.onset == 'm' && tv < 0) voiced = env(t, 0.01, 0, pre) * 0.5;
            // With rough = 0.8 the voice dips to a fifth of its level 30 times a second.
            if (s.rough > 0) voiced *= 1 - s.rough * (0.5 + 0.5 * std::sin(2 * kPi * 30 * t));
            // Drawn for each sample whether or not it is used, so the number of draws depends only
            // on the syllable's length.
            const double n = rng.pm();
            // `breath` moves the source from pure pulse at 0 to pure noise at 1.
            double src = -saw * voiced * (1 - breath) + n * voiced * breath * 1.5;
            double formants = f1.run(src) + 0.55 * f2.run(src) + (0.25 + 0.25 * s.press) * f3.run(src) +
                              0.1 * f4.run(src);
            double onset = 0;
            // The consonant runs 10 ms into the vowel so that no gap opens between them. An 'm'
            // adds nothing here, because its hum comes from the voiced source above.
            if (s.onset && tv < 0.01) {
                const double g = s.onset == 'h' ? env(t, 0.02, 0.02, pre + 0.01) * 0.5
                                 : s.onset == 's' ? env(t, 0.02, 0.02, pre + 0.01) * 0.6
                                 : s.onset == 'm' ? 0
                                                  : hit(t - pre + 0.012, 0.001, 0.006) * 1.2;
                onset = asp.run(n) * g;
            }
            b[i] = static_cast<float>((formants + onset) * s.amp);
        }
        // Moved forward by the onset, so the voiced part lands on `at`. If there is no room before
        // the start, the syllable begins at 0 and its voice comes later by what was missing.
        add(out, b, std::max(0.0, s.at - (s.onset ? pre : 0)));
    }
    // Removes energy below 70 Hz, which would count towards the level without being heard as
    // voice.
    highpass(out, 70);
    return out;
}

// Syllables in a row: `n` of them of length `dur` with gaps, the pitch walking from p0 to
// p1 over the row.
std::vector<Syl> row(int n, double start, double dur, double gap, double p0, double p1, Syl base) {
    std::vector<Syl> v;
    for (int i = 0; i < n; ++i) {
        Syl s = base;
        // A single syllable takes p0, and the check avoids a division by zero.
        const double x = n > 1 ? double(i) / (n - 1) : 0;
        s.at = start + i * (dur + gap);
        s.dur = dur;
        const double p = p0 * std::pow(p1 / p0, x);
        // The row's pitch multiplies the glide of the base syllable, so each syllable keeps its
        // own rise or fall.
        s.p0 = p * base.p0;
        s.p1 = p * base.p1;
        v.push_back(s);
    }
    return v;
}

// ---- speech: each character's voice for the speech synthesiser

SpeechVoice speechOf(const Who& w) {
    // The values are the voice name, pitch, range, rate and shift, in the order of SpeechVoice.
    if (&w == &kPemmi) return {"en-us+f4", 92, 85, 150, 1.38};
    if (&w == &kLiam) return {"en-us+f2", 75, 70, 165, 1.25};
    if (&w == &kJake) return {"en-us+m6", 99, 60, 160, 1.28};
    return {"en-us+m1", 55, 55, 150, 0.97};  // the doctor
}

// The words in the character's voice; without speech synthesis, babble of as many
// syllables with the same shape.
Buf say(const Who& who, const std::string& text, Rng& rng, int syllables, double p0, double p1,
        double rateScale = 1, double pitchShift = 0) {
    // rateScale works on speech and babble alike: 0.85 turns 150 words a minute into 127.
    // pitchShift affects only the speech; rng, syllables, p0 and p1 shape only the babble.
    SpeechVoice sv = speechOf(who);
    sv.rate = static_cast<int>(sv.rate * rateScale);
    sv.pitch = std::clamp(sv.pitch + static_cast<int>(pitchShift), 0, 99);
    Buf b = speak(text, sv);
    if (!b.empty()) {
        // 30 ms of silence in front and 60 ms behind, because speak() trims right up to the first
        // and last loud sample.
        Buf padded = make(0.03);
        add(padded, b, 0.03);
        padded.resize(padded.size() + frames(0.06), 0.f);
        return padded;
    }
    // Each syllable opens with a 'd' and slides from A to E; a slower rate makes it longer.
    Syl base{.v0 = A, .v1 = E, .onset = 'd'};
    auto syl = row(syllables, 0.03, 0.16 / rateScale, 0.05, p0, p1, base);
    return vocal(who, syl, rng);
}

// ---- feelings, in any voice

Buf laugh(const Who& w, Rng& rng, double lift, Vowel v, int n, double d, double gap) {
    const Syl base{.p0 = 1.05, .p1 = 0.95, .v0 = v, .v1 = v, .onset = 'h', .press = 0.2};
    // The first syllable starts at 0.12 s, which leaves room for its 60 ms of breath. `d` + `gap`
    // sets the pace: 0.085 + 0.075 makes a "ha" every 160 ms.
    auto s = row(n, 0.12, d, gap, 1.25 * lift, 0.95 * lift, base);
    Buf b = vocal(w, s, rng);
    // A breath in at the end, then a little quiet: the loop's seam falls in it.
    Buf in = bandNoise(0.3, rng, [&](double) { return 1400 * w.scale; }, 1.2,
                       [](double t) { return env(t, 0.1, 0.15, 0.3) * 0.18; });
    // Starts 50 ms before the end, so the breath follows the last "ha" without a hole.
    add(b, in, seconds(b) - 0.05);
    b.resize(b.size() + frames(0.12), 0.f);
    return b;
}

Buf sob(const Who& w, Rng& rng, bool loops, Vowel v0 = ER, Vowel v1 = U, int shudders = 3, int cries = 3) {
    // Shuddering breaths in, then a wavering "uh-huh-huh" that falls.
    Buf b = make(0.1);
    for (int i = 0; i < shudders; ++i) {
        Buf in = bandNoise(0.09, rng, [&](double) { return 1700 * w.scale; }, 1.5,
                           [](double t) { return env(t, 0.02, 0.04, 0.09) * 0.35; });
        add(b, in, 0.05 + i * 0.11);
    }
    Syl base{.v0 = v0, .v1 = v1, .onset = 'h', .vib = 0.045, .vibHz = 7, .breath = w.breath + 0.2};
    // The cries wait for the breaths: with three shudders the first one starts at 0.12 + 0.33 =
    // 0.45 s.
    auto s = row(cries, 0.12 + shudders * 0.11, 0.22, 0.08, 1.15, 0.82, base);
    // The last cry is drawn out and sinks by a quarter. This needs `cries` to be at least 1, as
    // back() of an empty row is undefined.
    s.back().dur = 0.45;
    s.back().p1 = s.back().p0 * 0.75;
    add(b, vocal(w, s, rng), 0);
    // A loop gets a longer rest, so that the sobs do not run into each other when it comes round.
    b.resize(b.size() + frames(loops ? 0.25 : 0.05), 0.f);
    return b;
}

Buf cry(const Who& w, Rng& rng) {
    // "Waaah": a long wail that rises, wavers and falls, and a gasp.
    Syl s{.at = 0.08, .dur = 1.15, .p0 = 1.1, .p1 = 0.9, .arch = 0.3, .v0 = U, .v1 = A,
            .onset = 'b', .vib = 0.05, .vibHz = 6.5, .press = 0.5};
    Buf b = vocal(w, {s}, rng);
    Buf gasp = bandNoise(0.25, rng, [&](double t) { return (1500 + 1500 * t) * w.scale; }, 2,
                         [](double t) { return env(t, 0.05, 0.12, 0.25) * 0.4; });
    // The wail ends at 0.08 + 1.15 = 1.23 s, so the gasp comes just after it.
    add(b, gasp, 1.3);
    b.resize(b.size() + frames(0.15), 0.f);
    return b;
}

// Three hard 'g' syllables, the last two close together. `lift` scales the pitch of all three, `v`
// chooses the vowel, and the low breath value replaces the voice's own to keep the sound tight.
Buf tense(const Who& w, Rng& rng, Vowel v, double lift) {
    // Short and tight: "eh! eh-eh!".
    const double l = lift;
    return vocal(w,
                 {Syl{.at = 0.03, .dur = 0.12, .p0 = 1.3 * l, .p1 = 1.4 * l, .v0 = v, .v1 = v, .onset = 'g', .press = 0.9, .breath = 0.02},
                  Syl{.at = 0.24, .dur = 0.08, .p0 = 1.35 * l, .p1 = 1.35 * l, .v0 = v, .v1 = v, .onset = 'g', .press = 0.9, .breath = 0.02},
                  Syl{.at = 0.36, .dur = 0.1, .p0 = 1.45 * l, .p1 = 1.3 * l, .v0 = v, .v1 = v, .onset = 'g', .press = 0.9, .breath = 0.02}},
                 rng);
}

// The pitch climbs by about half, from 0.95 to 1.45 of the voice's own, which is what makes the
// hum a question.
Buf watch(const Who& w, Rng& rng) {
    // A curious hum that rises: "hmm?".
    Syl s{.at = 0.05, .dur = 0.5, .p0 = 0.95, .p1 = 1.45, .v0 = M, .v1 = ER, .onset = 'm',
            .press = 0.1};
    return vocal(w, {s}, rng);
}

// ---- animals

Buf squeak(Rng& rng, double p0, double p1, double dur, double at = 0) {
    // p0 and p1 are shares of the bunny's 1150 Hz, so 1.25 is about 1440 Hz.
    Syl s{.at = at + 0.01, .dur = dur, .p0 = p0, .p1 = p1, .v0 = I, .v1 = E, .press = 0.6};
    return vocal(kBunny, {s}, rng);
}
Buf sniff(Rng& rng) {
    return bandNoise(0.07, rng, [](double) { return 4200.0; }, 2.5,
                     [](double t) { return env(t, 0.01, 0.04, 0.07) * 0.6; });
}
Buf meow(Rng& rng, double lift, double dur, double rough, Vowel end = U) {
    Syl s{.at = 0.02, .dur = dur, .p0 = 0.95 * lift, .p1 = 0.8 * lift, .arch = 0.35, .v0 = I,
            .v1 = end, .onset = 'm', .press = 0.4, .rough = rough};
    return vocal(kRoxy, {s}, rng);
}
Buf hiss(Rng& rng, double sec) {
    Buf b = bandNoise(sec, rng, [](double) { return 5200.0; }, 0.9,
                      [&](double t) { return env(t, 0.03, sec * 0.5, sec) * 0.7; });
    return b;
}
// The cat's own voice at about a fifth of its pitch, near 120 Hz, with the 30 Hz flutter almost at
// full depth.
Buf growl(Rng& rng, double sec, double lift = 1) {
    Syl s{.at = 0, .dur = sec, .p0 = 0.22 * lift, .p1 = 0.2 * lift, .v0 = ER, .v1 = O,
            .press = 0.7, .breath = 0.35, .rough = 0.8};
    return vocal(kRoxy, {s}, rng);
}
Buf purr(Rng& rng, double sec) {
    Buf b = make(sec);
    Biquad lp;
    lp.low(500);
    double ph = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = i / R;
        ph += 2 * kPi * 26 / R;
        // 26 pulses a second. The cube narrows them, leaving quiet between one pulse and the next.
        const double am = std::pow(0.5 + 0.5 * std::sin(ph), 3);
        b[i] = static_cast<float>(lp.run(rng.pm()) * am * env(t, 0.08, 0.2, sec) * 1.5 +
                                  0.3 * std::sin(2 * kPi * 52 * t) * am * env(t, 0.08, 0.2, sec));
    }
    return b;
}
Buf chirp(Rng& rng, double f0, double f1, double dur, double trill = 0) {
    Buf b = make(dur + 0.01);
    double ph = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = i / R, x = t / dur;
        // The glide goes by equal ratios, so f0 and f1 must both be above 0. `trill` is the speed
        // in Hz of a 6 % wobble, and 0 leaves it out.
        double f = f0 * std::pow(f1 / f0, x);
        if (trill > 0) f *= 1 + 0.06 * std::sin(2 * kPi * trill * t);
        ph += 2 * kPi * f / R;
        b[i] = static_cast<float>((std::sin(ph) + 0.15 * std::sin(2 * ph)) * env(t, 0.004, dur * 0.5, dur));
    }
    (void)rng;
    return b;
}
Buf squawk(Rng& rng, double lift, double dur) {
    Syl s{.at = 0.01, .dur = dur, .p0 = 0.5 * lift, .p1 = 0.42 * lift, .v0 = AE, .v1 = A,
            .press = 1, .breath = 0.3, .rough = 0.6};
    return vocal(kCharlie, {s}, rng);
}
// The pitch drops from 1.1 to 0.75 of the dog's 240 Hz, 264 to 180 Hz, within 0.14 s.
Buf bark(Rng& rng, double lift, double at = 0) {
    Syl s{.at = at + 0.01, .dur = 0.14, .p0 = 1.1 * lift, .p1 = 0.75 * lift, .v0 = A, .v1 = U,
            .onset = 'b', .press = 0.8};
    return vocal(kTommy, {s}, rng);
}
// More than twice the pitch of the bark, and rising: 480 to 624 Hz at lift 1.
Buf whine(Rng& rng, double lift, double dur) {
    Syl s{.at = 0.02, .dur = dur, .p0 = 2.0 * lift, .p1 = 2.6 * lift, .arch = 0.15, .v0 = U,
            .v1 = I, .onset = 'm', .vib = 0.06, .vibHz = 5, .breath = 0.25};
    return vocal(kTommy, {s}, rng);
}
Buf pant(Rng& rng, double sec, double rate) {
    Buf b = make(sec);
    for (double at = 0.02; at + 0.12 < sec; at += 1 / rate) {
        // Even breaths go out and odd ones in, at a higher centre. Starting at 0.02 s keeps at *
        // rate a little above a whole number (0.14, 1.14, 2.14 at rate 7), so rounding cannot swap
        // them.
        const bool out = static_cast<int>(at * rate) % 2 == 0;
        add(b, bandNoise(0.1, rng, [&](double) { return out ? 1300.0 : 1900.0; }, 2.5,
                         [](double t) { return env(t, 0.02, 0.05, 0.1) * 0.5; }),
            at);
    }
    return b;
}
// A larger `size` lowers the whole sweep of each flap, for something heavier than a small wing.
// The loop ends early enough for a flap to fit in `sec`, and each is moved by up to 4 ms so that
// the beat is not mechanical.
Buf flaps(Rng& rng, double sec, double rate, double size = 1) {
    Buf b = make(sec);
    for (double at = 0.01; at + 0.1 < sec; at += 1 / rate)
        add(b, bandNoise(0.09, rng, [&](double t) { return (700 + 2500 * t) / size; }, 0.8,
                         [](double t) { return hit(t, 0.008, 0.025) * 0.9; }),
            at + 0.004 * rng.pm());
    return b;
}

// ---- effects

Buf engine(double sec, const std::function<double(double)>& rpm, const std::function<double(double)>& amp, Rng& rng) {
    Buf b = make(sec);
    Biquad lp, body, rumble;
    lp.low(900);
    body.band(180, 2);
    rumble.low(300);
    double ph = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = i / R;
        const double f = rpm(t);
        // `rpm` is used as turns a second, not a minute: the phase moves on by f / R for each
        // sample. The 3 % of noise makes the engine run unevenly.
        ph += f * (1 + 0.03 * rng.pm()) / R;
        ph -= std::floor(ph);
        // 0.14 is close to the mean of exp(-7 * ph) over a turn, so the pulses add almost no
        // constant offset.
        const double pulse = std::exp(-ph * 7) - 0.14;  // a firing per turn
        const double v = lp.run(pulse * 1.2 + 0.2 * rng.pm()) + 0.8 * body.run(pulse) + 0.5 * rumble.run(rng.pm());
        b[i] = static_cast<float>(v * amp(t));
    }
    return b;
}

// The ends of a loop crossfaded: the last `fade` seconds are folded onto the first.
Buf seamless(Buf b, double fade) {
    // Limited to a third of the buffer, so the two ends being mixed never overlap. The result is
    // shorter by the fade: 1.3 s with a fade of 0.3 gives a loop of 1.0 s, and recipes make their
    // sounds that much longer.
    const std::size_t n = std::min(frames(fade), b.size() / 3);
    if (n == 0) return b;
    const std::size_t keep = b.size() - n;
    for (std::size_t i = 0; i < n; ++i) {
        const double x = (i + 0.5) / n;
        // At the start almost all the weight lies on b[keep], the sample that used to follow the
        // new last one, so the seam runs on. The squares of the two weights add up to 1, which
        // keeps the loudness of noise even through the fade.
        b[i] = static_cast<float>(b[i] * std::sin(kPi / 2 * x) + b[keep + i] * std::cos(kPi / 2 * x));
    }
    b.resize(keep);
    return b;
}
// Events of a loop that run past its end wrap to its start.
Buf wrap(Buf b, double loopSec) {
    // loopSec is the length the events were spaced for, so the rhythm carries on over the seam.
    wrapLoop(b, frames(loopSec));
    return b;
}

Buf water(double sec, Rng& rng, double bright, double dropsPerSec, double dropLow, double dropHigh) {
    Buf b = bandNoise(sec, rng, [&](double t) { return bright * (1 + 0.08 * std::sin(2 * kPi * 0.7 * t)); }, 0.6,
                      [](double) { return 0.35; });
    // The random factor averages 1, so the drops come at about dropsPerSec without falling into a
    // beat. The last ones may ring past `sec` and lengthen the buffer.
    for (double at = 0; at < sec; at += rng.range(0.3, 1.7) / dropsPerSec)
        add(b, bubble(rng.range(dropLow, dropHigh), rng.range(0.006, 0.02)), at, rng.range(0.2, 0.6));
    return b;
}

// The centre moves by equal ratios from `from` to `to`, so both must be above 0.
Buf swish(Rng& rng, double sec, double from, double to, double q = 1.5) {
    return bandNoise(sec, rng, [&](double t) { return from * std::pow(to / from, t / sec); }, q,
                     [&](double t) { return env(t, sec * 0.35, sec * 0.6, sec); });
}

Buf strokes(Rng& rng, int n, double each, double gap, double lo, double hi, double teeth = 0) {
    Buf b = make(0.05);
    for (int i = 0; i < n; ++i) {
        // Alternate strokes use the other pitch, for the way there and the way back.
        const double c = i % 2 ? hi : lo;
        Buf s = bandNoise(each, rng, [&](double t) { return c * (1 + 0.3 * t / each); }, 1.6,
                          [&](double t) { return env(t, each * 0.25, each * 0.5, each); });
        // The eighth power turns a sine into narrow ticks, `teeth` of them a second: 90 over a
        // stroke of 0.28 s gives about 25.
        if (teeth > 0)
            for (std::size_t k = 0; k < s.size(); ++k)
                s[k] *= static_cast<float>(0.35 + 0.65 * std::pow(0.5 + 0.5 * std::sin(2 * kPi * teeth * k / R), 8));
        add(b, s, 0.02 + i * (each + gap));
    }
    return b;
}

// Bells start up to 0.1 s before `sec` but ring for 0.5 s, so the result can be longer than `sec`.
// Loops therefore pass it through wrap().
Buf tinkle(Rng& rng, double sec, int count, double lo, double hi) {
    Buf b = make(sec);
    for (int i = 0; i < count; ++i)
        add(b, bell(rng.range(lo, hi), 0.5, {1, 2.76, 5.4}, 0.12, 0.3), rng.range(0, sec - 0.1), rng.range(0.15, 0.35));
    return b;
}

Buf jingle(std::initializer_list<double> notes, double step, double sustain,
           const std::function<Buf(double)>& voice) {
    Buf b;
    int i = 0;
    for (double n : notes) {
        // A note of 0 is a rest: nothing is added, but it still takes up a step.
        if (n > 0) add(b, voice(midi(n)), i * step);
        ++i;
    }
    b.resize(b.size() + frames(sustain), 0.f);
    return b;
}

Buf birds(Rng& rng, double sec, int songs) {
    Buf b = make(sec);
    for (int k = 0; k < songs; ++k) {
        double at = rng.range(0.2, sec - 1.0);
        const double base = rng.range(2600, 4200);
        // Two to five notes. A note and its gap take at most 0.2 s, so a song stays under 1 s and,
        // having started at least 1 s before the end, fits in the buffer.
        const int notes = 2 + static_cast<int>(rng.unit() * 4);
        // Used as the loudness of the song, since the buffer has only one channel.
        const double pan = rng.range(0.25, 0.55);
        for (int i = 0; i < notes; ++i) {
            const double d = rng.range(0.05, 0.11);
            add(b, chirp(rng, base * rng.range(0.85, 1.1), base * rng.range(1.1, 1.5), d, rng.unit() < 0.4 ? 45 : 0),
                at, pan);
            at += d + rng.range(0.03, 0.09);
        }
    }
    return b;
}

// ---- the book: one recipe per asset of the game's sound table

struct Recipe {
    // For a name in the book this decides, and not the flag given to synthesise().
    bool loops;
    std::function<Buf(Rng&)> make;
};

// The table is built on the first call and kept. Initialising a static local is thread-safe in
// C++, so several threads may ask for it at once.
const std::map<std::string, Recipe>& book() {
    static const std::map<std::string, Recipe> b = [] {
        std::map<std::string, Recipe> m;
        // A second entry under the same name would replace the first without a word. The key must
        // match the asset's name exactly, capitals included.
        auto one = [&](const char* n, std::function<Buf(Rng&)> f) { m[n] = {false, std::move(f)}; };
        auto loop = [&](const char* n, std::function<Buf(Rng&)> f) { m[n] = {true, std::move(f)}; };

        // Pemmi, the baby: high and small.
        one("WatchSound", [](Rng& r) { return watch(kPemmi, r); });
        one("TensedSound", [](Rng& r) { return tense(kPemmi, r, E, 1.0); });
        loop("CrySound", [](Rng& r) { return cry(kPemmi, r); });
        loop("LaughSound", [](Rng& r) { return laugh(kPemmi, r, 1.0, E, 6, 0.085, 0.075); });
        loop("SobSound", [](Rng& r) { return sob(kPemmi, r, true); });
        one("NoSound", [](Rng& r) { return say(kPemmi, "No.", r, 1, 1.3, 0.8); });
        // The 0.2 s of quiet separate one round of babble from the next.
        loop("TalkSound", [](Rng& r) {
            Buf b = say(kPemmi, "Baba, dada ma? Ga-ba booba!", r, 7, 1.1, 0.95);
            b.resize(b.size() + frames(0.2), 0.f);
            return b;
        });
        one("hiSound", [](Rng& r) { return say(kPemmi, "Hi?", r, 1, 0.9, 1.4); });
        one("hiSoundB1", [](Rng& r) { return say(kPemmi, "Hiya!", r, 2, 1.2, 1.0, 1, 6); });
        // Spoken at 0.85 of the usual rate and 10 points lower, so it comes out softer than the
        // greetings.
        one("ThanksSound", [](Rng& r) { return say(kPemmi, "Thanks!", r, 2, 1.1, 0.9, 0.85, -10); });
        one("PemmiHello_Vetwick", [](Rng& r) { return say(kPemmi, "Hello!", r, 2, 1.0, 1.3); });
        one("PemmiBunnySound", [](Rng& r) { return say(kPemmi, "Bunny!", r, 2, 1.2, 1.0); });
        one("PemmiLove", [](Rng& r) { return say(kPemmi, "I love you.", r, 4, 1.1, 0.9, 0.8, -8); });

        // Liam: a boy, between the baby and the doctor.
        one("LiamSob", [](Rng& r) { return sob(kLiam, r, false, ER, U, 3, 3); });
        one("LiamTense", [](Rng& r) { return tense(kLiam, r, A, 1.0); });
        loop("LaughLiam", [](Rng& r) { return laugh(kLiam, r, 1.1, AE, 6, 0.08, 0.085); });
        one("YesLiam", [](Rng& r) { return say(kLiam, "Yes!", r, 1, 1.0, 1.2); });
        one("LiamOk", [](Rng& r) { return say(kLiam, "Okay!", r, 2, 1.0, 1.1); });
        one("LiamHi", [](Rng& r) { return say(kLiam, "Hi?", r, 1, 0.9, 1.4); });
        one("LiamNo", [](Rng& r) { return say(kLiam, "No.", r, 1, 1.3, 0.8); });
        one("LiamThankYou", [](Rng& r) { return say(kLiam, "Thank you.", r, 3, 1.1, 0.9, 0.85, -8); });

        // Jake: a boy, a little lower than Liam.
        one("JackTense", [](Rng& r) { return tense(kJake, r, O, 1.0); });
        // One breath and two cries instead of three of each, so the crying starts as early as 0.23
        // s.
        one("JackSob", [](Rng& r) { return sob(kJake, r, false, O, U, 1, 2); });
        loop("LaughJack", [](Rng& r) { return laugh(kJake, r, 0.95, A, 4, 0.15, 0.12); });
        one("JakeOk", [](Rng& r) { return say(kJake, "Okay.", r, 2, 1.0, 0.9); });
        one("JakeHi", [](Rng& r) { return say(kJake, "Hi?", r, 1, 0.9, 1.3); });
        one("JakeNo", [](Rng& r) { return say(kJake, "No, no.", r, 2, 1.3, 0.8); });
        one("JakeThankYou", [](Rng& r) { return say(kJake, "Thank you!", r, 3, 1.1, 0.9, 0.85, -6); });
        one("JakeHarley", [](Rng& r) { return say(kJake, "Harley!", r, 2, 1.2, 1.0); });

        // The doctor: low and calm.
        one("DocTense", [](Rng& r) {
            Syl s{.at = 0.03, .dur = 0.28, .p0 = 1.2, .p1 = 1.05, .v0 = M, .v1 = ER,
                    .onset = 'm', .press = 0.8};
            // The second hum is the first one again, only shorter and a little lower.
            Syl t = s;
            t.at = 0.42, t.dur = 0.16, t.p0 = 1.15, t.p1 = 1.0;
            return vocal(kDoctor, {s, t}, r);
        });
        loop("DocLaugh", [](Rng& r) {
            Syl base{.v0 = O, .v1 = O, .onset = 'h', .press = 0.2};
            Buf b = vocal(kDoctor, row(3, 0.12, 0.16, 0.12, 1.25, 1.0, base), r);
            b.resize(b.size() + frames(0.3), 0.f);
            return b;
        });
        one("DoctorHi", [](Rng& r) { return say(kDoctor, "Hello there!", r, 3, 1.0, 1.2); });

        // The bunny: squeaks, sniffs, a stamping foot, nibbling.
        one("BunnyTense", [](Rng& r) {
            Buf b = make(0.8);
            for (int i = 0; i < 4; ++i) add(b, sniff(r), 0.02 + i * 0.09);
            add(b, thump(90, 55, 0.06, r, 0.5), 0.42, 0.9);
            add(b, squeak(r, 1.0, 1.25, 0.09), 0.55, 0.8);
            return b;
        });
        one("BunnyNo", [](Rng& r) {
            Buf b = squeak(r, 1.25, 1.1, 0.1);
            add(b, squeak(r, 1.05, 0.8, 0.16), 0.17);
            add(b, thump(85, 50, 0.06, r, 0.5), 0.42, 0.8);
            return b;
        });
        loop("BunnyEating", [](Rng& r) {
            Buf b = make(1.6);
            // The last nibble can start just before 1.6 s and run over; wrap() puts its tail at
            // the start.
            for (double at = 0.0; at < 1.6; at += r.range(0.09, 0.14))
                add(b, bandNoise(0.04, r, [](double) { return 4800.0; }, 2.2,
                                 [](double t) { return hit(t, 0.001, 0.01); }),
                    at, r.range(0.6, 1.0));
            return wrap(b, 1.6);
        });

        // Roxy the cat.
        one("CatMeow", [](Rng& r) { return meow(r, 1.0, 0.7, 0); });
        one("RoxyTense", [](Rng& r) {
            Buf b = hiss(r, 0.55);
            add(b, growl(r, 0.5), 0.35, 0.8);
            return b;
        });
        one("RoxyAngry", [](Rng& r) {
            Buf b = meow(r, 0.8, 0.9, 0.6, ER);
            add(b, hiss(r, 0.4), 0.85, 0.9);
            return b;
        });
        one("RoxyEntry", [](Rng& r) {
            Syl s{.at = 0.02, .dur = 0.3, .p0 = 0.9, .p1 = 1.25, .v0 = ER, .v1 = A, .onset = 'm',
                    .rough = 0.5};
            Buf b = vocal(kRoxy, {s}, r);
            add(b, purr(r, 0.7), 0.3, 0.8);
            return b;
        });
        // A scuffle told by its timing: the hiss, six steps 0.13 s apart with two squeaks among
        // them, then the growl at 0.8 s and the meow at 1.15 s. Moving one of these times changes
        // who answers whom.
        one("RoxyBunny", [](Rng& r) {
            Buf b = hiss(r, 0.35);
            add(b, squeak(r, 1.3, 1.5, 0.08), 0.3);
            add(b, squeak(r, 1.4, 1.2, 0.08), 0.45);
            for (int i = 0; i < 6; ++i)
                add(b, bandNoise(0.06, r, [](double) { return 900.0; }, 1, [](double t) { return hit(t, 0.003, 0.02); }),
                    0.2 + i * 0.13, 0.8);
            add(b, growl(r, 0.4, 1.2), 0.8, 0.7);
            add(b, meow(r, 1.2, 0.3, 0.4), 1.15, 0.7);
            return b;
        });

        // Charlie the bird.
        one("CharlieTense", [](Rng& r) {
            Buf b;
            for (int i = 0; i < 7; ++i) add(b, chirp(r, 3800, 4600, 0.045), i * 0.075);
            return b;
        });
        one("CharlieCrying", [](Rng& r) {
            Buf b;
            // Each call starts and ends lower than the one before: 3000 to 1900 Hz, 2700 to 1650,
            // 2400 to 1400.
            for (int i = 0; i < 3; ++i) add(b, chirp(r, 3000 - i * 300, 1900 - i * 250, 0.28, 9), i * 0.38);
            return b;
        });
        one("CharlieHurt", [](Rng& r) {
            Buf b = squawk(r, 1.0, 0.22);
            add(b, squawk(r, 0.9, 0.14), 0.28);
            return b;
        });
        one("CharlieEntry", [](Rng& r) {
            Buf b = flaps(r, 0.5, 11);
            // The chirps start 50 ms before the flapping ends, so that the two join up.
            for (int i = 0; i < 5; ++i) add(b, chirp(r, 2800 + i * 200, 3900 + i * 250, 0.06, 40), 0.45 + i * 0.09);
            return b;
        });
        one("CharlieNo", [](Rng& r) {
            Buf b = squawk(r, 1.1, 0.12);
            add(b, squawk(r, 0.85, 0.2), 0.17);
            return b;
        });
        loop("CharlieEat", [](Rng& r) {
            Buf b = make(1.2);
            // Uneven times, so that it sounds like pecking and not like a clock. The chirp sits in
            // the gap between 0.31 and 0.62 s.
            for (double at : {0.05, 0.19, 0.31, 0.62, 0.74, 0.97})
                add(b, knock(1900, 0.012, 12, 0.3, r, 0.06), at, 0.9);
            add(b, chirp(r, 3400, 4100, 0.06), 0.45, 0.4);
            return wrap(b, 1.2);
        });
        // Flaps at 0.01 s and then every 0.125 s: eight of them fill the 1.0 s loop, and the beat
        // goes on across the seam.
        loop("CharlieFlying", [](Rng& r) { return wrap(flaps(r, 1.0, 8), 1.0); });
        one("BirdFall", [](Rng& r) {
            // The whistle lasts 0.8 s, and the thump follows at 0.82 s as the landing.
            Buf b = tone(0.8, 2200, 380, {1, 0.1}, [](double t) { return env(t, 0.02, 0.1, 0.8) * 0.6; });
            add(b, thump(110, 60, 0.07, r, 0.6), 0.82);
            return b;
        });

        // Tommy the dog.
        one("TommyBark", [](Rng& r) {
            Buf b = bark(r, 1.0);
            add(b, bark(r, 0.95), 0.24);
            return b;
        });
        one("TommyTense", [](Rng& r) { return whine(r, 1.0, 0.8); });
        one("TommyExp", [](Rng& r) {
            Buf b = bark(r, 1.25);
            add(b, pant(r, 0.9, 7), 0.2, 0.9);
            return b;
        });
        one("TommyShake", [](Rng& r) {
            // The size of 2.2 brings the flaps down from a wing to a heavy wet coat, and the drops
            // lie quietly over them.
            Buf b = flaps(r, 0.9, 14, 2.2);
            add(b, water(0.9, r, 3500, 30, 1800, 4200), 0.05, 0.4);
            return b;
        });
        loop("DogJump", [](Rng& r) {
            Buf b = pant(r, 1.3, 6);
            add(b, thump(80, 45, 0.09, r, 0.6), 0.55, 1.2);
            return wrap(b, 1.3);
        });
        one("BoneLick", [](Rng& r) {
            Buf b;
            for (int i = 0; i < 2; ++i)
                add(b, bandNoise(0.22, r, [](double t) { return 900 + 2200 * t / 0.22; }, 3,
                                 [](double t) { return env(t, 0.03, 0.12, 0.22); }),
                    i * 0.3);
            return b;
        });

        // The clinic's tools.
        one("stethoSound", [](Rng& r) {
            // The heart through the tube: lub-dub, lub-dub over the tube's own low rumble.
            Buf b = bandNoise(1.7, r, [](double) { return 160.0; }, 1.2, [](double t) { return env(t, 0.1, 0.2, 1.7) * 0.12; });
            // Beats 0.8 s apart are 75 a minute. The second sound of each beat comes 0.26 s later,
            // higher and at three quarters of the level.
            for (double at : {0.05, 0.85}) {
                add(b, thump(55, 38, 0.09, r, 0.3, 0.4), at);
                add(b, thump(68, 46, 0.06, r, 0.3, 0.3), at + 0.26, 0.75);
            }
            // Done last, so that the beats and the rumble are muffled together.
            lowpass(b, 260);
            return b;
        });
        loop("ScanningSound", [](Rng& r) {
            const double sec = 2.0;
            // 100 Hz for 2.0 s is exactly 200 cycles, so the hum meets itself at the seam without
            // a crossfade.
            Buf b = tone(sec, 100, 100, {1, 0.5, 0.35, 0.2, 0.12}, [](double) { return 0.35; });
            // A soft beep sweeping up and back down once per loop.
            Buf sweep = make(sec);
            double ph = 0;
            for (std::size_t i = 0; i < sweep.size(); ++i) {
                const double t = i / R;
                // Moves between 900 and 1500 Hz. The mean is 1200 Hz, so 2 s hold 2400 whole
                // cycles, and the wave closes at the seam as well as the pitch.
                ph += 2 * kPi * (900 + 300 * (1 - std::cos(2 * kPi * t / sec))) / R;
                sweep[i] = static_cast<float>(std::sin(ph) * 0.18);
            }
            add(b, sweep, 0);
            add(b, bandNoise(sec, r, [](double) { return 2500.0; }, 0.7, [](double) { return 0.05; }), 0);
            return b;
        });
        one("AfterScan", [](Rng&) { return jingle({84, 88}, 0.16, 0.6, [](double f) { return chime(f, 0.7); }); });
        one("NailSound", [](Rng& r) {
            Buf b = make(0.45);
            for (double at : {0.03, 0.25}) {
                add(b, knock(4300, 0.03, 25, 0.6, r, 0.12), at);
                // With `crack` at 0 only the ring is added, 3 ms after the first blade, so the
                // snip does not click twice.
                add(b, knock(6200, 0.02, 25, 0.0, r, 0.1), at + 0.003, 0.6);
            }
            return b;
        });
        one("Brushing", [](Rng& r) { return strokes(r, 6, 0.12, 0.03, 2600, 3800); });
        one("CombSound", [](Rng& r) { return strokes(r, 3, 0.28, 0.08, 3000, 3400, 90); });
        one("CreamDrop", [](Rng& r) {
            Buf b = bandNoise(0.12, r, [](double t) { return 1400 - 4000 * t; }, 2, [](double t) { return env(t, 0.02, 0.07, 0.12); });
            add(b, bubble(1300, 0.018, 3), 0.12, 0.8);
            return b;
        });
        one("DipSound", [](Rng& r) {
            Buf b = bubble(420, 0.03, 6);
            add(b, bubble(700, 0.015), 0.06, 0.5);
            add(b, water(0.25, r, 2500, 20, 900, 2000), 0.02, 0.2);
            return b;
        });
        loop("SpraySound", [](Rng& r) {
            Buf b = bandNoise(1.3, r, [](double) { return 6500.0; }, 0.8, [](double t) { return 0.55 + 0.08 * std::sin(2 * kPi * 3 * t); });
            highpass(b, 2500);
            // This leaves 1.0 s, which holds three whole swings of the 3 Hz flutter, so the two
            // crossfaded ends are in step.
            return seamless(b, 0.3);
        });
        one("PluckingSound", [](Rng& r) {
            Buf b = knock(900, 0.02, 8, 0.3, r, 0.15);
            add(b, tone(0.18, 1400, 700, {1, 0.3}, [](double t) { return hit(t, 0.001, 0.04) * 0.5; }), 0.04);
            return b;
        });
        one("SwishSound", [](Rng& r) { return swish(r, 0.38, 1500, 7000, 1.8); });
        one("Indicator", [](Rng& r) {
            Buf b = make(1.3);
            for (int i = 0; i < 4; ++i) add(b, knock(i % 2 ? 1500 : 2100, 0.015, 15, 0.2, r, 0.08), 0.02 + i * 0.32);
            return b;
        });
        one("ChutakiSound", [](Rng& r) {
            // A finger snap: a bright crack and the thumb's soft thud.
            Buf b = bandNoise(0.05, r, [](double) { return 5200.0; }, 0.7, [](double t) { return hit(t, 0.0003, 0.006) * 1.5; });
            add(b, thump(300, 200, 0.015, r, 0.2, 0.08), 0.002, 0.4);
            return b;
        });
        loop("ClapSound", [](Rng& r) {
            Buf b = make(1.6);
            // Four claps 0.4 s apart fill the loop of 1.6 s. Each is three bursts 8 ms apart at
            // levels 1, 0.75 and 0.5, which the ear joins into one clap of several hands.
            for (int c = 0; c < 4; ++c)
                for (int k = 0; k < 3; ++k)
                    add(b, bandNoise(0.05, r, [](double) { return 1300.0; }, 1.1, [](double t) { return hit(t, 0.0008, 0.009); }),
                        0.03 + c * 0.4 + k * 0.008, 1 - 0.25 * k);
            return wrap(b, 1.6);
        });
        one("AppearSound", [](Rng& r) {
            Buf b = tone(0.7, 500, 2400, {1, 0.3, 0.15}, [](double t) { return env(t, 0.2, 0.3, 0.7) * 0.35; }, 7, 0.02);
            add(b, tinkle(r, 0.9, 10, 2500, 5200), 0.2);
            return b;
        });
        auto highlight = [](Rng& r) {
            // A soft twinkle that comes round every two seconds.
            Buf b = tinkle(r, 2.0, 9, 1800, 3400);
            // Silent at both ends of the 2 s, so this tone needs no treatment at the seam. The
            // bells do, hence the wrap().
            add(b, tone(2.0, 1568, 1568, {1}, [](double t) { return 0.06 * (0.5 - 0.5 * std::cos(2 * kPi * t / 2.0)); }), 0);
            return wrap(b, 2.0);
        };
        loop("HighlightSound", highlight);

        // Moving things.
        one("CarRunning", [](Rng& r) {
            // The firing rate climbs from 26 to 48 a second in 1.2 s and then holds.
            return engine(2.6, [](double t) { return 26 + 22 * std::min(1.0, t / 1.2); },
                          [](double t) { return env(t, 0.3, 0.8, 2.6); }, r);
        });
        one("CarArrive", [](Rng& r) {
            // Starts at 48 firings a second, the rate at which CarRunning ends, and slows to 18.
            // The brake's squeal is laid over the last part.
            Buf b = engine(2.2, [](double t) { return 48 - 30 * std::min(1.0, t / 1.8); },
                           [](double t) { return env(t, 0.05, 0.5, 2.2); }, r);
            add(b, tone(0.45, 2700, 2500, {1, 0.2}, [](double t) { return env(t, 0.05, 0.2, 0.45) * 0.25; }, 18, 0.01),
                1.4);
            return b;
        });
        loop("CarConstant", [](Rng& r) {
            // 3.4 s less the crossfade of 0.4 s gives a loop of 3.0 s.
            return seamless(engine(3.4, [](double) { return 38.0; }, [](double) { return 1.0; }, r), 0.4);
        });
        one("CarHorn", [](Rng&) {
            Buf b;
            for (double at : {0.0, 0.35})
                add(b, tone(0.25, 415, 415, {1, 0.6, 0.4, 0.3, 0.2}, [](double t) { return env(t, 0.01, 0.03, 0.25) * 0.5; }), at);
            // The same two honks again, a third higher, so that the horn sounds as a chord.
            for (double at : {0.0, 0.35})
                add(b, tone(0.25, 523, 523, {1, 0.5, 0.3}, [](double t) { return env(t, 0.01, 0.03, 0.25) * 0.4; }), at);
            return b;
        });
        one("DoorOpen", [](Rng& r) {
            Buf b = knock(1800, 0.02, 10, 0.4, r, 0.1);  // the latch
            add(b, creak(0.75, [](double t) { return 35 + 60 * t; }, {420, 1150, 2300}, r,
                         [](double t) { return env(t, 0.1, 0.2, 0.75); }),
                0.08);
            return b;
        });
        one("DoorClose", [](Rng& r) {
            Buf b = swish(r, 0.25, 300, 900, 1);
            add(b, thump(75, 50, 0.1, r, 0.8), 0.22);
            add(b, knock(1500, 0.02, 10, 0.4, r, 0.1), 0.24, 0.7);
            return b;
        });
        one("Slide", [](Rng& r) {
            Buf b = swish(r, 1.1, 2400, 600, 1.2);
            add(b, tone(1.0, 1300, 900, {1, 0.2}, [](double t) { return env(t, 0.2, 0.4, 1.0) * 0.12; }, 11, 0.02), 0.05);
            return b;
        });
        one("Skipping", [](Rng& r) {
            Buf b = make(1.25);
            // The rope's swish, then the feet 0.3 s later, twice at a step of 0.6 s.
            for (double at : {0.0, 0.6}) {
                add(b, swish(r, 0.28, 500, 2500, 1.3), at, 0.8);
                add(b, knock(700, 0.02, 3, 0.5, r, 0.1), at + 0.3, 0.9);
            }
            return b;
        });
        one("Swing", [](Rng& r) {
            // The creaking quickens from 55 to 95 impulses a second in the middle of the swing and
            // slows down again.
            return creak(1.1, [](double t) { return 55 + 40 * std::sin(kPi * t / 1.1); }, {780, 1900, 3100}, r,
                         [](double t) { return env(t, 0.25, 0.35, 1.1); });
        });
        loop("SeeSaw", [](Rng& r) {
            Buf b = make(1.8);
            add(b, creak(0.55, [](double t) { return 30 + 50 * t; }, {520, 1300}, r, [](double t) { return env(t, 0.1, 0.2, 0.55); }), 0.05);
            // The creak ends at 0.60 s and the bump comes at 0.62 s. The way back repeats this
            // from 0.95 s with a slowing creak and lower resonances.
            add(b, thump(95, 60, 0.05, r, 0.4), 0.62, 0.5);
            add(b, creak(0.55, [](double t) { return 60 - 40 * t; }, {470, 1200}, r, [](double t) { return env(t, 0.1, 0.2, 0.55); }), 0.95);
            add(b, thump(90, 55, 0.05, r, 0.4), 1.52, 0.5);
            return wrap(b, 1.8);
        });
        loop("MerryGo", [](Rng& r) {
            // A music box turning on the roundabout, and its axle.
            const double sec = 3.2;
            // Sixteen steps of 0.2 s make exactly the 3.2 s of the loop, so the tune keeps its
            // beat when it comes round. The two zeros at the end are rests.
            Buf b = jingle({79, 76, 72, 76, 79, 84, 83, 79, 77, 74, 71, 74, 77, 76, 0, 0}, 0.2, 0.0,
                           [](double f) { return bell(f, 0.7, {1, 3.0, 6.1}, 0.25, 0.25); });
            Buf shifted = make(0.1);
            add(shifted, b, 0.1);  // the seam falls in the ringing of the last note
            b = wrap(shifted, sec);
            // The creak's rate swings once in 3.2 s, one turn of the loop, so it is the same on
            // both sides of the seam.
            add(b, creak(sec, [](double t) { return 14 + 4 * std::sin(2 * kPi * t / 3.2); }, {300, 800}, r,
                         [](double) { return 0.25; }),
                0, 0.6);
            return wrap(b, sec);
        });
        one("BallSound", [](Rng& r) {
            // A rubber ball bouncing: boing, boing, boing, quicker and softer.
            Buf b;
            double at = 0, gap = 0.32, g = 1;
            // The step of the loop moves `at` on before it shortens the gap: the bounces fall at
            // 0, 0.32, 0.544 and about 0.70 s, at levels 1, 0.7, 0.49 and 0.34.
            for (int i = 0; i < 4; ++i, at += gap, gap *= 0.7, g *= 0.7)
                add(b, tone(0.16, 420, 300, {1, 0.3, 0.1}, [](double t) { return hit(t, 0.001, 0.05); }, 30, 0.03), at, g);
            return b;
        });
        one("BallHitOne", [](Rng& r) {
            // A kick: the foot's thwack on the ball.
            Buf b = bandNoise(0.12, r, [](double) { return 1800.0; }, 0.8, [](double t) { return hit(t, 0.0005, 0.015) * 1.5; });
            add(b, thump(180, 120, 0.06, r, 0.2, 0.25), 0, 0.8);
            return b;
        });
        one("BallHitTwo", [](Rng& r) {
            // The ball bonks into something hollow.
            Buf b = bell(380, 0.35, {1, 1.59, 2.14}, 0.07, 0.6);
            add(b, knock(900, 0.02, 5, 0.3, r, 0.1), 0, 0.5);
            return b;
        });
        one("DustbinSound", [](Rng& r) {
            Buf b = bell(310, 0.8, {1, 2.71, 4.96, 7.3}, 0.18, 0.8);
            add(b, bandNoise(0.4, r, [](double) { return 3000.0; }, 0.7, [](double t) { return env(t, 0.01, 0.3, 0.4) * 0.3; }), 0.02);
            return b;
        });
        one("DropSound", [](Rng& r) {
            Buf b = tone(0.12, 620, 180, {1, 0.2}, [](double t) { return hit(t, 0.001, 0.04); });
            add(b, thump(95, 60, 0.05, r, 0.2, 0.2), 0.0, 0.6);
            return b;
        });
        one("ClickSound", [](Rng& r) {
            // A button's tick: a tiny wooden tock with a pitch.
            Buf b = tone(0.05, 1750, 1650, {1, 0.25}, [](double t) { return hit(t, 0.0005, 0.008); });
            add(b, knock(3200, 0.004, 8, 0.15, r, 0.02), 0, 0.5);
            return b;
        });
        one("MouseOverButton", [](Rng&) {
            // Rises by a fifth (660 to 990 Hz), with soft edges in place of the click's sharp
            // start.
            return tone(0.09, 660, 990, {1, 0.15}, [](double t) { return env(t, 0.01, 0.05, 0.09) * 0.6; });
        });

        // Water and air.
        loop("Shower", [](Rng& r) { return seamless(water(3.3, r, 5000, 90, 1500, 4500), 0.3); });
        loop("TapWater", [](Rng& r) {
            Buf b = bandNoise(3.3, r, [](double t) { return 1500 + 200 * std::sin(2 * kPi * 0.9 * t); }, 0.9,
                              [](double t) { return 0.45 + 0.1 * std::sin(2 * kPi * 6.5 * t); });
            for (double at = 0; at < 3.3; at += r.range(0.03, 0.09)) add(b, bubble(r.range(500, 1300), 0.02), at, 0.3);
            // Comes after the drops, so that they are dulled together with the stream.
            lowpass(b, 3500);
            return seamless(b, 0.3);
        });
        one("SplashSound", [](Rng& r) {
            Buf b = bandNoise(0.5, r, [](double t) { return 3000 - 3000 * t; }, 0.7, [](double t) { return hit(t, 0.005, 0.12); });
            add(b, water(0.6, r, 4000, 40, 1200, 3500), 0.12, 0.35);
            return b;
        });
        loop("DryerSound", [](Rng& r) {
            // The crossfade leaves 2.0 s, and 185 Hz makes 370 whole cycles in that time, so the
            // two ends of the hum add up in step instead of cancelling.
            Buf b = tone(2.3, 185, 185, {0.3, 0.2, 0.1, 0.08}, [](double) { return 0.3; });
            Buf air = noise(2.3, r);
            lowpass(air, 2200);
            add(b, air, 0, 0.5);
            return seamless(b, 0.3);
        });
        loop("AmbienceSound", [](Rng& r) {
            // Outdoors: a soft wind that swells and settles, and birds now and then.
            const double sec = 8;
            // Half a second longer than the loop, because seamless() takes that much off again.
            Buf wind = noise(sec + 0.5, r);
            lowpass(wind, 500, 0.9);
            for (std::size_t i = 0; i < wind.size(); ++i) {
                const double t = i / R;
                // The swell has a period of 4 s, so it comes round exactly twice in the 8 s loop.
                wind[i] *= static_cast<float>(0.7 + 0.3 * std::sin(2 * kPi * t / 4.0 + 1));
            }
            Buf b = seamless(wind, 0.5);
            // Added after the crossfade, so that no song is faded into another at the seam.
            add(b, birds(r, sec, 4), 0, 0.6);
            return wrap(b, sec);
        });

        // Feeding and germs.
        loop("EatSound", [](Rng& r) {
            Buf b = make(1.2);
            for (double at : {0.05, 0.35, 0.65, 0.95}) {
                add(b, bandNoise(0.12, r, [](double) { return 1800.0; }, 1.2, [](double t) { return hit(t, 0.004, 0.03); }), at);
                // With `at` at 0 there is no room for the 'm' before the voice, so the hum starts
                // the buffer and the voiced part follows 70 ms later.
                Syl s{.at = 0.0, .dur = 0.12, .p0 = 1.3, .p1 = 1.2, .v0 = M, .v1 = M, .onset = 'm'};
                add(b, vocal(kPemmi, {s}, r), at + 0.1, 0.3);
            }
            return wrap(b, 1.2);
        });
        loop("DanceSound", [](Rng& r) {
            // The germs' silly dance: a hopping reed tune and a tick.
            Buf b = jingle({55, 0, 62, 0, 59, 62, 55, 0, 57, 0, 64, 0, 62, 59, 57, 0}, 0.15, 0.0, [](double f) {
                return tone(0.13, f, f, {1, 0.7, 0.5, 0.35, 0.25, 0.15},
                            [](double t) { return env(t, 0.01, 0.05, 0.13) * 0.4; });
            });
            // A tick on every second step: 8 times 0.3 s, like 16 notes of 0.15 s, makes the
            // loop's 2.4 s.
            for (int i = 0; i < 8; ++i) add(b, knock(3000, 0.01, 8, 0.2, r, 0.05), i * 0.3, 0.3);
            return wrap(b, 2.4);
        });
        loop("GermAttackSound", [](Rng& r) {
            // A buzzing wobble with a wah that comes round every 0.5 s.
            const double sec = 2.3;  // 2 s once its ends are crossfaded
            // In the 2 s that remain, 92 Hz makes 184 whole cycles, so the buzz is in step with
            // itself across the crossfade.
            Buf src = tone(sec, 92, 92, {1, 0.8, 0.6, 0.5, 0.4, 0.3, 0.25, 0.2}, [](double) { return 0.4; });
            Buf b = make(sec);
            Biquad wah;
            for (std::size_t i = 0; i < src.size(); ++i) {
                // The centre swings between 500 and 1200 Hz twice a second, four whole swings in
                // the loop. i / R is the time, and the filter is retuned every 32 samples.
                if (i % 32 == 0) wah.band(500 + 700 * (0.5 - 0.5 * std::cos(2 * kPi * 2 * i / R)), 3);
                b[i] = wah.run(src[i]) * 2;
            }
            add(b, bandNoise(sec, r, [](double) { return 700.0; }, 2, [](double t) { return 0.05 + 0.04 * std::sin(2 * kPi * 4 * t); }), 0);
            return seamless(b, 0.3);
        });

        // Rewards.
        one("LevelUpSound1", [](Rng&) {
            return jingle({72, 76, 79, 84, 0, 88}, 0.1, 0.9, [](double f) { return marimba(f, 0.8); });
        });
        one("Star1_Vetwick", [](Rng&) { return chime(midi(84), 0.9); });
        // Each star starts higher than the one before: note 84 for the first, 88 here with a faint
        // octave above it, and 91 rising to 96 for the third.
        one("Star2_Vetwick", [](Rng&) {
            Buf b = chime(midi(88), 1.0);
            add(b, chime(midi(100), 0.6), 0.06, 0.3);
            return b;
        });
        one("Star3_Vetwick", [](Rng& r) {
            Buf b = jingle({91, 96}, 0.09, 0.8, [](double f) { return chime(f, 1.0); });
            add(b, tinkle(r, 0.8, 6, 3500, 6000), 0.1, 0.6);
            return b;
        });
        return m;
    }();
    return b;
}

// Finds a word anywhere in the name, also inside a longer word. Both sides have to be in lower
// case.
bool has(const std::string& lower, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (lower.find(w) != std::string::npos) return true;
    return false;
}

// For a name outside the book: a sound of its family, turned by the name.
Buf fallback(const std::string& name, bool loops, Rng& r) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    // Between 0.8 and 1.2, drawn from the generator that the name seeded, so two names of one
    // family differ while each keeps its own pitch.
    const double p = 0.8 + 0.4 * r.unit();
    // The first family that fits wins, so the order counts: a name with both "wash" and "button"
    // in it becomes water.
    if (has(lower, {"laugh"})) return laugh(kLiam, r, p, A, 5, 0.11, 0.09);
    if (has(lower, {"cry", "sob"})) return sob(kJake, r, loops);
    if (has(lower, {"water", "shower", "splash", "wash"})) return seamless(water(2.5, r, 3000 * p, 40, 800, 3000), 0.3);
    if (has(lower, {"click", "button"})) return knock(2000 * p, 0.012, 6, 0.4, r, 0.07);
    if (has(lower, {"talk", "hello", "hi"})) return say(kLiam, "Hello!", r, 2, 1.0, 1.2);
    if (loops) {
        Buf b = tinkle(r, 2.0, 8, 900 * p, 2400 * p);
        return wrap(b, 2.0);
    }
    // The notes keep steps of 4 and 3 semitones whatever `p` is, so it is always a major chord,
    // only higher or lower and slower or quicker.
    Buf b = jingle({60 + 12 * p, 64 + 12 * p, 67 + 12 * p}, 0.09 * p, 0.6, [](double f) { return marimba(f, 0.6); });
    return b;
}

// Made at the reference loudness, with its sharpest peaks rounded off so that at level 1 it
// plays well under the mixer's limiter.
void normalise(Buf& b, bool loops) {
    // Loops are left out, since a fade at both ends would be heard as a gap each time they come
    // round.
    if (!loops) {
        // Nothing clicks at the edges.
        const std::size_t n = std::min<std::size_t>(frames(0.003), b.size() / 2);
        for (std::size_t i = 0; i < n; ++i) {
            const float g = float(i) / n;
            b[i] *= g;
            b[b.size() - 1 - i] *= g;
        }
    }
    constexpr double kPeak = 1.4, kKnee = 1.0;  // at the reference loudness
    auto level = [&] {
        // A sound 6 dB too quiet is multiplied by about 2. Near silence (-90 and below) the gain
        // stays at 1, as there is nothing to bring up but a trace of noise. The lambda scales the
        // buffer in place and returns its new peak.
        const double l = loudness(b);
        const float g = l > -90 ? static_cast<float>(std::pow(10.0, (kPlaceholderLoudness - l) / 20)) : 1.f;
        float peak = 0;
        for (float& v : b) peak = std::max(peak, std::abs(v *= g));
        return peak;
    };
    // Rounding the peaks off takes some loudness away, so the level is set and the peak checked
    // again, up to four times. Most of the shape survives, because samples under the knee are not
    // bent.
    for (int pass = 0; pass < 4; ++pass) {
        if (level() <= kPeak) return;
        for (float& v : b) {
            const double a = std::abs(v);
            if (a > kKnee) {
                // Meets the straight part at the knee with the same slope and never goes beyond
                // kPeak: 1.4 becomes about 1.30, and 3.0 just under 1.4.
                const double bent = kKnee + (kPeak - kKnee) * std::tanh((a - kKnee) / (kPeak - kKnee));
                v = static_cast<float>(v < 0 ? -bent : bent);
            }
        }
    }
    // The last word goes to the loudness: after four rounds the peak may end up a little above
    // kPeak.
    level();
}

}  // namespace

// The way in for a single sound. The generator is local and seeded from the name, so a call
// depends on no earlier one and several threads can make sounds side by side; only the book is
// shared, and it is not changed once built. The result is never empty.
std::vector<float> synthesise(const std::string& name, bool loops) {
    Rng rng(fnv1a(name));
    const auto& b = book();
    Buf out;
    if (auto it = b.find(name); it != b.end()) {
        out = it->second.make(rng);
        // Replaces the caller's flag, so that normalise() leaves the ends alone exactly when the
        // recipe was built to loop.
        loops = it->second.loops;
    } else {
        out = fallback(name, loops, rng);
    }
    // A recipe that gives nothing becomes 50 ms of silence, so what follows always has samples to
    // work on.
    if (out.empty()) out = make(0.05);
    normalise(out, loops);
    return out;
}

// Lists the book's names with their loop flags, in the sorted order of the map. It is built once
// and returned by reference.
const std::vector<BookEntry>& placeholderBook() {
    static const std::vector<BookEntry> names = [] {
        std::vector<BookEntry> v;
        // The names point into the keys of book()'s static map, which is not altered after it is
        // built, so the pointers stay good.
        for (const auto& [name, recipe] : book()) v.push_back({name.c_str(), recipe.loops});
        return v;
    }();
    return names;
}

// The 32-bit FNV-1a hash. The multiplication is meant to wrap, which unsigned arithmetic allows,
// and the bytes are read as unsigned so that those above 127 give the same value on every
// platform. A change here would alter every random detail of the placeholders.
std::uint32_t fnv1a(const std::string& s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

// Builds a 16-bit PCM WAV file in memory: a header of 44 bytes, then the samples, which must
// already be interleaved when there are several channels. One second of mono at 44100 Hz is 88200
// bytes of data and 88244 in all. The sizes are 32-bit fields, so the data has to stay below 4
// GiB.
std::vector<unsigned char> wavFile(const std::vector<float>& samples, int channels, int rate) {
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<unsigned char> out;
    out.reserve(44 + dataBytes);
    auto put32 = [&](std::uint32_t v) {
        // Lowest byte first, as WAV requires, whatever the byte order of the machine.
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
    };
    auto put16 = [&](std::uint16_t v) {
        out.push_back(static_cast<unsigned char>(v));
        out.push_back(static_cast<unsigned char>(v >> 8));
    };
    auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    tag("RIFF");
    // Counts everything after this field: the 36 header bytes that remain and the data.
    put32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(1);  // PCM
    put16(static_cast<std::uint16_t>(channels));
    put32(static_cast<std::uint32_t>(rate));
    // Bytes a second, and below it bytes a frame: 176400 and 4 for 16-bit stereo at 44100 Hz.
    put32(static_cast<std::uint32_t>(rate * 2 * channels));
    put16(static_cast<std::uint16_t>(2 * channels));
    put16(16);
    tag("data");
    put32(dataBytes);
    for (float f : samples) {
        // Values outside -1..1 are cut off first, since normalise() lets peaks reach 1.4 and they
        // would wrap round in 16 bits. Full scale is 32767 on both sides.
        long v = std::lround(std::clamp(f, -1.f, 1.f) * 32767.f);
        put16(static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    return out;
}

}  // namespace rt::sdl
