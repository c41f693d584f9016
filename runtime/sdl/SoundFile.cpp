#include "SoundFile.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace rt::sdl {

namespace {

// A file being decoded, its first two channels converted to kMixRate (cubic interpolation
// between the file's samples, carried across reads and loops).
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
        outChannels_ = std::min(channels_, 2);
        step_ = double(info.samplerate) / kMixRate;
        raw_.resize(kChunk * channels_);
        return true;
    }
    ~FileReader() {
        if (file_) sf_close(file_);
    }
    int outChannels() const { return outChannels_; }
    sf_count_t sourceFrame(std::size_t mixFrame) const { return static_cast<sf_count_t>(mixFrame * step_); }
    bool seekSource(sf_count_t frame) { return sf_seek(file_, frame, SEEK_SET) >= 0; }
    // Reads the next chunk of the file into the history; false at the end of the file.
    bool feed() {
        const sf_count_t got = sf_readf_float(file_, raw_.data(), kChunk);
        if (got <= 0) return false;
        for (sf_count_t i = 0; i < got; ++i)
            for (int c = 0; c < outChannels_; ++c) in_.push_back(raw_[i * channels_ + c]);
        return true;
    }
    // At the end of the file: the last samples are held, so the last frames come out too.
    void flush() {
        for (int k = 0; k < 3; ++k)
            for (int c = 0; c < outChannels_; ++c) in_.push_back(in_.size() >= std::size_t(outChannels_) ? in_[in_.size() - outChannels_] : 0.f);
        ended_ = true;
    }
    // Converted frames, up to `frames`, into `out` (outChannels interleaved).
    int take(float* out, int frames) {
        int n = 0;
        const std::size_t have = in_.size() / outChannels_;
        // Frame i of the history stands at position i - 1 (one frame before the first is kept).
        while (n < frames && pos_ + 2 < double(have)) {
            const std::size_t i = static_cast<std::size_t>(pos_);
            const double f = pos_ - i;
            for (int c = 0; c < outChannels_; ++c)
                out[n * outChannels_ + c] =
                    static_cast<float>(cubic(at(i, c), at(i + 1, c), at(i + 2, c), at(i + 3, c), f));
            ++n;
            pos_ += step_;
        }
        // Forget what is no longer needed, keeping one frame before the current one.
        const std::size_t drop = pos_ >= 1 ? static_cast<std::size_t>(pos_) : 0;
        if (drop > 4096) {
            in_.erase(in_.begin(), in_.begin() + drop * outChannels_);
            pos_ -= drop;
        }
        return n;
    }
    bool drained() const { return ended_ && pos_ + 2 >= double(in_.size() / outChannels_); }

private:
    float at(std::size_t i, int c) const {
        // Before the first sample: the first sample.
        return i == 0 ? in_[c] : in_[(i - 1) * outChannels_ + c];
    }
    static constexpr int kChunk = 2048;
    SNDFILE* file_ = nullptr;
    int channels_ = 0, outChannels_ = 0;
    double step_ = 1, pos_ = 0;
    bool ended_ = false;
    std::vector<float> raw_, in_;
};

class FileStream : public Stream {
public:
    FileStream(std::unique_ptr<FileReader> r, int repeats) : r_(std::move(r)), repeats_(repeats) {
        buf_.resize(4096 * 2);
    }
    int read(float* stereo, int frames) override {
        int done = 0;
        while (done < frames) {
            const int got = r_->take(buf_.data(), std::min(frames - done, 4096));
            if (got == 0) {
                if (r_->drained()) break;
                if (!r_->feed()) {
                    // Looping: the file again from its start, the interpolation runs on.
                    if (repeats_ > 0 && r_->seekSource(0) && r_->feed()) --repeats_;
                    else r_->flush();
                }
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
    std::vector<float> buf_;
};

}  // namespace

std::shared_ptr<const Pcm> readSoundFile(const std::string& path, std::string& error) {
    FileReader r;
    if (!r.open(path, error)) return nullptr;
    std::vector<float> all, buf(4096 * 2);
    for (;;) {
        const int got = r.take(buf.data(), 4096);
        all.insert(all.end(), buf.begin(), buf.begin() + got * r.outChannels());
        if (got > 0) continue;
        if (r.drained()) break;
        if (!r.feed()) r.flush();
    }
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
