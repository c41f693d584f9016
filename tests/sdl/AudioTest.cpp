// The mixer backend (with SDL's dummy audio driver, and with no device at all) and the
// placeholder sounds it falls back on.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "runtime/Module.h"
#include "runtime/sdl/Measure.h"
#include "runtime/sdl/Mixer.h"
#include "runtime/sdl/Score.h"
#include "runtime/sdl/Sdl.h"
#include "runtime/sdl/Synth.h"
#include <SDL.h>

namespace {

using rt::sdl::SdlAudio;

SdlAudio::Config config(bool device, int effects) {
    SdlAudio::Config c;
    c.openDevice = device;
    c.effectChannels = effects;
    c.musicChannels = 1;
    c.soundDir = (std::filesystem::temp_directory_path() / "vetwick-no-sounds").string();
    return c;
}

class MixerTest : public ::testing::TestWithParam<bool> {};

TEST_P(MixerTest, PlayGivesNoneWhenEveryChannelIsBusy) {
    SdlAudio audio(config(GetParam(), 3));
    EXPECT_EQ(audio.hasDevice(), GetParam());
    std::vector<rt::ChannelHandle> loops;
    for (const char* name : {"CrySound", "LaughSound", "SobSound"}) {
        auto h = audio.play(name, 0, rt::kLoopForever, 1, 0, false);
        ASSERT_TRUE(h.has_value()) << name;
        EXPECT_TRUE(audio.isPlaying(*h)) << name;
        loops.push_back(*h);
    }
    EXPECT_FALSE(audio.play("ClapSound", 0, rt::kLoopForever, 1, 0, false).has_value());
    // Music has channels of its own.
    auto music = audio.play("SelectionSound", 0, rt::kLoopForever, 0.24, 0, true);
    ASSERT_TRUE(music.has_value());
    EXPECT_FALSE(audio.play("WinSound", 0, rt::kLoopForever, 0.4, 0, true).has_value());
    // A freed channel is taken by the next play.
    audio.stop(loops[1]);
    EXPECT_FALSE(audio.isPlaying(loops[1]));
    auto again = audio.play("ClapSound", 0, rt::kLoopForever, 1, 0, false);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->channel, loops[1].channel);
    EXPECT_TRUE(audio.isPlaying(*again));
    EXPECT_TRUE(audio.isPlaying(loops[0]));
    EXPECT_TRUE(audio.isPlaying(*music));
}

TEST_P(MixerTest, AStaleHandleNeverStopsTheSoundThatTookItsChannel) {
    SdlAudio audio(config(GetParam(), 1));
    auto first = audio.play("TalkSound", 0, rt::kLoopForever, 1, 0, false);
    ASSERT_TRUE(first.has_value());
    audio.stop(*first);
    auto second = audio.play("LaughSound", 0, rt::kLoopForever, 2.4, 0, false);
    ASSERT_TRUE(second.has_value());
    ASSERT_EQ(second->channel, first->channel);
    EXPECT_NE(second->generation, first->generation);
    audio.stop(*first);
    audio.setLevel(*first, 0);
    EXPECT_TRUE(audio.isPlaying(*second));
    EXPECT_FALSE(audio.isPlaying(*first));

    // After a global stop the old handles stay stale for the sounds that come next.
    audio.stopAll();
    EXPECT_FALSE(audio.isPlaying(*second));
    auto third = audio.play("ClapSound", 0, rt::kLoopForever, 1, 0, false);
    ASSERT_TRUE(third.has_value());
    audio.stop(*second);
    EXPECT_TRUE(audio.isPlaying(*third));
    audio.stop(*third);
    EXPECT_FALSE(audio.isPlaying(*third));
}

TEST_P(MixerTest, StartingPastTheEndPlaysNothingButKeepsAHandle) {
    SdlAudio audio(config(GetParam(), 2));
    auto h = audio.play("ClickSound", 60000, 0, 1, 0, false);
    ASSERT_TRUE(h.has_value());
    // The click is made away from the caller; once it is, the play has nothing to sound.
    ASSERT_TRUE(audio.settle(10000));
    for (int i = 0; i < 200 && audio.isPlaying(*h); ++i) SDL_Delay(10);
    EXPECT_FALSE(audio.isPlaying(*h));
    auto late = audio.play("SelectionSound", 1500, rt::kLoopForever, 0.5, 0.3, true);
    ASSERT_TRUE(late.has_value());
    EXPECT_TRUE(audio.isPlaying(*late));
}

INSTANTIATE_TEST_SUITE_P(DeviceOrSilent, MixerTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "DummyDevice" : "NoDevice"; });

// ---- the mix

using rt::sdl::kMixRate;
using rt::sdl::Mixer;

// A source of `seconds` of a sine at `hz` and amplitude `amp`, ready to play.
std::shared_ptr<rt::sdl::Source> sine(double hz, double seconds, double amp) {
    std::vector<float> s(static_cast<std::size_t>(seconds * kMixRate));
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = static_cast<float>(amp * std::sin(2 * M_PI * hz * i / kMixRate));
    auto src = std::make_shared<rt::sdl::Source>();
    src->ready(std::make_shared<rt::sdl::Pcm>(rt::sdl::toPcm(s)));
    return src;
}

