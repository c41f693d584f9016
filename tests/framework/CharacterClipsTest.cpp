// The doctor's 29 frames and their voice cuts, his greeting in the bunny and dog levels,
// and Liam's happy loop in the playground and the dog level.
#include <set>

#include "core/clips/CharacterClips.h"
#include "levels/bunny/Step4_Vetwick.h"
#include "levels/dog/Step7_Vetwick.h"
#include "levels/playground/Step1_Vetwick.h"
#include "tests/framework/FrameworkKit.h"

namespace fwtest {
namespace {

// Checks clips that act on the level around them when they enter a frame or finish playing. The
// doctor's frames decide which of his two voices may go on sounding, and his greeting frames end
// by changing the level: a hint opens or Liam answers. Liam's happy loop counts its passes in the
// level's talkCount and then sends its parent back to "normal". The clips are therefore placed at
// the depth below the level that they expect before they are played.
class Characters : public Session {};

// Which of the doctor's two voices still sound after he enters each frame.
TEST_F(Characters, DoctorVoiceCutsHoldOnAll29Frames) {
    // Frames 5 and 28 are in both sets and keep both voices. Frames 3 and 4 keep only the laugh,
    // frames 6, 23 and 25 only the tense voice, and the rest cut both.
    const std::set<int> keepsLaugh = {3, 4, 5, 28};
    const std::set<int> keepsTense = {5, 6, 23, 25, 28};
    for (int f = 1; f <= 29; ++f) {
        auto doc = rt::make<Mc_DoctorA_650>();
        // The doctor first stands on another frame, so that going to f is a real entry; for f = 2
        // that is frame 1. The voices start only after this, so nothing but the entry to f can cut
        // them.
        doc->gotoAndStop(f == 2 ? 1 : 2);
        player->playSound(S::SOUND_DOCLAUGH);
        player->playSound(S::SOUND_DOCTENSE);
        doc->gotoAndStop(f);
        EXPECT_EQ(playing(S::SOUND_DOCLAUGH), keepsLaugh.count(f) == 1) << "frame " << f;
        EXPECT_EQ(playing(S::SOUND_DOCTENSE), keepsTense.count(f) == 1) << "frame " << f;
        EXPECT_FALSE(doc->isPlaying()) << "frame " << f;
        EXPECT_NE(doc->currentFrameLabel(), "") << "frame " << f;
        player->stopAllSoundEffects();
    }
}

TEST_F(Characters, DoctorCarriesEveryLabelOnAFrameThatKeepsItsVoice) {
    auto doc = rt::make<Mc_DoctorA_650>();
    auto frameOf = [&](const char* l) { return doc->def().frameOf(l); };
    // Frames 5 and 28 also keep the tense voice but are left out, so a tense label has to sit on a
    // frame that cuts the laugh.
    const std::set<int> tenseFrames = {6, 23, 25};
    for (const char* l : {"laugh", "laugh1", "laugh2"}) {
        int f = frameOf(l);
        EXPECT_TRUE(f >= 3 && f <= 5) << l;
    }
    for (const char* l : {"tense", "ExptenseInjection"}) EXPECT_EQ(tenseFrames.count(frameOf(l)), 1u) << l;
    for (const char* l : {"ExpnormalInjection", "Expnormaltowel"}) {
        ASSERT_NE(frameOf(l), 0) << l;
        // The labelled frame itself cuts both voices, as the list below checks, and the frame
        // right after it is the one that keeps the tense voice.
        EXPECT_EQ(tenseFrames.count(frameOf(l) + 1), 1u) << l;
    }
    for (const char* l : {"normal", "lookroxy", "lookbunny", "sayhi", "eyes infect", "withInjection",
                          "lets check", "dailog3", "Doctordialog1", "blank", "dialog4", "dialog5",
                          "Goto bath tub", "welcome", "ExpnormalInjection", "Expnormaltowel"}) {
        int f = frameOf(l);
        ASSERT_NE(f, 0) << l;
        EXPECT_EQ(Mc_DoctorA_650::keepOf(f), Mc_DoctorA_650::Keep::None) << l;
    }
    // The hit area is there on every frame.
    for (int f = 1; f <= 29; ++f) {
        doc->gotoAndStop(f);
        EXPECT_NE(doc->childByName("doctorhit"), nullptr) << f;
    }
}

// Callers may start the laugh before or after changing the label, and both orders must leave it
// sounding. The second half also shows that entering "laugh" cuts the tense voice, so that label
// cannot sit on frame 5, which keeps both.
TEST_F(Characters, DoctorLaughSurvivesEitherOrderAndEndsAtNormal) {
    auto doc = rt::make<Mc_DoctorA_650>();
    player->playSound(S::SOUND_DOCLAUGH);
    doc->gotoAndStop("laugh1");
    EXPECT_TRUE(playing(S::SOUND_DOCLAUGH));
    doc->gotoAndStop("normal");
    EXPECT_FALSE(playing(S::SOUND_DOCLAUGH));
    doc->gotoAndStop("tense");
    player->playSound(S::SOUND_DOCTENSE);
    doc->gotoAndStop("laugh");
    player->playSound(S::SOUND_DOCLAUGH);
    EXPECT_FALSE(playing(S::SOUND_DOCTENSE));
    EXPECT_TRUE(playing(S::SOUND_DOCLAUGH));
}

// A doctor of the test's own, placed straight in the level (the level is two steps up).
std::shared_ptr<Mc_DoctorA_650> doctorIn(LevelFramework& level) {
    auto doc = rt::make<Mc_DoctorA_650>();
    doc->name = "probeDoctor";
    level.addChild(doc);
    return doc;
}

TEST_F(Characters, GreetingInTheBunnyLevelSaysHelloThenOpensTheHeroinesHint) {
    // The second run has the clock at 0, where the greeting is silent. The hint must still open
    // after 5 + 17 + 1 = 23 ticks, so the sequence does not depend on the sound having played.
    for (int clock : {240, 0}) {
        auto l = rt::make<Step4_Vetwick>();
        rt::stage().addChild(l);
        l->levelTime = clock;
        auto doc = doctorIn(*l);
        doc->gotoAndStop("sayhi");
        clearTrace();
        tick(5);
        EXPECT_EQ(playing(S::SOUND_DOCHI), clock > 0);  // silent once the clock is at 0
        tick(17);
        EXPECT_EQ(doc->currentLabel(), "sayhi");
        tick(1);
        EXPECT_FALSE(playing(S::SOUND_DOCHI));
        EXPECT_EQ(count("hint hint h_bunny4"), 1) << clock;
        EXPECT_TRUE(l->hintBubble);
        EXPECT_EQ(doc->currentLabel(), "normal");
        rt::stage().removeChild(l.get());
        player->stopAllSoundEffects();
    }
}

TEST_F(Characters, GreetingInTheDogLevelEndsWithLiamsReply) {
    auto l = rt::make<Step7_Vetwick>();
    rt::stage().addChild(l);
    // Liam is added only if the level has none at this point, because the greeting ends by sending
    // him to "ok doc" and that label has to exist.
    if (!l->find("liam")) {
        auto liam = stateClip({"normal", "ok doc"}, "👦")();
        liam->name = "liam";
        l->addChild(liam);
    }
    auto doc = doctorIn(*l);
    doc->gotoAndStop("dialog4");
    clearTrace();
    tick(22);
    // Set one tick before the end of the greeting, so the 0 below shows a restart made by its last
    // step.
    l->docresponseTime = 45;
    tick(1);
    EXPECT_EQ(l->sceneClip("liam")->currentLabel(), "ok doc");
    EXPECT_EQ(l->docresponseTime, 0);
    EXPECT_EQ(doc->currentLabel(), "normal");
    EXPECT_EQ(count("sound play SOUND_DOCHI"), 0);
}

// Liam with his laughing state holding the happy loop.
class LiamHolder : public rt::Clip {
public:
    RT_CLIP(LiamHolder)
    static void define(rt::Def<LiamHolder>& d) {
        d.frames(2).label(1, "normal").label(2, "laugh");
        d.look(rt::Look::emoji("👦", 80));
        // The loop exists on frame 2 only, so it starts when Liam goes to "laugh" and is gone once
        // he is back on "normal".
        d.child<Mc_Liam_Happystep3_349>("happy", 2, 2);
        d.script(1, [](LiamHolder& h) { h.stop(); });
        d.script(2, [](LiamHolder& h) { h.stop(); });
    }
};

TEST_F(Characters, LiamsHappyLoopPassesPerLevel) {
    struct Loop {
        bool dog;
        int startCount, passes;
    };
    // The passes are a limit less the starting count: 3 in the playground and 2 in the dog level.
    // Starting from 1 in the playground leaves 2 passes, which at 4 frames each is 8 ticks.
    const Loop cases[] = {{false, 0, 3}, {true, 0, 2}, {false, 1, 2}, {true, 1, 1}};
    for (const Loop& c : cases) {
        std::shared_ptr<LevelFramework> level;
        auto liam = rt::make<LiamHolder>();
        if (c.dog) {
            level = rt::make<Step7_Vetwick>();
            auto tub = rt::make<rt::Clip>();
            tub->name = "tub";
            level->addChild(tub);
            tub->addChild(liam);  // three steps up from the loop
        } else {
            level = rt::make<Step1_Vetwick>();
            level->addChild(liam);  // two steps up
        }
        rt::stage().addChild(level);
        level->talkCount = c.startCount;
        liam->gotoAndStop("laugh");
        int frames = 0;
        // The cap of 100 makes a loop that never returns Liam to "normal" fail on the frame count
        // instead of hanging the test.
        while (liam->currentLabel() != "normal" && frames < 100) {
            tick(1);
            ++frames;
        }
        EXPECT_EQ(frames, 4 * c.passes) << (c.dog ? "dog" : "playground") << " from " << c.startCount;
        // The count must be back at 0, or the next laugh would start with fewer passes.
        EXPECT_EQ(level->talkCount, 0);
        rt::stage().removeChild(level.get());
    }
}

}  // namespace
}  // namespace fwtest
