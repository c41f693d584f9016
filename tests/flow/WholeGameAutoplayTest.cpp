// The autoplay plays the whole game, every level at three stars, and stops on the you-win
// screen once its star strip has drawn the rating.
#include "core/YouWin_Vetwick.h"
#include "core/clips/EndScreenClips.h"
#include "tests/flow/FlowSession.h"

namespace {

TEST(WholeGameAutoplay, EveryLevelAtThreeStarsThenTheYouWinStripAtRest) {
    flowtest::Session s;
    ASSERT_EQ(s.driver->runAutoplay(), 0) << s.err.str() << s.tail();
    EXPECT_EQ(s.starting("panel stars=").size(), 5u);
    for (const std::string& line : s.starting("panel stars=")) EXPECT_EQ(line.rfind("panel stars=3 ", 0), 0u) << line;
    ASSERT_TRUE(s.game->youWin);
    auto* strip = s.game->youWin->child<rt::Clip>("mySmiley");
    ASSERT_NE(strip, nullptr);
    EXPECT_FALSE(strip->isPlaying());
    EXPECT_EQ(strip->currentFrame(), star_appe4_01_1348::kThreeStars);
    // The last star's sound comes before the end, not after it.
    auto t = s.trace();
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(t.back(), "autoplay done youWin");
    auto star3 = std::find_if(t.rbegin(), t.rend(), [](const std::string& l) {
        return l.rfind("sound play SOUND_STAR3 ", 0) == 0;
    });
    auto win = std::find(t.rbegin(), t.rend(), "screen youWin");
    ASSERT_NE(star3, t.rend());
    ASSERT_NE(win, t.rend());
    EXPECT_LT(star3 - t.rbegin(), win - t.rbegin());  // the strip's last star after the screen came
}

}  // namespace
