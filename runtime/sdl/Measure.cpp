/*
 * Measures sampled sound at kMixRate: loudness, a picture of the spectrum over time and the
 * distance between two of those, pitch, average spectrum, and how well a loop closes. The results
 * build on each other: envelope() takes loudness() as its zero level and distance() compares its
 * frames, pitch() condenses pitchTrack(), and seam() uses frameLevels(). fft() serves both
 * envelope() and the averaged spectrum. Apart from the band table that envelope() builds on its
 * first call, nothing is kept between calls.
 */
#include "Measure.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>

#include "Mixer.h"

namespace rt::sdl {

namespace {

constexpr double kPi = 3.14159265358979323846;

// A second-order filter whose coefficients are already divided by a0. z1 and z2 carry the past of
// the signal, so each stage and each sound needs a fresh instance.
struct Biquad {
    double b0, b1, b2, a1, a2, z1 = 0, z2 = 0;
    double run(double x) {
        double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// The two K-weighting stages of a loudness meter (a high shelf for the head, a high pass),
// at kMixRate.
std::vector<double> kWeighted(const std::vector<float>& x) {
    const double fs = kMixRate;
    double K = std::tan(kPi * 1681.974450955533 / fs);
    const double Vh = std::pow(10.0, 3.999843853973347 / 20), Vb = std::pow(Vh, 0.4996667741545416);
    double Q = 0.7071752369554196, a0 = 1 + K / Q + K * K;
    Biquad shelf{(Vh + Vb * K / Q + K * K) / a0, 2 * (K * K - Vh) / a0, (Vh - Vb * K / Q + K * K) / a0,
                 2 * (K * K - 1) / a0, (1 - K / Q + K * K) / a0};
    K = std::tan(kPi * 38.13547087602444 / fs);
    Q = 0.5003270373238773;
    a0 = 1 + K / Q + K * K;
    Biquad high{1, -2, 1, 2 * (K * K - 1) / a0, (1 - K / Q + K * K) / a0};
    std::vector<double> y(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) y[i] = high.run(shelf.run(x[i]));
    return y;
}

// Transforms in place and without scaling; the size must be a power of two.
void fft(std::vector<std::complex<double>>& a) {
    const std::size_t n = a.size();
    // j runs through the bit-reversed values of i: with n = 8, index 1 (001) pairs with 4 (100).
    // The i < j test swaps each pair once; a second swap would undo it.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const double ang = -2 * kPi / double(len);
        const std::complex<double> w(std::cos(ang), std::sin(ang));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> v(1);
            for (std::size_t j = 0; j < len / 2; ++j) {
                auto u = a[i + j], t = a[i + j + len / 2] * v;
                a[i + j] = u + t;
                a[i + j + len / 2] = u - t;
                v *= w;
            }
        }
    }
}

double mel(double hz) { return 2595 * std::log10(1 + hz / 700); }
double hzOfMel(double m) { return 700 * (std::pow(10.0, m / 2595) - 1); }

}  // namespace

double loudness(const std::vector<float>& mono) {
    const std::vector<double> y = kWeighted(mono);
    const std::size_t block = kMixRate / 10, hop = block / 2;
    std::vector<double> ms;
    if (y.size() < block) {
        // Shorter than a block: measured over a block, the rest silence.
        double s = 0;
        for (double v : y) s += v * v;
        ms.push_back(s / block);
    }
    for (std::size_t at = 0; at + block <= y.size(); at += hop) {
        double s = 0;
        for (std::size_t i = at; i < at + block; ++i) s += y[i] * y[i];
        ms.push_back(s / block);
    }
    auto lufs = [](double m) { return -0.691 + 10 * std::log10(std::max(m, 1e-12)); };
    // Averages the power, not the decibels, of the blocks strictly above the gate; 0 means no
    // block passed.
    auto gatedMean = [&](double gate) {
        double s = 0;
        int n = 0;
        for (double m : ms)
            if (lufs(m) > gate) s += m, ++n;
        return n ? s / n : 0.0;
    };
    const double absolute = gatedMean(-70);
    if (absolute <= 0) return -100;
    // The second gate sits 10 dB below the mean of the first pass, so pauses do not pull the
    // result down. With as many blocks at -20 as at -50, the first mean is about -23, the gate
    // -33, and the result -20.
    const double relative = gatedMean(lufs(absolute) - 10);
    return relative > 0 ? lufs(relative) : -100;
}

std::vector<float> toMono(const std::vector<float>& stereo) {
    std::vector<float> m(stereo.size() / 2);
    for (std::size_t i = 0; i < m.size(); ++i) m[i] = 0.5f * (stereo[2 * i] + stereo[2 * i + 1]);
    return m;
}

Envelope envelope(const std::vector<float>& mono, double maxSeconds) {
    constexpr int kWindow = 1024, kHop = kMixRate / 50;
    // Levels are stored relative to this, so the same sound at another volume gives nearly the
    // same envelope. It is taken over the whole sound even when maxSeconds cuts the frames short.
    const double ref = loudness(mono);
    const std::size_t len = std::min(mono.size(), static_cast<std::size_t>(maxSeconds * kMixRate));
    // Triangular mel bands over the FFT bins.
    static const std::vector<std::vector<std::pair<int, double>>> bands = [] {
        std::vector<std::vector<std::pair<int, double>>> b(Envelope::kBands);
        const double lo = mel(60), hi = mel(16000);
        // Band k rises from edge k to its peak at k + 1 and falls to zero at k + 2, hence two more
        // edges than bands. Even spacing in mel makes the low bands narrower in Hz.
        std::vector<double> edges;
        for (int i = 0; i < Envelope::kBands + 2; ++i)
            edges.push_back(hzOfMel(lo + (hi - lo) * i / (Envelope::kBands + 1)));
        for (int k = 0; k < Envelope::kBands; ++k)
            for (int bin = 1; bin < kWindow / 2; ++bin) {
                const double f = double(bin) * kMixRate / kWindow;
                double w = 0;
                if (f > edges[k] && f <= edges[k + 1]) w = (f - edges[k]) / (edges[k + 1] - edges[k]);
                else if (f > edges[k + 1] && f < edges[k + 2]) w = (edges[k + 2] - f) / (edges[k + 2] - edges[k + 1]);
                if (w > 0) b[k].push_back({bin, w});
            }
        // Narrow low bands may fall between bins: give each at least its nearest bin.
        for (int k = 0; k < Envelope::kBands; ++k)
            if (b[k].empty())
                b[k].push_back({std::max(1, int(std::lround(edges[k + 1] * kWindow / kMixRate))), 1.0});
        return b;
    }();
    Envelope e;
    std::vector<std::complex<double>> buf(kWindow);
    const double floorDb = -60;
    for (std::size_t at = 0; at < std::max<std::size_t>(len, 1); at += kHop) {
        for (int i = 0; i < kWindow; ++i) {
            const std::size_t k = at + i;
            const double hann = 0.5 - 0.5 * std::cos(2 * kPi * i / (kWindow - 1));
            buf[i] = k < len ? mono[k] * hann : 0.0;
        }
        fft(buf);
        for (int k = 0; k < Envelope::kBands; ++k) {
            // Dividing by the weights makes wide and narrow bands comparable. A full-scale sine
            // peaks at about 1024 / 4 = 256 under the Hann window, hence the reference power 256 *
            // 256 = kWindow * kWindow / 16.
            double p = 0, wsum = 0;
            for (auto [bin, w] : bands[k]) p += w * std::norm(buf[bin]), wsum += w;
            // Scaled so that a full-scale sine reads about 0 dB in its band.
            const double db = 10 * std::log10(std::max(p / std::max(wsum, 1e-9), 1e-20) / (kWindow * kWindow / 16.0));
            e.frames.push_back(static_cast<float>(std::max(db - ref, floorDb)));
        }
        if (at + kHop >= len) break;
    }
    return e;
}

// Returns the mean difference in dB per heard frame pair along the best alignment: 0 for equal
// envelopes, 60 when just one is empty or no path reaches the end.
double distance(const Envelope& a, const Envelope& b) {
    const int n = a.count(), m = b.count();
    if (n == 0 || m == 0) return n == m ? 0 : 60;
    // Frames where both sounds are silent cost nothing and do not count: two sounds are not
    // alike for sharing long pauses.
    auto loudest = [](const Envelope& e, int i) {
        return *std::max_element(&e.frames[i * Envelope::kBands], &e.frames[(i + 1) * Envelope::kBands]);
    };
    std::vector<float> topA(n), topB(m);
    for (int i = 0; i < n; ++i) topA[i] = loudest(a, i);
    for (int j = 0; j < m; ++j) topB[j] = loudest(b, j);
    constexpr float kQuiet = -45;
    // Over the bands either sound is heard in (bands silent in both agree on nothing).
    auto cost = [&](int i, int j) {
        double s = 0;
        int heard = 0;
        const float* x = &a.frames[i * Envelope::kBands];
        const float* y = &b.frames[j * Envelope::kBands];
        for (int k = 0; k < Envelope::kBands; ++k)
            if (std::max(x[k], y[k]) > kQuiet) s += std::abs(x[k] - y[k]), ++heard;
        return heard ? s / heard : 0.0;
    };
    auto counts = [&](int i, int j) { return topA[i] > kQuiet || topB[j] > kQuiet ? 1 : 0; };
    // Dynamic time warping within a band around the diagonal, allowing a copy up to about
    // a third faster or slower; the cost is the mean along the path.
    const int width = std::max(8, std::max(n, m) / 3);
    const double inf = std::numeric_limits<double>::infinity();
    // Two rows are enough, as a cell looks only at its left neighbour and the row before. Infinity
    // marks cells with no path; the lengths are not cleared, since a stale one never counts
    // without a finite cost.
    std::vector<double> prev(m, inf), cur(m, inf);
    std::vector<int> prevLen(m, 0), curLen(m, 0);
    for (int i = 0; i < n; ++i) {
        std::fill(cur.begin(), cur.end(), inf);
        // Maps frame i onto the length of b, so the band follows the diagonal when the lengths
        // differ: with n = 101 and m = 51, i = 50 is centred on 25.
        const int centre = static_cast<int>(std::lround(double(i) * (m - 1) / std::max(1, n - 1)));
        const int lo = std::max(0, centre - width), hi = std::min(m - 1, centre + width);
        for (int j = lo; j <= hi; ++j) {
            double best = inf;
            int len = 0;
            if (i == 0 && j == 0) best = 0;
            if (i > 0 && prev[j] < best) best = prev[j], len = prevLen[j];
            if (j > 0 && cur[j - 1] < best) best = cur[j - 1], len = curLen[j - 1];
            if (i > 0 && j > 0 && prev[j - 1] <= best) best = prev[j - 1], len = prevLen[j - 1];
            if (best == inf) continue;
            const int c = counts(i, j);
            cur[j] = best + (c ? cost(i, j) : 0);
            curLen[j] = len + c;
        }
        std::swap(prev, cur);
        std::swap(prevLen, curLen);
    }
    // After the last swap prev holds the final row. One frame against 30 gives a width of 10, so
    // column 29 stays out of reach.
    if (prev[m - 1] == inf) return 60;
    return prevLen[m - 1] ? prev[m - 1] / prevLen[m - 1] : 0;
}

std::vector<double> pitchTrack(const std::vector<float>& full, double lowHz, double highHz) {
    // At half the rate (enough for voices up to 6 kHz), four times less work.
    constexpr double rate = kMixRate / 2.0;
    std::vector<float> mono(full.size() / 2);
    for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = 0.5f * (full[2 * i] + full[2 * i + 1]);
    const int win = static_cast<int>(rate / 25), hop = win / 2;
    const int minLag = static_cast<int>(rate / highHz), maxLag = static_cast<int>(rate / lowHz);
    double loud = 0;
    for (float v : mono) loud = std::max(loud, double(std::abs(v)));
    std::vector<double> track;
    std::vector<double> d(maxLag + 1, 0);
    // Each frame also reads maxLag samples beyond its window; a sound too short for that gives an
    // empty track.
    for (std::size_t at = 0; at + win + maxLag < mono.size(); at += hop) {
        track.push_back(0);
        double e0 = 0;
        for (int i = 0; i < win; ++i) e0 += mono[at + i] * mono[at + i];
        if (e0 / win < loud * loud * 1e-3) continue;  // too quiet to be voiced
        // Normalised difference of the frame and its shifted copy (as in YIN), first dip.
        double running = 0;
        for (int lag = 1; lag <= maxLag; ++lag) {
            double s = 0;
            for (int i = 0; i < win; ++i) {
                const double diff = mono[at + i] - mono[at + i + lag];
                s += diff * diff;
            }
            running += s;
            // The difference divided by the mean of all differences up to this lag, which is why
            // the sum starts at lag 1 and not at minLag.
            d[lag] = s * lag / std::max(running, 1e-12);
        }
        // Taking the first dip and not the deepest avoids a multiple of the period, which would
        // fit about as well and read an octave or more too low. The loop ends before maxLag
        // because it reads d[lag + 1].
        for (int lag = minLag; lag < maxLag; ++lag)
            if (d[lag] < 0.2 && d[lag] <= d[lag + 1]) {
                track.back() = rate / lag;
                break;
            }
    }
    return track;
}

double pitch(const std::vector<float>& mono, double lowHz, double highHz) {
    std::vector<double> found;
    for (double f : pitchTrack(mono, lowHz, highHz))
        if (f > 0) found.push_back(f);
    if (found.size() < 2) return 0;
    std::nth_element(found.begin(), found.begin() + found.size() / 2, found.end());
    return found[found.size() / 2];
}

namespace {
// The power spectrum averaged over the sound, 4096-point frames.
std::vector<double> meanSpectrum(const std::vector<float>& mono) {
    constexpr int kN = 4096;
    std::vector<double> sum(kN / 2, 0);
    std::vector<std::complex<double>> buf(kN);
    for (std::size_t at = 0; at < std::max<std::size_t>(mono.size(), 1); at += kN / 2) {
        for (int i = 0; i < kN; ++i)
            buf[i] = at + i < mono.size() ? mono[at + i] * (0.5 - 0.5 * std::cos(2 * kPi * i / (kN - 1))) : 0.0;
        fft(buf);
        // Summed without dividing by the frame count: the callers compare bins or form a ratio,
        // where a common factor cancels.
        for (int k = 0; k < kN / 2; ++k) sum[k] += std::norm(buf[k]);
        if (at + kN >= mono.size()) break;
    }
    return sum;
}
// The 4096 has to match kN in meanSpectrum().
constexpr double kBinHz = double(kMixRate) / 4096;
}  // namespace

double dominantHz(const std::vector<float>& mono) {
    std::vector<double> p = meanSpectrum(mono);
    // Bin 0, the constant offset, is left out. Silence leaves best at 1 and so reports kBinHz, not
    // 0.
    std::size_t best = 1;
    for (std::size_t k = 2; k < p.size(); ++k)
        if (p[k] > p[best]) best = k;
    return best * kBinHz;
}

double centroidHz(const std::vector<float>& mono) {
    std::vector<double> p = meanSpectrum(mono);
    double s = 0, w = 0;
    for (std::size_t k = 1; k < p.size(); ++k) s += p[k] * k * kBinHz, w += p[k];
    return w > 0 ? s / w : 0;
}

std::vector<double> frameLevels(const std::vector<float>& mono, double frameSeconds) {
    const std::size_t n = std::max<std::size_t>(1, static_cast<std::size_t>(frameSeconds * kMixRate));
    std::vector<double> out;
    for (std::size_t at = 0; at < mono.size(); at += n) {
        double s = 0;
        const std::size_t end = std::min(mono.size(), at + n);
        for (std::size_t i = at; i < end; ++i) s += double(mono[i]) * mono[i];
        // A partial last frame is still divided by the full n, so it reads lower than it sounds;
        // silence bottoms out at -100 dB.
        out.push_back(10 * std::log10(std::max(s / n, 1e-10)));
    }
    return out;
}

Seam seam(const std::vector<float>& loop) {
    Seam s;
    const std::size_t n = loop.size();
    // Under 0.2 s the default Seam is returned, which also keeps the reads below within the loop.
    if (n < 2 * kMixRate / 10) return s;
    // Typical change between neighbours over 5 ms on each side of the seam.
    double typical = 0;
    const int span = kMixRate / 200;
    for (int i = 1; i <= span; ++i) {
        typical += std::abs(loop[i] - loop[i - 1]);
        typical += std::abs(loop[n - i] - loop[n - i - 1]);
    }
    typical /= 2.0 * span;
    double rms = 0;
    for (int i = 0; i < span; ++i) rms += double(loop[i]) * loop[i] + double(loop[n - 1 - i]) * loop[n - 1 - i];
    rms = std::sqrt(rms / (2.0 * span));
    const double jump = std::abs(loop.front() - loop.back());
    // The jump is counted in typical sample steps: 0.05 against a typical 0.01 gives 5. The other
    // two limits stop a very smooth or silent loop from turning a tiny jump into a huge ratio.
    s.jump = jump / std::max({typical, 0.05 * rms, 1e-5});
    std::vector<double> levels = frameLevels(loop, 0.02);
    if (levels.size() * (kMixRate / 50) > n) levels.pop_back();  // a partial last frame
    const double top = *std::max_element(levels.begin(), levels.end());
    // Levels more than 50 dB below the loudest are raised to that line, so near-silence does not
    // produce large steps.
    for (double& l : levels) l = std::max(l, top - 50);
    for (std::size_t i = 1; i < levels.size(); ++i)
        s.innerStepDb = std::max(s.innerStepDb, std::abs(levels[i] - levels[i - 1]));
    // These two frames meet when the loop repeats; innerStepDb gives the largest step inside the
    // loop for comparison.
    s.levelStepDb = std::abs(levels.front() - levels.back());
    return s;
}

}  // namespace rt::sdl
