// The heroine and the doctor left waiting at the bubbles of the bunny level: every 60 ticks
// each reaction moves its character one state on, and the voice it starts is heard (not cut
// again in the tick it starts). The watch starts when the bubble stands open: her count
// restarted when her bubble was asked for, three ticks before it opened, so her first step
// comes 57 ticks later; the doctor's restarts as his bubble opens, so his comes at 60.
#include <functional>

#include "tests/bunny/BunnySession.h"
#include "tests/support/Watch.h"

using bntest::Session;
using testsupport::Events;

namespace {

struct Wait {
    const char* where;
    std::function<bool(Step4_Vetwick&)> reached;  // the moment the watch starts
    Events baby, doctor, sounds;                  // what the watch must show
};

}  // namespace

TEST(BunnyImpatience, EachReactionStepsEvery60TicksAndIsHeard) {
    const Wait waits[] = {
        {"her bubble asks for the bunny in her arms",
         [](Step4_Vetwick& lv) { return lv.bubbleShows(Bubble::hint, "h_bunny4"); },
         {{57, "Exptensebunny1"}, {117, "Expsobbingbunny1"}, {177, "Exptensebunny1"}, {237, "Expsobbingbunny1"}},
         {},
         {{57, "SOUND_TENSED"}, {117, "SOUND_SOB"}, {177, "SOUND_TENSED"}, {237, "SOUND_SOB"}}},
        {"the doctor's bubble asks for the stethoscope; hers is closed",
         [](Step4_Vetwick& lv) { return lv.bubbleShows(Bubble::dhint, "h_sscope") && !lv.dragObject; },
         {{57, "watch"}, {117, "normal"}, {177, "watch"}, {237, "normal"}},
         {{60, "tense"}},
         {{57, "SOUND_WATCH"}, {60, "SOUND_DOCTENSE"}, {177, "SOUND_WATCH"}}},
        {"her bubble asks for the carrot",
         [](Step4_Vetwick& lv) { return lv.bubbleShows(Bubble::hint, "h_carrot") && !lv.dragObject; },
         {{57, "watch"}, {117, "tense"}, {177, "sobbing"}, {237, "tense"}},
         {},
         {{57, "SOUND_WATCH"}, {117, "SOUND_TENSED"}, {177, "SOUND_SOB"}, {237, "SOUND_TENSED"}}},
        {"her bubble asks for the bunny back on the bed after the drops",
         [](Step4_Vetwick& lv) { return lv.bubbleShows(Bubble::hint, "h_bunny") && !lv.dragObject; },
         {{57, "Exptensebunny"}, {117, "Expsobbingbunny"}, {177, "Exptensebunny"}, {237, "Expsobbingbunny"}},
         {},
         {{57, "SOUND_TENSED"}, {117, "SOUND_SOB"}, {177, "SOUND_TENSED"}, {237, "SOUND_SOB"}}},
        {"the doctor waits with the syringe while the bunny plays",
         [](Step4_Vetwick& lv) { return lv.bubbleShows(Bubble::dhint, "h_injection2") && !lv.dragObject; },
         {},
         {{60, "ExptenseInjection"}},
         {{60, "SOUND_DOCTENSE"}}},
    };
    const std::vector<std::string> voices = {"SOUND_WATCH", "SOUND_TENSED", "SOUND_SOB", "SOUND_DOCTENSE"};
    for (const Wait& w : waits) {
        SCOPED_TRACE(w.where);
        Session s;
        s.enterLevel2();
        ASSERT_TRUE(s.playUntil([&] { return w.reached(*s.level()); })) << s.err.str();
        testsupport::Watched seen = testsupport::watch(s, *s.level(), {"baby1", "doctor"}, 250, voices);
        EXPECT_EQ(seen.states["baby1"], w.baby);
        EXPECT_EQ(seen.states["doctor"], w.doctor);
        EXPECT_EQ(seen.sounds, w.sounds);
        EXPECT_EQ(seen.cut, Events{}) << "a reaction's voice cut in the tick it started";
    }
}
