// The playground's story clips under a playground level: how many passes each loop makes
// with its counter at 0 (the counting rules differ: raise then test, test then raise, equal
// or at least), and what each one hands on to the level and the scene at its end.
#include <functional>

#include "tests/playground_clips/ClipsScene.h"

using pgc::S;
using pgc::Scene;

namespace {

// Plays a state's nested animation until its holder leaves the state or the animation
// stops; returns the passes it made (one plus the times it went back to an earlier frame).
int passes(Scene& s, const std::string& holder, int max = 3000) {
    rt::Clip* h = s.clip(holder);
    // The holder must already be in the state to be measured: the label read here is the one whose
    // end the loop waits for.
    std::string state = h->currentLabel();
    // Found anew on each call, because the nested clip belongs to the holder's frame and can be
    // gone once the holder moves on.
    auto anim = [&]() -> rt::Clip* { return h->child<rt::Clip>("anim"); };
    // The first pass counts from the start, so an animation that is absent, or never goes back,
    // gives 1.
    int n = 1, last = anim() ? anim()->currentFrame() : 0;
    for (int i = 0; i < max; ++i) {
        // Looked at before the next frame runs, so that a stopped animation ends the count and the
        // scene is handed to `after` without an extra frame.
        if (h->currentLabel() != state || !anim() || !anim()->isPlaying()) return n;
        rt::stage().runFrame();
        // Tested again after the frame, since that frame may have moved the holder on. The new
        // state can have an "anim" of its own, and its low frame number would be taken for one
        // more pass.
        if (h->currentLabel() != state || !anim()) return n;
        // A new pass shows as a fall in the frame number: 19, 20, 1 adds one at the 1.
        if (anim()->currentFrame() < last) ++n;
        last = anim()->currentFrame();
    }
    ADD_FAILURE() << holder << " still at " << state;
    return n;
}

struct Loop {
    const char* what;
    const char* holder;
    const char* state;
    std::function<void(Scene&)> before;  // counters and scene set before the state is entered
    int passes;
    std::function<void(Scene&)> after;   // what the end handed on
};

// A missing child gives (-1, -1), which none of the expected positions equals, so the comparison
// fails instead of reading through a null pointer.
rt::Point at(Scene& s, const char* name) {
    auto o = s.root->childByName(name);
    return o ? rt::Point{o->x, o->y} : rt::Point{-1, -1};
}

std::vector<Loop> loops() {
    return {
        {"her talk about the hurt bunny, count at 0", "pemmi3", "withbunny2", nullptr, 2,
         [](Scene& s) {
             // The count has to end at 0, as a leftover shortens the next talk: from 0 this loop
             // makes two passes, while the case below enters with 1 and makes one.
             EXPECT_EQ(s.level->talkCount, 0);
             EXPECT_FALSE(s.sounding(S::SOUND_TALK));
             EXPECT_EQ(s.level->currentFriend.get(), s.clip("liam1"));
             EXPECT_EQ(s.label("liam1"), "tense");
             EXPECT_EQ(s.label("jack1"), "tense1");
             EXPECT_EQ(s.picture("lhint"), "h_tommy1");
             EXPECT_EQ(s.clip("lhint")->scaleX, -1);
             EXPECT_EQ(at(s, "lhint").x, 500);
             EXPECT_EQ(at(s, "lhint").y, 113);
             EXPECT_EQ(s.label("pemmi3"), "normal_BunnyInjury");
         }},
        {"her talk about the hurt bunny, count left at 1", "pemmi3", "withbunny2",
         [](Scene& s) { s.level->talkCount = 1; }, 1, nullptr},
        {"her talk to Liam and Jake", "pemmi3", "pemmi2liamjack", nullptr, 2,
         [](Scene& s) {
             EXPECT_EQ(s.plays(S::SOUND_LIAMYES), 1);
             EXPECT_EQ(s.label("liam1"), "yes lets go");
             EXPECT_EQ(s.label("jack1"), "yes");
             EXPECT_EQ(s.label("pemmi3"), "look2liamjack");
             // Both answers end on their frame 16; Jake's calls the plus sign.
             s.frames(16);
             EXPECT_EQ(s.label("liam1"), "withtommy");
             EXPECT_EQ(s.label("jack1"), "Normal charlie leg brake");
             EXPECT_EQ(s.label("pemmi3"), "normal_BunnyInjury");
             s.frames(4);
             EXPECT_EQ(s.clip("plussign")->currentFrame(), 5);
             EXPECT_TRUE(s.sounding(S::SOUND_HIGHLIGHTLOOP));
         }},
        {"the seesaw dialog talks three times", "pemmi3", "Dialog",
         [](Scene& s) {
             // Started by hand, so that the silence checked at the end shows a cut. The seesaw is
             // likewise put on another label, which makes its move to "Expnormaltommy" visible.
             s.sound->playSound(S::SOUND_SEESAW);
             s.clip("seesaw")->gotoAndStop("lookpemmi");
         },
         3,
         [](Scene& s) {
             EXPECT_FALSE(s.sounding(S::SOUND_SEESAW));
             EXPECT_EQ(s.picture("lhint"), "h_liam");
             EXPECT_EQ(s.label("seesaw"), "Expnormaltommy");
             EXPECT_EQ(s.label("pemmi3"), "normal");
         }},
        {"let's play", "pemmi3", "letsPlay", nullptr, 2,
         [](Scene& s) {
             EXPECT_EQ(s.label("jack1"), "ok");
             EXPECT_EQ(s.label("liam1"), "ok");
             EXPECT_EQ(s.label("pemmi3"), "look at jake");
         }},
        {"her advice, then the bunny's head move", "pemmi3", "advice", nullptr, 2,
         [](Scene& s) {
             EXPECT_EQ(s.label("bunny1"), "head move");
             EXPECT_EQ(s.label("tommy1"), "Move head");
             // The checks below hold once the bunny's head move has run its course, so these
             // frames come between the two groups.
             s.frames(11);
             EXPECT_EQ(s.label("bunny1"), "normal");
             EXPECT_EQ(s.label("pemmi3"), "normal");
             EXPECT_EQ(s.picture("hint"), "h_friends");
             EXPECT_TRUE(s.clickable("hitFriends"));
         }},
        {"she stops the fight: no, twice", "pemmi3", "stopfight", nullptr, 2,
         [](Scene& s) {
             EXPECT_EQ(s.plays(S::SOUND_NO), 2);
             EXPECT_EQ(s.label("tommy3"), "normaldirty");
             EXPECT_EQ(s.label("bunny1"), "normal_Injury");
             EXPECT_EQ(s.label("roxy1"), "normal");
             EXPECT_EQ(s.label("jack1"), "normal");
             EXPECT_EQ(s.picture("hint"), "h_bunny1");
             EXPECT_EQ(at(s, "hint").x, 400);
             EXPECT_EQ(at(s, "hint").y, 135);
             EXPECT_EQ(s.label("pemmi3"), "normal");
         }},
        {"the laugh with the bunny after the slide", "pemmi2", "laugh wid bunny", nullptr, 2,
         [](Scene& s) {
             EXPECT_EQ(s.level->laughCount, 2);  // never set back
             EXPECT_EQ(s.picture("hint"), "h_pemmi");
             EXPECT_EQ(at(s, "hint").x, 445);
             EXPECT_EQ(at(s, "hint").y, 228);
             EXPECT_EQ(s.label("pemmi2"), "Expnormalbunny");
         }},
        {"the skipping", "pemmi3", "start play",
         [](Scene& s) { s.clip("skipping")->gotoAndStop("blank"); }, 6,
         [](Scene& s) {
             EXPECT_EQ(s.plays(S::SOUND_SKIPPING), 6);
             EXPECT_EQ(s.level->actionCount, 6);
             EXPECT_EQ(s.label("pemmi3"), "laugh1");
             EXPECT_EQ(s.label("liam1"), "laugh");
             EXPECT_EQ(s.label("bunny1"), "normal");
             EXPECT_EQ(s.label("tommy1"), "normal");
             EXPECT_EQ(s.clip("skipping")->currentFrame(), 1);
         }},
        {"her laugh alone tests before it counts", "pemmi3", "laugh1", nullptr, 3,
         [](Scene& s) {
             // This loop tests before it raises, so from 0 its tests see 0, 1 and 2 and it makes
             // three passes. A loop that raises first reaches 2 at the end of its second pass.
             EXPECT_EQ(s.level->talkCount, 0);
             EXPECT_EQ(s.label("jack1"), "entry");
             EXPECT_EQ(s.label("liam1"), "normal");
             EXPECT_EQ(s.label("pemmi3"), "normal");
             EXPECT_EQ(s.plays(S::SOUND_APPEAR), 1);
         }},
        {"her laugh is cut short by Liam's", "pemmi3", "laugh1",
         [](Scene& s) { s.clip("liam1")->gotoAndStop("laugh"); }, 1,
         [](Scene& s) {
             EXPECT_EQ(s.label("liam1"), "normal");
             EXPECT_EQ(s.label("jack1"), "entry");
         }},
        {"the bunny's ball play", "bunny1", "play ball",
         [](Scene& s) { s.clip("tommy3")->gotoAndStop("blank"); }, 2,
         [](Scene& s) {
             EXPECT_EQ(s.plays(S::SOUND_BALLHITONE), 2);
             EXPECT_EQ(s.plays(S::SOUND_BALLHITTWO), 2);
             EXPECT_EQ(s.level->lookCount, 0);
             EXPECT_EQ(s.label("tommy3"), "normal");
             EXPECT_EQ(s.label("bunny1"), "bunny look at roxy");
         }},
        {"the bunny looks at the cat", "bunny1", "bunny look at roxy", nullptr, 2,
         [](Scene& s) {
             EXPECT_EQ(s.level->talkCount, 0);
             EXPECT_EQ(s.label("swing"), "fall");
             EXPECT_EQ(s.label("bunny1"), "Ball throw roxy charlie");
         }},
        {"the bunny laughs", "bunny1", "laugh", nullptr, 2,
         [](Scene& s) {
             EXPECT_EQ(s.level->talkCount, 0);
             EXPECT_EQ(s.label("bunny1"), "normal");
         }},
        {"the dog fights the bird", "tommy3", "tommy charlie fight", nullptr, 2,
         [](Scene& s) {
             // The barking that follows counts with the same `fightCount` and makes its three
             // passes from 0, so the fight must not leave its own count behind.
             EXPECT_EQ(s.level->fightCount, 0);
             EXPECT_EQ(s.label("tommy3"), "tommy barking charlie");
         }},
        {"the dog barks at the bird", "tommy3", "tommy barking charlie", nullptr, 3,
         [](Scene& s) {
             EXPECT_EQ(s.level->fightCount, 0);
             EXPECT_FALSE(s.sounding(S::SOUND_BARKING));
             EXPECT_EQ(s.label("tommy3"), "tommy barking charlie fly & fall");
         }},
    };
}

}  // namespace

