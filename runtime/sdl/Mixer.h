#pragma once
// The mixing engine: channels of sample data or streams summed into one stereo output,
// with headroom and a look-ahead limiter on the master bus so that no sum ever clips.
// Free of SDL: the audio device calls mix() from its own thread, tests call it directly.
//
// Threads: start, stop, setGain, stopAll and busy are called from one control thread (the
// frame loop); mix() from one audio thread. Control calls only queue commands under a short
// lock; all decoding and synthesis happens elsewhere (see Source), never on the frame loop.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace rt::sdl {

constexpr int kMixRate = 44100;  // frames per second of every buffer and of the output

// Sample data shared by every play of an asset: interleaved 16-bit frames of one or two
// channels, each sample worth s / 32767 * scale (stored at full scale, scaled back on mix).
struct Pcm {
    int channels = 1;
    float scale = 1;
    std::vector<std::int16_t> samples;
    std::size_t frames() const { return channels ? samples.size() / channels : 0; }
    float at(std::size_t frame, int ch) const {
        return samples[frame * channels + (channels == 2 ? ch : 0)] * (scale / 32767.f);
    }
};
// Interleaved float samples (any loudness) to a Pcm stored at full scale.
Pcm toPcm(const std::vector<float>& samples, int channels = 1);
// Resampling: the Catmull-Rom cubic between y1 and y2 at `f` (0..1), y0 and y3 the samples
// around them.
inline double cubic(double y0, double y1, double y2, double y3, double f) {
    return y1 + 0.5 * f * (y2 - y0 + f * (2 * y0 - 5 * y1 + 4 * y2 - y3 + f * (3 * (y1 - y2) + y3 - y0)));
}
// What runs past the first `length` samples added back onto the start, as a loop sounds
// when it goes round; shorter samples are padded with silence to `length`.
void wrapLoop(std::vector<float>& samples, std::size_t length);

// Sound that is made while it plays (a music file read piece by piece, a score played by a
// synthesiser). Read only by the audio thread once handed over.
class Stream {
public:
    virtual ~Stream() = default;
    // Writes up to `frames` interleaved stereo frames (adding nothing is fine) and returns
    // how many it wrote; fewer than asked means the stream has ended.
    virtual int read(float* stereo, int frames) = 0;
};

// What a channel plays. A source may still be in the making when the channel starts:
// the channel then waits, silent, and plays from the beginning once it is ready.
struct Source {
    enum State : int { Making, Ready, Failed };
    std::atomic<int> state{Making};
    std::shared_ptr<const Pcm> pcm;  // sample data, or
    std::unique_ptr<Stream> stream;  // a stream (single use: one play)
    void ready(std::shared_ptr<const Pcm> p) {
        pcm = std::move(p);
        state.store(Ready, std::memory_order_release);
    }
    void ready(std::unique_ptr<Stream> s) {
        stream = std::move(s);
        state.store(Ready, std::memory_order_release);
    }
    void fail() { state.store(Failed, std::memory_order_release); }
};

class Mixer {
public:
    // Output below full scale that the limiter keeps every sample under.
    static constexpr float kCeiling = 0.891f;  // -1 dBFS
    // Gain of the master bus before the limiter: room for a few loud sounds at once.
    static constexpr float kMasterGain = 0.5f;
    // Frames a sample spends in the limiter's look-ahead before it comes out.
    static constexpr int kLatency = 127;

    explicit Mixer(int channels);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    int channels() const { return static_cast<int>(ended_.size()); }

    // ---- control thread
    // Starts `src` on `channel` (replacing what it played) with `repeats` extra passes
    // (a Pcm source only; a stream loops by itself), from `startFrame`, at `gain`, `pan`.
    // `generation` identifies this play in busy().
    void start(int channel, std::uint32_t generation, std::shared_ptr<Source> src, int repeats,
               std::size_t startFrame, float gain, float pan);
    void stop(int channel, std::uint32_t generation);
    void setGain(int channel, std::uint32_t generation, float gain);
    void stopAll();
    // True until the play `generation` on `channel` has ended on its own (or failed).
    // Stopped plays are the caller's to forget.
    bool ended(int channel, std::uint32_t generation) const {
        return ended_[channel].load(std::memory_order_acquire) == generation;
    }

    // ---- audio thread
    // Mixes the next `frames` stereo frames into `out` (overwritten), every sample within
    // kCeiling.
    void mix(float* out, int frames);

    // How often the final guard had to cut a sample the limiter let through (should stay 0).
    std::uint64_t guardCuts() const { return guardCuts_.load(); }
    // The lowest gain the limiter applied since the mixer was made (1: never engaged).
    float lowestLimiterGain() const { return lowestGain_.load(); }

private:
    struct Command {
        enum Kind { Start, Stop, Gain, StopAll } kind = Start;
        int channel = 0;
        std::uint32_t generation = 0;
        std::shared_ptr<Source> src{};  // {}: commands that leave it out raise no warning
        int repeats = 0;
        std::size_t startFrame = 0;
        float gain = 1, pan = 0;
    };
    struct Voice {
        std::uint32_t generation = 0;
        std::shared_ptr<Source> src;
        bool live = false;
        std::size_t pos = 0;
        int repeatsLeft = 0;
        float gain = 1, target = 1;  // gain glides towards target (no zipper noise)
        float left = 1, right = 1;   // pan
        int fade = 0;                // frames left of a fade-out (tails only)
    };

    void push(Command c);
    void apply(Command& c);
    void retire(Voice& v);
    // Adds the voice into the bus; false when it has ended.
    bool render(Voice& v, float* bus, int frames, bool tail);
    void limit(float* bus, float* out, int frames);

    std::mutex lock_;
    std::vector<Command> pending_, taken_;                 // under lock_ / audio thread
    std::vector<std::shared_ptr<Source>> released_, drop_;  // audio thread -> control thread
    std::vector<std::atomic<std::uint32_t>> ended_;
    std::vector<Voice> voices_, tails_;
    std::vector<float> bus_, scratch_;

    // Look-ahead limiter: the gain each sample needs, its minimum over the look-ahead with
    // a slow release, then averaged over the look-ahead, so that the gain is already down
    // when a peak arrives and never above what any sample needs.
    static constexpr int kLook = kLatency + 1;  // frames (2.9 ms)
    std::vector<float> delayL_, delayR_, need_, held_;  // rings of kLook frames
    std::vector<std::int64_t> qPos_ = std::vector<std::int64_t>(kLook, 0);
    std::int64_t count_ = 0;
    int qHead_ = 0, qSize_ = 0;
    int at_ = 0;
    double heldSum_ = 0;
    float heldPrev_ = 1, release_ = 1;
    int resum_ = 0;
    std::atomic<std::uint64_t> guardCuts_{0};
    std::atomic<float> lowestGain_{1.f};
};

}  // namespace rt::sdl
