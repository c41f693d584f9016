// Level 2 played the way a child plays it: through the stage's pointer path, from the
// opening to the level-complete panel, and on through Next.
#include "tests/bunny/BunnySession.h"

using bntest::Session;

TEST(BunnyStory, AutoplayReachesThePanel) {
    Session s;
    s.enterLevel2();
    bool ok = s.playToPanel();
    Step4_Vetwick* lv = s.level();
    ASSERT_TRUE(ok) << s.out.str().substr(s.out.str().size() > 6000 ? s.out.str().size() - 6000 : 0) << s.err.str();
    EXPECT_EQ(lv->gameScore, 2400);
}

TEST(BunnyStory, DumpTrace) {
    Session s;
    s.enterLevel2();
    s.playToPanel();
    std::cout << s.out.str();
}
