// The sound player against the recording backend: which channels start, stop and change
// level, and what the trace says.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/SoundController_Vetwick.h"
#include "runtime/App.h"
#include "runtime/Audio.h"
#include "runtime/Stage.h"

namespace {

using SC = SoundController_Vetwick;

// The fixture puts a recording backend and app behind the runtime and gathers trace lines. Tests
// drive a player and then compare three views of the result: the backend's call log, the state of
// its channels, and the trace text. The log and the trace are separate records, and some tests
// depend on one holding a line that the other lacks.
class SoundPlayer : public ::testing::Test {
protected:
    void SetUp() override { install(audio); }
    // The sink captures this fixture, while the runtime is global and outlives it. Left in place,
    // it would write into a destroyed `traces`.
    void TearDown() override { rt::runtime().traceSink = nullptr; }

    // Makes `a` the backend that the runtime hands out. Tests needing another channel count, or a
    // fresh backend for each case, call it again with a local one. The runtime gets plain
    // addresses, so `a` must live as long as it is in use. `traces` is not cleared here, and lines
    // from earlier cases stay in it.
    void install(rt::RecordingAudio& a) {
        rt::resetRuntime(&a, &app);
        // The number passed with each line is dropped, so the expected traces hold the text alone.
        rt::runtime().traceSink = [this](std::uint64_t, const std::string& line) {
            traces.push_back(line);
        };
    }

    // Gives null for a null sound or one that holds no handle, so callers test the pointer before
    // reading it. Tests that installed a local backend must pass that one, because a handle means
    // something only to the backend that issued it.
    const rt::RecordingAudio::Channel* channelOf(const CustomSound* s,
                                                 const rt::RecordingAudio& a) const {
        return s && s->_channel ? a.channel(*s->_channel) : nullptr;
    }
    const rt::RecordingAudio::Channel* channelOf(const CustomSound* s) const {
        return channelOf(s, audio);
    }
    // Looks at whether the channel is running and not at its level, so a sound muted to level 0
    // still counts as audible here.
    bool audible(const CustomSound* s) const {
        auto* c = channelOf(s);
        return c && c->playing;
    }
    // Adds one for each running channel whose music flag matches. The comparison binds tighter
    // than `&&`, and the result is added as 0 or 1.
    int playingChannels(bool music) const {
        int n = 0;
        for (auto& c : audio.channels) n += c.playing && c.music == music;
        return n;
    }