// Each loop runs in its own Scene, so no count is carried from one to the next. `before` has to
// run ahead of the move into the state, and `after` sees the scene as the loop's last frame left
// it, unless it runs more frames itself.
TEST(PlaygroundStoryLoops, PassesFromTheirCountsAndWhatTheyHandOn) {
    for (const Loop& l : loops()) {
        SCOPED_TRACE(l.what);
        Scene s;
        s.cast();
        if (l.before) l.before(s);
        s.clip(l.holder)->gotoAndStop(l.state);
        EXPECT_EQ(passes(s, l.holder), l.passes);
        if (l.after) l.after(s);
    }
}

TEST(PlaygroundStoryLoops, TheSeesawPlayAsksForTheBunnyOnItsFirstPassOnly) {
    Scene s;
    s.cast();
    s.clip("pemmi1")->gotoAndStop("start");
    s.clip("seesaw")->gotoAndStop("laugh");
    ASSERT_TRUE(s.until([&] { return s.picture("hint") == "h_bunny"; }, 30));
    EXPECT_EQ(s.label("pemmi1"), "normal");
    EXPECT_EQ(at(s, "hint").x, 425);
    EXPECT_EQ(at(s, "hint").y, 160);
    EXPECT_EQ(s.level->seasawCount, 1);
    // Wipes what the first pass set, the hint's picture and then pemmi1's label. A second request
    // would set them again, so their staying put over the next 100 frames shows that none was
    // made.
    s.clip("hint")->child<rt::Clip>("hint")->gotoAndStop("blank");
    s.clip("pemmi1")->gotoAndStop("watch");
    // At 16 frames a round, 100 frames hold six full rounds, so a floor of 5 leaves some room.
    s.frames(100);
    EXPECT_GE(s.level->seasawCount, 5);  // frames 1 to 16 go round and round
    EXPECT_EQ(s.picture("hint"), "blank");
    EXPECT_EQ(s.label("pemmi1"), "watch");
    // Off the seesaw's "laugh", the loop is gone and the count stays.
    s.clip("seesaw")->gotoAndStop("lookpemmi");
    int n = s.level->seasawCount;
    s.frames(40);
    EXPECT_EQ(s.level->seasawCount, n);
}

