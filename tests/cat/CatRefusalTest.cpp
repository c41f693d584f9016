// Wrong picks and drops along the whole story: each is refused and nothing is lost, so the
// level still plays through to its panel with all 22 actions. Waiting at the open bubbles
// makes Jake and the doctor impatient, but not before Jake's bubble has opened.
#include <functional>

#include "core/SoundController_Vetwick.h"
#include "tests/cat/CatSession.h"

using cattest::Session;

namespace {

// What a refused tap must leave untouched, taken before and after a probe's taps. The defaulted
// comparison covers every member, so a field added here is checked without further code.
struct State {
    int score;
    std::string carried, picture, jpicture, jack, cat, zoomCat;
    bool operator==(const State&) const = default;
};

// A clip that isn't on stage reads as an empty string, so its appearing or vanishing between two
// snapshots also counts as a change. The close-up cat is recorded by frame number, the other
// figures by label.
State stateOf(const Step6_Vetwick& lv) {
    auto label = [&](const char* p) {
        rt::Clip* c = lv.sceneClip(p);
        return c ? c->currentLabel() : std::string();
    };
    rt::Clip* zc = lv.sceneClip("roxyZoom.roxy1");
    return {lv.gameScore,        lv.dragObject.name(), lv.picture(),  lv.hintLabel(Bubble::jhint),
            label("jack"),       label("roxy1"),       zc ? std::to_string(zc->currentFrame()) : ""};
}

// Lets a failed EXPECT_EQ print both snapshots in readable form.
std::ostream& operator<<(std::ostream& o, const State& s) {
    return o << "{score " << s.score << ", carried '" << s.carried << "', picture " << s.picture
             << ", jake's " << s.jpicture << ", jack " << s.jack << ", cat " << s.cat
             << ", close-up cat " << s.zoomCat << "}";
}

bool dOpen(const Step6_Vetwick& lv, const char* pic) { return lv.bubbleShows(Bubble::dhint, pic, true); }
bool jOpen(const Step6_Vetwick& lv, const char* pic) { return lv.bubbleShows(Bubble::jhint, pic, true); }

// A story point, the wrong taps tried there, and what else to check (may tick and look).
struct Probe {
    Probe(const char* n, std::function<bool(const Step6_Vetwick&)> w, std::vector<const char*> t,
          std::function<void(Session&)> a = {})
        : name(n), when(std::move(w)), taps(std::move(t)), also(std::move(a)) {}
    const char* name;
    std::function<bool(const Step6_Vetwick&)> when;
    std::vector<const char*> taps;
    std::function<void(Session&)> also;
    // Set once the probe has fired, so that it runs a single time even if its story point still
    // holds or comes back.
    bool done = false;
};

}  // namespace

