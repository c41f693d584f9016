// vetwick: the game's executable. Turns the command line into a run of the window front end
// or of the headless driver, and puts the host's MainClass on the stage.
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "runtime/Module.h"
#include "runtime/headless/Autoplayer.h"
#include "runtime/headless/Driver.h"
#include "runtime/headless/TestScene.h"
#if __has_include("host/MainClass.h")
#include "host/MainClass.h"
// Decides what bootGame() puts on the stage: the real MainClass when its header is there, and the
// runtime's test scene when it is not, so the program can be built either way.
#define VETWICK_HAVE_HOST 1
#endif
#if defined(VETWICK_HAVE_SDL) && __has_include("runtime/sdl/Sdl.h")
#include "runtime/sdl/Sdl.h"
// Needs both the build switch and the header. Without this macro the window branch and the sound
// renderer are compiled out, and a headless run is given no screenshot function.
#define VETWICK_WINDOW 1
#endif

namespace {

const char* kUsage =
    "usage: vetwick [--fullscreen] [--autoplay] [--no-trace] [--max-frames N]\n"
    "       vetwick --headless [--script FILE|-] [--autoplay] [--no-trace]\n"
    "               [--max-frames N] [--screenshot FILE.png] [--test-scene]\n"
    "               [--level N] [--cpu ARM|x86] [--chaos SEED]\n"
    "       vetwick --render-sounds DIR\n";

void bootGame() {
#ifdef VETWICK_HAVE_HOST
    auto host = rt::make<MainClass>();
    rt::stage().addChild(host);
#else
    rt::headless::bootTestScene();
#endif
}

// A variable that is set but empty counts as no display. The attribute keeps a build without
// VETWICK_WINDOW free of an unused-function warning, because the one call sits inside that block.
[[maybe_unused]] bool haveDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

// Every sound of the game module's sound table, written as DIR/<asset>.wav.
int renderSounds(const std::string& dir) {
#ifdef VETWICK_WINDOW
    std::string error;
    std::vector<rt::SoundRow> rows = rt::sdl::gameSoundTable(rt::executableDir(), error);
    if (rows.empty()) {
        std::cerr << "vetwick: --render-sounds: no sound table (" << error << ")\n";
        return 1;
    }
    return rt::sdl::renderSounds(rows, dir, std::cout, std::cerr);
#else
    std::cerr << "vetwick: --render-sounds needs the SDL front end\n";
    return 1;
#endif
}

}  // namespace

// Checks that involve several options wait until the loop has ended, so options may come in any
// order. A bad command line ends with status 2.
int main(int argc, char** argv) {
    rt::headless::Options opts;
    bool headless = false, fullscreen = false, testScene = false;
    std::string renderDir;
    (void)fullscreen;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument as the option's value and moves `i` past it: for `--level 3` at
        // i = 1 it returns argv[2] and leaves i at 2, so the loop goes on at 3. With nothing left
        // it exits and does not return.
        auto value = [&](const char* what) -> const char* {
            if (i + 1 >= argc) {
                std::cerr << "vetwick: " << a << " needs " << what << "\n" << kUsage;
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--headless") headless = true;
        else if (a == "--script") opts.scriptFile = value("a file (or - for standard input)");
        else if (a == "--autoplay") opts.autoplay = true;
        else if (a == "--no-trace") opts.trace = false;
        else if (a == "--screenshot") opts.screenshotFile = value("a PNG file name");
        else if (a == "--fullscreen") fullscreen = true;
        else if (a == "--test-scene") testScene = true;
        else if (a == "--render-sounds") renderDir = value("a directory");
        else if (a == "--max-frames") {
            std::string v = value("a frame count");
            char* end = nullptr;
            long long n = std::strtoll(v.c_str(), &end, 10);
            // strtoll stops at the first character it cannot use, so `*end` rejects `12x`. An
            // empty value parses as 0 and fails `n <= 0`; a number too large is clamped to the
            // largest long long and accepted.
            if (!end || *end || n <= 0) {
                std::cerr << "vetwick: --max-frames needs a positive whole number\n";
                return 2;
            }
            opts.maxAutoplayFrames = static_cast<std::uint64_t>(n);
        } else if (a == "--level") {
            std::string v = value("a level number from 1 to 5");
            // The length test comes first, so `10` and `03` both fail and v[0] is the whole value.
            // The digit then becomes a number by subtraction: '3' - '0' is 3.
            if (v.size() != 1 || v[0] < '1' || v[0] > '5') {
                std::cerr << "vetwick: --level needs a level number from 1 to 5, not '" << v
                          << "'\n";
                return 2;
            }
            opts.startLevel = v[0] - '0';
        } else if (a == "--cpu") {
            std::string v = value("ARM or x86");
            if (v != "ARM" && v != "x86") {
                std::cerr << "vetwick: --cpu needs ARM or x86, not '" << v << "'\n";
                return 2;
            }
            opts.cpu = v;
        } else if (a == "--chaos") {
            std::string v = value("a seed (a whole number)");
            char* end = nullptr;
            unsigned long long n = std::strtoull(v.c_str(), &end, 10);
            // strtoull would take leading spaces and turn `-1` into the largest unsigned value,
            // hence the test that the first character is a digit. `*end` then rejects trailing
            // text, as in `7a`.
            if (v.empty() || !std::isdigit(static_cast<unsigned char>(v[0])) || !end || *end) {
                std::cerr << "vetwick: --chaos needs a seed (a whole number), not '" << v << "'\n";
                return 2;
            }
            opts.chaosSeed = n;
        } else if (a == "--help" || a == "-h") {
            std::cout << kUsage;
            return 0;
        } else {
            std::cerr << "vetwick: unknown argument '" << a << "'\n" << kUsage;
            return 2;
        }
    }
    // This looks at the values, not at whether an option was given, so an explicit `--cpu x86`
    // passes without --headless.
    if (!headless && (!opts.scriptFile.empty() || !opts.screenshotFile.empty() ||
                      opts.startLevel || opts.cpu != "x86")) {
        std::cerr << "vetwick: --script, --screenshot, --level and --cpu go with --headless\n"
                  << kUsage;
        return 2;
    }
    if (opts.chaosSeed && (!headless || !opts.autoplay)) {
        std::cerr << "vetwick: --chaos goes with --headless --autoplay\n" << kUsage;
        return 2;
    }
    if (!renderDir.empty()) return renderSounds(renderDir);
    auto boot = testScene ? std::function<void()>(rt::headless::bootTestScene)
                          : std::function<void()>(bootGame);
#ifdef VETWICK_WINDOW
    // The tests run left to right, so SDL is asked about windows only when a display variable is
    // set. If one of them fails, control falls through to the headless driver.
    if (!headless && haveDisplay() && rt::sdl::canShowWindows()) {
        rt::sdl::Options wo;
        wo.fullscreen = fullscreen;
        if (opts.autoplay) wo.pilot = rt::headless::windowAutoplay(opts, std::cout, std::cerr);
        return rt::sdl::runWindow(wo, boot);
    }
#endif
    // Reached without --headless only when no window could be used. The check above has already
    // refused --script in that case, so autoplay is switched on to drive the run.
    if (!headless) {
        std::cout << "No display here: playing the headless autoplay instead.\n";
        opts.autoplay = true;
    }
    rt::headless::Driver driver(opts, std::cout, std::cerr);
#ifdef VETWICK_WINDOW
    return driver.run(boot, [](rt::Stage& s, const std::string& f) {
        return rt::sdl::screenshot(s, f);
    });
#else
    return driver.run(boot);
#endif
}
