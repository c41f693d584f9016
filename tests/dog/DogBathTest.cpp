// The dog level's pointer-move steps with their exact counts (soap, conditioner spreading,
// dryer), the doctor's walk to the hall's tub, and the impatience of Liam and the doctor,
// watched tick by tick while nobody plays.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/dog/DogSession.h"
#include "tests/support/ClipSteps.h"

namespace {

using dogtest::Session;

int frameOf(Step7_Vetwick* lv, const std::string& path) {
    rt::Clip* c = lv->sceneClip(path);
    return c ? c->currentFrame() : -1;
}

// Plays on until the doctor's bubble stands open at `picture` with nothing carried.
Step7_Vetwick* atDoctorsHint(Session& s, const char* picture) {
    s.enterLevel5();
    EXPECT_TRUE(s.playUntil([&] { return !s.level()->dragObject && s.level()->docAsks(picture); })) << s.tail();
    return s.level();
}

TEST(DogBath, SoapTakesSixteenMovesOverTommyAndMovesOffHimCountNothing) {
    Session s;
    Step7_Vetwick* lv = atDoctorsHint(s, "h_soap");
    const int score = lv->gameScore;
    ASSERT_EQ(s.run("tap tub.shelf.soap\nexpect label dhint.hint h_soaprubbing\nuntil label dhint end max 3"), 0)
        << s.err.str();
    ASSERT_EQ(lv->dragObject.name(), "Dsoap");
    for (int i = 0; i < 6; ++i) ASSERT_EQ(s.run(i % 2 ? "move 700 160" : "move 120 300"), 0);
    EXPECT_EQ(lv->rubTimer2, 0) << "moves off Tommy count nothing";
    EXPECT_FALSE(lv->labelIs("tub.tommy3", "Soap rubbing"));
    // Each rub line moves the pointer on every frame; four moves step the soap layer once.
    ASSERT_EQ(s.run("rub tub.tommy3.thit 15"), 0);
    EXPECT_TRUE(lv->labelIs("tub.tommy3", "Soap rubbing"));
    EXPECT_EQ(frameOf(lv, "tub.tommy3.tommy.foam.mc"), 4);
    EXPECT_EQ(lv->rubTimer2, 3);
    EXPECT_EQ(lv->dragObject.name(), "Dsoap");
    EXPECT_EQ(lv->gameScore, score);
    ASSERT_EQ(s.run("rub tub.tommy3.thit 1"), 0);
    EXPECT_FALSE(lv->dragObject);
    EXPECT_EQ(lv->gameScore, score + 100);
    EXPECT_EQ(lv->hintLabel(Bubble::dhint), "h_shower1");
    EXPECT_EQ(frameOf(lv, "tub.shelf.soap"), 1);
}

TEST(DogBath, SpreadingTakesTwoMovesOverEachOfTheFourAreas) {
    Session s;
    Step7_Vetwick* lv = atDoctorsHint(s, "h_clean1");
    const int score = lv->gameScore;
    const char* areas[4] = {"hitS1", "hitS2", "hitS3", "hitS4"};
    const char* layers[4] = {"tub.tommy3.mc1", "tub.tommy3.mc2", "tub.tommy3.mc3", "tub.tommy3.mc4"};
    for (int a = 0; a < 4; ++a) EXPECT_EQ(frameOf(lv, layers[a]), 1) << layers[a];
    // A move over an area steps its layer by three frames.
    for (int a = 0; a < 3; ++a) {
        ASSERT_EQ(s.run(std::string("rub ") + areas[a] + " 2"), 0);
        EXPECT_EQ(frameOf(lv, layers[a]), 7) << areas[a];
    }
    ASSERT_EQ(s.run("rub hitS4 1"), 0);
    EXPECT_EQ(frameOf(lv, layers[3]), 4);
    EXPECT_EQ(lv->gameScore, score) << "seven moves: the fourth area is not spread yet";
    EXPECT_EQ(lv->hintLabel(Bubble::dhint), "h_clean1");
    ASSERT_EQ(s.run("move 700 160\nrub hitS4 1"), 0);  // off Tommy and back: the eighth move
    EXPECT_EQ(lv->gameScore, score + 100);
    EXPECT_EQ(lv->hintLabel(Bubble::dhint), "h_shower3");
    for (const char* a : areas) EXPECT_FALSE(lv->find(a)->mouseEnabled) << a;
}

TEST(DogBath, DryerTakesFiveMovesOverTommyWithMovesOffHimBetween) {
    Session s;
    Step7_Vetwick* lv = atDoctorsHint(s, "h_dryer");
    const int score = lv->gameScore;
    ASSERT_EQ(s.run("tap tub.shelf.dryer\nexpect label dhint.hint h_dryermoving"), 0) << s.err.str();
    ASSERT_EQ(lv->dragObject.name(), "Ddryer");
    int over = 0;
    for (int round = 0; round < 4; ++round) {
        ASSERT_EQ(s.run("rub tub.tommy3.thit 1"), 0);
        ++over;
        EXPECT_TRUE(lv->labelIs("tub.tommy3", "drying")) << over;
        EXPECT_EQ(lv->rubTimer2, over);
        ASSERT_EQ(s.run("move 700 160"), 0);
        EXPECT_TRUE(lv->labelIs("tub.tommy3", "normalbelt1")) << over;
        EXPECT_EQ(lv->rubTimer2, over) << "a move off Tommy counts nothing";
    }
    EXPECT_EQ(lv->gameScore, score);
    ASSERT_EQ(s.run("rub tub.tommy3.thit 1"), 0);
    EXPECT_FALSE(lv->dragObject);
    EXPECT_EQ(lv->gameScore, score + 100);
    EXPECT_TRUE(lv->labelIs("tub.tommy3", "Leg licking"));
    EXPECT_EQ(frameOf(lv, "tub.shelf.dryer"), 1);
    EXPECT_EQ(s.countLast("sound stop SOUND_DRYER"), 1);
}

// Tommy put into the hall's tub: the doctor walks off towards it, a stride a frame, until
// the bath room takes the hall's people off the stage.
TEST(DogBath, TheDoctorWalksTowardsTheHallsTub) {
    Session s;
    Step7_Vetwick* lv = atDoctorsHint(s, "h_tommy2");
    rt::Clip* doc = lv->sceneClip("doctor");
    const double x0 = doc->x, y0 = doc->y;
    ASSERT_EQ(s.run("tap tommy1.tommyhit\ntap hittub\nexpect label doctor \"Goto bath tub\""), 0) << s.err.str();
    std::vector<double> xs{doc->x};
    while (!lv->labelIs("doctor", "blank")) {
        ASSERT_EQ(s.run("tick"), 0);
        if (!lv->labelIs("doctor", "blank")) xs.push_back(doc->x);
        ASSERT_LT(xs.size(), 40u);
    }
    ASSERT_GE(xs.size(), 6u);
    for (std::size_t i = 1; i < 6; ++i) EXPECT_GT(xs[i], xs[i - 1]) << "frame " << i;
    EXPECT_GT(doc->x - x0, 150);
    EXPECT_GE(doc->y, y0) << "towards the tub, which stands lower on the floor";
}

using testsupport::watchClip;
using Voices = std::vector<std::string>;

TEST(DogImpatience, TheHallDoctorTurnsTense60TicksAfterHisBubblesCallbackAndStaysSo) {
    Session s;
    s.enterLevel5();
    Step7_Vetwick* lv = s.level();
    ASSERT_TRUE(lv->labelIs("doctor", "normal"));
    while (!lv->docHintCalled) ASSERT_EQ(s.run("tick"), 0);
    const std::uint64_t called = rt::stage().frameNumber();
    int petPeak = 0;
    auto steps = watchClip(s, *lv, "doctor", {"SOUND_DOCTENSE"}, 200,
                           [&] { petPeak = std::max(petPeak, lv->petresponseTime); });
    ASSERT_EQ(steps.size(), 1u) << s.tail();
    EXPECT_EQ(steps[0].label, "tense");
    EXPECT_EQ(steps[0].voices, Voices{"SOUND_DOCTENSE"});
    EXPECT_EQ(steps[0].frame - called, 60u);  // restarted by the callback, a full 60 after
    // The pet's count runs to its period and over again, though the hall's Tommy never
    // matches a row.
    EXPECT_EQ(petPeak, 60);
    EXPECT_TRUE(lv->labelIs("tommy1", "normaldirty"));
}

TEST(DogImpatience, LiamInTheBathTensesAndSobsEvery60TicksWhileHisBubbleIsOut) {
    Session s;
    s.enterLevel5();
    ASSERT_TRUE(s.playUntil([&] { return s.level()->liamAsks("h_btoy"); })) << s.tail();
    Step7_Vetwick* lv = s.level();
    ASSERT_TRUE(lv->labelIs("tub.liam2", "normal"));
    ASSERT_EQ(lv->currentFriend.name(), "liam2");
    auto steps = watchClip(s, *lv, "tub.liam2", {"SOUND_LIAMTENSE", "SOUND_LIAMSOB"}, 250);
    ASSERT_EQ(steps.size(), 4u) << s.tail();
    const char* labels[] = {"tense", "sobbing", "tense", "sobbing"};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].label, labels[i]) << i;
        EXPECT_EQ(steps[i].voices, Voices{i % 2 ? "SOUND_LIAMSOB" : "SOUND_LIAMTENSE"}) << i;
        if (i) {
            EXPECT_EQ(steps[i].frame - steps[i - 1].frame, 60u) << i;
        }
    }
}

}  // namespace
