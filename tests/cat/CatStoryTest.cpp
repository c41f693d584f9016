// Level 3 played the way a patient child plays it, through the stage's pointer path: from the
// first hint to the level-complete panel, then Next to the bird level's tutorial card. The
// run is watched frame by frame for the story's order and its loops, the close-up's glow and
// bubble, and the end on the first tick that sees Jake happy.
#include <map>
#include <optional>

#include "core/SoundController_Vetwick.h"
#include "tests/cat/CatSession.h"

using cattest::Session;

namespace {

// What one frame of the run showed.
struct Seen {
    std::string jack, doctor, cat, zoom, zoomCat, picture, jpicture;
};

Seen look(const Step6_Vetwick& lv) {
    auto label = [&](const char* p) {
        rt::Clip* c = lv.sceneClip(p);
        return c ? c->currentLabel() : std::string("-");
    };
    rt::Clip* zc = lv.sceneClip("roxyZoom.roxy1");
    return {label("jack"), label("doctor"), label("roxy1"), label("roxyZoom"),
            zc ? std::to_string(zc->currentFrame()) : "-", lv.picture(),
            lv.hintLabel(Bubble::jhint)};
}

bool sameGlow(const rt::GlowFilter& g) {
    return g.colour == 0x00ff00ff && g.alpha == 1 && g.blurX == 10 && g.blurY == 10 &&
           g.strength == 3 && g.quality == 3 && !g.inner && !g.knockout;
}

}  // namespace

