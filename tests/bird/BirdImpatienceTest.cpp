// The bird level's impatience, watched tick by tick while nobody plays: every 60 ticks Jake,
// Charlie and the doctor step to the state their rules give, with their voices.
#include <cstdint>
#include <string>
#include <vector>

#include "tests/bird/BirdSession.h"
#include "tests/support/ClipSteps.h"

namespace {

using birdtest::Session;

using testsupport::watchClip;

// Matches anywhere in the label, so a test can name a state such as "Exptense" without fixing the
// rest of the label.
bool has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The window of 250 ticks fits exactly four steps: a first one as late as tick 62 puts the fourth
// at 62 + 3 * 60 = 242, while a fifth would come near tick 300.
TEST(BirdImpatience, JakeHoldingCharlieSwingsBetweenTenseAndSobbingEvery60Ticks) {
    Session s;
    s.enterLevel4();
    // Read before the watch begins, so the first step's delay counts from the moment the level is
    // entered.
    const std::uint64_t start = rt::stage().frameNumber();
    auto steps = watchClip(s, *s.level(), "jack", {"SOUND_JAKETENSE", "SOUND_JAKESOB"}, 250);
    ASSERT_EQ(steps.size(), 4u) << s.tail();
    EXPECT_LE(steps[0].frame - start, 62u) << "the first check comes about 60 ticks in";
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // Even steps must be tense and odd ones sobbing. Comparing both voices with the same flag
        // also fails a step that plays the wrong voice, both or neither.
        const bool tense = i % 2 == 0;
        EXPECT_TRUE(has(steps[i].label, tense ? "Exptense" : "Expsobbing")) << i << " " << steps[i].label;
        EXPECT_EQ(steps[i].heard("SOUND_JAKETENSE"), tense) << i;
        EXPECT_EQ(steps[i].heard("SOUND_JAKESOB"), !tense) << i;
        // The first step has no predecessor, and `i - 1` on an unsigned zero would wrap round.
        if (i) {
            EXPECT_EQ(steps[i].frame - steps[i - 1].frame, 60u) << i;
        }
    }
}

TEST(BirdImpatience, AfterTheShockJakeWaitsForHisBubbleThenSobsAndTenses) {
    Session s;
    s.enterLevel4();
    ASSERT_TRUE(s.playUntil([&] { return s.level()->labelIs("jack", "tense1"); })) << s.tail();
    Step5_Vetwick* lv = s.level();
    // Until "h_charlie1" has opened, "tense1" neither moves nor speaks.
    while (!lv->frndHintCalled) {
        // These are bare ticks without autoplay, so no tap moves the story on while the bubble is
        // awaited.
        ASSERT_TRUE(lv->labelIs("jack", "tense1"));
        ASSERT_EQ(s.run("tick"), 0);
        // Adding the two counts lets one zero rule out both voices.
        ASSERT_EQ(s.countLast("sound play SOUND_JAKETENSE level=2.40") +
                      s.countLast("sound play SOUND_JAKESOB level=2.40"),
                  0);
    }
    // Jake already stands tense here, so the swing opens on sobbing, the reverse of the order in
    // the first test.
    auto steps = watchClip(s, *lv, "jack", {"SOUND_JAKETENSE", "SOUND_JAKESOB"}, 200);
    ASSERT_EQ(steps.size(), 3u) << s.tail();
    const char* expected[] = {"sobbing", "tense", "sobbing"};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].label, expected[i]) << i;
        EXPECT_EQ(steps[i].heard("SOUND_JAKESOB"), i % 2 == 0) << i;
        EXPECT_EQ(steps[i].heard("SOUND_JAKETENSE"), i % 2 == 1) << i;
        if (i) {
            EXPECT_EQ(steps[i].frame - steps[i - 1].frame, 60u) << i;
        }
    }
}

TEST(BirdImpatience, CharlieTensesOnlyWhileHerOwnBubbleIsOut) {
    Session s;
    s.enterLevel4();
    // Waiting for the chilli, her bubble not yet open: she stays as she is.
    ASSERT_TRUE(s.playUntil([&] {
        Step5_Vetwick* lv = s.level();
        return lv->bubbleShows(Bubble::jhint, "h_chilli") && lv->labelIs("charlie2", "ExpnormalCharlie");
    })) << s.tail();
    // 130 ticks span two full 60-tick periods, so a step wrongly taken at either check would show
    // up.
    auto quiet = watchClip(s, *s.level(), "charlie2", {"SOUND_CHARLIETENSE"}, 130);
    EXPECT_TRUE(quiet.empty()) << quiet.size() << " " << (quiet.empty() ? "" : quiet[0].label);
    // With "h_jack" out she swings to her tense frame and back every 60 ticks, her voice on
    // the tense side only.
    ASSERT_TRUE(s.playUntil([&] { return s.level()->bubbleShows(Bubble::chint, "h_jack"); })) << s.tail();
    auto steps = watchClip(s, *s.level(), "charlie2", {"SOUND_CHARLIETENSE"}, 250);
    // The count is a minimum because the first step's moment is not fixed: one at tick 10 leaves
    // room for a fifth at 10 + 4 * 60 = 250.
    ASSERT_GE(steps.size(), 4u) << s.tail();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const bool tense = has(steps[i].label, "Exptense");
        EXPECT_TRUE(tense || steps[i].label == "ExpnormalCharlie") << steps[i].label;
        EXPECT_EQ(steps[i].heard("SOUND_CHARLIETENSE"), tense) << i;
        if (i) {
            // Which side comes first is left open, so each step is compared with the one before it
            // instead of by its index.
            EXPECT_NE(tense, has(steps[i - 1].label, "Exptense")) << i;
            EXPECT_EQ(steps[i].frame - steps[i - 1].frame, 60u) << i;
        }
    }
}

TEST(BirdImpatience, TheDoctorTurnsTense61TicksAfterHisBubbleShowsAndStaysSo) {
    Session s;
    s.enterLevel4();
    ASSERT_TRUE(s.playUntil([&] { return s.level()->dPic() == "h_sscope"; })) << s.tail();
    Step5_Vetwick* lv = s.level();
    ASSERT_TRUE(lv->labelIs("doctor", "normal"));
    ASSERT_EQ(s.run("until visible dhint max 5"), 0);
    const std::uint64_t shown = rt::stage().frameNumber();
    // The turn at 61 leaves room for further checks at about 121 and 181, so a single step in 200
    // ticks shows that he does not swing back as Jake does.
    auto steps = watchClip(s, *lv, "doctor", {"SOUND_DOCTENSE"}, 200);
    ASSERT_EQ(steps.size(), 1u) << s.tail();
    EXPECT_EQ(steps[0].label, "tense");
    EXPECT_TRUE(steps[0].heard("SOUND_DOCTENSE"));
    EXPECT_EQ(steps[0].frame - shown, 61u);  // restarted as it shows, 60 counted after
}

}  // namespace
