// Sounds rendered to files, as the game plays them.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>

#include "Mixer.h"
#include "runtime/Module.h"
#include "Score.h"
#include "Sdl.h"
#include "Synth.h"

namespace rt::sdl {

std::vector<float> renderAsPlayed(SdlAudio& audio, const SoundRow& row) {
    auto h = audio.play(row.asset, 0, 0, 1.0, 0, row.music);
    if (!h) return {};
    audio.settle(30000);
    constexpr int kBlock = 1024;
    // A looping tune keeps one pass: what comes after it is added onto its start as it
    // comes, as wrapLoop would add it, so a long ring-out costs no memory.
    const std::size_t pass =
        row.music && row.loops ? 2 * static_cast<std::size_t>(placeholderScore(row.asset)->loopFrames) : 0;
    std::vector<float> out, block(2 * kBlock);
    if (pass) out.reserve(pass);
    std::size_t mixed = 0, heard = 0;  // samples out of the mixer; of them, past its latency
    // Mix until the play has ended and the limiter's look-ahead has let its last frame out.
    int after = -1;
    while (after < Mixer::kLatency + kBlock) {
        audio.mix(block.data(), kBlock);
        for (float v : block) {
            if (mixed++ < 2 * Mixer::kLatency) continue;  // the limiter's look-ahead, still empty
            if (!pass || heard < pass) out.push_back(v);
            else out[heard % pass] += v;
            ++heard;
        }
        if (after >= 0) after += kBlock;
        else if (!audio.isPlaying(*h)) after = 0;
        if (mixed > 2ull * 600 * kMixRate) break;  // ten minutes: something is wrong
    }
    audio.stop(*h);
    // One pass of the tune; looping, the ringing of its last notes sounds over its start.
    if (pass && heard > pass) return out;
    if (row.music) {
        // Once, the music ends where its sound does (the rest is the mixer idling).
        std::size_t end = out.size();
        while (end > 0 && out[end - 1] == 0.f) --end;
        out.resize(end + end % 2);
    } else {
        // An effect is as long as its sound (the rest is the mixer idling).
        out.resize(std::min(out.size(), 2 * audio.effectFrames(row.asset)));
    }
    out.shrink_to_fit();
    return out;
}

std::vector<SoundRow> gameSoundTable(const std::string& dir, std::string& error) {
    static Module module;  // the rows point into it
    if (!module.loaded() && !module.load(dir, "Vetwick.so")) {
        error = module.error();
        return {};
    }
    auto table = reinterpret_cast<SoundTableFn>(module.symbol(RT_MODULE_SOUND_TABLE_SYMBOL));
    if (!table) {
        error = "the game module has no sound table";
        return {};
    }
    int count = 0;
    const SoundRow* rows = table(&count);
    return std::vector<SoundRow>(rows, rows + count);
}

std::vector<SoundRow> soundAssets(const std::vector<SoundRow>& rows) {
    std::vector<SoundRow> assets;
    for (const SoundRow& row : rows) {
        auto same = std::find_if(assets.begin(), assets.end(),
                                 [&](const SoundRow& a) { return std::string(a.asset) == row.asset; });
        if (same == assets.end()) assets.push_back(row);
        else same->loops = same->loops || row.loops;
    }
    return assets;
}

void renderTable(const std::vector<SoundRow>& rows, const std::function<bool(const RenderedSound&)>& each) {
    SdlAudio::Config cfg;
    cfg.pull = true;
    cfg.soundDir = "/nonexistent/vetwick/sounds";  // placeholders only
    SdlAudio audio(cfg);
    for (const SoundRow& row : soundAssets(rows)) {
        if (!each({row, renderAsPlayed(audio, row)})) return;
        audio.forget(row.asset);  // not played again here
    }
}

int renderSounds(const std::vector<SoundRow>& rows, const std::string& dir, std::ostream& out,
                 std::ostream& err) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (!fs::is_directory(dir, ec)) {
        err << "vetwick: --render-sounds: cannot make the directory '" << dir << "'\n";
        return 2;
    }
    int written = 0;
    bool failed = false;
    renderTable(rows, [&](const RenderedSound& r) {
        const std::vector<unsigned char> wav = wavFile(r.stereo, 2, kMixRate);
        const fs::path file = fs::path(dir) / (std::string(r.row.asset) + ".wav");
        std::ofstream f(file, std::ios::binary);
        f.write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
        if (!f) {
            err << "vetwick: --render-sounds: cannot write '" << file.string() << "'\n";
            failed = true;
            return false;
        }
        ++written;
        return true;
    });
    if (failed) return 2;
    out << "wrote " << written << " sounds to " << dir << "\n";
    return 0;
}

}  // namespace rt::sdl
