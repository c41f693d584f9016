#include "core/CustomSound.h"

#include <utility>

#include "runtime/Stage.h"

CustomSound::CustomSound(std::string asset_, std::string traceName_, bool music_)
    : asset(std::move(asset_)), traceName(std::move(traceName_)), music(music_) {}

void CustomSound::setCustomVolume(double factor) { customVolumeMax = factor; }

void CustomSound::setLoop(bool loop) { isLooping = loop; }

void CustomSound::playSound(const SoundTransform& master) {
    if (!_transform) _transform = SoundTransform{master.volume, 0};
    _transform->volume = master.volume * customVolumeMax;

    if (_channel) {
        // A loop asked for again keeps running as it is, at its own level.
        if (isLooping) return;
        // A one-shot never overlaps itself: it starts again from the top.
        rt::audio().stop(*_channel);
        _channel.reset();
    }
    _channel = rt::audio().play(asset, 0, isLooping ? rt::kLoopForever : 0,
                                _transform->volume, _transform->pan, music);
    // No free channel: the sound is simply skipped.
    if (_channel && rt::tracing())
        rt::trace(std::string(music ? "music" : "sound") + " play " + traceName +
                  " level=" + rt::level2(_transform->volume));
}

void CustomSound::stopSound() {
    if (!_channel) return;
    rt::ChannelHandle h = *_channel;
    _channel.reset();
    // The trace reports only sounds that were still running; a channel silenced by a
    // global stop or a one-shot that has ended stops quietly.
    bool wasPlaying = rt::audio().isPlaying(h);
    rt::audio().stop(h);
    if (wasPlaying && rt::tracing())
        rt::trace(std::string(music ? "music" : "sound") + " stop " + traceName);
}

void CustomSound::setVolume(int percent) {
    if (!_channel) return;
    double level = percent / 100.0 * customVolumeMax;
    if (!_transform) _transform = SoundTransform{};
    _transform->volume = level;
    rt::audio().setLevel(*_channel, level);
}
