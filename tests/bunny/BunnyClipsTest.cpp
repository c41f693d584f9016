// The bunny level's clips on their own: the heroine's frames and their voice cuts, the loop
// counts of the talking animations, the treatment animations' ends and sounds, the syringe's
// filling, and the torch check in the eye close-up.
#include <algorithm>
#include <set>

#include "levels/bunny/BabyClips.h"
#include "tests/bunny/BunnySession.h"
#include "tests/support/Pictures.h"

using bntest::Session;
using S = SoundController_Vetwick;

namespace {

// A level on the stage that nobody starts: only the clips under test move in it (the clock,
// the bubbles and the reactions stand still), and their calls into it are traced.
std::shared_ptr<Step4_Vetwick> idleLevel() {
    auto lv = rt::make<Step4_Vetwick>();
    rt::stage().addChild(lv);
    lv->sendTo("bunny", "blank");
    return lv;
}

int linesSince(const Session& s, std::size_t from, const std::string& prefix) {
    auto t = s.trace();
    int n = 0;
    for (std::size_t i = from; i < t.size(); ++i) n += t[i].rfind(prefix, 0) == 0;
    return n;
}

}  // namespace

// Every frame of the heroine: whether it holds her there and which of her voices it leaves
// running (the others it stops).
TEST(BunnyClips, HeroineFramesStopAndCutHerVoices) {
    Session s;
    const int CRY = S::SOUND_CRY, SOB = S::SOUND_SOB, TENSED = S::SOUND_TENSED,
              WATCH = S::SOUND_WATCH, LAUGH = S::SOUND_LAUGH;
    const std::vector<int> voices = {CRY, SOB, TENSED, WATCH, LAUGH};
    auto keeps = [&](int f) -> std::set<int> {
        switch (f) {
            case 3: return {CRY, LAUGH};
            case 4: case 6: case 32: return {LAUGH};
            case 7: return {WATCH};
            case 8: case 9: case 12: case 17: case 26: return {TENSED};
            case 10: case 13: case 27: return {SOB};
            case 5: case 22: return {CRY, SOB, TENSED, WATCH, LAUGH};  // no script at all
            default: return {};
        }
    };
    const std::set<int> playsOn = {2, 5, 11, 22, 33};
    for (int f = 1; f <= 33; ++f) {
        auto stand = rt::make<rt::Clip>();
        rt::stage().addChild(stand);
        auto baby = rt::make<Mc_Babystand3_4hospital_707>();
        stand->addChild(baby);
        baby->gotoAndStop(f == 1 ? 2 : 1);
        for (int v : voices) Vetwick::soundController->playSound(v);
        baby->gotoAndPlay(f);
        EXPECT_EQ(baby->isPlaying(), playsOn.count(f) == 1) << "frame " << f;
        for (int v : voices)
            EXPECT_EQ(s.playing(v), keeps(f).count(v) == 1) << "frame " << f << " voice " << v;
        EXPECT_TRUE(baby->child<rt::Clip>("babyhit")) << f;
        Vetwick::soundController->stopAllSoundEffects();
        rt::stage().removeChild(stand.get());
    }
    // The impatience chains: one frame on from each "Expnormal" state is its tense form, and
    // one more its sobbing form; the labels that hold her voices sit where the table says.
    auto baby = rt::make<Mc_Babystand3_4hospital_707>();
    for (const char* start : {"Expnormalbunny1", "Expnormalbunny"}) {
        baby->gotoAndStop(start);
        baby->nextFrame();
        EXPECT_NE(baby->currentLabel().find("Exptense"), std::string::npos) << start;
        baby->nextFrame();
        EXPECT_NE(baby->currentLabel().find("Expsobbing"), std::string::npos) << start;
    }
    baby->gotoAndStop("Expnormalbunny");
    baby->nextFrame();
    EXPECT_EQ(baby->currentLabel(), "Exptensebunny");
    for (auto [label, keep] : {std::pair{"tense look doctor", TENSED}, {"lookbunnylaugh", LAUGH},
                               {"happy1", LAUGH}, {"watch", WATCH}, {"tense", TENSED}, {"sobbing", SOB}}) {
        baby->gotoAndStop(label);
        EXPECT_EQ(keeps(baby->currentFrame()), std::set<int>{keep}) << label;
    }
}

