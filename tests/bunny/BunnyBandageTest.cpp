// Either bandage serves for either bandage step: a child who takes the second one first
// still sees the level played through, with the one left for the body.
#include "tests/bunny/BunnySession.h"

using bntest::Session;

TEST(BunnyBandages, TheSecondBandageTakenFirstLeavesTheFirstForTheBody) {
    Session s;
    s.enterLevel2();
    bool swapped = false;
    ASSERT_TRUE(s.playUntil([&] { return Session::panelReady(s.level()); }, 8000,
                            [&](const rt::AutoAction& a) {
                                if (swapped || a.path != "bandage") return true;
                                swapped = true;
                                EXPECT_EQ(s.tap("bandage1"), 0);
                                EXPECT_EQ(s.level()->dragObject.name(), "Dbandage");
                                return false;
                            }))
        << s.tail();
    EXPECT_TRUE(swapped);
    EXPECT_EQ(s.level()->gameScore, 2400);
    for (const char* b : {"bandage", "bandage1"}) EXPECT_FALSE(s.level()->find(b)->visible) << b;
}
