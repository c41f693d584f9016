#pragma once
// Sound files (WAV, Ogg Vorbis, FLAC and the other formats libsndfile reads): read whole
// for effects, or streamed a piece at a time for music, at the mixer's rate.
#include <memory>
#include <string>

#include "Mixer.h"

namespace rt::sdl {

// The whole file at kMixRate, its own channel count (one or two). Null when the file
// cannot be read; `error` then says why.
std::shared_ptr<const Pcm> readSoundFile(const std::string& path, std::string& error);

// A stream of the file from `startFrame` (at kMixRate), played 1 + `repeats` times.
// Opening reads only the file's header; each read() decodes what it returns.
std::unique_ptr<Stream> openSoundFile(const std::string& path, int repeats,
                                      std::size_t startFrame, std::string& error);

}  // namespace rt::sdl
