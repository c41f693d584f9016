// The mixer backend (with SDL's dummy audio driver, and with no device at all) and the
// placeholder sounds it falls back on.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "runtime/sdl/Sdl.h"
#include "runtime/sdl/Synth.h"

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
    EXPECT_FALSE(audio.isPlaying(*h));
    auto late = audio.play("SelectionSound", 1500, rt::kLoopForever, 0.5, 0.3, true);
    ASSERT_TRUE(late.has_value());
    EXPECT_TRUE(audio.isPlaying(*late));
}

INSTANTIATE_TEST_SUITE_P(DeviceOrSilent, MixerTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "DummyDevice" : "NoDevice"; });

TEST(Placeholders, ShortGentleAndDistinctPerNameWithLoopingMelodies) {
    struct Case {
        const char* name;
        bool music;
    } cases[] = {
        {"ClickSound", false},  {"LaughSound", false},   {"CrySound", false},     {"TommyBark", false},
        {"DoorOpen", false},    {"DoorClose", false},    {"CarRunning", false},   {"Brushing", false},
        {"LevelUpSound1", false}, {"TalkSound", false},  {"NoSound", false},      {"DropSound", false},
        {"SoundStetho", false}, {"CharlieFlying", false}, {"WatchSound", false},  {"Unnamed42", false},
        {"SelectionSound", true}, {"IngameSound1", true}, {"WinSound", true},     {"LoseSound", true},
        {"Petbg1", true},       {"Petbg2", true},
    };
    std::vector<std::vector<float>> made;
    for (const Case& c : cases) {
        std::vector<float> s = rt::sdl::synthesise(c.name, c.music);
        const double seconds = double(s.size()) / rt::sdl::kSynthRate;
        float peak = 0;
        for (float v : s) peak = std::max(peak, std::abs(v));
        EXPECT_GT(peak, 0.05f) << c.name;
        EXPECT_LE(peak, 0.5f) << c.name;
        if (c.music) {
            EXPECT_GE(seconds, 4) << c.name;
            EXPECT_LE(seconds, 30) << c.name;
            // It loops without a click: it starts and ends in silence.
            EXPECT_LT(std::abs(s.front()), 0.01f) << c.name;
            EXPECT_LT(std::abs(s.back()), 0.01f) << c.name;
        } else {
            EXPECT_GT(seconds, 0.02) << c.name;
            EXPECT_LE(seconds, 1.5) << c.name;
        }
        EXPECT_EQ(s, rt::sdl::synthesise(c.name, c.music)) << c.name << " is made the same each time";
        for (std::size_t i = 0; i < made.size(); ++i)
            EXPECT_NE(s, made[i]) << c.name << " sounds like " << cases[i].name;
        made.push_back(std::move(s));
    }
}

TEST(Gain, LevelsAboveOneAreLouderAndSaturateInsteadOfWrapping) {
    struct Case {
        std::int16_t in;
        float gain;
        int low, high;
    } cases[] = {
        {1000, 2.0f, 1999, 2001},      {-1000, 3.0f, -3001, -2999}, {8000, 1.5f, 11999, 12001},
        {20000, 2.0f, 26300, 32767},   {30000, 2.0f, 30000, 32767}, {-30000, 4.0f, -32768, -30000},
        {32767, 4.0f, 31000, 32767},   {0, 4.0f, 0, 0},
    };
    for (const Case& c : cases) {
        std::int16_t v = c.in;
        rt::sdl::applyGain(&v, 1, c.gain);
        EXPECT_GE(v, c.low) << c.in << " x " << c.gain;
        EXPECT_LE(v, c.high) << c.in << " x " << c.gain;
    }
    // Louder input stays louder after the bend.
    std::int16_t a = 12000, b = 16000;
    rt::sdl::applyGain(&a, 1, 3.0f);
    rt::sdl::applyGain(&b, 1, 3.0f);
    EXPECT_LT(a, b);
}

}  // namespace