// Autoplay carries the story on while the probes interrupt it: at each story point the wrong taps
// are made, the snapshots compared and the extra check run, then autoplay resumes. The final score
// and the count of score lines show that no refused tap cost or gained anything.
TEST(CatRefusal, WrongPicksAndDropsChangeNothingAndTheLevelStillFinishes) {
    Session s;
    s.enterLevel3();
    auto carrying = [](const Step6_Vetwick& lv, const char* proxy) { return lv.dragObject.name() == proxy; };

    std::vector<Probe> probes = {
        {"Jake tapped during his opening talk",
         [](const Step6_Vetwick& lv) { return lv.labelIs("jack", "jakewidroxy"); },
         {"jack.jackhit", "stethoscope"}},
        {"Jake waits for the first tap, calm: his bubble has not opened",
         [](const Step6_Vetwick& lv) { return lv.labelIs("hand", "hand_jack"); },
         {"stethoscope", "roxy1", "torch"},
         [](Session& ss) {
             // The 130 ticks would hold two 60-tick reactions if Jake's count were already
             // running, so a calm face and an unchanged voice count show that it isn't.
             std::size_t tense = ss.starting("sound play SOUND_JAKETENSE").size();
             ss.tick(130);
             EXPECT_TRUE(ss.level()->labelIs("jack", "Expnormalroxy"));
             EXPECT_EQ(ss.starting("sound play SOUND_JAKETENSE").size(), tense);
         }},
        {"Jake's bubble open and nothing done: tense, then sobbing, with his voices",
         [](const Step6_Vetwick& lv) { return jOpen(lv, "h_roxy") && !lv.dragObject; },
         {"stethoscope", "hitfloor"},
         [](Session& ss) {
             // Labels are noted only when they change, which shrinks 130 ticks to three entries.
             // Two reactions 60 ticks apart fit in that time; a third, near tick 180, does not.
             std::vector<std::string> labels;
             for (int i = 0; i < 130; ++i) {
                 ss.tick(1);
                 std::string l = ss.level()->sceneClip("jack")->currentLabel();
                 if (labels.empty() || labels.back() != l) labels.push_back(l);
             }
             EXPECT_EQ(labels, (std::vector<std::string>{"Expnormalroxy", "Exptenseroxy", "Expsobbingroxy"}));
             // The log is counted from the start of the session, so exactly one also means that
             // Jake never turned tense earlier.
             EXPECT_EQ(ss.starting("sound play SOUND_JAKETENSE").size(), 1u);
             EXPECT_EQ(ss.starting("sound play SOUND_JAKESOB").size(), 1u);
         }},
        {"the cat dropped anywhere but on the bed",
         [carrying](const Step6_Vetwick& lv) { return carrying(lv, "Droxy") && lv.hintLabel(Bubble::jhint) == "h_roxy"; },
         {"dustbin.hitdustbin", "hittable", "jack.jackhit", "stethoscope"}},
        {"the doctor's bubble open and nothing done: he turns tense",
         [](const Step6_Vetwick& lv) { return dOpen(lv, "h_sscope") && !lv.dragObject; },
         {"torch", "opener", "rat"},
         [](Session& ss) {
             ss.tick(70);
             EXPECT_TRUE(ss.level()->labelIs("doctor", "tense"));
             EXPECT_EQ(ss.starting("sound play SOUND_DOCTENSE").size(), 1u);
         }},
        {"the stethoscope put back on the wrong places",
         [carrying](const Step6_Vetwick& lv) { return carrying(lv, "Dstethoscope") && lv.beatCount == 1; },
         {"hittable", "dustbin.hitdustbin"},
         [](Session& ss) { EXPECT_EQ(ss.level()->beatCount, 1); }},
        {"the wrong tools for the first opener",
         [](const Step6_Vetwick& lv) { return dOpen(lv, "h_opener") && !lv.dragObject; },
         {"opener1", "rat", "camera", "torch"}},
        {"the first opener dropped off the cat",
         [carrying](const Step6_Vetwick& lv) { return carrying(lv, "Dopener") && lv.picture() == "h_opener"; },
         {"hittable", "dustbin.hitdustbin", "jack.jackhit"}},
        {"the close-up's other tools while the paste glows",
         [](const Step6_Vetwick& lv) {
             // The picture alone is not enough, since h_paste1 already shows while the close-up is
             // zooming in and its tools are refused for that reason.
             return lv.picture() == "h_paste1" && lv.zoomAtActivity() && !lv.dragObject;
         },
         {"roxyZoom.jet", "roxyZoom.brush", "roxyZoom.sucker", "roxyZoom.cutter", "roxyZoom.hitcat"}},
        {"the water jet dropped on a tool instead of the mouth",
         [carrying](const Step6_Vetwick& lv) { return carrying(lv, "Djet"); },
         {"roxyZoom.brush", "roxyZoom.sucker", "roxyZoom.pogo.paste1"}},
        {"the cutter while the new tooth is offered",
         [](const Step6_Vetwick& lv) { return lv.picture() == "h_teeth" && lv.labelIs("teeth", "activity") && !lv.dragObject; },
         {"roxyZoom.cutter", "roxyZoom.jet"}},
        {"the cat carried back to the bed instead of to Jake",
         [carrying](const Step6_Vetwick& lv) { return carrying(lv, "Droxy") && lv.hintLabel(Bubble::jhint) == "h_roxy11"; },
         {"hitfloor", "dustbin.hitdustbin"}},
    };

    // Runs at most one probe per call. Returning true makes playUntil skip the autoplay's step and
    // test the story again, so two probes that match at the same point fire one after the other,
    // in list order.
    auto each = [&]() -> bool {
        Step6_Vetwick* lv = s.level();
        for (Probe& p : probes) {
            if (p.done || !p.when(*lv)) continue;
            p.done = true;
            SCOPED_TRACE(p.name);
            State before = stateOf(*lv);
            for (const char* t : p.taps) EXPECT_EQ(s.tap(t), 0) << t << "\n" << s.err.str();
            // Compared before the extra check, whose ticks may change the faces by themselves.
            EXPECT_EQ(stateOf(*s.level()), before);
            if (p.also) p.also(s);
            return true;
        }
        return false;
    };
    // The limit is above the default 8000 because the waiting probes alone spend 130 + 130 + 70 =
    // 330 ticks.
    ASSERT_TRUE(s.playUntil([&] { return s.panelReady(); }, 9000, each)) << s.err.str();
    // Without this, a probe whose condition never held would pass unnoticed.
    for (const Probe& p : probes) EXPECT_TRUE(p.done) << "never reached: " << p.name;
    // 22 actions at 100 points each; the line count below also rules out a different number of
    // scorings adding up to the same total.
    EXPECT_EQ(s.level()->gameScore, 2200);
    EXPECT_EQ(s.starting("score ").size(), 22u);
    // Once Jake is happy with his cat, the pause button does nothing.
    EXPECT_TRUE(s.level()->isClickable);
}

TEST(CatRefusal, TimeOutLeadsToTheYouLoseScreenWithThePointsSoFar) {
    Session s;
    // Three actions at 100 points give 300, and playUntil stops there before autoplay makes
    // another move.
    s.enterLevel3();
    // Jake told, the cat on the bed, one stethoscope placement; then the child stops.
    ASSERT_TRUE(s.playUntil([&] { return s.level()->gameScore == 300; }, 2000)) << s.err.str();
    // The level must still be on screen at 00:01, and the losing screen must follow within 30
    // frames, showing the 300 points.
    EXPECT_EQ(s.run("until text txtTime 00:01 max 6100\nexpect screen level\n"
                    "until screen youLose max 30\nexpect field totalScore4 300"),
              0)
        << s.err.str();
    // Running out of time must not open the level-complete panel on the way.
    EXPECT_EQ(s.starting("panel ").size(), 0u);
}