std::vector<float> pull(Mixer& m, double seconds) {
    std::vector<float> out(2 * static_cast<std::size_t>(seconds * kMixRate));
    for (std::size_t at = 0; at < out.size(); at += 2 * 512)
        m.mix(out.data() + at, static_cast<int>(std::min<std::size_t>(512, (out.size() - at) / 2)));
    return out;
}

double peakOf(const std::vector<float>& s) {
    double p = 0;
    for (float v : s) p = std::max(p, double(std::abs(v)));
    return p;
}

TEST(Limiter, LouderLevelsPlayLouderWithoutClippingOrDistortion) {
    // One sine at rising levels: the output grows with the level, never passes the ceiling,
    // and stays a clean sine (what is left after taking out the best-fitting sine is tiny).
    double last = -100;
    for (float level : {0.5f, 1.f, 2.f, 3.f, 4.f, 8.f}) {
        Mixer m(1);
        m.start(0, 1, sine(440, 1.5, 0.3), 0, 0, level, 0);
        std::vector<float> out = rt::sdl::toMono(pull(m, 1.5));
        EXPECT_LE(peakOf(out), Mixer::kCeiling) << level;
        std::vector<float> steady(out.begin() + kMixRate / 2, out.begin() + kMixRate);
        double ss = 0, sc = 0, e = 0;
        for (std::size_t i = 0; i < steady.size(); ++i) {
            const double t = double(i + kMixRate / 2 - Mixer::kLatency) / kMixRate;
            ss += steady[i] * std::sin(2 * M_PI * 440 * t);
            sc += steady[i] * std::cos(2 * M_PI * 440 * t);
            e += steady[i] * steady[i];
        }
        const double fit = 2 * (ss * ss + sc * sc) / steady.size();  // energy of the sine in it
        EXPECT_LT((e - fit) / e, 1e-3) << "level " << level << " is distorted";
        const double l = rt::sdl::loudness(steady);
        EXPECT_GT(l, last + (level <= 4 ? 2.4 : 0.5)) << "level " << level << " is no louder";
        last = l;
        EXPECT_EQ(m.guardCuts(), 0u);
    }
}

TEST(Limiter, QuietSoundsPassUntouched) {
    // Sounds whose sum stays under the ceiling come out as the sum, only delayed.
    Mixer m(2);
    auto a = sine(300, 0.5, 0.4), b = sine(500, 0.5, 0.4);
    m.start(0, 1, a, 0, 0, 1, 0);
    m.start(1, 1, b, 0, 0, 1, 0);
    std::vector<float> out = pull(m, 0.6);
    EXPECT_FLOAT_EQ(m.lowestLimiterGain(), 1.f);
    for (std::size_t i = 0; i < a->pcm->frames(); i += 97) {
        const float want = (a->pcm->at(i, 0) + b->pcm->at(i, 0)) * Mixer::kMasterGain;
        ASSERT_NEAR(out[2 * (i + Mixer::kLatency)], want, 1e-4) << i;
    }
}

class EveryRowAtOnce : public ::testing::TestWithParam<int> {};

TEST_P(EveryRowAtOnce, NoSampleClips) {
    // Every row of the game's table started together, through the game's own backend and
    // mixer, at the levels the game gives them (master volume times the row's factor).
    std::string error;
    auto rows = rt::sdl::gameSoundTable(VETWICK_BIN_DIR "/", error);
    ASSERT_FALSE(rows.empty()) << error;
    SdlAudio::Config cfg = config(false, 128);
    cfg.pull = true;
    cfg.musicChannels = 12;
    SdlAudio audio(cfg);
    const double master = GetParam() / 100.0;
    int started = 0;
    for (const rt::SoundRow& r : rows)
        if (audio.play(r.asset, 0, r.loops ? rt::kLoopForever : 0, master * r.factor, 0, r.music)) ++started;
    EXPECT_EQ(started, 111);  // 9 musics and 102 effects
    ASSERT_TRUE(audio.settle(60000));
    std::vector<float> block(2 * 1024);
    std::size_t samples = 0, clipped = 0;
    double peak = 0;
    for (int i = 0; i < 3 * kMixRate / 1024; ++i) {
        audio.mix(block.data(), 1024);
        for (float v : block) {
            const long q = std::lround(v * 32767.0);
            clipped += std::abs(q) >= 32767;
            peak = std::max(peak, double(std::abs(v)));
        }
        samples += block.size();
    }
    EXPECT_EQ(clipped, 0u) << "of " << samples;
    EXPECT_LE(peak, Mixer::kCeiling);
    EXPECT_EQ(audio.mixer().guardCuts(), 0u);
    EXPECT_LT(audio.mixer().lowestLimiterGain(), 0.5f) << "the sum was loud enough to need the limiter";
    std::printf("every row at volume %d: %zu samples, none clipped, peak %.3f, the limiter down to %.3f\n",
                GetParam(), samples, peak, audio.mixer().lowestLimiterGain());
}

