// Jake and the doctor left waiting at the cat level's bubbles: every 60 ticks each reaction
// moves its character one state on (the doctor once: he stays tense), and the voice it
// starts is heard. The watch starts when the bubble stands open.
#include <functional>

#include "tests/cat/CatSession.h"
#include "tests/support/Watch.h"

using cattest::Session;
using testsupport::Events;

namespace {

struct Wait {
    const char* where;
    std::function<bool(Step6_Vetwick&)> reached;
    Events jake, doctor, sounds;
};

}  // namespace

TEST(CatImpatience, EachReactionStepsEvery60TicksAndIsHeard) {
    const Wait waits[] = {
        // Jake's count restarted when his bubble was asked for, three ticks before it opened.
        {"Jake holds his cat, his bubble asks for her",
         [](Step6_Vetwick& lv) { return lv.bubbleShows(Bubble::jhint, "h_roxy"); },
         {{57, "Exptenseroxy"}, {117, "Expsobbingroxy"}, {177, "Exptenseroxy"}, {237, "Expsobbingroxy"}},
         {},
         {{57, "SOUND_JAKETENSE"}, {117, "SOUND_JAKESOB"}, {177, "SOUND_JAKETENSE"}, {237, "SOUND_JAKESOB"}}},
        // The doctor's count restarts when his bubble's callback comes.
        {"the doctor's bubble asks for the stethoscope",
         [](Step6_Vetwick& lv) { return lv.bubbleShows(Bubble::dhint, "h_sscope") && !lv.dragObject; },
         {},
         {{60, "tense"}},
         {{60, "SOUND_DOCTENSE"}}},
        {"Jake waits for his cat back",
         [](Step6_Vetwick& lv) { return lv.bubbleShows(Bubble::jhint, "h_roxy11") && !lv.dragObject; },
         {{57, "tense"}, {117, "sobbing"}, {177, "tense"}, {237, "sobbing"}},
         {},
         {{57, "SOUND_JAKETENSE"}, {117, "SOUND_JAKESOB"}, {177, "SOUND_JAKETENSE"}, {237, "SOUND_JAKESOB"}}},
    };
    const std::vector<std::string> voices = {"SOUND_JAKETENSE", "SOUND_JAKESOB", "SOUND_DOCTENSE"};
    for (const Wait& w : waits) {
        SCOPED_TRACE(w.where);
        Session s;
        s.enterLevel3();
        ASSERT_TRUE(s.playUntil([&] { return w.reached(*s.level()); })) << s.err.str();
        testsupport::Watched seen = testsupport::watch(s, *s.level(), {"jack", "doctor"}, 250, voices);
        EXPECT_EQ(seen.states["jack"], w.jake);
        EXPECT_EQ(seen.states["doctor"], w.doctor);
        EXPECT_EQ(seen.sounds, w.sounds);
        EXPECT_EQ(seen.cut, Events{}) << "a reaction's voice cut in the tick it started";
    }
}
