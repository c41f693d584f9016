#pragma once
// One playable sound asset: a named recording with its own playback channel, a volume
// factor over the master volume and a loop flag. The sound player owns one per table row.
#include <optional>
#include <string>

#include "runtime/Audio.h"

// Volume and pan for a channel. The game never pans: pan stays at the centre.
struct SoundTransform {
    double volume = 1;
    double pan = 0;
};

class CustomSound {
public:
    // `asset` is the recording's name and the backend's key; `traceName` names the row in
    // the trace ("SOUND_CLICK"); `music` marks the music rows.
    CustomSound(std::string asset, std::string traceName, bool music);

    void setCustomVolume(double factor = 1);
    // Starts the asset at master volume times factor. A one-shot restarts from the top; a
    // loop that still holds its channel is left as it is.
    void playSound(const SoundTransform& master);
    void setLoop(bool loop);
    // Stops and drops the channel, if any.
    void stopSound();
    // Sets the held channel's level to percent times factor / 100; no channel, no change.
    void setVolume(int percent);

    // The asset counts as playing while it holds a channel, even once a one-shot has ended.
    bool holdsChannel() const { return _channel.has_value(); }

    std::string asset;
    std::string traceName;
    bool music = false;

    std::optional<rt::ChannelHandle> _channel;
    std::optional<SoundTransform> _transform;  // volume last given to the channel
    bool isLooping = false;
    double customVolumeMax = 1;
};
