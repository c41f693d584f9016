// Listening by measurement: every sound of the game's table rendered as played at level 1,
// with its length, loudness, pitch and (for loops) its seam, and how far apart the sounds
// are (the closest pairs, by the distance between their spectral envelopes over time).
//   bench_sdl_sounds [NAME...]   (names: print only these rows)
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "runtime/Module.h"
#include "runtime/sdl/Measure.h"
#include "runtime/sdl/Sdl.h"

int main(int argc, char** argv) {
    std::string error;
    auto rows = rt::sdl::gameSoundTable(rt::executableDir(), error);
    if (rows.empty()) {
        std::fprintf(stderr, "no sound table: %s\n", error.c_str());
        return 1;
    }
    // One sound is rendered at a time: each is measured, and only its envelope kept.
    std::vector<rt::SoundRow> sounds;
    std::vector<rt::sdl::Envelope> env;
    double lo = 1e9, hi = -1e9;
    std::printf("%-20s %-6s %5s %7s %7s %6s %7s %7s %7s\n", "asset", "kind", "loop", "sec", "loud", "pitch", "jump",
                "seamdB", "innerdB");
    rt::sdl::renderTable(rows, [&](const rt::sdl::RenderedSound& s) {
        std::vector<float> mono = rt::sdl::toMono(s.stereo);
        const double l = rt::sdl::loudness(mono);
        lo = std::min(lo, l), hi = std::max(hi, l);
        sounds.push_back(s.row);
        env.push_back(rt::sdl::envelope(mono));
        bool show = argc < 2;
        for (int i = 1; i < argc; ++i) show = show || s.row.asset == std::string(argv[i]);
        if (!show) return true;
        rt::sdl::Seam seam = s.row.loops ? rt::sdl::seam(mono) : rt::sdl::Seam{};
        std::printf("%-20s %-6s %5s %7.2f %7.1f %6.0f %7.2f %7.1f %7.1f\n", s.row.asset,
                    s.row.music ? "music" : "effect", s.row.loops ? "yes" : "no", mono.size() / 44100.0, l,
                    s.row.music ? 0.0 : rt::sdl::pitch(mono), seam.jump, seam.levelStepDb, seam.innerStepDb);
        return true;
    });
    struct Pair {
        double d;
        int a, b;
    };
    std::vector<Pair> pairs;
    for (std::size_t a = 0; a < sounds.size(); ++a)
        for (std::size_t b = a + 1; b < sounds.size(); ++b)
            pairs.push_back({rt::sdl::distance(env[a], env[b]), int(a), int(b)});
    std::sort(pairs.begin(), pairs.end(), [](const Pair& x, const Pair& y) { return x.d < y.d; });
    std::printf("\n%zu sounds, %zu pairs; loudness %.1f to %.1f dB (spread %.1f dB)\nclosest pairs:\n", sounds.size(),
                pairs.size(), lo, hi, hi - lo);
    for (std::size_t i = 0; i < std::min<std::size_t>(15, pairs.size()); ++i)
        std::printf("  %6.2f  %s ~ %s\n", pairs[i].d, sounds[pairs[i].a].asset, sounds[pairs[i].b].asset);
}
