/*
 * Sums each channel's voices into a stereo bus and passes that bus through a look-ahead limiter.
 * Control calls only queue commands; mix() swaps the queue out, applies it, renders each channel's
 * fading tail and current voice, then limits. Sources that are done with travel back through
 * released_ and drop_, so that a later push() frees them on the control thread. Generations tie
 * the two sides together: a stop or gain change for a replaced play does nothing, and ended_
 * carries back the generation that finished.
 */
#include "Mixer.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace rt::sdl {

namespace {

constexpr int kFadeFrames = 256;              // a stopped sound fades out over 5.8 ms
constexpr float kGlide = 1 - 0.9955f;         // gain changes settle in about 5 ms
constexpr double kReleaseSeconds = 0.08;      // limiter release

}  // namespace

Pcm toPcm(const std::vector<float>& samples, int channels) {
    Pcm p;
    p.channels = channels;
    float peak = 0;
    for (float v : samples) peak = std::max(peak, std::abs(v));
    // The peak lands on 32767 whatever the loudness: with a peak of 0.5, a sample of 0.25 is
    // stored as 16384. Silence takes scale 1 to avoid dividing by zero.
    p.scale = peak > 0 ? peak : 1;
    p.samples.resize(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        p.samples[i] = static_cast<std::int16_t>(std::lround(samples[i] / p.scale * 32767.f));
    return p;
}

void wrapLoop(std::vector<float>& samples, std::size_t length) {
    // With length 4 and 6 samples, samples 4 and 5 are added to 0 and 1. Longer overhangs go round
    // as often as needed.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length, 0.f);
}

Mixer::Mixer(int channels)
    : ended_(static_cast<std::size_t>(std::max(1, channels))),
      voices_(ended_.size()),
      tails_(ended_.size()),
      delayL_(kLook, 0.f),
      delayR_(kLook, 0.f),
      need_(kLook, 1.f),
      held_(kLook, 1.f) {
    pending_.reserve(256);
    taken_.reserve(256);
    // retire() fills this only up to its capacity, so the audio thread never grows it. drop_ needs
    // the same room because the two are swapped.
    released_.reserve(4 * ended_.size());
    drop_.reserve(4 * ended_.size());
    // held_ starts as all ones, so its sum is kLook and the first average gain is 1.
    heldSum_ = kLook;
    release_ = static_cast<float>(1 - std::exp(-1.0 / (kReleaseSeconds * kMixRate)));
}

Mixer::~Mixer() = default;

void Mixer::push(Command c) {
    // Declared outside the locked block so that the sources are destroyed after the lock is
    // released, and the audio thread never waits for a destructor.
    std::vector<std::shared_ptr<Source>> gone;
    {
        std::lock_guard<std::mutex> g(lock_);
        pending_.push_back(std::move(c));
        if (!drop_.empty()) {
            gone.assign(std::make_move_iterator(drop_.begin()), std::make_move_iterator(drop_.end()));
            drop_.clear();  // keeps its room for the audio thread
        }
    }
    // Sources the audio thread let go of are freed here, off the audio thread.
}

void Mixer::start(int channel, std::uint32_t generation, std::shared_ptr<Source> src,
                  int repeats, std::size_t startFrame, float gain, float pan) {
    if (channel < 0 || channel >= channels()) return;
    // Cleared before the command is queued: done afterwards, it could wipe out an end the audio
    // thread had already reported for this play. Since 0 means nothing has ended, a play needs a
    // non-zero generation.
    ended_[channel].store(0, std::memory_order_release);
    push({.kind = Command::Start, .channel = channel, .generation = generation, .src = std::move(src),
          .repeats = std::max(0, repeats), .startFrame = startFrame, .gain = gain, .pan = std::clamp(pan, -1.f, 1.f)});
}

void Mixer::stop(int channel, std::uint32_t generation) {
    if (channel < 0 || channel >= channels()) return;
    push({.kind = Command::Stop, .channel = channel, .generation = generation});
}

void Mixer::setGain(int channel, std::uint32_t generation, float gain) {
    if (channel < 0 || channel >= channels()) return;
    push({.kind = Command::Gain, .channel = channel, .generation = generation, .gain = gain});
}

void Mixer::stopAll() { push({.kind = Command::StopAll}); }

void Mixer::retire(Voice& v) {
    if (v.src) {
        if (released_.size() < released_.capacity()) released_.push_back(std::move(v.src));
        v.src.reset();  // (full: freed here, which only happens in a flood of plays)
    }
    v.live = false;
    v.fade = 0;
}

void Mixer::apply(Command& c) {
    // Moves a live voice to the channel's one tail slot to fade out; a tail still fading there is
    // cut short. The emptied voice goes back to generation 0, so later commands for the old play
    // no longer match.
    auto toTail = [&](int ch) {
        Voice& v = voices_[ch];
        if (!v.live) return;
        Voice& t = tails_[ch];
        if (t.live) retire(t);
        t = std::move(v);
        t.fade = kFadeFrames;
        v = Voice{};
    };
    switch (c.kind) {
        case Command::Start: {
            toTail(c.channel);
            Voice& v = voices_[c.channel];
            v.generation = c.generation;
            v.src = std::move(c.src);
            v.live = v.src != nullptr;
            v.pos = c.startFrame;
            v.repeatsLeft = c.repeats;
            // Both are set, so a new play starts at its gain instead of gliding to it.
            v.gain = v.target = c.gain;
            // Panning only lowers the far side: pan -0.5 gives left 1 and right 0.5, and the
            // centre leaves both at 1.
            v.left = std::min(1.f, 1 - c.pan);
            v.right = std::min(1.f, 1 + c.pan);
            break;
        }
        case Command::Stop:
            if (voices_[c.channel].generation == c.generation) toTail(c.channel);
            break;
        case Command::Gain:
            if (voices_[c.channel].generation == c.generation) voices_[c.channel].target = c.gain;
            break;
        case Command::StopAll:
            for (int ch = 0; ch < channels(); ++ch) toTail(ch);
            break;
    }
}

bool Mixer::render(Voice& v, float* bus, int frames, bool tail) {
    Source& s = *v.src;
    // Pairs with the release store in Source::ready(), so that pcm or stream is visible once Ready
    // is read.
    const int state = s.state.load(std::memory_order_acquire);
    if (state == Source::Failed) return false;
    if (state == Source::Making) return !tail;  // waits, silent, from its beginning
    int n = tail ? std::min(frames, v.fade) : frames;
    float* out = bus;
    if (s.stream) {
        // scratch_ is shared by all streams; clearing it keeps one stream's samples from leaking
        // into another that leaves frames unwritten.
        std::fill(scratch_.begin(), scratch_.begin() + 2 * n, 0.f);
        const int got = s.stream->read(scratch_.data(), n);
        for (int i = 0; i < got; ++i) {
            v.gain += (v.target - v.gain) * kGlide;
            float g = v.gain;
            if (tail) g *= float(v.fade - i) / kFadeFrames;
            out[2 * i] += scratch_[2 * i] * g * v.left;
            out[2 * i + 1] += scratch_[2 * i + 1] * g * v.right;
        }
        if (tail) v.fade -= n;
        return got == n && (!tail || v.fade > 0);
    }
    const Pcm& p = *s.pcm;
    const std::size_t len = p.frames();
    const float k = p.scale / 32767.f;
    for (int i = 0; i < n; ++i) {
        // Checked before reading, so 2 repeats give three passes. Tails wrap too, which lets a
        // loop fade out across its seam.
        if (v.pos >= len) {
            if (v.repeatsLeft <= 0 || len == 0) {
                if (tail) v.fade = 0;
                return false;
            }
            --v.repeatsLeft;
            v.pos = 0;
        }
        v.gain += (v.target - v.gain) * kGlide;
        float g = v.gain * k;
        if (tail) g *= float(v.fade - i) / kFadeFrames;
        const std::int16_t* f = &p.samples[v.pos * p.channels];
        const float l = f[0], r = p.channels == 2 ? f[1] : f[0];
        out[2 * i] += l * g * v.left;
        out[2 * i + 1] += r * g * v.right;
        ++v.pos;
    }
    if (tail) {
        v.fade -= n;
        return v.fade > 0;
    }
    return true;
}

void Mixer::mix(float* out, int frames) {
    {
        std::lock_guard<std::mutex> g(lock_);
        taken_.swap(pending_);
        // Handed over only once push() has emptied the last batch; until then released_ keeps
        // collecting.
        if (drop_.empty()) drop_.swap(released_);
    }
    for (Command& c : taken_) apply(c);
    taken_.clear();

    if (static_cast<int>(bus_.size()) < 2 * frames) {
        bus_.resize(2 * frames);  // only on the first call or a larger device buffer
        scratch_.resize(2 * frames);
    }
    std::fill(bus_.begin(), bus_.begin() + 2 * frames, 0.f);
    for (int ch = 0; ch < channels(); ++ch) {
        Voice& t = tails_[ch];
        if (t.live && !render(t, bus_.data(), frames, true)) retire(t);
        Voice& v = voices_[ch];
        if (v.live && !render(v, bus_.data(), frames, false)) {
            // Only a voice that ends by itself is reported; tails were stopped or replaced and
            // report nothing.
            ended_[ch].store(v.generation, std::memory_order_release);
            retire(v);
        }
    }
    limit(bus_.data(), out, frames);
}

// Each frame's gain is the mean of the last kLook held minima. A peak comes out kLook - 1 frames
// after it enters, when all the values averaged already include its need, so the mean cannot
// exceed it.
void Mixer::limit(float* bus, float* out, int frames) {
    float lowest = lowestGain_.load(std::memory_order_relaxed);
    std::uint64_t cuts = 0;
    for (int i = 0; i < frames; ++i) {
        const float l = bus[2 * i] * kMasterGain, r = bus[2 * i + 1] * kMasterGain;
        const float peak = std::max(std::abs(l), std::abs(r));
        // A hair under the ceiling, so that rounding never lifts a sample over it.
        constexpr float kAim = kCeiling * 0.999f;
        // A peak of 2 needs a gain of about 0.445; anything up to kAim needs none.
        const float need = peak > kAim ? kAim / peak : 1.f;
        // The least need over the look-ahead: a queue of rising needs (oldest first).
        const std::int64_t n = count_++;
        while (qSize_ > 0 && qPos_[qHead_] <= n - kLook) qHead_ = (qHead_ + 1) % kLook, --qSize_;
        while (qSize_ > 0 && need_[(qHead_ + qSize_ - 1) % kLook] >= need) --qSize_;
        const int back = (qHead_ + qSize_) % kLook;
        // The head is always the window's minimum. After needs 0.8, 0.5, 0.7, the 0.5 has removed
        // the 0.8, and 0.7 waits to take over when 0.5 expires.
        need_[back] = need;
        qPos_[back] = n;
        ++qSize_;
        const float wmin = need_[qHead_];
        // Down at once, up again slowly.
        const float h = std::min(wmin, heldPrev_ + (1 - heldPrev_) * release_);
        heldPrev_ = h;
        // held_[at_] is the oldest value, so swapping it for h keeps the sum over exactly kLook
        // frames.
        heldSum_ += h - held_[at_];
        held_[at_] = h;
        if (++resum_ == 4096) {  // keep the running sum from drifting
            resum_ = 0;
            heldSum_ = 0;
            for (float v : held_) heldSum_ += v;
        }
        const float g = static_cast<float>(heldSum_ / kLook);
        lowest = std::min(lowest, g);
        delayL_[at_] = l;
        delayR_[at_] = r;
        at_ = (at_ + 1) % kLook;  // now the oldest sample, kLook - 1 frames back
        float yl = delayL_[at_] * g, yr = delayR_[at_] * g;
        if (std::abs(yl) > kCeiling || std::abs(yr) > kCeiling) {
            ++cuts;
            yl = std::clamp(yl, -kCeiling, kCeiling);
            yr = std::clamp(yr, -kCeiling, kCeiling);
        }
        out[2 * i] = yl;
        out[2 * i + 1] = yr;
    }
    lowestGain_.store(lowest, std::memory_order_relaxed);
    if (cuts) guardCuts_.fetch_add(cuts, std::memory_order_relaxed);
}

}  // namespace rt::sdl
