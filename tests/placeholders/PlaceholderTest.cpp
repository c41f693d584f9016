// The placeholders of every asset of the game's sound table, as the mixer plays them at
// level 1: each its own, at one loudness, loops without a seam, and each sounding like what
// it stands for (measured: we cannot listen).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "runtime/Module.h"
#include "runtime/sdl/Measure.h"
#include "runtime/sdl/Mixer.h"
#include "runtime/sdl/Score.h"
#include "runtime/sdl/Sdl.h"
#include "runtime/sdl/Synth.h"

namespace {

using namespace rt::sdl;

// Two sounds closer than this (mean dB between their envelopes) sound alike. Today's twins
// (the same jingle for level-up and two stars, tones 2 % apart) measure under it.
constexpr double kAlike = 3.0;

struct Heard {
    rt::SoundRow row;
    std::vector<float> mono;
    Envelope env;
};

// Our own WAVE files (wavFile's 16-bit PCM) back to samples; empty when `file` is not one.
std::vector<float> readWav(const std::filesystem::path& file, int& channels) {
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto u16 = [&](std::size_t at) { return unsigned(b[at] | b[at + 1] << 8); };
    auto u32 = [&](std::size_t at) { return u16(at) | u16(at + 2) << 16; };
    if (b.size() < 44 || std::memcmp(b.data(), "RIFF", 4) || std::memcmp(b.data() + 8, "WAVEfmt ", 8) ||
        u16(20) != 1 || u32(24) != unsigned(kMixRate) || u16(34) != 16 || std::memcmp(b.data() + 36, "data", 4) ||
        44 + std::size_t(u32(40)) != b.size())
        return {};
    channels = int(u16(22));
    std::vector<float> out((b.size() - 44) / 2);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<std::int16_t>(u16(44 + 2 * i)) / 32767.f;
    return out;
}

class Placeholders : public ::testing::Test {
protected:
    // Every sound once for the whole suite: the files `vetwick --render-sounds` wrote into
    // VETWICK_RENDERED_SOUNDS (the suite makes them once for all its processes), or, where
    // that is not set, rendered here.
    static void SetUpTestSuite() {
        std::string error;
        auto rows = gameSoundTable(VETWICK_BIN_DIR "/", error);
        ASSERT_FALSE(rows.empty()) << error;
        auto hear = [](const rt::SoundRow& row, const std::vector<float>& stereo) {
            std::vector<float> mono = toMono(stereo);
            Envelope e = envelope(mono);
            heard_->push_back({row, std::move(mono), std::move(e)});
            return true;
        };
        const char* dir = std::getenv("VETWICK_RENDERED_SOUNDS");
        if (!dir || !*dir) {
            renderTable(rows, [&](const RenderedSound& r) { return hear(r.row, r.stereo); });
            return;
        }
        for (const rt::SoundRow& row : soundAssets(rows)) {
            const auto file = std::filesystem::path(dir) / (std::string(row.asset) + ".wav");
            int channels = 0;
            std::vector<float> stereo = readWav(file, channels);
            ASSERT_EQ(channels, 2) << file << ": missing, or not a stereo sound the renderer wrote";
            hear(row, stereo);
        }
    }
    static const Heard& get(const std::string& name) {
        for (const Heard& h : *heard_)
            if (name == h.row.asset) return h;
        throw std::runtime_error("no sound " + name);
    }
    static const std::vector<float>& mono(const std::string& name) { return get(name).mono; }
    static std::vector<Heard>* heard_;
};
std::vector<Heard>* Placeholders::heard_ = new std::vector<Heard>;

TEST_F(Placeholders, NoTwoAssetsOfTheTableSoundAlike) {
    const auto& all = *heard_;
    ASSERT_EQ(all.size(), 110u) << "every asset of the table, each once";
    double closest = 1e9;
    std::string pair;
    int compared = 0;
    for (std::size_t a = 0; a < all.size(); ++a)
        for (std::size_t b = a + 1; b < all.size(); ++b, ++compared) {
            const double d = distance(all[a].env, all[b].env);
            if (d < closest) closest = d, pair = std::string(all[a].row.asset) + " ~ " + all[b].row.asset;
            EXPECT_GE(d, kAlike) << all[a].row.asset << " sounds like " << all[b].row.asset;
        }
    RecordProperty("closest", pair + " " + std::to_string(closest));
    std::printf("%d pairs compared; the closest: %s at %.2f\n", compared, pair.c_str(), closest);
}

TEST_F(Placeholders, TheMeasureHearsTwinsAsAlike) {
    // The kinds of twins the old placeholders had: the same sound a little higher, or
    // louder; against them, two different voices of the same word.
    const std::vector<float>& base = mono("LevelUpSound1");
    std::vector<float> higher;
    for (double at = 0; at + 1 < base.size(); at += 1.02) {
        const std::size_t i = static_cast<std::size_t>(at);
        higher.push_back(static_cast<float>(base[i] + (at - i) * (base[i + 1] - base[i])));
    }
    std::vector<float> louder = base;
    for (float& v : louder) v *= 1.5f;
    const Envelope e = envelope(base);
    EXPECT_LT(distance(e, envelope(higher)), kAlike);
    EXPECT_LT(distance(e, envelope(louder)), 0.5);
    EXPECT_EQ(distance(e, e), 0);
    EXPECT_GT(distance(get("hiSound").env, get("DoctorHi").env), kAlike);
}

TEST_F(Placeholders, EveryOneIsMadeAtTheReferenceLoudness) {
    double lo = 1e9, hi = -1e9;
    for (const Heard& h : *heard_) {
        const double l = loudness(h.mono);
        lo = std::min(lo, l), hi = std::max(hi, l);
        EXPECT_NEAR(l, kOutputReference, 1.0) << h.row.asset;
    }
    std::printf("loudness at level 1: %.2f to %.2f dB (reference %.1f)\n", lo, hi, kOutputReference);
}

TEST_F(Placeholders, EveryLoopJoinsWithoutAStep) {
    int loops = 0;
    for (const Heard& h : *heard_) {
        if (!h.row.loops) continue;
        ++loops;
        const Seam s = seam(h.mono);
        EXPECT_LT(s.jump, 4) << h.row.asset << " clicks at its seam";
        if (h.row.music) {
            // A tune goes round on its beat: its loop is whole bars, and it may well begin
            // on a downbeat after a rest.
            const double beats = h.mono.size() / (60.0 / placeholderScore(h.row.asset)->tempo * kMixRate);
            EXPECT_NEAR(std::fmod(beats + 0.5, 4.0), 0.5, 1e-3) << h.row.asset;
            continue;
        }
        // A steady bed must not change level at the seam; a sound that comes in bursts may
        // change there no more than it does between its bursts.
        EXPECT_LE(s.levelStepDb, std::max(3.0, s.innerStepDb + 1)) << h.row.asset;
    }
    EXPECT_EQ(loops, 34);  // 25 looping effect rows and 9 music rows
}

TEST_F(Placeholders, VoicesSoundLikeTheirCharacterAndFeeling) {
    // Register: the baby highest, then Liam, then Jake, the doctor lowest.
    const char* byVoice[][4] = {{"hiSound", "LiamHi", "JakeHi", "DoctorHi"},
                                {"LaughSound", "LaughLiam", "LaughJack", "DocLaugh"},
                                {"TensedSound", "LiamTense", "JackTense", "DocTense"}};
    for (auto& set : byVoice)
        for (int i = 0; i + 1 < 4; ++i)
            EXPECT_GT(pitch(mono(set[i])), pitch(mono(set[i + 1])) * 1.08) << set[i] << " over " << set[i + 1];
    EXPECT_GT(pitch(mono("hiSound")), 300);
    EXPECT_LT(pitch(mono("DoctorHi")), 140);

    // A greeting rises, "no" falls, a sob wavers down: the median pitch of the last third of
    // the voiced frames against the first third.
    auto ends = [](const std::vector<float>& s) {
        std::vector<double> v;
        for (double f : pitchTrack(s))
            if (f > 0) v.push_back(f);
        auto median = [](std::vector<double> x) {
            std::nth_element(x.begin(), x.begin() + x.size() / 2, x.end());
            return x[x.size() / 2];
        };
        const std::size_t third = std::max<std::size_t>(1, v.size() / 3);
        if (v.empty()) return std::make_pair(0.0, 0.0);
        return std::make_pair(median({v.begin(), v.begin() + third}), median({v.end() - third, v.end()}));
    };
    for (const char* rising : {"hiSound", "LiamHi", "JakeHi", "WatchSound"}) {
        auto [first, last] = ends(mono(rising));
        EXPECT_GT(last, first * 1.05) << rising << " rises";
    }
    for (const char* falling : {"NoSound", "LiamNo", "JakeNo", "SobSound", "LiamSob", "JackSob"}) {
        auto [first, last] = ends(mono(falling));
        EXPECT_LT(last, first / 1.05) << falling << " falls";
    }

    // A laugh comes in bursts: its level rises and falls again and again.
    for (const char* laugh : {"LaughSound", "LaughLiam", "LaughJack", "DocLaugh"}) {
        std::vector<double> lv = frameLevels(mono(laugh), 0.02);
        const double top = *std::max_element(lv.begin(), lv.end());
        int bursts = 0;
        bool loud = false;
        for (double l : lv) {
            if (!loud && l > top - 8) ++bursts, loud = true;
            if (loud && l < top - 20) loud = false;
        }
        EXPECT_GE(bursts, 3) << laugh;
    }
}

TEST_F(Placeholders, EffectsSoundLikeTheirAction) {
    // The stars climb, one note higher each.
    EXPECT_LT(dominantHz(mono("Star1_Vetwick")), dominantHz(mono("Star2_Vetwick")));
    EXPECT_LT(dominantHz(mono("Star2_Vetwick")), dominantHz(mono("Star3_Vetwick")));
    // Hisses are high, hums are low, a click is short.
    for (const char* hiss : {"SpraySound", "Shower", "SwishSound"}) EXPECT_GT(centroidHz(mono(hiss)), 2500) << hiss;
    for (const char* hum : {"ScanningSound", "DryerSound", "CarConstant", "stethoSound"})
        EXPECT_LT(centroidHz(mono(hum)), 1500) << hum;
    EXPECT_LT(mono("ClickSound").size(), 0.1 * kMixRate);
    // The bird sings high, the dog barks low.
    EXPECT_GT(pitch(mono("CharlieEntry"), 200, 6000), 2000);
    EXPECT_LT(pitch(mono("TommyBark")), 700);
}

}  // namespace
