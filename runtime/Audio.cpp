/*
 * Imitates sound playback with plain bookkeeping. A play call claims the first idle channel and
 * returns its index and generation, which later calls pass through one lookup that rejects
 * outdated handles. Time moves only when tick() is called, and the log keeps the order of plays,
 * refusals and stops.
 */
#include "Audio.h"

namespace rt {

RecordingAudio::RecordingAudio(int n, int oneShot) : channels(n), oneShotFrames(oneShot) {}

std::optional<ChannelHandle> RecordingAudio::play(const std::string& asset, double startMs,
                                                  int repeats, double level, double pan,
                                                  bool music) {
    for (int i = 0; i < static_cast<int>(channels.size()); ++i) {
        Channel& c = channels[i];
        if (c.playing) continue;
        // The raised generation invalidates handles to the channel's previous sound. Repeating
        // sounds get -1 frames, which tick() never counts down, so they last until stopped.
        c = Channel{asset, level, repeats, music, true, c.generation + 1,
                    repeats > 0 ? -1 : oneShotFrames};
        log.push_back("play " + asset);
        return ChannelHandle{i, c.generation};
    }
    log.push_back("full " + asset);
    return std::nullopt;
}

const RecordingAudio::Channel* RecordingAudio::channel(ChannelHandle h) const {
    if (h.channel < 0 || h.channel >= static_cast<int>(channels.size())) return nullptr;
    const Channel& c = channels[h.channel];
    // A stopped sound still resolves here until its channel is reused.
    return c.generation == h.generation ? &c : nullptr;
}

void RecordingAudio::stop(ChannelHandle h) {
    if (auto* c = channel(h); c && c->playing) {
        channels[h.channel].playing = false;
        log.push_back("stop " + c->asset);
    }
}

void RecordingAudio::setLevel(ChannelHandle h, double level) {
    if (channel(h)) channels[h.channel].level = level;
}

bool RecordingAudio::isPlaying(ChannelHandle h) const {
    auto* c = channel(h);
    return c && c->playing;
}

void RecordingAudio::stopAll() {
    for (auto& c : channels) c.playing = false;
    log.push_back("stopAll");
}

void RecordingAudio::tick() {
    // With oneShotFrames at 50, the 50th tick ends the sound.
    for (auto& c : channels)
        if (c.playing && c.framesLeft > 0 && --c.framesLeft == 0) c.playing = false;
}

}  // namespace rt
