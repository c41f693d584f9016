// The sound backend: channels on our own mixer (Mixer.h), fed by a loader thread that makes
// placeholders, reads sound files and opens music streams, so that a play on the frame loop
// only queues work. Handles carry the channel's generation so that a stale one never
// reaches the sound that took the channel later.
#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "Mixer.h"
#include "Score.h"
#include "Sdl.h"
#include "SoundFile.h"
#include "Synth.h"
#include "runtime/Module.h"

#ifndef VETWICK_SOURCE_DIR
// Used when the build passes no source directory: the asset path is then relative to the directory
// the program was started in.
#define VETWICK_SOURCE_DIR "."
#endif

namespace rt::sdl {

namespace {

// A steady clock, so changing the system's time cannot lengthen or cut short the plays timed
// without a device.
double nowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// Decides whether an asset name may become part of a file name. Letters, digits, '_' and '-' pass,
// up to 100 characters; "bell-2" does, while "a/b" and "a.b" do not, so a name cannot lead out of
// the sound directory.
bool plainName(const std::string& s) {
    if (s.empty() || s.size() > 100) return false;
    return std::all_of(s.begin(), s.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-';
    });
}

std::string findSoundDir() {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (std::string d : {executableDir() + "assets/sound/",
                          executableDir() + "../share/vetwick/assets/sound/",
                          std::string(VETWICK_SOURCE_DIR) + "/assets/sound/"})
        if (fs::is_directory(d, ec)) return d;
    // The source tree's path is returned even when it does not exist. The result therefore always
    // ends in '/', and file lookups there simply find nothing.
    return std::string(VETWICK_SOURCE_DIR) + "/assets/sound/";
}

// One worker that does everything slow, most urgent first.
class Loader {
public:
    Loader() : thread_([this] { run(); }) {}
    // Waits for the job in hand to finish; jobs still queued are dropped without being run.
    ~Loader() {
        {
            std::lock_guard<std::mutex> g(lock_);
            quit_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    void later(std::function<void()> job) { add(std::move(job), false); }
    // Urgent jobs go to the front, so of several waiting ones the last one added runs first. A
    // play asked for while others wait overtakes them.
    void now(std::function<void()> job) { add(std::move(job), true); }
    bool idleWithin(double ms) {
        std::unique_lock<std::mutex> g(lock_);
        // An empty queue is not enough, because the last job may still be running: busy_ covers
        // the time between taking a job and finishing it.
        return done_.wait_for(g, std::chrono::duration<double, std::milli>(ms),
                              [&] { return jobs_.empty() && !busy_; });
    }

private:
    void add(std::function<void()> job, bool urgent) {
        {
            std::lock_guard<std::mutex> g(lock_);
            if (urgent) jobs_.push_front(std::move(job));
            else jobs_.push_back(std::move(job));
        }
        wake_.notify_one();
    }
    void run() {
        std::unique_lock<std::mutex> g(lock_);
        for (;;) {
            wake_.wait(g, [&] { return quit_ || !jobs_.empty(); });
            if (quit_) return;
            auto job = std::move(jobs_.front());
            jobs_.pop_front();
            busy_ = true;
            // The lock is released while the job runs, so add() on the frame loop never waits for
            // slow work.
            g.unlock();
            job();
            g.lock();
            busy_ = false;
            if (jobs_.empty()) done_.notify_all();
        }
    }
    std::mutex lock_;
    std::condition_variable wake_, done_;
    std::deque<std::function<void()>> jobs_;
    bool quit_ = false, busy_ = false;
    // Declared last because the thread starts in the constructor and uses the mutex, conditions,
    // queue and flags at once; they must be built before it.
    std::thread thread_;
};

// An effect's sound, made once and shared by its plays.
struct Effect {
    std::shared_ptr<Source> src = std::make_shared<Source>();
    bool made() const { return src->state.load(std::memory_order_acquire) == Source::Ready; }
    // The state is checked before pcm is touched, because the loader thread fills pcm in while
    // other threads may ask for the length.
    std::size_t frames() const { return made() ? src->pcm->frames() : 0; }
    double seconds() const { return made() ? double(frames()) / kMixRate : -1; }  // -1 until made
};

struct Channel {
    // Raised by each play that takes the channel. 0 means the channel was never used, and valid()
    // refuses it.
    std::uint32_t generation = 0;
    bool active = false;  // started and not stopped
    bool startsPastEnd = false;
    std::shared_ptr<Source> src;
    std::shared_ptr<Effect> effect;
    // Without a device, a one-shot effect is busy for its length from its start.
    double playedMs = 0, startMs = 0;
    int repeats = 0;
};

}  // namespace

struct SdlAudio::Impl {
    Config cfg;
    bool device = false, audioInit = false;
    SDL_AudioDeviceID dev = 0;
    int total = 0;
    // Where the next search for a free channel begins, counted within its own group of channels.
    int nextMusic = 0, nextEffect = 0;
    Mixer mixer;
    // Music channels come first, effects after them: with 2 and 128, music has 0 to 1 and effects
    // 2 to 129. Neither this list nor `effects` has a lock, so loader jobs must not touch them;
    // they get their own shared pointers instead.
    std::vector<Channel> ch;
    std::map<std::string, std::shared_ptr<Effect>> effects;
    std::shared_ptr<MusicSynth> synth;  // loader thread only
    bool synthTried = false;
    std::unique_ptr<Loader> loader;

