// Level 2 played the way a child plays it: through the stage's pointer path, from the
// opening to the level-complete panel and on through Next, with the scene checked at each
// turn of the story.
#include <functional>
#include <map>

#include "tests/bunny/BunnySession.h"

using bntest::Session;

namespace {

// What must hold when the autoplay is about to answer an ask (the action's "why").
struct Checkpoint {
    // Compared whole with the action's why, so asks that share a beginning stay apart: "hint dhint
    // h_injection2" does not set off the checkpoint for "hint dhint h_injection".
    const char* ask;
    // Runs before the answering action is performed, so it sees the scene as the ask left it, with
    // any tool already picked up still on the finger.
    std::function<void(Session&, Step4_Vetwick&)> check;
    // Set at the first match. An ask answered by several actions is checked once, and one still
    // false at the end was never reached.
    bool seen = false;
};

// A null object ends only this helper, because ASSERT_NE returns from the function it stands in;
// the checkpoint that called it carries on.
void at(const rt::DisplayObject* o, double x, double y, const char* what) {
    ASSERT_NE(o, nullptr) << what;
    EXPECT_DOUBLE_EQ(o->x, x) << what;
    EXPECT_DOUBLE_EQ(o->y, y) << what;
}

}  // namespace

// One playthrough serves every check. Checkpoints are matched by ask, whatever their place in the
// list; the order of the story is proved afterwards by the hint trace.
TEST(BunnyStory, AutoplayPlaysFromTheOpeningToThePanelAndNextShowsCardThree) {
    std::vector<Checkpoint> points = {
        {"hint hint h_bunny4",
         [](Session& s, Step4_Vetwick& lv) {
             // The greeting opened her bubble where she stands; the bed is still empty and
             // her bunny shows its wound.
             at(lv.bubbleClip(Bubble::hint), 465, 165, "heroine's bubble");
             EXPECT_EQ(s.label("bunny"), "blank");
             EXPECT_EQ(s.label("doctor"), "normal");
             // Matched by part of the label because her impatience changes the rest: while this
             // bubble waits she alternates between Exptensebunny1 and Expsobbingbunny1.
             EXPECT_NE(s.label("baby1").find("bunny1"), std::string::npos) << s.label("baby1");
             EXPECT_FALSE(lv.find("bunny.bunny"));
         }},
        {"hint dhint h_sscope",
         [](Session& s, Step4_Vetwick& lv) {
             at(lv.bubbleClip(Bubble::dhint), 310, 110, "doctor's bubble");
             EXPECT_EQ(s.label("bunny"), "normal");
             EXPECT_EQ(s.label("bunny.bunny.face"), "wound");
         }},
        {"hint dhint h_btorchmoving",
         [](Session& s, Step4_Vetwick& lv) {
             rt::Clip* b = lv.bubbleClip(Bubble::dhint);
             at(b, 160, 190, "doctor's bubble by the close-up");
             EXPECT_LT(b->scaleX, 0) << "mirrored";
             EXPECT_EQ(s.label("bunnyZoom"), "activity");
             // Still at the first frame, since the action that answers this ask has not been
             // performed yet. A missing clip would read as 0, so expecting 1 also proves the bar
             // is there.
             EXPECT_EQ(s.frame("bunnyZoom.torchBar"), 1);
             EXPECT_EQ(lv.dragObject.name(), "Dtorch");
             EXPECT_EQ(s.label("torch"), "blank");
         }},
        {"hint dhint h_cotton",
         [](Session& s, Step4_Vetwick& lv) {
             rt::Clip* b = lv.bubbleClip(Bubble::dhint);
             at(b, 310, 110, "doctor's bubble back over him");
             // Checks the sign of the scale as well as the position: a bubble moved back but left
             // mirrored would pass the coordinates alone.
             EXPECT_GT(b->scaleX, 0) << "mirrored back";
             EXPECT_EQ(s.label("bunnyZoom"), "blank");
             EXPECT_EQ(s.label("baby1"), "tense look doctor");
             // The whole level gives 2400 for 24 scored actions, so 600 is six actions' worth; a
             // torch check that scored again would push it higher.
             EXPECT_EQ(lv.gameScore, 600) << "the torch check scored once";
             EXPECT_EQ(s.frame("torch"), 1);
         }},
        {"hint dhint h_bunny11",
         [](Session& s, Step4_Vetwick& lv) {
             // The dipped cotton came back into the hand by itself.
             EXPECT_EQ(lv.dragObject.name(), "Dcotton");
             EXPECT_EQ(s.frame("Dcotton"), 3);
             EXPECT_EQ(s.label("hand"), "hand_bed");
             EXPECT_TRUE(lv.docHintCalled);
             EXPECT_EQ(s.label("cotton"), "blank");
         }},
        {"hint hand h_dropperbunny",
         [](Session& s, Step4_Vetwick& lv) {
             EXPECT_EQ(lv.dragObject.name(), "Dedropper");
             EXPECT_EQ(s.frame("Dedropper"), 2);
             EXPECT_EQ(s.frame("eyedrop"), 1);
             EXPECT_EQ(s.frame("eyedrop.syrup"), 2);
             rt::Clip* b = lv.bubbleClip(Bubble::dhint);
             EXPECT_FALSE(b->visible);
             EXPECT_EQ(b->currentFrame(), 1);
             // The picture can still be read while the bubble is hidden, so hintLabel alone does
             // not tell that a bubble is open; visibility is checked separately.
             EXPECT_EQ(lv.hintLabel(Bubble::dhint), "h_bunny");
         }},
        {"hint hint h_bunny",
         [](Session& s, Step4_Vetwick&) {
             EXPECT_EQ(s.label("bunny"), "blank") << "the bunny jumped into her arms";
             EXPECT_EQ(s.frame("edropper"), 1) << "the dropper is back on the tray";
             // In her arms it still shows its wound.
             EXPECT_EQ(s.label("baby1"), "Expnormalbunny");
             // Read through baby1 because the bunny on the bed is blank now; the wound has to be
             // carried over to the one she holds.
             EXPECT_EQ(s.label("baby1.held.face"), "wound");
         }},
        {"hint dhint h_bandage",
         [](Session& s, Step4_Vetwick& lv) {
             // The two flags change over together: the cream is on and the wound no longer counts.
             // The face follows, at frame 3 here and frame 4 once bandaged.
             EXPECT_TRUE(lv.isCream);
             EXPECT_FALSE(lv.isWound);
             EXPECT_EQ(s.frame("bunny.bunny.face"), 3);
             EXPECT_EQ(s.frame("cream"), 1);
             EXPECT_EQ(s.frame("antiseptic"), 5);
         }},
        {"hint dhint h_injection",
         [](Session& s, Step4_Vetwick& lv) {
             EXPECT_TRUE(lv.isBandage);
             EXPECT_EQ(s.label("bunny"), "with bandage");
             EXPECT_EQ(s.frame("bunny.bunny.face"), 4);
             // The used bandage stays in the scene and can still be found, so it must be both
             // hidden and closed to the mouse.
             rt::DisplayObject* used = lv.find("bandage");
             EXPECT_FALSE(used->visible);
             EXPECT_FALSE(used->mouseEnabled);
         }},
        {"hint hint h_bunny3",
         [](Session& s, Step4_Vetwick&) {
             // Comforted in her arms, the bunny keeps its face bandage in sight.
             EXPECT_EQ(s.label("baby1"), "Expnormalbunny");
             EXPECT_EQ(s.label("baby1.held.face"), "bandage");
             EXPECT_EQ(s.label("baby1.held.body"), "normal");
         }},
        {"hint dhint h_injection2",
         [](Session& s, Step4_Vetwick&) {
             EXPECT_EQ(s.label("hand"), "hand_docinj");
             std::string doc = s.label("doctor");
             // Either label is right: the doctor turns from normal to tense after 60 ticks of
             // waiting, and this ask may be answered before or after that step.
             EXPECT_TRUE(doc == "ExpnormalInjection" || doc == "ExptenseInjection") << doc;
             EXPECT_EQ(s.label("bunny"), "play with ball");
         }},
        {"hint dhint h_bandage1",
         [](Session& s, Step4_Vetwick&) {
             EXPECT_EQ(s.label("bunny"), "sobbing");
             EXPECT_EQ(s.frame("ball1"), 1) << "the thrown ball lies by the bed";
             EXPECT_EQ(s.label("ball"), "blank") << "and is not put back";
             EXPECT_EQ(s.frame("injection"), 1);
         }},
        {"hint hint h_bunny1",
         [](Session& s, Step4_Vetwick& lv) {
             // The second bandage takes over the flag from the first, yet the face stays at frame
             // 4. A cleared isBandage therefore does not mean the face bandage is gone; only the
             // body's frame moves on.
             EXPECT_TRUE(lv.isBandage1);
             EXPECT_FALSE(lv.isBandage);
             EXPECT_EQ(s.frame("bunny.bunny.face"), 4);
             EXPECT_EQ(s.frame("bunny.bunny.body"), 2);
             EXPECT_FALSE(lv.find("bandage1")->visible);
         }},
    };

    Session s;
    s.enterLevel2();
    // Fails if the panel is not ready within 8000 frames, if the level disappears, or if autoplay
    // gives up. The callback sees pointer actions only, never the waits between them.
    ASSERT_TRUE(s.playUntil([&] { return Session::panelReady(s.level()); }, 8000,
                            [&](const rt::AutoAction& a) {
                                EXPECT_EQ(Session::handHides(s.level()), "") << a.why;
                                for (Checkpoint& c : points) {
                                    if (c.seen || a.why != c.ask) continue;
                                    c.seen = true;
                                    c.check(s, *s.level());
                                }
                                // False would make playUntil skip the action and tick one frame
                                // instead, so the story would not advance.
                                return true;
                            }))
        << s.err.str();
    // Without this, an ask that never came up would leave its checks unrun and the test would
    // still pass.
    for (const Checkpoint& c : points) EXPECT_TRUE(c.seen) << "never asked: " << c.ask;

    Step4_Vetwick* lv = s.level();
    // 24 scored actions, in the story's order of pictures.
    EXPECT_EQ(lv->gameScore, 2400);
    EXPECT_EQ(s.starting("score ").size(), 24u);
    // Compared as a whole, so a missing, repeated or misplaced hint fails. Its 19 entries are
    // fewer than the 24 scores, and asks such as h_btorchmoving and h_bunny11 have checkpoints but
    // no line here.
    const std::vector<std::string> hints = {
        "hint hint h_bunny4",   "hint dhint h_sscope",   "hint dhint h_torch",   "hint dhint h_cotton",
        "hint dhint h_edropper", "hint hint h_bunny",    "hint hint h_carrot",   "hint dhint h_dettol",
        "hint dhint h_cotton1", "hint dhint h_cream",    "hint dhint h_bandage", "hint dhint h_injection",
        "hint dhint h_injection1", "hint hint h_bunny2", "hint hint h_bunny3",   "hint hint h_ball",
        "hint dhint h_injection2", "hint dhint h_bandage1", "hint hint h_bunny1"};
    EXPECT_EQ(s.starting("hint "), hints);

    // The final state holds: she laughs with her bandaged bunny, her bubble is hidden, the
    // bar is full and nothing more can be picked.
    EXPECT_EQ(s.label("baby1"), "happy1");
    // In the laughing pose the bunny sits under inbaby.inbunny instead of held, so both bandages
    // are checked again along this path.
    EXPECT_EQ(s.label("baby1.inbaby.inbunny.face"), "bandage");
    EXPECT_EQ(s.label("baby1.inbaby.inbunny.body"), "bandage");
    EXPECT_FALSE(lv->find("hint")->visible);
    EXPECT_EQ(s.frame("gameBar"), 100);
    EXPECT_TRUE(lv->isClickable);
    EXPECT_GT(lv->levelTime, 30) << "a patient child still earns three stars";
    // Six points for each unit of time left: 40 left would give 240. It is worked out from the
    // live clock because the time left depends on how the run went.
    const int bonus = lv->levelTime * 6;
    EXPECT_EQ(lv->bonusScore, bonus);
    EXPECT_EQ(s.count("panel stars=3 score=2400 bonus=" + std::to_string(bonus)), 1);

    // Next leaves the level, so lv is not used after this tap; the bonus was copied into a local
    // beforehand.
    ASSERT_EQ(s.tap("levelUp.btnNext"), 0) << s.err.str();
    EXPECT_EQ(s.run("expect screen tutorial\nexpect frame tutorial 3\nexpect field currentLevel 3"), 0)
        << s.err.str();
    // The total carries the bonus too: with 40 units left it would be 2640. A level lost to the
    // clock adds the bare score only.
    EXPECT_DOUBLE_EQ(Vetwick::totalScore2, 2400.0 + bonus);
    EXPECT_TRUE(Vetwick::isBunny);
    // Reads 1 while currentLevel is already 3, so the two must not be taken for the same number.
    EXPECT_EQ(Vetwick::levelCount, 1);
    EXPECT_EQ(s.game->container, nullptr) << "the level was left";
}
