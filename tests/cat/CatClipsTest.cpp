// The rules the cat level's clips carry on their own: Jake's voice cuts frame by frame, the
// labels the story and the reactions rely on, and the callbacks that act only inside the
// cat level.
#include "core/SoundController_Vetwick.h"
#include "levels/cat/CatCharacterClips.h"
#include "levels/cat/CatPropClips.h"
#include "tests/cat/CatSession.h"

using cattest::Session;
using S = SoundController_Vetwick;

namespace {

// Which of Jake's voices frame f leaves playing: 'a' all (no script), 'n' none, 'L' the
// laugh, 'T' the tense voice, 'B' the sob.
char jakeFrameRule(int f) {
    for (int x : {2, 4, 8, 10, 12, 14, 15, 16, 17})
        if (f == x) return 'a';
    for (int x : {3, 5, 6, 7})
        if (f == x) return 'L';
    for (int x : {9, 22, 27, 30, 45, 54})
        if (f == x) return 'T';
    for (int x : {11, 23, 28, 46, 55})
        if (f == x) return 'B';
    return 'n';
}

}  // namespace

TEST(CatClips, JakeCutsEveryVoiceButTheOneHisFrameKeeps) {
    Session s;  // the sound player; no level, so Jake's dialogs do nothing
    auto jake = rt::make<Mc_Jakestand3_4hospital_990>();
    rt::stage().addChild(jake);
    ASSERT_EQ(jake->totalFrames(), 57);
    auto* player = Vetwick::soundController;
    ASSERT_NE(player, nullptr);
    const std::pair<int, const char*> voices[] = {{S::SOUND_JACKLAUGH, "L"},
                                                  {S::SOUND_JAKETENSE, "T"},
                                                  {S::SOUND_JAKESOB, "B"}};
    for (int f = 1; f <= 57; ++f) {
        jake->gotoAndStop(f == 2 ? 4 : 2);  // from a frame without a script
        for (auto [id, _] : voices) player->playSound(id);
        std::size_t before = s.trace().size();
        jake->gotoAndStop(f);
        std::string cutNow;
        auto lines = s.trace();
        for (std::size_t i = before; i < lines.size(); ++i)
            for (auto [id, tag] : voices)
                if (lines[i] == std::string("sound stop ") + S::soundName(id)) cutNow += tag;
        char rule = jakeFrameRule(f);
        std::string expected = rule == 'a' ? "" : rule == 'n' ? "LTB" : std::string("LTB").erase(std::string("LTB").find(rule), 1);
        EXPECT_EQ(cutNow, expected) << "frame " << f;
        EXPECT_FALSE(jake->isPlaying()) << "frame " << f;
    }
}

TEST(CatClips, LabelsOfTheStoryAndTheImpatienceRuns) {
    auto jake = rt::make<Mc_Jakestand3_4hospital_990>();
    // Voices as the callers expect them: laughs keep the laugh, tense and sob their own.
    const std::pair<const char*, char> jakeLabels[] = {
        {"laugh", 'L'}, {"laugh1", 'L'}, {"happy1", 'L'}, {"tense", 'T'}, {"sobbing", 'B'},
        {"normal", 'n'}, {"jakewidroxy", 'n'}, {"say unwell", 'n'}, {"lookdoc", 'n'},
        {"lookroxy", 'n'}, {"noroxy", 'n'}, {"sayok", 'n'}, {"tydoc", 'n'},
        {"Expnormalroxy", 'n'},
    };
    for (auto [label, rule] : jakeLabels) {
        ASSERT_TRUE(jake->hasLabel(label)) << label;
        jake->gotoAndStop(label);
        EXPECT_EQ(jakeFrameRule(jake->currentFrame()), rule) << label;
        EXPECT_TRUE(jake->childByName("jackhit")) << label;
    }
    // The impatience run: the Expnormal frame, then its tense and sobbing forms.
    jake->gotoAndStop("Expnormalroxy");
    jake->nextFrame();
    EXPECT_EQ(jake->currentLabel().rfind("Exptense", 0), 0u) << jake->currentLabel();
    EXPECT_EQ(jakeFrameRule(jake->currentFrame()), 'T');
    jake->nextFrame();
    EXPECT_EQ(jake->currentLabel().rfind("Expsobbing", 0), 0u) << jake->currentLabel();
    EXPECT_EQ(jakeFrameRule(jake->currentFrame()), 'B');

    auto roxy = rt::make<Mc_Roxystep2_1004>();
    for (const char* l : {"blank", "normal", "mouth opener", "Mouth opener play", "Opener play",
                          "Play with rat toy", "mouth opener1", "Mouth with camera", "mouth opener3",
                          "mouthOpener"}) {
        ASSERT_TRUE(roxy->hasLabel(l)) << l;
        roxy->gotoAndStop(l);
        EXPECT_TRUE(roxy->childByName("hitcat")) << l;
    }
    // A tap anywhere on the cat reports the cat herself.
    EXPECT_FALSE(roxy->mouseChildren);
}
