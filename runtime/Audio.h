#pragma once
// The sound model: an audio backend plays named assets on channels and hands back handles.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rt {

// A playing channel. Handles carry a generation so that a stale one never touches a later
// sound that happens to use the same channel.
struct ChannelHandle {
    int channel = -1;
    std::uint32_t generation = 0;
    bool operator==(const ChannelHandle&) const = default;
};

constexpr int kLoopForever = 9999;  // repeat count the game uses for loops

// A row of the game's sound table as the front end sees it: which asset, music or effect,
// whether it loops, its level factor. The game module exports its table under
// RT_MODULE_SOUND_TABLE_SYMBOL (a SoundTableFn) so that tools can list every sound.
struct SoundRow {
    const char* asset;
    bool music;
    bool loops;
    double factor;
};
#define RT_MODULE_SOUND_TABLE_SYMBOL "rt_module_sound_table"
using SoundTableFn = const SoundRow* (*)(int* count);

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Plays `asset` from `startMs` with `repeats` extra passes (0 once, 9999 loop) at `level`
    // (1 is the asset's own loudness; above 1 plays louder) and `pan` (-1 left .. 1 right).
    // Returns none when no channel is free; the caller then skips the sound.
    virtual std::optional<ChannelHandle> play(const std::string& asset, double startMs,
                                              int repeats, double level, double pan,
                                              bool music) = 0;
    virtual void stop(ChannelHandle h) = 0;
    virtual void setLevel(ChannelHandle h, double level) = 0;
    virtual bool isPlaying(ChannelHandle h) const = 0;
    // Silences every channel; the callers keep their (now stale) handles.
    virtual void stopAll() = 0;
};

// Test and headless backend: records every call and keeps channels "playing" until
// stopped (one-shots end after `oneShotFrames` calls of tick()).
class RecordingAudio : public AudioBackend {
public:
    struct Channel {
        std::string asset;
        double level = 0;
        int repeats = 0;
        bool music = false;
        bool playing = false;
        std::uint32_t generation = 0;
        int framesLeft = 0;
    };
    explicit RecordingAudio(int channels = 128, int oneShotFrames = 50);
    std::optional<ChannelHandle> play(const std::string& asset, double startMs, int repeats,
                                      double level, double pan, bool music) override;
    void stop(ChannelHandle h) override;
    void setLevel(ChannelHandle h, double level) override;
    bool isPlaying(ChannelHandle h) const override;
    void stopAll() override;
    void tick();  // one frame of virtual time: ends one-shots whose time is up

    const Channel* channel(ChannelHandle h) const;  // nullptr when stale
    std::vector<std::string> log;                   // "play NAME level", "stop NAME", ...
    std::vector<Channel> channels;
    int oneShotFrames;
};

}  // namespace rt