    rt::RecordingAudio audio;
    rt::RecordingApp app;
    std::vector<std::string> traces;
};

// ---- the tables

TEST_F(SoundPlayer, TablesHoldTheRowsTheGameNamesByConstant) {
    SC player;
    int effects = 0, loops = 0;
    std::vector<int> emptyEffects;
    // Sorts the slots into filled and empty. The numbers below cover the whole table: 102 effects
    // and 18 empty slots make 120.
    for (int i = 0; i < SC::kSoundSlots; ++i) {
        if (!player.sounds[i]) {
            emptyEffects.push_back(i);
            continue;
        }
        ++effects;
        loops += player.sounds[i]->isLooping;
        EXPECT_FALSE(player.sounds[i]->music);
        // The factor multiplies the master volume. Effects stay between 0.3 and 4.0, so a mistyped
        // factor such as 30 for 3.0 fails here.
        EXPECT_GE(player.sounds[i]->customVolumeMax, 0.3) << i;
        EXPECT_LE(player.sounds[i]->customVolumeMax, 4.0) << i;
    }
    EXPECT_EQ(effects, 102);
    EXPECT_EQ(loops, 25);
    std::vector<int> expectedEmpty = {3, 11, 17, 18, 39, 40, 88, 89};
    for (int i = 110; i < 120; ++i) expectedEmpty.push_back(i);
    EXPECT_EQ(emptyEffects, expectedEmpty);

    // The same split for music: 9 filled and 3 empty slots make 12. Each filled row must loop and
    // carry the music flag, which the effects must not have.
    int musics = 0;
    std::vector<int> emptyMusic;
    for (int i = 0; i < SC::kMusicSlots; ++i) {
        if (!player.musics[i]) {
            emptyMusic.push_back(i);
            continue;
        }
        ++musics;
        EXPECT_TRUE(player.musics[i]->isLooping) << i;
        EXPECT_TRUE(player.musics[i]->music) << i;
    }
    EXPECT_EQ(musics, 9);
    EXPECT_EQ(emptyMusic, (std::vector<int>{2, 3, 6}));

    // Rows that are easy to get wrong: swapped pet music, the shared highlight asset, the
    // welcome music's asset, the loudest factors.
    struct Row {
        const CustomSound* s;
        const char* asset;
        double factor;
        bool loops;
    } rows[] = {
        {player.musicAt(SC::MUSIC_WELCOME), "SelectionSound", 0.3, true},
        {player.musicAt(SC::MUSIC_SELECTION), "WelcomeSound", 0.6, true},
        {player.musicAt(SC::MUSIC_PET2), "Petbg2", 0.6, true},
        {player.musicAt(SC::MUSIC_PET3), "Petbg3", 0.6, true},
        {player.sound(SC::SOUND_HIGHLIGHT), "HighlightSound", 1, false},
        {player.sound(SC::SOUND_HIGHLIGHTLOOP), "HighlightSound", 1, true},
        {player.sound(SC::SOUND_BUNNYEATING), "BunnyEating", 4, true},
        {player.sound(SC::SOUND_JAKETENSE), "JackTense", 3, false},
        {player.sound(SC::SOUND_DOCHI), "DoctorHi", 1.2, false},
        {player.sound(SC::SOUND_HELLO), "PemmiHello_Vetwick", 1, false},
        {player.sound(SC::SOUND_STAR3), "Star3_Vetwick", 1, false},
    };
    for (const Row& r : rows) {
        // A null row ends the test here, since the checks below dereference it.
        ASSERT_NE(r.s, nullptr) << r.asset;
        EXPECT_EQ(r.s->asset, r.asset);
        EXPECT_DOUBLE_EQ(r.s->customVolumeMax, r.factor) << r.asset;
        EXPECT_EQ(r.s->isLooping, r.loops) << r.asset;
    }
    // Both rows play the same asset but must be separate objects. Each keeps its own channel
    // handle, so sharing one object would make stopping the one-shot stop the loop as well.
    EXPECT_NE(player.sounds[SC::SOUND_HIGHLIGHT], player.sounds[SC::SOUND_HIGHLIGHTLOOP]);
}

TEST_F(SoundPlayer, ConstantNamesAndIndicesAgree) {
    SC player;
    // Index 109 is the last with a name. Names and sounds are not the same set: slot 11 has a name
    // but holds no sound, so the sound itself is checked only where there is one.
    for (int i = 0; i <= 109; ++i) {
        std::string name = SC::soundName(i);
        // Index 3 is the one gap in the names: it gives an empty string, not a null pointer.
        if (i == 3) {
            EXPECT_EQ(name, "");
            continue;
        }
        // `rfind` with position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(name.rfind("SOUND_", 0), 0u) << i;
        // The way back from name to index must land on the same slot, which also rules out two
        // indices sharing a name.
        EXPECT_EQ(SC::soundIndex(name), i);
        if (player.sounds[i]) {
            EXPECT_EQ(player.sounds[i]->traceName, name);
        }
    }
    for (int i = 0; i < SC::kMusicSlots; ++i) {
        std::string name = SC::musicName(i);
        // All music indices have names, including 2, 3 and 6, whose slots are empty.
        EXPECT_EQ(name.rfind("MUSIC_", 0), 0u) << i;
        EXPECT_EQ(SC::musicIndex(name), i);
    }
    EXPECT_STREQ(SC::soundName(SC::SOUND_CLICK), "SOUND_CLICK");
    EXPECT_STREQ(SC::musicName(SC::MUSIC_WELCOME), "MUSIC_WELCOME");
    // Looking up a name outside the named range gives an empty string, and looking up an unknown
    // name gives -1. Sound and music names are separate: a sound's name is not found among the
    // music.
    EXPECT_STREQ(SC::soundName(110), "");
    EXPECT_STREQ(SC::soundName(-1), "");
    EXPECT_STREQ(SC::musicName(12), "");
    EXPECT_EQ(SC::soundIndex("SOUND_NOPE"), -1);
    EXPECT_EQ(SC::musicIndex("SOUND_CLICK"), -1);
}

// ---- effects

TEST_F(SoundPlayer, OneShotAskedForAgainRestartsFromTheTopAndNeverOverlaps) {
    SC player;
    player.setSoundVolume(80);
    player.playSound(SC::SOUND_CLICK);
    // The handle is copied now because the second play replaces the one stored in the sound. The
    // copy is needed later to show that the first run has ended.
    rt::ChannelHandle first = *player.sound(SC::SOUND_CLICK)->_channel;
    player.playSound(SC::SOUND_CLICK);

    // The backend sees a stop between the two plays, while the trace below shows only the two
    // plays: a restart writes no stop line of its own.
    EXPECT_EQ(audio.log, (std::vector<std::string>{"play ClickSound", "stop ClickSound",
                                                   "play ClickSound"}));
    EXPECT_FALSE(audio.isPlaying(first));
    EXPECT_TRUE(audible(player.sound(SC::SOUND_CLICK)));
    EXPECT_EQ(playingChannels(false), 1);
    EXPECT_EQ(channelOf(player.sound(SC::SOUND_CLICK))->repeats, 0);
    EXPECT_EQ(traces, (std::vector<std::string>{"volume sound 80",
                                                "sound play SOUND_CLICK level=0.80",
                                                "sound play SOUND_CLICK level=0.80"}));
}

TEST_F(SoundPlayer, LoopAskedForWhilePlayingIsLeftAloneUntilStopped) {
    SC player;
    player.setSoundVolume(80);
    player.playSound(SC::SOUND_LAUGH);
    CustomSound* laugh = player.sound(SC::SOUND_LAUGH);
    rt::ChannelHandle h = *laugh->_channel;
    EXPECT_EQ(channelOf(laugh)->repeats, rt::kLoopForever);
    // Level is master volume times the row's factor. At 80 percent, with a factor of 0.8 for this
    // sound, that makes 0.64.
    EXPECT_DOUBLE_EQ(channelOf(laugh)->level, 0.8 * 0.8);

    // Neither restarted nor re-levelled, even though the master volume moved meanwhile.
    player.soundTransform.volume = 0.2;
    player.playSound(SC::SOUND_LAUGH);
    EXPECT_EQ(*laugh->_channel, h);
    EXPECT_DOUBLE_EQ(channelOf(laugh)->level, 0.8 * 0.8);
    EXPECT_EQ(audio.log, (std::vector<std::string>{"play LaughSound"}));

    player.stopSound(SC::SOUND_LAUGH);
    EXPECT_FALSE(laugh->holdsChannel());
    EXPECT_FALSE(audio.isPlaying(h));
    // Once stopped, the loop holds no channel, so this ask starts a new run with a new handle. It
    // picks up the master volume set above: 0.2 times 0.8 gives the 0.16 in the last trace line.
    player.playSound(SC::SOUND_LAUGH);
    EXPECT_NE(*laugh->_channel, h);
    EXPECT_TRUE(audible(laugh));
    EXPECT_EQ(traces, (std::vector<std::string>{
                          "volume sound 80", "sound play SOUND_LAUGH level=0.64",
                          "sound stop SOUND_LAUGH", "sound play SOUND_LAUGH level=0.16"}));
}

TEST_F(SoundPlayer, EffectRowsStopIndependently) {
    struct Case {
        const char* name;
        std::function<void(SC&)> stop;
        std::vector<int> stillPlaying;
    } cases[] = {
        {"stopSound of the highlight one-shot leaves its loop twin",
         [](SC& p) { p.stopSound(SC::SOUND_HIGHLIGHT); },
         {SC::SOUND_HIGHLIGHTLOOP, SC::SOUND_CRY}},
        {"stopSound of the highlight loop leaves its one-shot twin",
         [](SC& p) { p.stopSound(SC::SOUND_HIGHLIGHTLOOP); },
         {SC::SOUND_HIGHLIGHT, SC::SOUND_CRY}},
        {"stopCurrentSound stops the effect last asked for",
         [](SC& p) { p.stopCurrentSound(); },
         {SC::SOUND_HIGHLIGHT, SC::SOUND_HIGHLIGHTLOOP}},
        {"stopAllSoundEffects stops every effect", [](SC& p) { p.stopAllSoundEffects(); }, {}},
    };
    // Each case starts from the same four sounds on a fresh backend. SOUND_CRY is asked for last,
    // which makes it the current sound that `stopCurrentSound` cuts.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rt::RecordingAudio a;
        install(a);
        SC player;
        player.setMusicVolume(80);
        player.setSoundVolume(80);
        player.playMusic(SC::MUSIC_WELCOME);
        player.playSound(SC::SOUND_HIGHLIGHT);
        player.playSound(SC::SOUND_HIGHLIGHTLOOP);
        player.playSound(SC::SOUND_CRY);
        c.stop(player);
        for (int id : {SC::SOUND_HIGHLIGHT, SC::SOUND_HIGHLIGHTLOOP, SC::SOUND_CRY}) {
            bool expected = std::find(c.stillPlaying.begin(), c.stillPlaying.end(), id) !=
                            c.stillPlaying.end();
            auto* ch = channelOf(player.sound(id), a);
            EXPECT_EQ(ch && ch->playing, expected) << SC::soundName(id);
            // Stopping must also release the handle. A loop that kept it would be taken as still
            // playing and would not start on the next ask.
            EXPECT_EQ(player.sound(id)->holdsChannel(), expected) << SC::soundName(id);
        }
        // Effects never touch the music.
        auto* music = channelOf(player.musicAt(SC::MUSIC_WELCOME), a);
        EXPECT_TRUE(music && music->playing);
    }
}

