// The heroine and the doctor left waiting at the bubbles of the bunny level: every 60 ticks
// each reaction moves its character one state on, and the voice it starts is heard (not cut
// again in the tick it starts). The watch starts when the bubble stands open: her count
// restarted when her bubble was asked for, three ticks before it opened, so her first step
// comes 57 ticks later; the doctor's restarts as his bubble opens, so his comes at 60.
#include "tests/bunny/BunnySession.h"
#include "tests/support/Watch.h"

using bntest::Session;

TEST(BunnyImpatience, EachReactionStepsEvery60TicksAndIsHeard) {
    using W = testsupport::Wait<Step4_Vetwick>;
    const std::vector<W> waits = {
        {"her bubble asks for the bunny in her arms",
         [](Step4_Vetwick& lv) { return lv.bubbleShows(Bubble::hint, "h_bunny4"); },
         {{"baby1",
           {{57, "Exptensebunny1"}, {117, "Expsobbingbunny1"}, {177, "Exptensebunny1"}, {237, "Expsobbingbunny1"}}}},
         {{57, "SOUND_TENSED"}, {117, "SOUND_SOB"}, {177, "SOUND_TENSED"}, {237, "SOUND_SOB"}}},
        {"the doctor's bubble asks for the stethoscope; hers is closed",
         [](Step4_Vetwick& lv) { return lv.bubbleShows(Bubble::dhint, "h_sscope") && !lv.dragObject; },
         {{"baby1", {{57, "watch"}, {117, "normal"}, {177, "watch"}, {237, "normal"}}},
          {"doctor", {{60, "tense"}}}},
         {{57, "SOUND_WATCH"}, {60, "SOUND_DOCTENSE"}, {177, "SOUND_WATCH"}}},
        {"her bubble asks for the carrot",
         [](Step4_Vetwick& lv) { return lv.bubbleShows(Bubble::hint, "h_carrot") && !lv.dragObject; },
         {{"baby1", {{57, "watch"}, {117, "tense"}, {177, "sobbing"}, {237, "tense"}}}},
         {{57, "SOUND_WATCH"}, {117, "SOUND_TENSED"}, {177, "SOUND_SOB"}, {237, "SOUND_TENSED"}}},
        {"her bubble asks for the bunny back on the bed after the drops",
         [](Step4_Vetwick& lv) { return lv.bubbleShows(Bubble::hint, "h_bunny") && !lv.dragObject; },
         {{"baby1",
           {{57, "Exptensebunny"}, {117, "Expsobbingbunny"}, {177, "Exptensebunny"}, {237, "Expsobbingbunny"}}}},
         {{57, "SOUND_TENSED"}, {117, "SOUND_SOB"}, {177, "SOUND_TENSED"}, {237, "SOUND_SOB"}}},
        {"the doctor waits with the syringe while the bunny plays",
         [](Step4_Vetwick& lv) { return lv.bubbleShows(Bubble::dhint, "h_injection2") && !lv.dragObject; },
         {{"doctor", {{60, "ExptenseInjection"}}}},
         {{60, "SOUND_DOCTENSE"}}},
    };
    testsupport::expectWaits<Session>(waits, [](Session& s) { s.enterLevel2(); }, {"baby1", "doctor"},
                                      {"SOUND_WATCH", "SOUND_TENSED", "SOUND_SOB", "SOUND_DOCTENSE"});
}