INSTANTIATE_TEST_SUITE_P(MasterVolume, EveryRowAtOnce, ::testing::Values(80, 100));

// ---- files replace placeholders

void writeWav(const std::filesystem::path& file, double hz, double seconds) {
    std::vector<float> s(static_cast<std::size_t>(seconds * 22050));
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = static_cast<float>(0.5 * std::sin(2 * M_PI * hz * i / 22050));
    std::vector<unsigned char> wav = rt::sdl::wavFile(s, 1, 22050);
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(wav.data()), wav.size());
}

// A sound folder of the test's own, and pull-mode backends that read it.
class SoundFiles : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    SdlAudio::Config reading() const {
        SdlAudio::Config cfg = config(false, 4);
        cfg.pull = true;
        cfg.soundDir = dir.string();
        return cfg;
    }
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        (std::string("vetwick-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(SoundFiles, AFileInTheSoundFolderPlaysInsteadOfThePlaceholder) {
    writeWav(dir / "ClickSound.wav", 440, 0.25);      // an effect, read whole
    writeWav(dir / "SelectionSound.wav", 660, 1.0);  // a music, streamed
    struct Case {
        const char* asset;
        bool music;
        double hz, seconds;
    } cases[] = {{"ClickSound", false, 440, 0.25}, {"SelectionSound", true, 660, 1.0}};
    for (const Case& c : cases) {
        SdlAudio audio(reading());
        rt::SoundRow row{c.asset, c.music, false, 1};
        std::vector<float> out = rt::sdl::toMono(rt::sdl::renderAsPlayed(audio, row));
        EXPECT_NEAR(out.size() / double(kMixRate), c.seconds, 0.01) << c.asset;
        EXPECT_NEAR(rt::sdl::dominantHz(out), c.hz, 12) << c.asset;
        EXPECT_NEAR(peakOf(out), 0.5 * Mixer::kMasterGain, 0.02) << c.asset << " plays at the file's own level";
    }
}

TEST_F(SoundFiles, ALoopingMusicFileGoesRoundWithoutAGap) {
    writeWav(dir / "Petbg1.wav", 441, 0.5);  // whole cycles, so it loops cleanly
    SdlAudio audio(reading());
    auto h = audio.play("Petbg1", 0, 3, 1, 0, true);
    ASSERT_TRUE(h.has_value());
    ASSERT_TRUE(audio.settle(10000));
    std::vector<float> out(2 * 1024 * 64);  // 1.5 s
    for (std::size_t at = 0; at < out.size(); at += 2048) audio.mix(out.data() + at, 1024);
    // Passes of half a second: the level never drops between them.
    std::vector<double> lv = rt::sdl::frameLevels(rt::sdl::toMono(out), 0.01);
    for (std::size_t i = 2; i + 1 < lv.size(); ++i) EXPECT_GT(lv[i], lv[100] - 1) << "at " << i * 10 << " ms";
}

// ---- scores

TEST(Scores, FaultsInAScoreSayWhere) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"tempo 100\npart a program 1\nc4 x9", "line 3: bad note 'x9'"},
        {"beats 4\npart a program 1\n| c4:1 d4 e4 |", "line 3: a bar of 3.000000 beats"},
        {"part a program 1\nc4:1\npart b program 2\nc4:2", "part a spans 1.000000 beats, the longest 2.000000"},
        {"c4 d4", "line 1: notes before the first part"},
        {"part a colour 3\nc4", "line 1: unknown part setting 'colour'"},
    };
    for (const Case& c : cases) {
        rt::sdl::Score s;
        std::string error;
        EXPECT_FALSE(rt::sdl::parseScore("t", c.text, s, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    rt::sdl::Score s;
    std::string error;
    ASSERT_TRUE(rt::sdl::parseScore("t", "tempo 120 # fast\npart a program 1\nf#4:.5 bb3+d4 r:1 | n36:2", s, error)) << error;
    EXPECT_EQ(s.loopFrames, 2 * kMixRate);  // four beats at 120
    ASSERT_EQ(s.events.size(), 8u);
    EXPECT_EQ(s.events[0].key, 66);  // f#4
    EXPECT_EQ(s.events.back().velocity, 0);
}

TEST(Scores, EveryMusicOfTheGameHasItsOwnTune) {
    for (const std::string& name : rt::sdl::scoreNames()) {
        auto s = rt::sdl::placeholderScore(name);
        EXPECT_FALSE(s->parts.empty()) << name;
        EXPECT_GT(s->loopFrames, 8 * kMixRate) << name;
    }
    // A music nobody wrote a score for still gets a tune, another one for another name.
    auto a = rt::sdl::placeholderScore("SomeOtherTune"), b = rt::sdl::placeholderScore("AnotherTune");
    EXPECT_FALSE(a->parts.empty());
    EXPECT_NE(a->loopFrames, b->loopFrames);
}

}  // namespace