// The talking animations share the level's `talkCount`: a three-pass loop entered with the
// count at 0 plays three times, at 1 twice, at 2 or more once, and leaves it at 0; the
// cotton on the wound raises before it tests (two passes from 0); the doctor's explanation
// repeats its middle once from 0 and not at all from 1.
TEST(BunnyClips, TalkLoopsCountOnTheSharedCounter) {
    struct Case {
        const char* who;     // the clip sent
        const char* label;   // to this label
        int count;           // talkCount on entry
        int ticks;           // frames until it moves on
        const char* after;   // the label `who` or `moved` shows then
        const char* moved;   // what moves on (its path)
        const char* hint;    // the hint it opens
    };
    const Case cases[] = {
        // A pass of the heroine's look is 10 frames (its loop frame 11 goes back to 1 at
        // once), the cotton's 9, the doctor's middle 19 (frames 5 to 24).
        {"baby1", "lookbunny", 0, 30, "normal", "baby1", "hint hint h_bunny2"},
        {"baby1", "lookbunny", 1, 20, "normal", "baby1", "hint hint h_bunny2"},
        {"baby1", "lookbunny", 5, 10, "normal", "baby1", "hint hint h_bunny2"},
        {"bunny", "apply cream", 0, 18, "normal1", "bunny", "hint dhint h_cream"},
        {"bunny", "apply cream", 1, 9, "normal1", "bunny", "hint dhint h_cream"},
        {"doctor", "eyes infect", 0, 44, "tense look doctor", "baby1", ""},
        {"doctor", "eyes infect", 3, 25, "tense look doctor", "baby1", ""},
    };
    Session s;
    for (const Case& c : cases) {
        auto lv = idleLevel();
        lv->talkCount = c.count;
        if (std::string(c.label) == "apply cream") lv->sendTo("baby1", "normal");
        std::size_t mark = s.trace().size();
        lv->sendTo(c.who, c.label);
        s.driver->tick(c.ticks - 1);
        EXPECT_NE(lv->sceneClip(c.moved)->currentLabel(), c.after) << c.label << " from " << c.count;
        s.driver->tick(1);
        EXPECT_EQ(lv->sceneClip(c.moved)->currentLabel(), c.after) << c.label << " from " << c.count;
        EXPECT_EQ(lv->talkCount, 0) << c.label << " from " << c.count;
        if (*c.hint) {
            EXPECT_EQ(linesSince(s, mark, c.hint), 1) << c.label;
        }
        rt::stage().removeChild(lv.get());
    }
}

// The heroine's tense look opens the cotton hint on its second pass only, and loops on.
TEST(BunnyClips, TenseLookOpensTheCottonHintOnce) {
    Session s;
    auto lv = idleLevel();
    std::size_t mark = s.trace().size();
    lv->sendTo("baby1", "tense look doctor");
    s.driver->tick(10);  // first pass ends
    EXPECT_EQ(linesSince(s, mark, "hint dhint h_cotton"), 0);
    EXPECT_EQ(lv->tenseCount, 1);
    s.driver->tick(11);
    EXPECT_EQ(linesSince(s, mark, "hint dhint h_cotton"), 1);
    EXPECT_DOUBLE_EQ(lv->bubbleClip(Bubble::dhint)->x, 310);
    s.driver->tick(44);
    EXPECT_EQ(linesSince(s, mark, "hint dhint h_cotton"), 1);
    EXPECT_EQ(lv->tenseCount, 6);
    EXPECT_EQ(lv->sceneClip("baby1")->currentLabel(), "tense look doctor");
}