    // The counts are raised to at least 1 here just as the SdlAudio constructor does for cfg. The
    // two must agree, or play() would compute channels beyond `total`. The mixer is sized from
    // `total`, which must stay declared before it.
    explicit Impl(const Config& c)
        : cfg(c), total(std::max(1, c.effectChannels) + std::max(1, c.musicChannels)), mixer(total) {}

    bool mixing() const { return device || cfg.pull; }

    // Whether a channel is taken. When the output is mixed the mixer decides; otherwise it is
    // worked out from the clock.
    bool busy(int c) const {
        const Channel& st = ch[c];
        if (!st.active || st.startsPastEnd) return false;
        if (mixing()) return !mixer.ended(c, st.generation);
        // Without a device: a one-shot lasts its length once that is known.
        if (st.repeats > 0 || !st.effect) return true;
        const double s = st.effect->seconds();
        if (s >= 0 && st.startMs >= s * 1000) return false;
        // An effect not made yet counts as busy, its length being unknown. After that the skipped
        // beginning is taken off: a 2 s sound started at 500 ms is busy for 1500 ms after its
        // play.
        return s < 0 || nowMs() < st.playedMs + s * 1000 - st.startMs;
    }
    // A handle holds only while its generation is the channel's current one. It stays valid after
    // stop(), until another play takes the channel, but busy() is then false.
    bool valid(ChannelHandle h) const {
        return h.channel >= 0 && h.channel < total && h.generation != 0 &&
               ch[h.channel].generation == h.generation;
    }

    std::string fileFor(const std::string& name) const {
        if (!plainName(name)) return "";
        std::error_code ec;
        // The order is the preference: with both an .ogg and a .wav present, the .ogg is used.
        for (const char* ext : {".ogg", ".wav", ".flac"}) {
            std::string path = cfg.soundDir + name + ext;
            if (std::filesystem::exists(path, ec)) return path;
        }
        return "";
    }

    // The loader's part of an effect: its file, or else its placeholder.
    void makeEffect(const std::string& name, bool loops, const std::shared_ptr<Effect>& e) {
        std::shared_ptr<const Pcm> pcm;
        if (std::string path = fileFor(name); !path.empty()) {
            std::string error;
            pcm = readSoundFile(path, error);
            if (!pcm) std::fprintf(stderr, "sound: cannot read %s: %s\n", path.c_str(), error.c_str());
        }
        // Also reached when a file exists but cannot be read, so the effect still becomes ready
        // and plays waiting for it are not left hanging.
        if (!pcm) pcm = std::make_shared<Pcm>(toPcm(synthesise(name, loops)));
        e->src->ready(std::move(pcm));
    }

    std::shared_ptr<Effect> effect(const std::string& name, bool loops) {
        // `loops` counts only when the sound is first made; later plays share that sound until
        // forget() drops it.
        auto& e = effects[name];
        if (!e) {
            e = std::make_shared<Effect>();
            // The job copies the shared pointer, so forget() may erase the map entry while the job
            // is still waiting or running.
            loader->now([this, name, loops, e] { makeEffect(name, loops, e); });
        }
        return e;
    }

    void makeSynth() {
        // One attempt only: after a failure, later music goes straight to the plain rendering
        // instead of trying the sound font again.
        if (synthTried) return;
        synthTried = true;
        std::string error;
        synth = MusicSynth::make(error);
        if (!synth) std::fprintf(stderr, "sound: music plays without a synthesiser (%s)\n", error.c_str());
    }

