// The mixer backend. Every play takes a channel of its own (music from a few channels kept
// for it, effects from the rest); handles carry the channel's generation so that a stale one
// never reaches the sound that took the channel later.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>

#include "Sdl.h"
#include "Synth.h"
#include "runtime/Module.h"

#ifndef VETWICK_SOURCE_DIR
#define VETWICK_SOURCE_DIR "."
#endif

namespace rt::sdl {

namespace {

struct ChannelState {
    std::uint32_t generation = 0;
    std::atomic<float> gain{1.f};  // read by the audio thread
    bool floatSamples = false;
    Mix_Chunk* view = nullptr;     // a view into a cached chunk (start offset), owned here
    // silent fallback: a channel is busy until `endMs`
    bool silentBusy = false;
    double endMs = 0;
};

struct Asset {
    Mix_Chunk* chunk = nullptr;
    double seconds = 1;
};

double nowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// Runs on the audio thread after the channel's samples are fetched: the part of a level
// above 1 (Mix_Volume covers 0..1).
void gainEffect(int, void* stream, int len, void* udata) {
    auto* st = static_cast<ChannelState*>(udata);
    const float g = st->gain.load(std::memory_order_relaxed);
    if (g <= 1.f) return;
    if (st->floatSamples) {
        auto* f = static_cast<float*>(stream);
        for (int i = 0, n = len / 4; i < n; ++i) f[i] = saturate(f[i] * g);
    } else {
        applyGain(static_cast<std::int16_t*>(stream), len / 2, g);
    }
}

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
    return std::string(VETWICK_SOURCE_DIR) + "/assets/sound/";
}

}  // namespace

struct SdlAudio::Impl {
    Config cfg;
    bool device = false;
    bool audioInit = false;
    int total = 0;
    int freq = 44100, frameBytes = 4;
    std::vector<std::unique_ptr<ChannelState>> ch;
    std::map<std::pair<std::string, bool>, Asset> assets;
    int nextMusic = 0, nextEffect = 0;

    bool busy(int c) const {
        const ChannelState& st = *ch[c];
        if (device) return Mix_Playing(c) != 0;
        return st.silentBusy && nowMs() < st.endMs;
    }
    bool valid(ChannelHandle h) const {
        return h.channel >= 0 && h.channel < total && h.generation != 0 &&
               ch[h.channel]->generation == h.generation;
    }
    void dropView(ChannelState& st) {
        if (st.view) Mix_FreeChunk(st.view);  // frees the header only: the samples are shared
        st.view = nullptr;
    }
    void applyLevel(int c, double level) {
        level = std::max(0.0, level);
        ch[c]->gain.store(level > 1 ? static_cast<float>(level) : 1.f);
        if (device) Mix_Volume(c, static_cast<int>(std::lround(std::min(level, 1.0) * MIX_MAX_VOLUME)));
    }

    Asset& asset(const std::string& name, bool music) {
        auto key = std::make_pair(name, music);
        auto it = assets.find(key);
        if (it != assets.end()) return it->second;
        Asset a;
        if (device && plainName(name)) {
            for (const char* ext : {".ogg", ".wav"}) {
                std::string path = cfg.soundDir + name + ext;
                if (!std::filesystem::exists(path)) continue;
                a.chunk = Mix_LoadWAV(path.c_str());
                if (a.chunk) break;
                std::fprintf(stderr, "sound: cannot read %s: %s\n", path.c_str(), Mix_GetError());
            }
        }
        if (!a.chunk) {
            std::vector<float> samples = synthesise(name, music);
            a.seconds = double(samples.size()) / kSynthRate;
            if (device) {
                std::vector<std::uint8_t> wav = wavFile(samples, kSynthRate);
                a.chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
            }
        }
        if (a.chunk) a.seconds = double(a.chunk->alen) / (freq * frameBytes);
        return assets.emplace(key, a).first->second;
    }
};

SdlAudio::SdlAudio() : SdlAudio(Config{}) {}