TEST(CatStory, AutoplayPlaysTheWholeLevelAndNextLeadsToCardFour) {
    Session s;
    s.enterLevel3();
    Step6_Vetwick* lv = s.level();
    ASSERT_EQ(s.count("level start 3"), 1);
    EXPECT_EQ(lv->sceneClip("jack")->currentLabel(), "jakewidroxy");

    // The frames at which each (what, value) began, and the story of the glowing tools.
    std::map<std::string, std::vector<std::uint64_t>> began;
    std::map<std::string, std::string> now;
    auto note = [&](const std::string& what, const std::string& value) {
        if (now[what] == value) return;
        now[what] = value;
        began[what + "=" + value].push_back(rt::stage().frameNumber());
    };
    std::vector<std::string> glowOrder;
    std::optional<std::uint64_t> happyAt, overAt;
    bool mirroredDuringTorch = false, mirroredAfter = false, tensedBeforeTap = false;
    bool windowOpenAtHappy = false;

    auto each = [&]() -> bool {
        Step6_Vetwick* l = s.level();
        EXPECT_EQ(Session::handHides(l), "") << "the guide hand over a bubble's picture";
        Seen v = look(*l);
        note("jack", v.jack);
        note("doctor", v.doctor);
        note("cat", v.cat);
        note("zoom", v.zoom);
        note("zoomCat", v.zoomCat);
        note("picture", v.picture);
        note("jpicture", v.jpicture);
        // Jake waits calmly for the first tap: his bubble has not opened.
        if (l->labelIs("hand", "hand_jack") && v.jack != "Expnormalroxy") tensedBeforeTap = true;
        // One tool glows at a time, with exactly the level's glow.
        std::string glowing;
        int glows = 0;
        for (const char* t : {"torch", "pogo", "brush", "jet", "sucker", "cutter"}) {
            rt::DisplayObject* o = l->find(std::string("roxyZoom.") + t);
            if (!o || o->filters.empty()) continue;
            ++glows;
            glowing = t;
            EXPECT_EQ(o->filters.size(), 1u) << t;
            EXPECT_TRUE(sameGlow(o->filters.front())) << t;
        }
        EXPECT_LE(glows, 1);
        if (!glowing.empty() && (glowOrder.empty() || glowOrder.back() != glowing))
            glowOrder.push_back(glowing);
        // The doctor's bubble faces the other way while the torch is rubbed, and back after.
        rt::Clip* d = l->bubbleClip(Bubble::dhint);
        if (v.picture == "h_torchmoving" && v.zoom == "activity") {
            mirroredDuringTorch = d->scaleX < 0 && d->visible && d->x == 140 && d->y == 190;
        }
        if (v.picture == "h_opener" && d->visible) mirroredAfter = d->scaleX > 0;
        if (v.jack == "happy1" && !happyAt) {
            happyAt = rt::stage().frameNumber();
            windowOpenAtHappy = l->barFilling || Vetwick::levelup;
        }
        if (Vetwick::levelup && !overAt) overAt = rt::stage().frameNumber();
        return false;
    };
    ASSERT_TRUE(s.playUntil([&] { return s.panelReady(); }, 8000, each)) << s.err.str();
    lv = s.level();

    // 22 scored actions, the story's bubbles in order, three stars for a patient player.
    EXPECT_EQ(lv->gameScore, 2200);
    EXPECT_EQ(s.starting("score ").size(), 22u);
    const std::vector<std::string> hints = {
        "hint jhint h_roxy",    "hint dhint h_sscope",  "hint dhint h_torch",   "hint dhint h_opener",
        "hint dhint h_rat",     "hint dhint h_opener3", "hint dhint h_opener1", "hint dhint h_camera",
        "hint dhint h_opener2", "hint dhint h_opener5", "hint dhint h_opener6", "hint jhint h_roxy11"};
    EXPECT_EQ(s.starting("hint "), hints);
    EXPECT_GT(lv->levelTime, 30);
    EXPECT_EQ(s.count("panel stars=3 score=2200 bonus=" + std::to_string(lv->levelTime * 6)), 1);
    EXPECT_EQ(lv->sceneClip("gameBar")->currentFrame(), 100);
    EXPECT_TRUE(lv->isClickable);
    EXPECT_EQ(lv->beatCount, 4);
    EXPECT_FALSE(lv->isCamera);
    EXPECT_FALSE(lv->isTeethHint);
    EXPECT_EQ(lv->talkCount, 0);
    EXPECT_EQ(lv->actionCount, 0);
    EXPECT_GE(lv->scratchCount, 2) << "the scratching loop's count is never reset";
    EXPECT_FALSE(tensedBeforeTap);

    // The close-up: glows in the tool order, the mirrored torch bubble, the tray restored.
    EXPECT_EQ(glowOrder, (std::vector<std::string>{"pogo", "brush", "jet", "sucker", "cutter"}));
    EXPECT_TRUE(mirroredDuringTorch);
    EXPECT_TRUE(mirroredAfter);
    for (const char* t : {"brush", "pogo", "jet", "sucker", "cutter", "camera", "opener1", "rat", "torch"})
        EXPECT_EQ(lv->sceneClip(t)->currentFrame(), 1) << t;
    EXPECT_EQ(lv->sceneClip("opener")->currentLabel(), "blank") << "the first opener is in the bin";
    EXPECT_EQ(lv->sceneClip("dustbin")->currentFrame(), 7);

    // Loops and one-pass clips, as frame spans between the states they join. A clip that loops
    // from its last frame back to frame 1 spends (frames - 1) ticks per pass.
    // From the first `from` to the next `to`.
    auto span = [&](const std::string& from, const std::string& to) -> long {
        if (began[from].empty()) return -1;
        std::uint64_t a = began[from].front();
        for (std::uint64_t b : began[to])
            if (b >= a) return static_cast<long>(b - a);
        return -1;
    };
    struct Span {
        const char* from;
        const char* to;
        long frames;
        const char* why;
    };
    const Span spans[] = {
        {"jack=jakewidroxy", "jack=Expnormalroxy", 3 * 10, "opening talk: test first, three passes"},
        {"doctor=lets check", "jpicture=h_roxy", 20 + 19 + 3, "lets check: raise then test, two passes"},
        {"cat=mouth opener", "cat=Mouth opener play", 28, "one pass of 29 frames"},
        {"cat=Mouth opener play", "cat=Opener play", 24, "one pass of 25 frames"},
        {"cat=Opener play", "jack=noroxy", 50, "Jake's no at the second scratching pass"},
        {"cat=Play with rat toy", "picture=h_opener3", 3 * 28, "the toy mouse: three passes"},
        {"cat=Mouth with camera", "zoomCat=3", 3 * 6, "the camera: three passes"},
        {"zoomCat=3", "zoom=zoomout", 5 * 9, "the germ view: five passes"},
        {"jack=laugh1", "picture=h_opener6", 3 * 8, "Jake's laugh: three passes"},
        {"jack=tydoc", "jack=happy1", 22, "the thank-you"},
    };
    for (const Span& sp : spans)
        EXPECT_EQ(span(sp.from, sp.to), sp.frames) << sp.from << " -> " << sp.to << ": " << sp.why;
    // The end delay counts on the bar window's counter: with the window still open the panel
    // opens on the very tick that sees Jake happy; once it has closed (the counter back to 0)
    // the full 15 ticks pass.
    ASSERT_TRUE(happyAt && overAt);
    EXPECT_EQ(*overAt - *happyAt, windowOpenAtHappy ? 0u : 14u);

    // Hovering over Next sounds; leaving it stops the sound.
    ASSERT_EQ(s.run("move levelUp.btnNext\nmove 20 460"), 0) << s.err.str();
    EXPECT_EQ(s.starting("sound play SOUND_MOUSEBUTTON").size(), 1u);
    EXPECT_EQ(s.count("sound stop SOUND_MOUSEBUTTON"), 1);

    // Next: the score slot of the cat level, the bird level's card and music.
    int bonus = lv->bonusScore;
    ASSERT_EQ(s.tap("levelUp.btnNext"), 0) << s.err.str();
    EXPECT_EQ(s.run("expect screen tutorial\nexpect frame tutorial 4\nexpect field currentLevel 4"), 0)
        << s.err.str();
    EXPECT_DOUBLE_EQ(Vetwick::totalScore4, 2200.0 + bonus);
    EXPECT_TRUE(Vetwick::isRoxy);
    EXPECT_EQ(Vetwick::levelCount, 1);
    auto music = s.starting("music play ");
    ASSERT_FALSE(music.empty());
    EXPECT_EQ(music.back().rfind("music play MUSIC_PET2", 0), 0u) << music.back();
}
