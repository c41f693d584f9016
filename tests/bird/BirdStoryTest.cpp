// Level 4 played through by its autoplay, the way a child plays it: 26 actions, the guide
// hand never over a bubble's picture, and Next to the fifth card.
#include "tests/bird/BirdSession.h"

namespace {

using birdtest::Session;

TEST(BirdStory, AutoplayReachesThePanelAndNextLeadsToCardFive) {
    Session s;
    s.enterLevel4();
    Step5_Vetwick* lv = s.level();
    std::string hidden;  // the first bubble picture the guide hand covered
    ASSERT_TRUE(s.playUntil([&] {
        if (hidden.empty()) hidden = Session::handHides(s.level());
        return Session::panelReady(s.level());
    })) << s.tail(200) << s.err.str();
    EXPECT_EQ(hidden, "") << "the guide hand covers a bubble's picture";
    lv = s.level();
    EXPECT_EQ(lv->gameScore, 2600);
    EXPECT_TRUE(lv->labelIs("jack", "happy"));
    EXPECT_EQ(s.starting("panel stars=3 score=2600").size(), 1u) << s.tail();
    // the story's counters are back at rest
    EXPECT_EQ(lv->talkCount, 0);
    EXPECT_EQ(lv->laughCount, 0);
    EXPECT_EQ(lv->nailCount, 4);

    const int bonus = lv->bonusScore;  // Next drops the level
    ASSERT_EQ(s.tap("levelUp.btnNext"), 0) << s.err.str();
    EXPECT_EQ(s.run("expect screen tutorial\nexpect field currentLevel 5\nexpect field isCharlie true"), 0)
        << s.err.str();
    EXPECT_EQ(Vetwick::totalScore3, 2600 + bonus);
}

}  // namespace
