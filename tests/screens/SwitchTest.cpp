// The music and effects switches: what each face does to its flag and its volume, and how
// a new switch shows the flag as it stands.
#include "ScreenTestSupport.h"

#include "core/SettingScreen_Vetwick.h"
#include "core/SoundSymbol1_Vetwick.h"
#include "core/SoundSymbol_Vetwick.h"

namespace screentest {
namespace {

struct SwitchCase {
    bool music;         // the music switch, else the effects switch
    bool flagBefore;    // musicOff / soundOff when the switch is made
    std::string face;   // the child tapped
    int frameAfter;
    bool flagAfter;
    double volumeAfter;  // the master volume of that kind, 0..1
};
std::ostream& operator<<(std::ostream& o, const SwitchCase& c) {
    return o << (c.music ? "music " : "effects ") << c.face;
}

class Switches : public ScreenTest, public ::testing::WithParamInterface<SwitchCase> {
protected:
    bool& flag(bool music) { return music ? Vetwick::musicOff : Vetwick::soundOff; }
    double volume(bool music) const {
        return music ? sound->musicTransform.volume : sound->soundTransform.volume;
    }
};

TEST_P(Switches, EachFaceSetsItsFlagFrameAndVolume) {
    const SwitchCase c = GetParam();
    sound->setMusicVolume(c.flagBefore && c.music ? 0 : 80);
    sound->setSoundVolume(c.flagBefore && !c.music ? 0 : 80);
    flag(c.music) = c.flagBefore;
    rt::Ptr sw = c.music ? rt::Ptr(onStage<SoundSymbol_Vetwick>())
                         : rt::Ptr(onStage<SoundSymbol1_Vetwick>());
    sw->x = 400;
    sw->y = 240;
    rt::Clip* clip = sw->asClip();
    ASSERT_EQ(clip->currentFrame(), c.flagBefore ? 2 : 1);

    tapNamed(*sw, c.face);

    EXPECT_EQ(clip->currentFrame(), c.frameAfter);
    EXPECT_EQ(flag(c.music), c.flagAfter);
    EXPECT_DOUBLE_EQ(volume(c.music), c.volumeAfter);
    // The other kind is not touched.
    EXPECT_DOUBLE_EQ(volume(!c.music), 0.8);
    EXPECT_FALSE(flag(!c.music));
}

INSTANTIATE_TEST_SUITE_P(
    Faces, Switches,
    ::testing::Values(SwitchCase{true, false, "s1", 2, true, 0.0},
                      SwitchCase{true, true, "s2", 1, false, 0.8},
                      SwitchCase{false, false, "s3", 2, true, 0.0},
                      SwitchCase{false, true, "s4", 1, false, 0.8}));

TEST_F(ScreenTest, MusicSwitchedOffStaysSilentForMusicStartedLater) {
    auto sw = onStage<SoundSymbol_Vetwick>();
    sw->x = 400;
    sw->y = 240;
    sound->setMusicVolume(80);
    sound->playMusic(SC::MUSIC_WELCOME);
    tapNamed(*sw, "s1");
    const CustomSound* welcome = sound->musicAt(SC::MUSIC_WELCOME);
    ASSERT_TRUE(welcome && welcome->_channel);
    EXPECT_DOUBLE_EQ(audio.channel(*welcome->_channel)->level, 0);

    sound->playMusic(SC::MUSIC_INGAME1);
    const CustomSound* level = sound->musicAt(SC::MUSIC_INGAME1);
    ASSERT_TRUE(level && level->_channel);
    EXPECT_DOUBLE_EQ(audio.channel(*level->_channel)->level, 0);

    // And back on: the playing music is heard at once.
    tapNamed(*sw, "s2");
    EXPECT_GT(audio.channel(*level->_channel)->level, 0);
}

TEST_F(ScreenTest, SwitchesArmOnceAndShowTheHandCursor) {
    auto sw = onStage<SoundSymbol1_Vetwick>();
    sw->x = 400;
    sw->y = 240;
    EXPECT_TRUE(sw->armed());
    EXPECT_TRUE(sw->buttonMode);
    // Round trip: off, on, off again, one volume change per tap.
    tapNamed(*sw, "s3");
    tapNamed(*sw, "s4");
    tapNamed(*sw, "s3");
    EXPECT_EQ(sw->currentFrame(), 2);
    EXPECT_TRUE(Vetwick::soundOff);
    EXPECT_EQ(count("volume sound"), 3);
    // A tap on the switch outside its face does nothing.
    rt::Event e{rt::EventType::Click, sw, sw.get()};
    sw->handleClick(e);
    EXPECT_EQ(sw->currentFrame(), 2);
    EXPECT_EQ(count("volume sound"), 3);
}

TEST_F(ScreenTest, SettingsScreenShowsTheFlagsAsTheyStandWhenItOpens) {
    for (bool musicOff : {false, true})
        for (bool soundOff : {false, true}) {
            Vetwick::musicOff = musicOff;
            Vetwick::soundOff = soundOff;
            auto settings = onStage<SettingScreen_Vetwick>();
            settings->init();
            EXPECT_EQ(settings->child<SoundSymbol_Vetwick>("soundBn")->currentFrame(),
                      musicOff ? 2 : 1);
            EXPECT_EQ(settings->child<SoundSymbol1_Vetwick>("soundBnEffects")->currentFrame(),
                      soundOff ? 2 : 1);
            rt::stage().removeChild(settings.get());
        }
}

}  // namespace
}  // namespace screentest