    // The loader's part of a music play: a stream of its file, or of its score.
    void openMusic(const std::string& name, int repeats, std::size_t startFrame,
                   const std::shared_ptr<Source>& src) {
        std::string error;
        if (std::string path = fileFor(name); !path.empty()) {
            if (auto s = openSoundFile(path, repeats, startFrame, error)) return src->ready(std::move(s));
            std::fprintf(stderr, "sound: cannot read %s: %s\n", path.c_str(), error.c_str());
        }
        auto score = placeholderScore(name);
        // Usually done already by the job queued in the constructor, but a music job added before
        // that one began runs ahead of it.
        makeSynth();
        if (synth) {
            if (auto s = synth->play(score, repeats, startFrame)) return src->ready(std::move(s));
        } else if (!score->parts.empty()) {
            // No synthesiser: the tune rendered plainly, played as a loop of samples.
            auto pcm = std::make_shared<Pcm>(toPcm(renderScore(*score, true), 2));
            class Looped : public Stream {
            public:
                Looped(std::shared_ptr<const Pcm> p, int r, std::size_t at) : p_(std::move(p)), left_(r), at_(at) {}
                // Adds to `out` rather than overwriting it. Returning fewer frames than asked for
                // marks the end.
                int read(float* out, int frames) override {
                    const std::size_t len = p_->frames();
                    for (int i = 0; i < frames; ++i) {
                        if (at_ >= len) {
                            // `left_` counts the passes still to come after the current one: with
                            // repeats 1 the first end wraps round and leaves 0, and the second end
                            // stops, giving two passes. The length check keeps an empty tune from
                            // wrapping for ever.
                            if (left_-- <= 0 || len == 0) return i;
                            at_ = 0;
                        }
                        out[2 * i] += p_->at(at_, 0);
                        out[2 * i + 1] += p_->at(at_, 1);
                        ++at_;
                    }
                    return frames;
                }
            private:
                std::shared_ptr<const Pcm> p_;
                int left_;
                std::size_t at_;
            };
            // A start beyond one pass is wrapped into the loop: frame 250 of a 100-frame tune
            // becomes frame 50. The max avoids dividing by zero for an empty tune.
            return src->ready(std::make_unique<Looped>(pcm, repeats, startFrame % std::max<std::size_t>(1, pcm->frames())));
        }
        // Reached when the score has no parts or the synthesiser gives no stream; without it the
        // source would stay pending.
        src->fail();
    }
};

SdlAudio::SdlAudio() : SdlAudio(Config{}) {}

SdlAudio::SdlAudio(Config config) : impl_(std::make_unique<Impl>(config)) {
    Impl& m = *impl_;
    m.cfg.effectChannels = std::max(1, m.cfg.effectChannels);
    m.cfg.musicChannels = std::max(1, m.cfg.musicChannels);
    if (m.cfg.soundDir.empty()) m.cfg.soundDir = findSoundDir();
    if (m.cfg.soundDir.back() != '/') m.cfg.soundDir += '/';
    m.ch.resize(m.total);
    m.loader = std::make_unique<Loader>();

    if (m.cfg.openDevice && !m.cfg.pull && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        m.audioInit = true;
        SDL_AudioSpec want{}, have{};
        want.freq = kMixRate;
        want.format = AUDIO_F32SYS;
        want.channels = 2;
        want.samples = 1024;
        want.userdata = &m.mixer;
        want.callback = [](void* user, Uint8* stream, int len) {
            // Runs on SDL's audio thread. `len` is in bytes and a stereo float frame takes 8, so
            // 8192 bytes are 1024 frames.
            static_cast<Mixer*>(user)->mix(reinterpret_cast<float*>(stream),
                                           len / int(2 * sizeof(float)));
        };
        // SDL converts to whatever the device wants; we always mix 44.1 kHz stereo float.
        m.dev = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (m.dev) {
            m.device = true;
            // SDL opens devices paused; this starts the callbacks.
            SDL_PauseAudioDevice(m.dev, 0);
        } else {
            std::fprintf(stderr, "sound: no audio device (%s); playing silently\n", SDL_GetError());
        }
    }
    if (m.mixing()) {
        // The music synthesiser takes a moment to read its sound font: start on it at once.
        m.loader->now([&m] { m.makeSynth(); });
    }
}

SdlAudio::~SdlAudio() {
    Impl& m = *impl_;
    if (m.dev) SDL_CloseAudioDevice(m.dev);  // no more callbacks after this
    // Joins the thread while the rest of Impl still exists, since the jobs use Impl through plain
    // pointers and references.
    m.loader.reset();
    if (m.audioInit) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::hasDevice() const { return impl_->device; }
const std::string& SdlAudio::soundDir() const { return impl_->cfg.soundDir; }

std::optional<ChannelHandle> SdlAudio::play(const std::string& asset, double startMs, int repeats,
                                            double level, double pan, bool music) {
    Impl& m = *impl_;
    const int first = music ? 0 : m.cfg.musicChannels;
    const int count = music ? m.cfg.musicChannels : m.cfg.effectChannels;
    // A reference, so that the new position below is stored in the group's own counter.
    int& rotor = music ? m.nextMusic : m.nextEffect;
    int c = -1;
    for (int i = 0; i < count && c < 0; ++i) {
        // The search starts after the channel taken last and wraps round. With 2 music channels,
        // 128 effect channels and a counter of 127, an effect tries channel 129 first and then 2.
        int cand = first + (rotor + i) % count;
        if (!m.busy(cand)) c = cand;
    }
    if (c < 0) return std::nullopt;
    rotor = (c - first + 1) % count;

    Channel& st = m.ch[c];
    // Makes every older handle to this channel stale. When the counter overflows it skips 0, which
    // marks an invalid handle.
    if (++st.generation == 0) ++st.generation;
    repeats = std::max(0, repeats);
    startMs = std::max(0.0, startMs);
    // At 44.1 kHz a start of 500 ms is frame 22050.
    const auto startFrame = static_cast<std::size_t>(startMs / 1000 * kMixRate);
    st.active = true;
    st.startsPastEnd = false;
    st.effect.reset();
    st.repeats = repeats;
    st.playedMs = nowMs();
    st.startMs = startMs;

    if (music) {
        st.src = std::make_shared<Source>();
        if (m.mixing()) {
            auto src = st.src;
            m.loader->now([&m, asset, repeats, startFrame, src] { m.openMusic(asset, repeats, startFrame, src); });
        } else {
            st.repeats = std::max(repeats, 1);  // silent music plays until stopped
        }
    } else {
        // Asked for even when nothing is mixed, because busy() needs the effect's length to end a
        // silent one-shot.
        auto e = m.effect(asset, repeats > 0);
        st.src = e->src;
        st.effect = e;
        const double s = e->seconds();
        // Can only be told for a sound already made. The caller still gets a handle, but
        // isPlaying() is false at once and the channel is free again.
        if (s >= 0 && startMs >= s * 1000) st.startsPastEnd = true;  // plays nothing
    }
    // The source may still be pending here. Music passes 0 for repeats and start because
    // openMusic() has built both into the stream; passing them again would apply them twice.
    if (m.mixing() && !st.startsPastEnd)
        m.mixer.start(c, st.generation, st.src, music ? 0 : repeats, music ? 0 : startFrame,
                      static_cast<float>(std::max(0.0, level)), static_cast<float>(pan));
    return ChannelHandle{c, st.generation};
}

void SdlAudio::stop(ChannelHandle h) {
    Impl& m = *impl_;
    if (!m.valid(h)) return;
    Channel& st = m.ch[h.channel];
    if (m.mixing() && st.active) m.mixer.stop(h.channel, h.generation);
    st.active = false;
    // Dropping these lets a forgotten effect's samples go once nothing else holds them.
    st.src.reset();
    st.effect.reset();
}

void SdlAudio::setLevel(ChannelHandle h, double level) {
    Impl& m = *impl_;
    if (m.valid(h) && m.mixing())
        m.mixer.setGain(h.channel, h.generation, static_cast<float>(std::max(0.0, level)));
}

bool SdlAudio::isPlaying(ChannelHandle h) const {
    return impl_->valid(h) && impl_->busy(h.channel);
}

// Generations are left as they are: old handles stay valid but report not playing, because no
// channel is active any more.
void SdlAudio::stopAll() {
    Impl& m = *impl_;
    if (m.mixing()) m.mixer.stopAll();
    for (Channel& st : m.ch) {
        st.active = false;
        st.src.reset();
        st.effect.reset();
    }
}

void SdlAudio::mix(float* stereo, int frames) { impl_->mixer.mix(stereo, frames); }
const Mixer& SdlAudio::mixer() const { return impl_->mixer; }
bool SdlAudio::settle(double timeoutMs) { return impl_->loader->idleWithin(timeoutMs); }

std::size_t SdlAudio::effectFrames(const std::string& asset) const {
    auto it = impl_->effects.find(asset);
    return it == impl_->effects.end() ? 0 : it->second->frames();
}

// Only the map's share is dropped. Channels and a waiting loader job hold their own, so they are
// not disturbed.
void SdlAudio::forget(const std::string& asset) { impl_->effects.erase(asset); }

}  // namespace rt::sdl