TEST(PlaygroundStoryLoops, TheRideOpensTheSwingHintOnlyWhenItCountsExactlyOne) {
    // The ride raises the counter and compares it with exactly 1: from 0 it reaches 1 and opens
    // the hint, from 1 it reaches 2 and does not.
    for (int start : {0, 1}) {
        SCOPED_TRACE("counter at " + std::to_string(start));
        Scene s;
        s.cast();
        s.level->counter = start;
        s.clip("merry")->gotoAndStop("merryplay");
        s.frames(33);
        EXPECT_EQ(s.picture("rhint") == "h_swing", start == 0);
        EXPECT_EQ(s.clickable("hitswing"), start == 0);
        EXPECT_EQ(s.level->currentPet.get() == s.clip("roxy3"), start == 0);
        if (start == 0) {
            EXPECT_EQ(at(s, "rhint").x, 400);
            EXPECT_EQ(at(s, "rhint").y, 245);
        }
        // Later rounds only repeat.
        s.clip("rhint")->child<rt::Clip>("hint")->gotoAndStop(1);
        s.frames(200);
        EXPECT_NE(s.picture("rhint"), "h_swing");
        // The stopped ride cuts the merry-go-round's loop.
        s.sound->playSound(S::SOUND_MERRYGO);
        // By the frame table, frame 2 keeps the children's voices and not MERRYGO; the sound was
        // started just before so that its cut can be seen.
        s.clip("merry")->gotoAndStop(2);
        EXPECT_FALSE(s.sounding(S::SOUND_MERRYGO));
    }
}

