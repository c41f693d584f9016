// The playground's state clips: what each frame's script stops and which voices it leaves
// sounding, where the labels the story asks for sit, the impatience triplets, the hit
// children, and what a tap on each character reports to the level.
#include <functional>
#include <set>

#include "tests/playground_clips/ClipsScene.h"

using pgc::S;
using pgc::Scene;

namespace {

using Maker = std::function<std::shared_ptr<rt::Clip>()>;
// Hides the clip's class behind a common callable, so one table can list many classes. Nothing is
// built until the callable runs, which lets a test set up its Scene first and then get a fresh
// clip.
template <class T>
Maker maker() {
    return [] { return std::shared_ptr<rt::Clip>(rt::make<T>()); };
}

constexpr int W = S::SOUND_WATCH, T = S::SOUND_TENSED, C = S::SOUND_CRY, L = S::SOUND_LAUGH,
              B = S::SOUND_SOB, P = S::SOUND_CLAP;
constexpr int JL = S::SOUND_JACKLAUGH, JT = S::SOUND_JAKETENSE, JS = S::SOUND_JAKESOB;
constexpr int LL = S::SOUND_LIAMLAUGH, LT = S::SOUND_LIAMTENSE, LS = S::SOUND_LIAMSOB;
constexpr int BT = S::SOUND_BUNNYTENSE, RT = S::SOUND_ROXYTENSE, CT = S::SOUND_CHARLIETENSE;
constexpr int MG = S::SOUND_MERRYGO;

// One frame of a table: its script (if any), whether it stops, the voices it keeps.
struct Row {
    int from, to;
    // When `script` is false the test ignores `stops` and `keep`: the frame must leave the
    // playhead running and the voices sounding.
    bool script, stops;
    std::vector<int> keep;
};
// Frames count from 1, so a `to` of 0 is free to mean a single frame: stopKeep(9) covers 9 alone,
// stopKeep(3, {}, 17) covers 3 to 17. An empty `k` says that the script cuts every voice the table
// lists.
Row stopKeep(int f, std::vector<int> k = {}, int to = 0) { return {f, to ? to : f, true, true, k}; }
Row goKeep(int f, std::vector<int> k = {}, int to = 0) { return {f, to ? to : f, true, false, k}; }
Row none(int f, int to = 0) { return {f, to ? to : f, false, false, {}}; }

struct Table {
    const char* cls;
    Maker make;
    int frames;
    // True demands exactly `frames`; false accepts a longer clip, whose frames past the rows then
    // go untested.
    bool exactFrames;
    std::vector<int> voices;
    std::vector<Row> rows;
};

// The rows of a clip run from 1 to its `frames` with no gap and no overlap. The test does not look
// for gaps itself, so when a clip gains or loses a frame, its count and its rows have to change
// together.
std::vector<Table> tables() {
    return {
        {"Mc_Babystandinggarden_308", maker<Mc_Babystandinggarden_308>(), 17, true, {C, B, T, W},
         {stopKeep(1), goKeep(2, {C}), goKeep(3), goKeep(4, {W}), goKeep(5, {T}), goKeep(6, {B}),
          goKeep(7, {}, 9), goKeep(10), goKeep(11, {T}), goKeep(12, {B}), none(13, 15),
          goKeep(16, {}, 17)}},
        {"Mc_Babystanding3_4garden_489", maker<Mc_Babystanding3_4garden_489>(), 16, true,
         {C, B, T, W, L},
         {stopKeep(1, {}, 2), stopKeep(3, {W}), none(4, 6), goKeep(7, {L}), stopKeep(8, {L}),
          stopKeep(9), stopKeep(10, {T}), stopKeep(11, {B}), stopKeep(12), goKeep(13, {L}),
          stopKeep(14), stopKeep(15, {T}), stopKeep(16, {B})}},
        {"Mc_Babystanding3_4gardencopy_444", maker<Mc_Babystanding3_4gardencopy_444>(), 30, true,
         {C, B, T, W, L, P},
         {stopKeep(1), goKeep(2, {C}), goKeep(3, {L}), none(4), goKeep(5, {W}), goKeep(6, {T}),
          goKeep(7, {B}), goKeep(8), goKeep(9), goKeep(10, {L, P}), goKeep(11, {}, 13), none(14),
          goKeep(15, {L}), goKeep(16, {T}), goKeep(17, {B}), stopKeep(18), stopKeep(19, {P}),
          stopKeep(20, {T, P}), stopKeep(21, {B, P}), stopKeep(22, {L, P}), stopKeep(23, {P}),
          goKeep(24), stopKeep(25, {P}, 28), none(29), stopKeep(30, {P})}},
        {"pemmifriends_608", maker<pemmifriends_608>(), 4, false, {C, B, T, W, L},
         {stopKeep(1), goKeep(2, {T}), goKeep(3, {B}), none(4)}},
        {"Mc_Jack3_271", maker<Mc_Jack3_271>(), 24, true, {JL, JT, JS},
         {stopKeep(1), stopKeep(2, {JL}), stopKeep(3), stopKeep(4, {JT}, 5), stopKeep(6, {JS}),
          none(7, 11), stopKeep(12, {}, 14), none(15), stopKeep(16), stopKeep(17, {JT}),
          stopKeep(18, {JS}), stopKeep(19, {}, 20), stopKeep(21, {JT}), stopKeep(22, {JS}),
          stopKeep(23, {}, 24)}},
        {"Mc_Liam_344", maker<Mc_Liam_344>(), 15, true, {LL, LT, LS},
         {stopKeep(1), stopKeep(2, {LL}, 3), stopKeep(4, {LT}), stopKeep(5, {LS}), none(6),
          stopKeep(7), goKeep(8), stopKeep(9, {}, 12), stopKeep(13, {LT}), stopKeep(14, {LS}),
          stopKeep(15)}},
        {"Mc_Seesawanimation_499", maker<Mc_Seesawanimation_499>(), 8, false, {LL, LT, LS},
         {stopKeep(1), goKeep(2, {}, 5), goKeep(6, {LT}), goKeep(7, {LS}), goKeep(8)}},
        {"Mc_Rabbit_409", maker<Mc_Rabbit_409>(), 17, true, {BT},
         {stopKeep(1, {BT}), stopKeep(2, {BT}), stopKeep(3, {}, 17)}},
        {"Mc_Roxy_247", maker<Mc_Roxy_247>(), 14, true, {RT},
         {stopKeep(1), stopKeep(2, {RT}), stopKeep(3, {}, 6), none(7), stopKeep(8, {}, 14)}},
        {"Mc_Charliecopy_487", maker<Mc_Charliecopy_487>(), 3, true, {CT}, {stopKeep(1, {}, 3)}},
        // The merry-go-round cuts its own sound on 1 and 2, the children's on 3 to 5.
        {"Mc_Merrygoround_119", maker<Mc_Merrygoround_119>(), 5, true, {MG, C, B, T, W, L},
         {stopKeep(1, {C, B, T, W, L}), goKeep(2, {C, B, T, W, L}), stopKeep(3, {MG, T, L}, 4),
          goKeep(5, {MG})}},
    };
}

bool has(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

}  // namespace

// Enters the frames one at a time with the table's voices already sounding, then compares what is
// left with the row. A voice that was silent from the start would look the same as one the script
// had cut.
TEST(PlaygroundStateClips, EachFrameStopsAndCutsTheVoicesItDoesNotOwn) {
    for (const Table& t : tables()) {
        Scene s(false);
        auto c = t.make();
        EXPECT_EQ(c->className(), t.cls);
        if (t.exactFrames)
            EXPECT_EQ(c->totalFrames(), t.frames) << t.cls;
        else
            EXPECT_GE(c->totalFrames(), t.frames) << t.cls;
        for (const Row& r : t.rows) {
            for (int f = r.from; f <= r.to; ++f) {
                SCOPED_TRACE(std::string(t.cls) + " frame " + std::to_string(f));
                // Moves off to another frame first, so that reaching f is a change of frame, with
                // its script run on arrival. Frame 1 is the parking place, except when f is 1
                // itself, where 2 serves.
                c->gotoAndStop(f == 1 ? 2 : 1);
                // Has to follow the parking move, because the parking frame's script cuts voices
                // as well: frame 1 of Mc_Liam_344 keeps none, so voices started earlier would be
                // gone before f was reached.
                for (int v : t.voices) s.sound->playSound(v);
                // Asks the clip to play, so a clip found stopped afterwards was stopped by the
                // frame's own script. gotoAndStop would hide that difference.
                c->gotoAndPlay(f);
                EXPECT_EQ(c->isPlaying(), !(r.script && r.stops));
                // With no script each voice must survive; with one, just those in `keep`. On frame
                // 4 of Mc_Babystandinggarden_308, which keeps W, the expected results for C, B, T
                // and W are false, false, false and true.
                for (int v : t.voices)
                    EXPECT_EQ(s.sounding(v), !r.script || has(r.keep, v)) << S::soundName(v);
            }
        }
    }
}

namespace {
// A label the story asks of a clip and the one voice its state keeps (Q: none).
constexpr int Q = -1;
struct Asked {
    const char* cls;
    Maker make;
    std::vector<int> voices;  // the character's voices, less those that never matter here
    std::vector<std::pair<const char*, int>> labels;
};

std::vector<Asked> asked() {
    return {
        {"pemmi1", maker<Mc_Babystandinggarden_308>(), {C, B, T, W},
         {{"normal", Q}, {"watch", W}, {"tense", T}, {"sobbing", B}, {"Expnormalbunny", Q},
          {"blank", Q}}},
        {"pemmi2", maker<Mc_Babystanding3_4garden_489>(), {C, B, T, W, L},
         {{"blank", Q}, {"Expnormalslider", Q}, {"sliding", Q}, {"laugh wid bunny", L},
          {"Expnormalbunny", Q}}},
        // CLAP is never played in the playground: a frame that keeps only CLAP keeps nothing.
        {"pemmi3", maker<Mc_Babystanding3_4gardencopy_444>(), {C, B, T, W, L},
         {{"blank", Q}, {"Dialog", Q}, {"normal", Q}, {"watch", W}, {"tense", T},
          {"sobbing", B}, {"Expnormalskipping", Q}, {"start play", Q}, {"laugh1", L},
          {"Say hi jake", Q}, {"look at jake", Q}, {"letsPlay", Q}, {"advice", Q},
          {"stopfight", Q}, {"withbunny2", Q}, {"normal_BunnyInjury", Q},
          {"pemmi2liamjack", Q}, {"look2liamjack", Q}}},
        {"jack1", maker<Mc_Jack3_271>(), {JL, JT, JS},
         {{"blank", Q}, {"entry", Q}, {"talk", Q}, {"normal", Q}, {"ok", Q}, {"tense", JT},
          {"tense1", JT}, {"sob", JS}, {"withroxy", Q}, {"yes", Q},
          {"Normal charlie leg brake", Q}}},
        {"liam1", maker<Mc_Liam_344>(), {LL, LT, LS},
         {{"normal", Q}, {"blank", Q}, {"laugh", LL}, {"Say Hi jake", Q}, {"Look jake", Q},
          {"lookpemmi", Q}, {"ok", Q}, {"tense", LT}, {"sob", LS}, {"yes lets go", Q},
          {"withtommy", Q}}},
        {"seesaw", maker<Mc_Seesawanimation_499>(), {LL, LT, LS},
         {{"normal", Q}, {"laugh", Q}, {"lookpemmi", Q}, {"Expnormaltommy", Q}, {"blank", Q},
          {"tense", LT}, {"sob", LS}}},
        {"bunny1", maker<Mc_Rabbit_409>(), {BT},
         {{"normal", BT}, {"tense", BT}, {"blank", Q}, {"play ball", Q},
          {"bunny look at roxy", Q}, {"Ball throw roxy charlie", Q}, {"laugh", Q},
          {"head move", Q}, {"Bunny roxy fight", Q}, {"normal_Injury", Q}}},
        {"roxy", maker<Mc_Roxy_247>(), {RT},
         {{"blank", Q}, {"normal", Q}, {"tense", RT}, {"goto near bunny", Q}}},
        {"charlie1", maker<Mc_Charliecopy_487>(), {CT}, {{"blank", Q}, {"normal", Q}}},
    };
}
}  // namespace

// Reaches the states by label instead of by frame number, so it catches a label that has slid onto
// a neighbour with a different script, which the frame table alone would let pass.
TEST(PlaygroundStateClips, TheStoryLabelsSitOnFramesThatKeepTheirStatesVoice) {
    for (const Asked& a : asked()) {
        Scene s(false);
        auto c = a.make();
        for (const auto& [label, voice] : a.labels) {
            SCOPED_TRACE(std::string(a.cls) + " \"" + label + "\"");
            ASSERT_TRUE(c->hasLabel(label));
            // Looks up the label's frame so as to park elsewhere: on 2 if the label sits on frame
            // 1, otherwise on 1.
            c->gotoAndStop(c->def().frameOf(label) == 1 ? 2 : 1);
            for (int v : a.voices) s.sound->playSound(v);
            c->gotoAndStop(label);
            EXPECT_EQ(c->currentFrameLabel(), label);
            EXPECT_FALSE(c->isPlaying());
            for (int v : a.voices) EXPECT_EQ(s.sounding(v), v == voice) << S::soundName(v);
        }
    }
}

// The impatient states sit on three frames in a row, Expnormal, Exptense and Expsobbing, and are
// reached here by stepping one frame at a time. A frame inserted between them, or a changed order,
// breaks the step from one to the next.
TEST(PlaygroundStateClips, ImpatienceTripletsAreConsecutive) {
    struct Case {
        Maker make;
        bool sobs;
    };
    const std::vector<Case> cases = {
        {maker<Mc_Babystandinggarden_308>(), true}, {maker<Mc_Babystanding3_4garden_489>(), true},
        {maker<Mc_Babystanding3_4gardencopy_444>(), true}, {maker<pemmifriends_608>(), true},
        {maker<Mc_Seesawanimation_499>(), true}, {maker<Mc_Merrygoround_119>(), false}};
    // Counts the triplets found, because the loop skips labels that do not match: were the labels
    // renamed, nothing would be compared and the test would otherwise pass empty.
    int heads = 0;
    for (const Case& k : cases) {
        Scene s(false);
        auto c = k.make();
        for (const auto& [f, label] : c->def().labels) {
            if (label.find("Expnormal") == std::string::npos) continue;
            ++heads;
            SCOPED_TRACE(c->className() + " " + label);
            c->gotoAndStop(f);
            c->nextFrame();
            std::string tense = c->currentFrameLabel();
            // The seesaw's reaction lands on its plain "tense", which alternates with "sob".
            EXPECT_TRUE(tense.find("Exptense") != std::string::npos || tense == "tense") << tense;
            if (!k.sobs) continue;
            c->nextFrame();
            std::string sob = c->currentFrameLabel();
            EXPECT_TRUE(sob.find("Expsobbing") != std::string::npos || sob == "sob") << sob;
            c->prevFrame();
            EXPECT_EQ(c->currentFrameLabel(), tense);
        }
    }
    EXPECT_EQ(heads, 7);  // two on pemmi2, one on each of the others
}

// Once a closing frame has been visited, `mouseChildren` stays false wherever the clip goes next.
// That decides the name a later tap reports, so the states visited before matter and not just the
// current one.
TEST(PlaygroundStateClips, ClosingTheChildrenToThePointerLastsTheClipsLife) {
    struct Case {
        Maker make;
        int deafFrame, before, after;
    };
    // The last two cases share a class but differ in the closing frame, 9 and 19, and each runs on
    // its own clip. The first case leaves its closing frame forwards, 13 to 14; the other two go
    // back to frame 5.
    const std::vector<Case> cases = {
        {maker<Mc_Babystanding3_4garden_489>(), 13, 9, 14},
        {maker<Mc_Babystanding3_4gardencopy_444>(), 9, 8, 5},
        {maker<Mc_Babystanding3_4gardencopy_444>(), 19, 8, 5},
    };
    for (const Case& k : cases) {
        Scene s(false);
        auto c = k.make();
        // Shows that the children are still open on an ordinary frame; without this a clip closed
        // from birth would pass the final check too.
        c->gotoAndStop(k.before);
        EXPECT_TRUE(c->mouseChildren) << c->className() << " " << k.deafFrame;
        c->gotoAndStop(k.deafFrame);
        c->gotoAndStop(k.after);
        EXPECT_FALSE(c->mouseChildren) << c->className() << " " << k.deafFrame;
    }
    // These clips are closed by the time they reach frame 4. In pemmifriends_608 that frame is
    // listed as having no script, so there the closing comes from earlier.
    for (const Maker& m : {maker<pemmifriends_608>(), maker<Mc_Jack3_271>(), maker<Mc_Liam_344>(),
                           maker<Mc_Rabbit_409>()}) {
        Scene s(false);
        auto c = m();
        c->gotoAndStop(4);
        EXPECT_FALSE(c->mouseChildren) << c->className();
    }
}

TEST(PlaygroundStateClips, HitChildrenArePresentWhereTheLevelTestsThem) {
    struct Case {
        Maker make;
        const char* child;
        std::vector<std::string> labels;
    };
    const std::vector<Case> cases = {
        {maker<Mc_Babystandinggarden_308>(), "babyhit",
         {"start", "normal", "watch", "tense", "sobbing", "Expnormalbunny", "Exptensebunny",
          "Expsobbingbunny"}},
        {maker<Mc_Babystanding3_4garden_489>(), "pemmihit",
         {"Expnormalslider", "Exptenseslider", "Expsobbingslider"}},
        {maker<Mc_Babystanding3_4gardencopy_444>(), "pemmihit", {"normal", "watch", "tense", "sobbing"}},
        {maker<Mc_Jack3_271>(), "jakehit", {"normal", "tense", "tense1", "sob"}},
        {maker<Mc_Liam_344>(), "liamhit", {"tense", "sob"}},
        {maker<Mc_Seesawanimation_499>(), "liamhit", {"Expnormaltommy", "tense", "sob"}},
        {maker<Mc_Roxy_247>(), "roxyhit", {"normal", "tense"}},
        {maker<Mc_Charliecopy_487>(), "charliehit", {"normal"}},
        {maker<Mc_Merrygoround_119>(), "merryhit", {"stopped"}},
    };
    for (const Case& k : cases) {
        Scene s(false);
        auto c = k.make();
        for (const std::string& l : k.labels) {
            c->gotoAndStop(l);
            auto hit = c->childByName(k.child);
            ASSERT_TRUE(hit) << c->className() << " " << k.child << " at " << l;
            rt::Rect b = hit->bounds();
            // Smallest size accepted, 64 by 64, the same floor the tap test applies to its
            // targets. A child that exists but has shrunk to a sliver fails here.
            EXPECT_GE(b.w, 64);
            EXPECT_GE(b.h, 64);
        }
        c->gotoAndStop("blank");
        EXPECT_FALSE(c->childByName(k.child)) << c->className() << " at blank";
    }
}

// Puts each clip on the stage, brings it to a state and asks the stage what a tap at the centre
// would hit. The answer can be the clip's own name, as when its children are closed to the
// pointer, or the name of a hit child.
TEST(PlaygroundStateClips, ATapReportsTheNameTheLevelDispatchesOn) {
    struct Case {
        const char* name;
        Maker make;
        std::vector<std::string> route;  // labels or "#N" frames visited, in order
        const char* at;                  // the child whose centre is tapped ("" the clip's)
        const char* expect;
    };
    // The pemmi2 pair shows why a route may need two steps. On "Expnormalslider" the child
    // "pemmihit" takes the tap; after frame 13, which closes the children for good,
    // "Expnormalbunny" yields "pemmi2" itself.
    const std::vector<Case> cases = {
        {"liam1", maker<Mc_Liam_344>(), {"normal"}, "", "liam1"},
        {"jack1", maker<Mc_Jack3_271>(), {"normal"}, "", "jack1"},
        {"bunny1", maker<Mc_Rabbit_409>(), {"normal"}, "", "bunny1"},
        {"bunny1", maker<Mc_Rabbit_409>(), {"normal_Injury"}, "", "bunny1"},
        {"pemmi1", maker<Mc_Babystandinggarden_308>(), {"Expnormalbunny"}, "", "babyhit"},
        {"pemmi1", maker<Mc_Babystandinggarden_308>(), {"sobbing"}, "", "babyhit"},
        {"pemmi2", maker<Mc_Babystanding3_4garden_489>(), {"Expnormalslider"}, "", "pemmihit"},
        {"pemmi2", maker<Mc_Babystanding3_4garden_489>(), {"#13", "Expnormalbunny"}, "", "pemmi2"},
        {"pemmi3", maker<Mc_Babystanding3_4gardencopy_444>(), {"Expnormalskipping"}, "", "pemmi3"},
        {"PLJ", maker<pemmifriends_608>(), {"#1"}, "liam2", "PLJ"},
        {"roxy3", maker<Mc_Roxy_247>(), {"normal"}, "", "roxyhit"},
        {"charlie1", maker<Mc_Charliecopy_487>(), {"normal"}, "", "charliehit"},
        {"seesaw", maker<Mc_Seesawanimation_499>(), {"Expnormaltommy"}, "liamhit", "liamhit"},
        {"tommy1", maker<Mc_TommyGarden>(), {"normal"}, "", "tommy1"},
        {"tommy1", maker<Mc_TommyGarden>(), {"Move head"}, "", "tommy1"},
        {"tommy3", maker<Mc_TommyPlay>(), {"normaldirty"}, "", "tommy3"},
        {"skipping", maker<Mc_SkippingRope>(), {"normal"}, "", "skipping"},
        {"ball", maker<Mc_BallGarden>(), {"normal"}, "", "ball"},
        {"plussign", maker<bathroombtncopy_562>(), {"#5"}, "", "plussign"},
        {"merry", maker<Mc_Merrygoround_119>(), {"stopped"}, "merryhit", "merryhit"},
        {"btnInShop", maker<Mc_BtnInShop>(), {"#1"}, "", "btnInShop"},
    };
    for (const Case& k : cases) {
        Scene s(false);
        auto c = k.make();
        c->name = k.name;
        c->x = 400;
        c->y = 240;
        s.root->addChild(c);
        for (const std::string& step : k.route) {
            // "#13" becomes frame 13 through the text after the mark; anything without the mark is
            // passed on as a label. The prefix lets one list of strings hold both.
            if (step[0] == '#')
                c->gotoAndStop(std::stoi(step.substr(1)));
            else
                c->gotoAndStop(step);
        }
        // An empty `at` ends at once, so `*k.at` is zero and the clip itself is aimed at;
        // otherwise the child, which must exist on the last frame of the route.
        rt::DisplayObject* aim = *k.at ? c->childByName(k.at).get() : c.get();
        ASSERT_TRUE(aim) << k.name << " " << k.at;
        rt::Ptr target = rt::stage().targetAt(aim->bounds().centre());
        SCOPED_TRACE(std::string(k.name) + " at " + k.route.back());
        EXPECT_EQ(target->name, k.expect);
        // Measures what received the tap, not what was aimed at: for pemmi1 the aim is the clip,
        // but "babyhit" is the one that must be at least 64 by 64.
        rt::Rect b = target->bounds();
        EXPECT_GE(b.w, 64);
        EXPECT_GE(b.h, 64);
    }
}

TEST(PlaygroundStateClips, ThePlusSignTakesNoTapBeforeItHasPlayedIn) {
    Scene s(false);
    auto plus = rt::make<bathroombtncopy_562>();
    plus->name = "plussign";
    plus->x = 400;
    plus->y = 240;
    s.root->addChild(plus);
    EXPECT_NE(rt::stage().targetAt({400, 240})->name, "plussign");
    plus->gotoAndPlay(2);
    // Three frames carry it from 2 over 3 and 4 to 5, where it has to stop by itself, as
    // gotoAndPlay left it running.
    s.frames(3);
    EXPECT_EQ(plus->currentFrame(), 5);
    EXPECT_FALSE(plus->isPlaying());
    EXPECT_EQ(rt::stage().targetAt({400, 240})->name, "plussign");
}
