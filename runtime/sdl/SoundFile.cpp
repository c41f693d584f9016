#include "SoundFile.h"

#include <SDL.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace rt::sdl {

namespace {

// A file being decoded, converted to stereo float at kMixRate by SDL's resampler.
class FileReader {
public:
    bool open(const std::string& path, std::string& error) {
        SF_INFO info{};
        file_ = sf_open(path.c_str(), SFM_READ, &info);
        if (!file_) {
            error = sf_strerror(nullptr);
            return false;
        }
        if (info.channels < 1 || info.channels > 8 || info.samplerate <= 0) {
            error = "unsupported channel count or rate";
            return false;
        }
        channels_ = info.channels;
        rate_ = info.samplerate;
        frames_ = info.frames;
        outChannels_ = std::min(channels_, 2);
        conv_ = SDL_NewAudioStream(AUDIO_F32SYS, outChannels_, rate_, AUDIO_F32SYS, outChannels_,
                                   kMixRate);
        if (!conv_) {
            error = SDL_GetError();
            return false;
        }
        raw_.resize(kChunk * channels_);
        cooked_.resize(kChunk * outChannels_);
        return true;
    }
    ~FileReader() {
        if (conv_) SDL_FreeAudioStream(conv_);
        if (file_) sf_close(file_);
    }
    int outChannels() const { return outChannels_; }
    // Source frames from `frame` on the next pass.
    bool seekSource(sf_count_t frame) { return sf_seek(file_, frame, SEEK_SET) >= 0; }
    sf_count_t sourceFrame(std::size_t mixFrame) const {
        return static_cast<sf_count_t>(double(mixFrame) * rate_ / kMixRate);
    }
    // Feeds one chunk of the file into the converter; false at the end of the file.
    bool feed() {
        const sf_count_t got = sf_readf_float(file_, raw_.data(), kChunk);
        if (got <= 0) return false;
        for (sf_count_t i = 0; i < got; ++i) {
            if (channels_ == 1) {
                cooked_[i] = raw_[i];
            } else {  // keep the first two channels
                cooked_[2 * i] = raw_[i * channels_];
                cooked_[2 * i + 1] = raw_[i * channels_ + 1];
            }
        }
        SDL_AudioStreamPut(conv_, cooked_.data(),
                           static_cast<int>(got * outChannels_ * sizeof(float)));
        return true;
    }
    void flush() { SDL_AudioStreamFlush(conv_); }
    // Converted frames, up to `frames`, into `out` (outChannels interleaved).
    int take(float* out, int frames) {
        int bytes = SDL_AudioStreamGet(conv_, out, frames * outChannels_ * int(sizeof(float)));
        return bytes > 0 ? bytes / (outChannels_ * int(sizeof(float))) : 0;
    }
    int available() const { return SDL_AudioStreamAvailable(conv_) / (outChannels_ * int(sizeof(float))); }

private:
    static constexpr int kChunk = 2048;
    SNDFILE* file_ = nullptr;
    SDL_AudioStream* conv_ = nullptr;
    int channels_ = 0, outChannels_ = 0, rate_ = 0;
    sf_count_t frames_ = 0;
    std::vector<float> raw_, cooked_;
};

class FileStream : public Stream {
public:
    FileStream(std::unique_ptr<FileReader> r, int repeats) : r_(std::move(r)), repeats_(repeats) {
        buf_.resize(4096 * 2);
    }
    int read(float* stereo, int frames) override {
        int done = 0;
        while (done < frames) {
            if (r_->available() == 0 && !ended_) {
                if (!r_->feed()) {
                    if (repeats_ > 0) {
                        // Loop: the converter keeps its state, so the seam is seamless.
                        --repeats_;
                        r_->seekSource(0);
                        if (!r_->feed()) ended_ = true;
                    } else {
                        ended_ = true;
                        r_->flush();
                    }
                }
                continue;
            }
            const int want = std::min(frames - done, 4096);
            const int got = r_->take(buf_.data(), want);
            if (got <= 0) {
                if (ended_) break;
                continue;
            }
            if (r_->outChannels() == 1) {
                for (int i = 0; i < got; ++i) {
                    stereo[2 * (done + i)] += buf_[i];
                    stereo[2 * (done + i) + 1] += buf_[i];
                }
            } else {
                for (int i = 0; i < 2 * got; ++i) stereo[2 * done + i] += buf_[i];
            }
            done += got;
        }
        return done;
    }

private:
    std::unique_ptr<FileReader> r_;
    int repeats_;
    bool ended_ = false;
    std::vector<float> buf_;
};

}  // namespace

std::shared_ptr<const Pcm> readSoundFile(const std::string& path, std::string& error) {
    FileReader r;
    if (!r.open(path, error)) return nullptr;
    std::vector<float> all, buf(4096 * 2);
    while (r.feed())
        for (int got; (got = r.take(buf.data(), 4096)) > 0;)
            all.insert(all.end(), buf.begin(), buf.begin() + got * r.outChannels());
    r.flush();
    for (int got; (got = r.take(buf.data(), 4096)) > 0;)
        all.insert(all.end(), buf.begin(), buf.begin() + got * r.outChannels());
    return std::make_shared<Pcm>(toPcm(all, r.outChannels()));
}

std::unique_ptr<Stream> openSoundFile(const std::string& path, int repeats,
                                      std::size_t startFrame, std::string& error) {
    auto r = std::make_unique<FileReader>();
    if (!r->open(path, error)) return nullptr;
    if (startFrame > 0 && !r->seekSource(r->sourceFrame(startFrame))) {
        error = "cannot seek";
        return nullptr;
    }
    return std::make_unique<FileStream>(std::move(r), std::max(0, repeats));
}

}  // namespace rt::sdl