TEST(PlaygroundStoryLoops, TheSwingPointsAtTheDogAfterItsFirstSwingAndSwingsOn) {
    Scene s;
    s.cast();
    s.clip("swing")->gotoAndStop("charlie");
    ASSERT_TRUE(s.until([&] { return s.label("hand") == "hand_pickTommy"; }, 30));
    EXPECT_EQ(s.level->swingCount, 2);  // the first swing's end went straight round again
    EXPECT_EQ(s.level->currentPet.get(), s.clip("bunny2"));
    // Moves the hand, and next the current pet, off the values the first swing gave them, so that
    // a repeat of that step in later rounds would show.
    s.clip("hand")->gotoAndStop(1);
    s.level->setCurrentPet("bunny1");
    // Four rounds of 24 frames take the count from 2 to 6, with one more swing sound for each.
    s.frames(24 * 4);
    EXPECT_EQ(s.clip("hand")->currentFrame(), 1);
    EXPECT_EQ(s.level->currentPet.get(), s.clip("bunny1"));
    // The first pass's end replays at once; then one more every 24 frames, each with "Swing".
    EXPECT_EQ(s.level->swingCount, 6);
    EXPECT_EQ(s.plays(S::SOUND_SWING), 6);
}

TEST(PlaygroundStoryLoops, TheBunnyCatFightSoundsOnItsSecondPassOnly) {
    Scene s;
    s.cast();
    s.clip("bunny1")->gotoAndStop("Bunny roxy fight");
    s.frames(200);
    // Ten passes or more have gone by, yet the sound plays once: the count is matched by equality,
    // as a test for "at least" would sound it again on later passes.
    EXPECT_GE(s.level->bunnyfightCount, 10);
    EXPECT_EQ(s.plays(S::SOUND_ROXYBUNNY), 1);
    EXPECT_EQ(s.label("bunny1"), "Bunny roxy fight");  // until the heroine stops it
}

TEST(PlaygroundStoryLoops, JakesOkIsCutElevenFramesAfterItStarts) {
    Scene s;
    s.cast();
    s.clip("jack1")->gotoAndStop("ok");
    // Tied to jack1 staying on "ok", so it is used just to wait for frame 13; the last check asks
    // jack1 for its label instead.
    auto* ok = s.clip("jack1")->child<rt::Clip>("anim");
    ASSERT_TRUE(s.until([&] { return ok->currentFrame() == 13; }, 20));
    EXPECT_TRUE(s.sounding(S::SOUND_JAKEOK));
    s.frames(1);
    EXPECT_FALSE(s.sounding(S::SOUND_JAKEOK));
    s.frames(2);
    EXPECT_EQ(s.label("jack1"), "normal");
}
