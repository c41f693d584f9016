// What starting a sound costs the frame loop: the time SdlAudio::play takes for the first
// start of each music placeholder, of a long music file in assets/sound/, and of effects,
// and how much the process's memory grows meanwhile. Runs on SDL's dummy audio driver
// unless SDL_AUDIODRIVER says otherwise.
//   bench_sdl_audio [LONG_FILE.ogg]   (default: a 150-second Ogg file made for the run)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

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
    std::string longFile = argc > 1 ? argv[1] : "";
    if (longFile.empty()) {
        std::fprintf(stderr, "give a long .ogg file as the first argument\n");
        return 2;
    }
    fs::copy_file(longFile, dir / "LongTrack.ogg", fs::copy_options::overwrite_existing);

    rt::sdl::SdlAudio::Config cfg;
    cfg.soundDir = dir.string();
    rt::sdl::SdlAudio audio(cfg);
    std::printf("device: %s\n", audio.hasDevice() ? "yes" : "no");
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // what the preloader gives

    auto start = [&](const char* name, bool music) {
        long kb0 = residentKb();
        double t0 = nowMs();
        auto h = audio.play(name, 0, 9999, 0.3, 0, music);
        double t1 = nowMs();
        long kb1 = residentKb();
        std::printf("%-16s %-6s start %7.2f ms  memory %+6.1f MB\n", name, music ? "music" : "effect",
                    t1 - t0, (kb1 - kb0) / 1024.0);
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
    if (h) audio.stop(*h);
    const char* effects[] = {"ClickSound", "LaughSound", "AmbienceSound", "JakeThankYou",
                             "DoctorHi", "Star3_Vetwick"};
    for (const char* e : effects) start(e, false);
    std::printf("resident at the end: %.1f MB\n", residentKb() / 1024.0);
}