// Each treatment animation on the bunny ends after its length, moves the bunny on, opens
// the doctor's next hint and plays its sounds through the level.
TEST(BunnyClips, TreatmentAnimationsEndWhereTheStoryGoesOn) {
    struct Case {
        const char* label;
        int frames;
        const char* next;
        const char* hint;   // "" none
        const char* sound;  // played through the level ("" none)
        int plays;
    };
    const Case cases[] = {
        {"clean eyes", 34, "normal", "hint dhint h_edropper", "", 0},
        {"Eye drop", 17, "Eye over hand", "", "SOUND_CREAMDROP", 2},
        {"Eye over hand", 17, "Jump baby hand", "", "", 0},
        {"Jump baby hand", 13, "blank", "", "SOUND_DOGJUMP", 1},
        {"carrot eating", 58, "normal1", "hint dhint h_dettol", "SOUND_BUNNYEATING", 1},
        {"cream apply", 17, "normal1", "hint dhint h_bandage", "", 0},
        {"no", 32, "looksobbing", "", "", 0},
        {"throw ball", 20, "sobbing", "hint dhint h_bandage1", "SOUND_BUNNYTENSE", 1},
    };
    Session s;
    for (const Case& c : cases) {
        auto lv = idleLevel();
        rt::Clip* bunny = lv->sceneClip("bunny");
        std::size_t mark = s.trace().size();
        lv->sendTo("bunny", c.label);
        s.driver->tick(c.frames - 2);
        EXPECT_EQ(bunny->currentLabel(), c.label);
        s.driver->tick(1);
        EXPECT_EQ(bunny->currentLabel(), c.next) << c.label;
        EXPECT_EQ(linesSince(s, mark, "hint "), *c.hint ? 1 : 0) << c.label;
        if (*c.hint) {
            EXPECT_EQ(linesSince(s, mark, c.hint), 1) << c.label;
        }
        if (*c.sound) {
            EXPECT_EQ(linesSince(s, mark, std::string("sound play ") + c.sound + " "), c.plays) << c.label;
            EXPECT_FALSE(s.playing(SoundController_Vetwick::soundIndex(c.sound)) &&
                         std::string(c.sound) != "SOUND_BUNNYTENSE")
                << c.label << ": its sound is cut at the end";
        }
        if (std::string(c.label) == "cream apply") {
            EXPECT_TRUE(lv->isCream);
            EXPECT_FALSE(lv->isWound);
        }
        if (std::string(c.label) == "Jump baby hand") {
            EXPECT_EQ(lv->sceneClip("baby1")->currentLabel(), "Say dont worry");
        }
        Vetwick::soundController->stopAllSoundEffects();
        rt::stage().removeChild(lv.get());
    }

    // Playing with the ball loops, with the hit sound on every pass.
    auto lv = idleLevel();
    std::size_t mark = s.trace().size();
    lv->sendTo("bunny", "play with ball");
    s.driver->tick(3 * 24);
    EXPECT_EQ(lv->sceneClip("bunny")->currentLabel(), "play with ball");
    EXPECT_EQ(linesSince(s, mark, "sound play SOUND_BALLHITTWO "), 3);
}

// The syringe fills from its own bottle while the shelf's bottle hides for 24 frames, then
// stands filled and opens "h_injection1" with its tap area live.
TEST(BunnyClips, SyringeFillsWhileTheBottleHides) {
    Session s;
    auto lv = idleLevel();
    rt::DisplayObject* bottle = lv->find("bottle1");
    rt::DisplayObject* area = lv->find("hitInjection");
    area->mouseEnabled = false;
    std::size_t mark = s.trace().size();
    lv->sendToFrame("injection", 2);
    EXPECT_TRUE(bottle->visible);
    int hidden = 0;
    for (int i = 0; i < 30 && lv->sceneClip("injection")->currentFrame() == 2; ++i) {
        s.driver->tick(1);
        hidden += !bottle->visible;
    }
    EXPECT_EQ(hidden, 24);
    EXPECT_TRUE(bottle->visible);
    EXPECT_EQ(lv->sceneClip("injection")->currentFrame(), 3);
    EXPECT_TRUE(area->mouseEnabled);
    EXPECT_EQ(linesSince(s, mark, "hint dhint h_injection1"), 1);
}

// The torch check: two moves over an eye make one bar step, one eye gives at most seven, so
// rubbing one eye alone leaves the bar on frame 8; moves off the eyes count nothing; the
// full bar scores once, in the tick after it fills.
TEST(BunnyClips, TorchCheckNeedsBothEyes) {
    Session s;
    s.enterLevel2();
    ASSERT_TRUE(s.playUntil([&] { return s.level()->bubbleShows(Bubble::dhint, "h_btorchmoving"); }))
        << s.err.str();
    Step4_Vetwick& lv = *s.level();
    ASSERT_EQ(s.label("bunnyZoom"), "activity");
    const int score = lv.gameScore;
    ASSERT_EQ(s.run("move 300 350\nmove 310 350\nmove 620 150"), 0);  // off both eyes
    EXPECT_EQ(s.frame("bunnyZoom.torchBar"), 1);
    ASSERT_EQ(s.run("rub bunnyZoom.hiteye1 40"), 0) << s.err.str();
    EXPECT_EQ(s.frame("bunnyZoom.torchBar"), 8);
    EXPECT_EQ(lv.hitCount1, 7);
    EXPECT_EQ(lv.gameScore, score);
    ASSERT_EQ(s.run("rub bunnyZoom.hiteye2 7"), 0) << s.err.str();
    EXPECT_EQ(s.frame("bunnyZoom.torchBar"), 11);
    EXPECT_EQ(lv.rubTimer2, 1);
    // The next move over the eye fills the bar; the tick of that frame ends the check.
    ASSERT_EQ(s.run("rub bunnyZoom.hiteye2 1"), 0) << s.err.str();
    EXPECT_FALSE(lv.flag1);
    EXPECT_EQ(lv.gameScore, score + 100);
    EXPECT_FALSE(lv.dragObject);
    EXPECT_EQ(s.label("bunnyZoom"), "return");
    EXPECT_EQ(s.count("sound play SOUND_INDICATOR level=0.80"), 1);
    ASSERT_EQ(s.run("rub bunnyZoom.bunny1 10"), 0) << s.err.str();
    EXPECT_EQ(lv.gameScore, score + 100);
    EXPECT_EQ(s.run("until label doctor \"eyes infect\" max 10\nexpect label bunnyZoom blank"), 0)
        << s.err.str();
}

