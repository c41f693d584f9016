// What starting a sound costs the frame loop: the time SdlAudio::play takes for the first
// start of each music placeholder, of a long music file in assets/sound/, and of effects,
// and how much the process's memory grows meanwhile; then what the audio thread spends
// mixing a busy moment. Runs on SDL's dummy audio driver unless SDL_AUDIODRIVER says
// otherwise.
//   bench_sdl_audio [LONG_FILE.ogg]   (default: a 150-second Ogg Vorbis file made for the run)
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <sndfile.h>

#include "runtime/sdl/Mixer.h"
#include "runtime/sdl/Sdl.h"

namespace {

double nowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

long residentKb() {
    std::ifstream f("/proc/self/statm");
    long pages = 0, resident = 0;
    f >> pages >> resident;
    return resident * 4;
}

}  // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    setenv("SDL_AUDIODRIVER", std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "dummy", 1);
    fs::path dir = fs::temp_directory_path() / "vetwick-bench-sound";
    fs::create_directories(dir);
    const fs::path longTrack = dir / "LongTrack.ogg";
    if (argc > 1) {
        fs::copy_file(argv[1], longTrack, fs::copy_options::overwrite_existing);
    } else {
        // 150 seconds of a slowly gliding chord, stereo, as Ogg Vorbis.
        SF_INFO info{};
        info.samplerate = 44100;
        info.channels = 2;
        info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
        SNDFILE* f = sf_open(longTrack.c_str(), SFM_WRITE, &info);
        if (!f) {
            std::fprintf(stderr, "cannot write %s: %s\n", longTrack.c_str(), sf_strerror(nullptr));
            return 1;
        }
        std::vector<float> block(2 * 4410);
        double ph = 0;
        for (int b = 0; b < 1500; ++b) {
            for (int i = 0; i < 4410; ++i) {
                ph += 2 * 3.14159265 * (220 + 0.5 * b / 15.0) / 44100;
                block[2 * i] = block[2 * i + 1] = static_cast<float>(0.3 * std::sin(ph) + 0.1 * std::sin(1.5 * ph));
            }
            sf_writef_float(f, block.data(), 4410);
        }
        sf_close(f);
    }

    rt::sdl::SdlAudio::Config cfg;
    cfg.soundDir = dir.string();
    rt::sdl::SdlAudio audio(cfg);
    std::printf("device: %s\n", audio.hasDevice() ? "yes" : "no");
    {
        const double t0 = nowMs();
        audio.settle(30000);
        std::printf("music synthesiser and sound font ready after %.0f ms (off the frame loop)\n", nowMs() - t0);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // what the preloader gives

    auto start = [&](const char* name, bool music) {
        long kb0 = residentKb();
        double t0 = nowMs();
        auto h = audio.play(name, 0, 9999, 0.3, 0, music);
        double t1 = nowMs();
        long kb1 = residentKb();
        audio.settle(30000);
        const double ready = nowMs() - t0;
        std::printf("%-16s %-6s start %7.2f ms  memory %+6.1f MB  (ready to sound after %6.1f ms, off the frame loop)\n",
                    name, music ? "music" : "effect", t1 - t0, (kb1 - kb0) / 1024.0, ready);
        return h;
    };
    const char* musics[] = {"SelectionSound", "IngameSound1", "Petbg1", "Petbg2", "Petbg3",
                            "Petbg4", "WinSound", "LoseSound", "WelcomeSound"};
    for (const char* m : musics) {
        auto h = start(m, true);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        if (h) audio.stop(*h);
    }
    auto h = start("LongTrack", true);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    std::printf("resident after 0.5 s of the long track: %.1f MB\n", residentKb() / 1024.0);
    std::this_thread::sleep_for(std::chrono::milliseconds(3000));
    std::printf("resident after 3.5 s of the long track: %.1f MB\n", residentKb() / 1024.0);
    if (h) audio.stop(*h);
    const char* effects[] = {"ClickSound", "LaughSound", "AmbienceSound", "JakeThankYou",
                             "DoctorHi", "Star3_Vetwick"};
    for (const char* e : effects) start(e, false);
    std::printf("resident at the end: %.1f MB\n", residentKb() / 1024.0);

    // The audio thread's share: a pull-mode backend mixing 20 s of the level-1 music with
    // its ambience, the seesaw and the roundabout, a laugh and a babble going.
    rt::sdl::SdlAudio::Config pull = cfg;
    pull.pull = true;
    rt::sdl::SdlAudio busy(pull);
    // At the levels the game gives them (volume 80 times the row's factor).
    busy.play("IngameSound1", 0, 9999, 0.32, 0, true);
    const std::pair<const char*, double> loops[] = {
        {"AmbienceSound", 1.2}, {"LaughSound", 0.64}, {"SeeSaw", 2.4}, {"MerryGo", 2.4}, {"TalkSound", 0.8}};
    for (auto [e, level] : loops) busy.play(e, 0, 9999, level, 0, false);
    busy.settle(30000);
    std::vector<float> out(2 * 1024);
    const double t0 = nowMs();
    const int blocks = 20 * rt::sdl::kMixRate / 1024;
    for (int i = 0; i < blocks; ++i) busy.mix(out.data(), 1024);
    const double spent = nowMs() - t0;
    std::printf("mixing 20 s of a busy moment: %.0f ms, %.2f %% of one core; the limiter went down to %.2f\n",
                spent, spent / 200.0, busy.mixer().lowestLimiterGain());
}