SdlAudio::SdlAudio(Config config) : impl_(std::make_unique<Impl>()) {
    Impl& m = *impl_;
    m.cfg = std::move(config);
    m.cfg.effectChannels = std::max(1, m.cfg.effectChannels);
    m.cfg.musicChannels = std::max(1, m.cfg.musicChannels);
    if (m.cfg.soundDir.empty()) m.cfg.soundDir = findSoundDir();
    if (m.cfg.soundDir.back() != '/') m.cfg.soundDir += '/';
    m.total = m.cfg.effectChannels + m.cfg.musicChannels;

    if (m.cfg.openDevice && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        m.audioInit = true;
        Mix_Init(MIX_INIT_OGG);
        if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) {
            m.device = true;
        } else {
            std::fprintf(stderr, "sound: no audio device (%s); playing silently\n", Mix_GetError());
        }
    }
    bool floats = false;
    if (m.device) {
        int f = 0, chans = 0;
        Uint16 fmt = 0;
        Mix_QuerySpec(&f, &fmt, &chans);
        m.freq = f;
        m.frameBytes = chans * (SDL_AUDIO_BITSIZE(fmt) / 8);
        floats = SDL_AUDIO_ISFLOAT(fmt);
        Mix_AllocateChannels(m.total);
        Mix_ReserveChannels(m.cfg.musicChannels);
    }
    for (int i = 0; i < m.total; ++i) {
        m.ch.push_back(std::make_unique<ChannelState>());
        m.ch.back()->floatSamples = floats;
    }
}

SdlAudio::~SdlAudio() {
    Impl& m = *impl_;
    if (m.device) {
        Mix_HaltChannel(-1);
        for (auto& st : m.ch) m.dropView(*st);
        for (auto& [key, a] : m.assets)
            if (a.chunk) Mix_FreeChunk(a.chunk);
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (m.audioInit) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::hasDevice() const { return impl_->device; }
const std::string& SdlAudio::soundDir() const { return impl_->cfg.soundDir; }

std::optional<ChannelHandle> SdlAudio::play(const std::string& asset, double startMs, int repeats,
                                            double level, double pan, bool music) {
    Impl& m = *impl_;
    const int first = music ? 0 : m.cfg.musicChannels;
    const int count = music ? m.cfg.musicChannels : m.cfg.effectChannels;
    int& rotor = music ? m.nextMusic : m.nextEffect;
    int c = -1;
    for (int i = 0; i < count && c < 0; ++i) {
        int cand = first + (rotor + i) % count;
        if (!m.busy(cand)) c = cand;
    }
    if (c < 0) return std::nullopt;
    rotor = (c - first + 1) % count;

    Asset& a = m.asset(asset, music);
    ChannelState& st = *m.ch[c];
    m.dropView(st);
    ++st.generation;
    if (st.generation == 0) ++st.generation;
    repeats = std::max(0, repeats);
    startMs = std::max(0.0, startMs);

    if (!m.device) {
        const double once = std::max(0.0, a.seconds * 1000 - startMs);
        st.silentBusy = once > 0;
        st.endMs = nowMs() + once + a.seconds * 1000 * repeats;
        return ChannelHandle{c, st.generation};
    }

    Mix_Chunk* chunk = a.chunk;
    if (!chunk) return std::nullopt;
    if (startMs > 0) {
        Uint32 off = static_cast<Uint32>(startMs / 1000 * m.freq) * m.frameBytes;
        if (off >= chunk->alen) return ChannelHandle{c, st.generation};  // starts past the end
        st.view = Mix_QuickLoad_RAW(chunk->abuf + off, chunk->alen - off);
        chunk = st.view;
    }
    // The channel is idle, so what is registered here stays for this play and goes with it.
    Mix_UnregisterAllEffects(c);
    m.applyLevel(c, level);
    Mix_RegisterEffect(c, gainEffect, nullptr, &st);
    if (pan != 0) {
        pan = std::clamp(pan, -1.0, 1.0);
        Mix_SetPanning(c, static_cast<Uint8>(std::lround(255 * std::min(1.0, 1 - pan))),
                       static_cast<Uint8>(std::lround(255 * std::min(1.0, 1 + pan))));
    }
    if (Mix_PlayChannel(c, chunk, repeats) < 0) {
        std::fprintf(stderr, "sound: cannot play %s: %s\n", asset.c_str(), Mix_GetError());
        return std::nullopt;
    }
    return ChannelHandle{c, st.generation};
}

void SdlAudio::stop(ChannelHandle h) {
    Impl& m = *impl_;
    if (!m.valid(h)) return;
    ChannelState& st = *m.ch[h.channel];
    if (m.device) {
        Mix_HaltChannel(h.channel);
        m.dropView(st);
    }
    st.silentBusy = false;
}

void SdlAudio::setLevel(ChannelHandle h, double level) {
    if (impl_->valid(h)) impl_->applyLevel(h.channel, level);
}

bool SdlAudio::isPlaying(ChannelHandle h) const {
    return impl_->valid(h) && impl_->busy(h.channel);
}

void SdlAudio::stopAll() {
    Impl& m = *impl_;
    if (m.device) Mix_HaltChannel(-1);
    for (auto& st : m.ch) st->silentBusy = false;
}

}  // namespace rt::sdl