// Everything the story asks a child to press is at least 64 points square and is what the
// pointer finds at its centre (no bubble, hand or other area over it).
TEST(BunnyClips, EveryPressTargetIsBigEnoughAndOnTop) {
    Session s;
    s.enterLevel2();
    Step4_Vetwick& lv = *s.level();
    auto pressable = [&](const char* p) {
        rt::DisplayObject* o = lv.find(p);
        ASSERT_NE(o, nullptr) << p;
        rt::Rect b = o->bounds();
        EXPECT_GE(b.w, 64) << p;
        EXPECT_GE(b.h, 64) << p;
        EXPECT_EQ(rt::stage().targetAt(b.centre()).get(), o) << p;
    };
    for (const char* p : {"stethoscope", "torch", "hitcotton", "edropper", "carrot", "cream", "ball",
                          "bandage", "bandage1", "antiseptic", "injection", "doctor.doctorhit",
                          "baby1.babyhit"})
        pressable(p);
    // The two areas the story opens later, over the syringe and the bunny on the bed.
    for (const char* p : {"hitInjection", "hitbunny"}) {
        lv.setClickable(p, true);
        pressable(p);
    }
    // The places things are dropped on are as big.
    for (const char* p : {"hitfloor", "bunny.bunnyhit", "water.hitwater", "eyedrop"}) {
        lv.sendTo("bunny", "normal");
        rt::Rect b = lv.find(p)->bounds();
        EXPECT_GE(std::min(b.w, b.h), 64) << p;
    }
    // At the start her bunny, in her arms, shows its wound.
    EXPECT_EQ(s.label("baby1"), "bunnynormal");
    s.driver->tick(1);
    EXPECT_EQ(s.label("baby1.inbaby.inbunny.face"), "wound");
}

// The doctor's "Hello!" balloon stands clear of the tools on the cabinet and the shelf.
TEST(BunnyClips, TheGreetingBalloonHidesNoTool) {
    Session s;
    s.enterLevel2();
    ASSERT_EQ(s.run("until label doctor sayhi max 300\ntick 6"), 0) << s.err.str();
    Step4_Vetwick& lv = *s.level();
    rt::DisplayObject* greeting = lv.find("doctor.greeting");
    ASSERT_NE(greeting, nullptr);
    const rt::Rect balloon = greeting->bounds();
    ASSERT_FALSE(balloon.empty);
    for (const char* p : {"carrot", "ball", "cream", "injection", "bottle1"})
        EXPECT_FALSE(balloon.intersects(lv.find(p)->bounds())) << p;
}

// The heroine's and the doctor's pictures in the order the story shows them: no two in a
// row look alike, and where a thing is carried to a place, the two places differ.
TEST(BunnyClips, NoTwoPicturesInARowLookAlike) {
    using testsupport::pictureShape;
    const std::vector<std::string> shown = {
        "h_bunny4",  "h_sscope", "h_torch",   "h_btorchmoving", "h_cotton",     "h_bunny11",
        "h_edropper", "h_bunny", "h_carrot",  "h_dettol",       "h_cotton1",    "h_cream",
        "h_bandage", "h_injection", "h_injection1", "h_bunny2", "h_bunny3",     "h_ball",
        "h_injection2", "h_bandage1", "h_bunny1"};
    for (std::size_t i = 1; i < shown.size(); ++i)
        EXPECT_NE(pictureShape(shown[i - 1]), pictureShape(shown[i])) << shown[i - 1] << " then " << shown[i];
    EXPECT_NE(pictureShape("h_bunny2"), pictureShape("h_bunny3")) << "to her, and back onto the bed";
    EXPECT_NE(pictureShape("h_injection1"), pictureShape("h_injection2")) << "to the doctor, and into the bunny";
}
