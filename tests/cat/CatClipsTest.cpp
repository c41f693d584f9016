// The rules the cat level's clips carry on their own: Jake's voice cuts frame by frame, the
// labels the story and the reactions rely on, and the pictures of the opener steps.
#include <set>

#include "core/SoundController_Vetwick.h"
#include "core/clips/LevelKit.h"
#include "levels/cat/CatCharacterClips.h"
#include "levels/cat/CatPropClips.h"
#include "tests/cat/CatSession.h"
#include "tests/support/Pictures.h"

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

// The six opener steps: "put it in", "take it out" and "throw it away" each have a picture
// of their own, the same action the same picture, and each shows the opener the step uses
// with the rim that opener has on the tray. No two pictures shown one after the other look
// alike.
TEST(CatClips, EachOpenerStepShowsItsOwnAction) {
    using testsupport::pictureShape;
    EXPECT_EQ(pictureShape("h_opener1"), pictureShape("h_opener5"));
    EXPECT_EQ(pictureShape("h_opener2"), pictureShape("h_opener6"));
    const std::vector<std::string> apart = {"h_opener", "h_opener1", "h_opener2", "h_opener3"};
    for (std::size_t i = 0; i < apart.size(); ++i)
        for (std::size_t j = i + 1; j < apart.size(); ++j)
            EXPECT_NE(pictureShape(apart[i]), pictureShape(apart[j])) << apart[i] << " and " << apart[j];
    // The doctor's and Jake's pictures in the order the story shows them.
    const std::vector<std::string> shown = {"h_roxy",    "h_sscope",  "h_torch",   "h_torchmoving", "h_opener",
                                            "h_rat",     "h_opener3", "h_opener1", "h_camera",      "h_opener2",
                                            "h_opener5", "h_brush2",  "h_brushing", "h_opener6",    "h_roxy11"};
    for (std::size_t i = 1; i < shown.size(); ++i)
        EXPECT_NE(pictureShape(shown[i - 1]), pictureShape(shown[i])) << shown[i - 1] << " then " << shown[i];

    auto rims = [](const std::vector<rt::Look>& looks) {
        std::set<rt::Colour> r;
        for (const rt::Look& l : looks)
            if (l.kind == rt::Look::Kind::Ellipse && l.stroke) r.insert(l.stroke);
        return r;
    };
    auto pictures = hintPictureClip()();
    rt::Clip* pic = pictures->asClip();
    auto rimOf = [&](const char* label) {
        pic->gotoAndStop(label);
        return rims(pic->currentLooks());
    };
    auto trayRim = [&](std::shared_ptr<rt::Clip> tool) {
        tool->gotoAndStop(1);
        return rims(tool->currentLooks());
    };
    const std::set<rt::Colour> first = trayRim(rt::make<Mc_CatOpener>());
    const std::set<rt::Colour> second = trayRim(rt::make<Mc_CatOpener1>());
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    ASSERT_NE(first, second);
    for (const char* label : {"h_opener", "h_opener3"})
        EXPECT_TRUE(rimOf(label).count(*first.begin())) << label << " shows the first opener";
    for (const char* label : {"h_opener1", "h_opener5", "h_opener2", "h_opener6"})
        EXPECT_TRUE(rimOf(label).count(*second.begin())) << label << " shows the second opener";
}