TEST_F(SoundPlayer, StopCurrentSoundBeforeAnyEffectDoesNothing) {
    SC player;
    // No sound or music has been asked for yet, so the current indices are still at their starting
    // values and the stops must cope with that.
    player.stopCurrentSound();
    player.stopCurrentMusic();
    player.stopMusic(SC::MUSIC_WELCOME);
    EXPECT_TRUE(audio.log.empty());
    EXPECT_TRUE(traces.empty());
}

// ---- music

TEST_F(SoundPlayer, OneMusicAtATime) {
    struct Case {
        const char* name;
        std::function<void(SC&)> run;
        std::vector<std::string> log;  // backend calls after the first playMusic
        // The index that `currentMusicIndex` must hold afterwards. It follows the last
        // `playMusic`, even into an empty slot, and a stop leaves it as it was.
        int current;
        bool welcomePlaying, ingamePlaying;
    } cases[] = {
        {"the current music, playing, goes on",
         [](SC& p) { p.playMusic(SC::MUSIC_WELCOME); },
         {},
         SC::MUSIC_WELCOME, true, false},
        {"the current music after a stop starts again",
         [](SC& p) {
             // The stop keeps MUSIC_WELCOME as the current index, so the next play asks for the
             // same music. It must start anyway, because what counts is whether a channel is held
             // and not the index alone.
             p.stopCurrentMusic();
             p.playMusic(SC::MUSIC_WELCOME);
         },
         {"stop SelectionSound", "play SelectionSound"},
         SC::MUSIC_WELCOME, true, false},
        {"another music stops the current one first",
         [](SC& p) { p.playMusic(SC::MUSIC_INGAME1); },
         {"stop SelectionSound", "play IngameSound1"},
         SC::MUSIC_INGAME1, false, true},
        {"stopMusic stops the current music whatever index it is given",
         [](SC& p) { p.stopMusic(SC::MUSIC_YOUWIN); },
         {"stop SelectionSound"},
         SC::MUSIC_WELCOME, false, false},
        {"an empty music slot stops the current one and plays nothing",
         [](SC& p) { p.playMusic(SC::MUSIC_INGAME2); },
         {"stop SelectionSound"},
         SC::MUSIC_INGAME2, false, false},
        {"effects leave the music alone",
         [](SC& p) {
             p.playSound(SC::SOUND_CLICK);
             p.stopAllSoundEffects();
         },
         {"play ClickSound", "stop ClickSound"},
         SC::MUSIC_WELCOME, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rt::RecordingAudio a;
        install(a);
        SC player;
        player.setMusicVolume(80);
        player.playMusic(SC::MUSIC_WELCOME);
        // Drops the opening "play SelectionSound", so each expected log holds only what the case
        // itself caused.
        a.log.clear();
        c.run(player);
        EXPECT_EQ(a.log, c.log);
        EXPECT_EQ(player.currentMusicIndex, c.current);
        auto* w = channelOf(player.musicAt(SC::MUSIC_WELCOME), a);
        auto* g = channelOf(player.musicAt(SC::MUSIC_INGAME1), a);
        EXPECT_EQ(w && w->playing, c.welcomePlaying);
        EXPECT_EQ(g && g->playing, c.ingamePlaying);
        int musicChannels = 0;
        for (auto& ch : a.channels) musicChannels += ch.playing && ch.music;
        // Counted over all channels of the backend, so music other than the two looked at above
        // would show up too.
        EXPECT_LE(musicChannels, 1);
    }
}

TEST_F(SoundPlayer, MusicTraceNamesTheConstantAndItsLevel) {
    SC player;
    player.setMusicVolume(80);
    player.playMusic(SC::MUSIC_WELCOME);
    player.playMusic(SC::MUSIC_PET3);
    player.stopCurrentMusic();
    // Levels are 0.8 times 0.3 for the welcome music and 0.8 times 0.6 for the pet music. When
    // music changes, the old one's stop line comes before the new one's play line.
    EXPECT_EQ(traces, (std::vector<std::string>{
                          "volume music 80", "music play MUSIC_WELCOME level=0.24",
                          "music stop MUSIC_WELCOME", "music play MUSIC_PET3 level=0.48",
                          "music stop MUSIC_PET3"}));
    EXPECT_TRUE(audio.channels[0].music);
    EXPECT_EQ(audio.channels[0].repeats, rt::kLoopForever);
}

// ---- volumes

TEST_F(SoundPlayer, MasterVolumesAreClampedAsTheCallersExpect) {
    // Percent in, master volume out. Music is held between 0 and 100, so 150 gives 1.0. Sound is
    // held only from below, so 150 stays 1.5. The trace shows the percentage after clamping: -5 is
    // written as 0.
    struct Case {
        bool music;
        int percent;
        double master;
        const char* trace;
    } cases[] = {
        {true, 80, 0.8, "volume music 80"},   {true, 0, 0, "volume music 0"},
        {true, 150, 1.0, "volume music 100"}, {true, -5, 0, "volume music 0"},
        {false, 80, 0.8, "volume sound 80"},  {false, -5, 0, "volume sound 0"},
        {false, 150, 1.5, "volume sound 150"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trace);
        // All cases share the fixture's trace list, and the check at the end expects exactly one
        // line.
        traces.clear();
        SC player;
        EXPECT_DOUBLE_EQ(player.musicTransform.volume, 0.6);
        EXPECT_DOUBLE_EQ(player.soundTransform.volume, 0.6);
        if (c.music)
            player.setMusicVolume(c.percent);
        else
            player.setSoundVolume(c.percent);
        EXPECT_DOUBLE_EQ(c.music ? player.musicTransform.volume : player.soundTransform.volume,
                         c.master);
        // Setting one master must leave the other at its starting value of 0.6.
        EXPECT_DOUBLE_EQ(c.music ? player.soundTransform.volume : player.musicTransform.volume,
                         0.6);
        EXPECT_EQ(player.musicTransform.pan, 0);
        EXPECT_EQ(player.soundTransform.pan, 0);
        // The switches do not follow the volume: both stay on even when a master is set to 0.
        EXPECT_TRUE(player.isMusicOn && player.isSoundOn);
        EXPECT_EQ(traces, (std::vector<std::string>{c.trace}));
    }
}

TEST_F(SoundPlayer, LevelsAboveOneAreKeptExactly) {
    // Levels are not cut off at 1. SOUND_BUNNYEATING has a factor of 4, so 80 percent gives 3.2
    // and 150 percent gives 6.0, and the backend must receive those values as they are.
    struct Case {
        int id;
        int percent;
        double level;
        const char* trace;
    } cases[] = {
        {SC::SOUND_BUNNYEATING, 80, 3.2, "sound play SOUND_BUNNYEATING level=3.20"},
        {SC::SOUND_LIAMSOB, 80, 2.4, "sound play SOUND_LIAMSOB level=2.40"},
        {SC::SOUND_LIAMLAUGH, 80, 1.2, "sound play SOUND_LIAMLAUGH level=1.20"},
        {SC::SOUND_DOCHI, 80, 0.96, "sound play SOUND_DOCHI level=0.96"},
        {SC::SOUND_SWING, 80, 0.24, "sound play SOUND_SWING level=0.24"},
        {SC::SOUND_BUNNYEATING, 150, 6.0, "sound play SOUND_BUNNYEATING level=6.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trace);
        rt::RecordingAudio a;
        install(a);
        SC player;
        player.setSoundVolume(c.percent);
        player.playSound(c.id);
        CustomSound* s = player.sound(c.id);
        ASSERT_NE(channelOf(s, a), nullptr);
        EXPECT_NEAR(channelOf(s, a)->level, c.level, 1e-12);
        // Read before the volume changes below, which would add their own line at the end of the
        // trace.
        EXPECT_EQ(traces.back(), c.trace);

        // The same level when a held channel takes the volume later.
        player.setSoundVolume(0);
        // At level 0 the channel no longer tells how loud the sound was. Getting the old level
        // back therefore needs the master and the row's factor, not a scaling of the channel's
        // present level.
        EXPECT_EQ(channelOf(s, a)->level, 0);
        player.setSoundVolume(c.percent);
        EXPECT_NEAR(channelOf(s, a)->level, c.level, 1e-12);
    }
}

TEST_F(SoundPlayer, MutedEffectsStartSilentlyAndBecomeAudibleWhenTheVolumeReturns) {
    SC player;
    player.setSoundVolume(0);
    player.playSound(SC::SOUND_LAUGH);  // loop
    player.playSound(SC::SOUND_CLICK);  // one-shot
    CustomSound* laugh = player.sound(SC::SOUND_LAUGH);
    CustomSound* click = player.sound(SC::SOUND_CLICK);
    // Muted sounds still take a channel and run at level 0. If they were skipped instead, there
    // would be nothing to raise when the volume returns.
    ASSERT_TRUE(audible(laugh));
    ASSERT_TRUE(audible(click));
    EXPECT_EQ(channelOf(laugh)->level, 0);
    EXPECT_EQ(channelOf(click)->level, 0);
    EXPECT_EQ(player.currentSoundIndex, SC::SOUND_CLICK);

    rt::ChannelHandle laughHandle = *laugh->_channel;
    player.setSoundVolume(80);
    // Both kinds of effect are re-levelled, each by its own factor: 0.8 for the loop and 1 for the
    // one-shot.
    EXPECT_DOUBLE_EQ(channelOf(laugh)->level, 0.8 * 0.8);
    EXPECT_DOUBLE_EQ(channelOf(click)->level, 0.8);
    EXPECT_EQ(*laugh->_channel, laughHandle);  // raised where it is, not restarted
    EXPECT_EQ(audio.log, (std::vector<std::string>{"play LaughSound", "play ClickSound"}));
    EXPECT_EQ(traces, (std::vector<std::string>{
                          "volume sound 0", "sound play SOUND_LAUGH level=0.00",
                          "sound play SOUND_CLICK level=0.00", "volume sound 80"}));
}

TEST_F(SoundPlayer, MutedMusicSwitchesSilentlyAndIsHeardWithoutRestarting) {
    SC player;
    player.setMusicVolume(80);
    player.playMusic(SC::MUSIC_WELCOME);
    player.setMusicVolume(0);
    EXPECT_EQ(channelOf(player.musicAt(SC::MUSIC_WELCOME))->level, 0);

    player.playMusic(SC::MUSIC_PET1);
    CustomSound* pet = player.musicAt(SC::MUSIC_PET1);
    // The switch happens in full while muted: the old music gives up its channel and the new one
    // runs at level 0.
    EXPECT_FALSE(player.musicAt(SC::MUSIC_WELCOME)->holdsChannel());
    ASSERT_TRUE(audible(pet));
    EXPECT_EQ(channelOf(pet)->level, 0);
    EXPECT_EQ(player.currentMusicIndex, SC::MUSIC_PET1);

    rt::ChannelHandle h = *pet->_channel;
    // Cleared so that a restart caused by the volume change would show up as a new entry.
    audio.log.clear();
    player.setMusicVolume(80);
    EXPECT_EQ(*pet->_channel, h);
    EXPECT_DOUBLE_EQ(channelOf(pet)->level, 0.8 * 0.3);
    EXPECT_TRUE(audio.log.empty());

    // With the current music stopped, only the master volume moves; the next start uses it.
    player.stopCurrentMusic();
    // The stopped music holds no channel to re-level and must not be started by this. The new
    // master shows at the next play, as 0.4 times 0.3.
    player.setMusicVolume(40);
    EXPECT_FALSE(pet->holdsChannel());
    player.playMusic(SC::MUSIC_PET1);
    EXPECT_DOUBLE_EQ(channelOf(pet)->level, 0.4 * 0.3);
}

// ---- platform limits and stale channels

TEST_F(SoundPlayer, NoFreeChannelSkipsTheSoundQuietly) {
    // A backend with no channels at all, so each attempt to play is refused and logged as "full".
    rt::RecordingAudio full(0);
    install(full);
    SC player;
    player.setMusicVolume(80);
    player.setSoundVolume(80);
    // Removes the two volume lines. What remains shows that refused sounds write neither play nor
    // stop lines.
    traces.clear();

    player.playMusic(SC::MUSIC_WELCOME);  // tried twice within the call
    player.playSound(SC::SOUND_LAUGH);
    player.playSound(SC::SOUND_CLICK);
    player.setSoundVolume(40);
    player.stopAllSoundEffects();
    player.stopCurrentMusic();

    EXPECT_EQ(full.log, (std::vector<std::string>{"full SelectionSound", "full SelectionSound",
                                                  "full LaughSound", "full ClickSound"}));
    // The current indices move to what was asked for, even though nothing started and no handles
    // are held.
    EXPECT_EQ(player.currentMusicIndex, SC::MUSIC_WELCOME);
    EXPECT_EQ(player.currentSoundIndex, SC::SOUND_CLICK);
    EXPECT_FALSE(player.musicAt(SC::MUSIC_WELCOME)->holdsChannel());
    EXPECT_FALSE(player.sound(SC::SOUND_LAUGH)->holdsChannel());
    EXPECT_EQ(traces, (std::vector<std::string>{"volume sound 40"}));

    // A loop that got no channel starts on the next ask once a channel is free.
    rt::RecordingAudio one(1);
    // The same player carries on with the new backend, so it has to fetch the backend from the
    // runtime at each call and not keep the one it was built under.
    install(one);
    player.playSound(SC::SOUND_LAUGH);
    EXPECT_TRUE(player.sound(SC::SOUND_LAUGH)->holdsChannel());
    player.playSound(SC::SOUND_CLICK);  // the only channel is taken
    EXPECT_FALSE(player.sound(SC::SOUND_CLICK)->holdsChannel());
}

TEST_F(SoundPlayer, EmptyAndUnknownSlotsPlayAndStopNothing) {
    SC player;
    // Covers the empty slots, the unnamed ones at the end of the table (110 and 119), and indices
    // outside it (120, -1 and 1000).
    for (int id : {3, 11, 17, 18, 39, 40, 88, 89, 110, 119, 120, -1, 1000}) {
        SCOPED_TRACE(id);
        player.playSound(id);
        // The index is stored as given, even out of range, so `stopCurrentSound` below has to
        // check it again before reading the table.
        EXPECT_EQ(player.currentSoundIndex, id);
        player.stopSound(id);
        player.stopCurrentSound();
    }
    for (int id : {2, 3, 6, 12, -1}) {
        SCOPED_TRACE(id);
        player.playMusic(id);
        EXPECT_EQ(player.currentMusicIndex, id);
        player.stopCurrentMusic();
    }
    // The loop leaves `currentMusicIndex` at -1, so changing the volume must also cope with there
    // being no current row.
    player.setMusicVolume(80);
    EXPECT_TRUE(audio.log.empty());
}

TEST_F(SoundPlayer, StaleHandlesNeverTouchALaterSound) {
    SC player;
    player.setMusicVolume(80);
    player.setSoundVolume(80);
    player.playMusic(SC::MUSIC_WELCOME);   // channel 0
    player.playSound(SC::SOUND_LAUGH);     // channel 1
    // Called on the backend directly, so the player is not told: the channels are free, but the
    // music and the loop still hold handles to them.
    rt::audio().stopAll();                 // around the player: both keep their handles
    EXPECT_TRUE(player.musicAt(SC::MUSIC_WELCOME)->holdsChannel());
    EXPECT_TRUE(player.sound(SC::SOUND_LAUGH)->holdsChannel());

    player.playSound(SC::SOUND_CLICK);     // reuses channel 0
    player.playSound(SC::SOUND_DROP);      // reuses channel 1
    CustomSound* click = player.sound(SC::SOUND_CLICK);
    CustomSound* drop = player.sound(SC::SOUND_DROP);
    // The rest proves something only if the channel numbers really are reused. The old and new
    // handles then share a number, and the backend must tell them apart by more than that.
    ASSERT_EQ(click->_channel->channel, player.musicAt(SC::MUSIC_WELCOME)->_channel->channel);
    ASSERT_EQ(drop->_channel->channel, player.sound(SC::SOUND_LAUGH)->_channel->channel);
    traces.clear();

    player.setMusicVolume(0);  // the music's stale handle must not mute the click
    player.stopSound(SC::SOUND_LAUGH);
    player.stopCurrentMusic();
    EXPECT_TRUE(audible(click));
    EXPECT_TRUE(audible(drop));
    // Had the mute gone by channel number, the click would now be at 0 and not at 0.8.
    EXPECT_DOUBLE_EQ(channelOf(click)->level, 0.8);
    EXPECT_FALSE(player.sound(SC::SOUND_LAUGH)->holdsChannel());
    // Nothing of theirs was still sounding, so no stop lines.
    EXPECT_EQ(traces, (std::vector<std::string>{"volume music 0"}));
}

TEST_F(SoundPlayer, OneShotThatEndedOnItsOwnStopsWithoutATraceLine) {
    // Eight channels, with one-shots ending by themselves after three ticks. The three ticks below
    // finish the click, while the loop plays on.
    rt::RecordingAudio a(8, 3);
    install(a);
    SC player;
    player.setSoundVolume(80);
    player.playSound(SC::SOUND_CLICK);
    player.playSound(SC::SOUND_LAUGH);
    for (int i = 0; i < 3; ++i) a.tick();
    EXPECT_FALSE(audible(player.sound(SC::SOUND_CLICK)));
    EXPECT_TRUE(player.sound(SC::SOUND_CLICK)->holdsChannel());  // still counts as playing
    traces.clear();
    // Both sounds release their handles, but only the loop was still sounding, so it alone gets a
    // stop line.
    player.stopAllSoundEffects();
    EXPECT_EQ(traces, (std::vector<std::string>{"sound stop SOUND_LAUGH"}));
    EXPECT_FALSE(player.sound(SC::SOUND_CLICK)->holdsChannel());
}

}  // namespace
