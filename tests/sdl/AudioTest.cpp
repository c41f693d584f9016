// The mixer backend (with SDL's dummy audio driver, and with no device at all) and the
// placeholder sounds it falls back on.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "runtime/sdl/Sdl.h"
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

}  // namespace
