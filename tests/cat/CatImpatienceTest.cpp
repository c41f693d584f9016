// Jake and the doctor left waiting at the cat level's bubbles: every 60 ticks each reaction
// moves its character one state on (the doctor once: he stays tense), and the voice it
// starts is heard. The watch starts when the bubble stands open: Jake's count restarted
// when his bubble was asked for, three ticks before it opened; the doctor's restarts with
// his bubble's callback.
#include "tests/cat/CatSession.h"
#include "tests/support/Watch.h"

using cattest::Session;

TEST(CatImpatience, EachReactionStepsEvery60TicksAndIsHeard) {
    using W = testsupport::Wait<Step6_Vetwick>;
    const std::vector<W> waits = {
        {"Jake holds his cat, his bubble asks for her",
         [](Step6_Vetwick& lv) { return lv.bubbleShows(Bubble::jhint, "h_roxy"); },
         {{"jack", {{57, "Exptenseroxy"}, {117, "Expsobbingroxy"}, {177, "Exptenseroxy"}, {237, "Expsobbingroxy"}}}},
         {{57, "SOUND_JAKETENSE"}, {117, "SOUND_JAKESOB"}, {177, "SOUND_JAKETENSE"}, {237, "SOUND_JAKESOB"}}},
        {"the doctor's bubble asks for the stethoscope",
         [](Step6_Vetwick& lv) { return lv.bubbleShows(Bubble::dhint, "h_sscope") && !lv.dragObject; },
         {{"doctor", {{60, "tense"}}}},
         {{60, "SOUND_DOCTENSE"}}},
        {"Jake waits for his cat back",
         [](Step6_Vetwick& lv) { return lv.bubbleShows(Bubble::jhint, "h_roxy11") && !lv.dragObject; },
         {{"jack", {{57, "tense"}, {117, "sobbing"}, {177, "tense"}, {237, "sobbing"}}}},
         {{57, "SOUND_JAKETENSE"}, {117, "SOUND_JAKESOB"}, {177, "SOUND_JAKETENSE"}, {237, "SOUND_JAKESOB"}}},
    };
    testsupport::expectWaits<Session>(waits, [](Session& s) { s.enterLevel3(); }, {"jack", "doctor"},
                                      {"SOUND_JAKETENSE", "SOUND_JAKESOB", "SOUND_DOCTENSE"});
}
