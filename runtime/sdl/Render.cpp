// Sounds rendered to files, as the game plays them.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <thread>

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
    std::vector<float> out, block(2 * kBlock);
    // Mix until the play has ended and the limiter's look-ahead has let its last frame out.
    int after = -1;
    while (after < Mixer::kLatency + kBlock) {
        audio.mix(block.data(), kBlock);
        out.insert(out.end(), block.begin(), block.end());
        if (after >= 0) after += kBlock;
        else if (!audio.isPlaying(*h)) after = 0;
        if (out.size() > 2ull * 600 * kMixRate) break;  // ten minutes: something is wrong
    }
    audio.stop(*h);
    out.erase(out.begin(), out.begin() + 2 * Mixer::kLatency);
    if (row.music) {
        // One pass of the tune; looping, the ringing of its last notes sounds over its start.
        const std::size_t pass = 2 * static_cast<std::size_t>(placeholderScore(row.asset)->loopFrames);
        if (row.loops && out.size() > pass) {
            wrapLoop(out, pass);
            return out;
        }
        // Once, the music ends where its sound does (the rest is the mixer idling).
        std::size_t end = out.size();
        while (end > 0 && out[end - 1] == 0.f) --end;
        out.resize(end + end % 2);
        return out;
    }
    // An effect is as long as its sound (the rest is the mixer idling).
    out.resize(std::min(out.size(), 2 * audio.effectFrames(row.asset)));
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

std::vector<RenderedSound> renderTable(const std::vector<SoundRow>& rows) {
    SdlAudio::Config cfg;
    cfg.pull = true;
    cfg.soundDir = "/nonexistent/vetwick/sounds";  // placeholders only
    SdlAudio audio(cfg);
    // One asset on two rows loops when either row does.
    std::vector<SoundRow> assets;
    for (const SoundRow& row : rows) {
        auto same = std::find_if(assets.begin(), assets.end(),
                                 [&](const SoundRow& a) { return std::string(a.asset) == row.asset; });
        if (same == assets.end()) assets.push_back(row);
        else same->loops = same->loops || row.loops;
    }
    std::vector<RenderedSound> out;
    for (const SoundRow& row : assets) out.push_back({row, renderAsPlayed(audio, row)});
    return out;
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
    for (const RenderedSound& r : renderTable(rows)) {
        const std::vector<unsigned char> wav = wavFile(r.stereo, 2, kMixRate);
        const fs::path file = fs::path(dir) / (std::string(r.row.asset) + ".wav");
        std::ofstream f(file, std::ios::binary);
        f.write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
        if (!f) {
            err << "vetwick: --render-sounds: cannot write '" << file.string() << "'\n";
            return 2;
        }
        ++written;
    }
    out << "wrote " << written << " sounds to " << dir << "\n";
    return 0;
}

}  // namespace rt::sdl
