// Taps a small child makes out of turn in the close-up: the level refuses what it could not
// finish later, and still plays through to its panel.
#include "tests/cat/CatSession.h"

using cattest::Session;

TEST(CatCloseUp, PasteTappedWhileTheCloseUpOpensIsRefusedAndTheLevelStillFinishes) {
    Session s;
    s.enterLevel3();
    int tries = 0;
    bool tookAfterOpening = false;
    ASSERT_TRUE(s.playUntil([&] { return s.panelReady(); }, 8000, [&] {
        Step6_Vetwick* lv = s.level();
        if (lv->picture() != "h_paste1" || lv->dragObject) return false;
        if (!lv->zoomAtActivity()) {
            // The paste wherever the opening close-up shows it, on every frame of the opening.
            ++tries;
            EXPECT_EQ(s.tap("roxyZoom.pogo.paste1"), 0) << s.err.str();
            EXPECT_FALSE(lv->dragObject) << "paste taken while the close-up opens";
            return true;
        }
        if (tookAfterOpening) return false;
        // Once open it is taken, put on the brush, and not offered a second time.
        tookAfterOpening = true;
        EXPECT_EQ(s.tap("roxyZoom.pogo.paste1"), 0);
        EXPECT_EQ(lv->dragObject.name(), "Dpaste");
        EXPECT_EQ(s.tap("roxyZoom.brush"), 0);
        EXPECT_FALSE(lv->dragObject);
        s.tap("roxyZoom.pogo.paste1");
        EXPECT_FALSE(lv->dragObject) << "a second paste";
        return true;
    })) << s.tail();
    EXPECT_GT(tries, 0);
    EXPECT_TRUE(tookAfterOpening);
    EXPECT_EQ(s.level()->gameScore, 2200);
}
