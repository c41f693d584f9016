// The end screens: the final score is the sum of the five slots, the you-win strip stops on
// the star average with exact comparisons, and the characters cut leftover voices.
#include "ScreenTestSupport.h"

#include "core/YouLose_Vetwick.h"
#include "core/YouWin_Vetwick.h"
#include "core/clips/EndScreenClips.h"

namespace screentest {
namespace {

struct StripCase {
    int starCount;
    double star;      // starCount / 5
    int stopFrame;    // 7: one star, 12: two, 18: three
    int starSounds;   // SOUND_STAR1 .. SOUND_STARn were played
};
std::ostream& operator<<(std::ostream& o, const StripCase& c) {
    return o << "starCount " << c.starCount;
}

class StarStrip : public ScreenTest, public ::testing::WithParamInterface<StripCase> {};

TEST_P(StarStrip, StopsAfterOneStarOnlyForThreeAndTwoStarsOnlyForTwo) {
    const StripCase c = GetParam();
    Vetwick::starCount = c.starCount;
    auto win = onStage<YouWin_Vetwick>();
    win->init();
    frames(40);

    EXPECT_DOUBLE_EQ(Vetwick::star, c.star);
    auto* strip = win->child<star_appe4_01_1348>("mySmiley");
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->currentFrame(), c.stopFrame);
    EXPECT_FALSE(strip->isPlaying());
    const char* names[] = {"SOUND_STAR1", "SOUND_STAR2", "SOUND_STAR3"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(count(std::string("sound play ") + names[i]), i < c.starSounds ? 1 : 0)
            << names[i];
}

INSTANTIATE_TEST_SUITE_P(
    Averages, StarStrip,
    ::testing::Values(StripCase{15, 3.0, 7, 1},    // all rank 3: one star
                      StripCase{10, 2.0, 12, 2},   // all rank 2: two stars
                      StripCase{5, 1.0, 18, 3},    // all rank 1: three stars
                      StripCase{9, 1.8, 18, 3},    // ranks 1, 1, 2, 2, 3
                      StripCase{11, 2.2, 18, 3},   // not two: the test is exact
                      StripCase{14, 2.8, 18, 3},   // not one
                      StripCase{0, 0.0, 18, 3}));  // nothing counted

TEST_F(ScreenTest, StarStripWaitsOnFrameOneUntilAsked) {
    Vetwick::star = 3;
    auto strip = onStage<star_appe4_01_1348>();
    frames(20);
    EXPECT_EQ(strip->currentFrame(), 1);
    EXPECT_EQ(count("sound play SOUND_STAR"), 0);
}

struct ScoreCase {
    double slots[5];
    std::string shown;
};
std::ostream& operator<<(std::ostream& o, const ScoreCase& c) { return o << c.shown; }

class FinalScore : public ScreenTest, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(FinalScore, BothEndScreensShowTheSumOfTheFiveSlots) {
    const ScoreCase c = GetParam();
    auto check = [&](auto screen) {
        Vetwick::totalScore1 = c.slots[0];
        Vetwick::totalScore2 = c.slots[1];
        Vetwick::totalScore3 = c.slots[2];
        Vetwick::totalScore4 = c.slots[3];
        Vetwick::totalScore5 = c.slots[4];
        Vetwick::finalScore = -1;
        Vetwick::currentLevel = 3;
        rt::stage().systemCursorVisible = false;
        screen->init();
        auto* field = screen->template child<rt::TextField>("finalScore");
        ASSERT_TRUE(field);
        EXPECT_EQ(field->text, c.shown);
        EXPECT_EQ(std::to_string(Vetwick::finalScore), c.shown);
        // The next Play starts from the first level, with the pointer shown.
        EXPECT_EQ(Vetwick::currentLevel, 1);
        EXPECT_TRUE(rt::stage().systemCursorVisible);
    };
    check(onStage<YouWin_Vetwick>());
    check(onStage<YouLose_Vetwick>());
}

INSTANTIATE_TEST_SUITE_P(
    Slots, FinalScore,
    ::testing::Values(ScoreCase{{0, 0, 0, 0, 0}, "0"},  // time-out with nothing done
                      // time-out in the third level: slot 4 (the cat level) holds its score
                      ScoreCase{{1700, 1640, 0, 300, 0}, "3640"},
                      ScoreCase{{1940, 2060, 2500, 2480, 3100}, "12080"},
                      ScoreCase{{100.75, 0, 0, 0, 0.5}, "101"}));  // kept whole

TEST_F(ScreenTest, YouLoseLeavesTheStarFieldsAlone) {
    Vetwick::starCount = 15;
    Vetwick::star = 2;
    onStage<YouLose_Vetwick>()->init();
    frames(20);
    EXPECT_EQ(Vetwick::star, 2);
    EXPECT_EQ(count("sound play SOUND_STAR"), 0);
}

TEST_F(ScreenTest, EndScreenCharactersCutTheVoicesLeftFromTheLevels) {
    const int voices[] = {SC::SOUND_CRY, SC::SOUND_SOB, SC::SOUND_TENSED, SC::SOUND_WATCH,
                          SC::SOUND_LIAMTENSE, SC::SOUND_LIAMSOB, SC::SOUND_CHUTAKI};
    for (int v : voices) sound->playSound(v);
    onStage<YouWin_Vetwick>();
    onStage<YouLose_Vetwick>();
    for (int v : voices) EXPECT_FALSE(heard(v)) << SC::soundName(v);

    // Pemmi's loop cuts her voices again on each pass; Liam on the you-win screen stays put.
    auto win = onStage<YouWin_Vetwick>();
    auto* baby = win->child<Mc_Babystandingyouwin_1343>("pemmi");
    ASSERT_TRUE(baby);
    sound->playSound(SC::SOUND_CRY);
    frames(Mc_Babystandingyouwin_1343::kFrames);
    EXPECT_EQ(baby->currentFrame(), 1);
    EXPECT_FALSE(heard(SC::SOUND_CRY));
    auto* liam = win->child<Mc_Liamyouwin_1344>("liam2");
    ASSERT_TRUE(liam);
    EXPECT_FALSE(liam->isPlaying());
    EXPECT_FALSE(liam->mouseChildren);
}

TEST_F(ScreenTest, CharactersLeaveSoundAloneWithoutASoundPlayer) {
    Vetwick::soundController = nullptr;
    auto win = onStage<YouWin_Vetwick>();
    auto lose = onStage<YouLose_Vetwick>();
    frames(30);
    EXPECT_EQ(count("sound"), 0);
}

}  // namespace
}  // namespace screentest
