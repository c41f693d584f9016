// The playground's story chains call back into the level that holds them, and do nothing
// to anything around them when they are held by anything else.
#include <functional>
#include <map>
#include <sstream>

#include "tests/playground_clips/ClipsScene.h"

using pgc::S;
using pgc::Scene;

namespace {

// Each chain serves both tests below. Under the level the first one uses `start`, `done` and
// `after`; under another parent the second one runs the same `start` and reads `started`,
// `restsOn` and `restFrame`, without consulting `done`.
struct Chain {
    const char* what;
    std::function<void(Scene&)> start;
    std::function<bool(Scene&)> done;  // under the level
    std::function<void(Scene&)> after;
    std::vector<std::string> started;  // what `start` moves itself: left out of the comparison
    const char* restsOn;     // under another parent: "holder.anim" stops on this frame (0: any)
    int restFrame;
};

void send(Scene& s, const char* name, const char* label) { s.clip(name)->gotoAndStop(label); }

std::vector<Chain> chains() {
    return {
        {"the greeting, from the skipping to the merry-go-round hint",
         [](Scene& s) { send(s, "pemmi3", "start play"); },
         [](Scene& s) { return s.picture("hint") == "h_friends"; },
         [](Scene& s) {
             EXPECT_TRUE(s.clickable("hitFriends"));
             EXPECT_EQ(s.label("pemmi3"), "normal");
             EXPECT_EQ(s.label("bunny1"), "normal");
             EXPECT_EQ(s.label("liam1"), "normal");
             EXPECT_EQ(s.label("jack1"), "normal");
             EXPECT_EQ(s.label("roxy3"), "normal");
             EXPECT_EQ(s.label("charlie"), "normal");
             EXPECT_FALSE(s.sounding(S::SOUND_FLYING));
             EXPECT_FALSE(s.sounding(S::SOUND_TALK));
         },
         {"pemmi3"}, "", 0},
        {"the swing calls the bird over and swings",
         [](Scene& s) { send(s, "swing", "roxy"); },
         [](Scene& s) { return s.label("hand") == "hand_pickTommy"; },
         [](Scene& s) {
             EXPECT_EQ(s.label("swing"), "charlie");
             EXPECT_EQ(s.label("charlie"), "seesaw to swing");
             EXPECT_FALSE(s.sounding(S::SOUND_FLYING));
         },
         {"swing"}, "", 0},
        {"the ball game drops the swing",
         [](Scene& s) { send(s, "bunny1", "play ball"); },
         [](Scene& s) { return s.label("hand") == "hand_roxyCharlie"; },
         [](Scene& s) {
             EXPECT_EQ(s.label("swing"), "fall");
             EXPECT_EQ(s.label("roxy2"), "normal");
             EXPECT_EQ(s.level->currentPet.get(), s.clip("roxy2"));
             EXPECT_EQ(s.label("charlie2"), "normal");
             EXPECT_TRUE(s.clickable("hitroxycharlie"));
             EXPECT_EQ(s.picture("rhint"), "h_bunny");
             // The bubble gets its picture while it is still hidden, so the picture and the
             // visibility are checked apart.
             EXPECT_FALSE(s.clip("rhint")->visible);
             EXPECT_EQ(s.label("bunny1"), "normal");
             EXPECT_EQ(s.label("tommy3"), "laugh");
             // As the swing falls only the cat is heard: nothing here asks for "birdfall".
             EXPECT_EQ(s.plays(S::SOUND_ROXYANGRY), 1);
             EXPECT_EQ(s.plays(S::SOUND_BIRDFALL), 0);
         },
         {"bunny1"}, "", 0},
        {"the two fights end with the bird hurt and the ride stopped",
         [](Scene& s) {
             // The ride is set going so that the chain has something to stop: at the end it must
             // be on frame 2 with its sound cut.
             s.clip("merry")->gotoAndStop("merryplay");
             send(s, "roxy2", "goto near bunny");
             send(s, "charlie2", "goto near tommy");
         },
         [](Scene& s) { return s.label("hand") == "hand_pickFriends"; },
         [](Scene& s) {
             EXPECT_EQ(s.label("charlie1"), "normal");
             EXPECT_EQ(s.clip("merry")->currentFrame(), 2);
             EXPECT_EQ(s.label("tommy3"), "normaldirty");
             EXPECT_EQ(s.label("bunny1"), "Bunny roxy fight");
             EXPECT_EQ(s.label("roxy1"), "blank");
             EXPECT_EQ(s.label("roxy2"), "blank");
             EXPECT_EQ(s.plays(S::SOUND_ROXYBUNNY), 2);  // the cat's arrival, the fight's second pass
             EXPECT_FALSE(s.sounding(S::SOUND_FLYING));
             EXPECT_FALSE(s.sounding(S::SOUND_MERRYGO));
         },
         {"merry", "roxy2", "charlie2"}, "", 0},
        {"the car drives up", [](Scene& s) { send(s, "car", "in"); },
         [](Scene& s) { return s.label("hand") == "hand_car1"; },
         [](Scene& s) {
             EXPECT_FALSE(s.clip("hint")->visible);
             EXPECT_EQ(s.picture("hint"), "h_car");
             EXPECT_TRUE(s.clickable("hitcar"));
             EXPECT_FALSE(s.sounding(S::SOUND_CARHORN));
             EXPECT_FALSE(s.sounding(S::SOUND_CARARRIVE));
             EXPECT_TRUE(s.sounding(S::SOUND_CARCONSTANT));
         },
         {"car"}, "car.anim", 11},
        {"the car leaves the clinic front", [](Scene& s) { send(s, "car", "goout"); },
         [](Scene& s) { return s.root->childByName("btnInShop")->visible; },
         [](Scene& s) { EXPECT_TRUE(s.sounding(S::SOUND_HIGHLIGHTLOOP)); }, {"car"}, "car.anim", 7},
        {"the drive's pan hands over to the clinic front",
         [](Scene& s) { s.add<bgpancopy2_633>("bgpan"); },
         [](Scene& s) { return s.label("hand") == "hand_car11"; },
         [](Scene& s) {
             EXPECT_EQ(s.level->currentFrame(), 2);  // one frame on
             EXPECT_EQ(s.label("car"), "carreached");
             EXPECT_TRUE(s.clickable("hitcar"));
         },
         {"bgpan"}, "bgpan", 8},
        {"the walk-in ends the level",
         [](Scene& s) {
             // Moves the door off frame 1, so that finding it there at the end shows that the
             // chain put it back.
             s.clip("hosdoor")->gotoAndStop(2);
             s.clip("friends")->gotoAndStop(3);
         },
         [](Scene&) { return Vetwick::levelup; },
         [](Scene& s) {
             EXPECT_EQ(s.clip("hosdoor")->currentFrame(), 1);
             EXPECT_EQ(s.clip("friends")->child<rt::Clip>("inbaby")->currentLabel(), "end");
         },
         {"hosdoor", "friends"}, "friends.anim", 10},
        {"the plus sign flashes and takes taps",
         [](Scene& s) { s.clip("plussign")->gotoAndPlay(2); },
         [](Scene& s) { return s.sounding(S::SOUND_HIGHLIGHTLOOP); },
         [](Scene& s) { EXPECT_EQ(s.clip("plussign")->currentFrame(), 5); }, {"plussign"},
         "plussign", 5},
        {"the baby's bubble opens", [](Scene& s) { s.clip("hint")->gotoAndPlay(2); },
         [](Scene& s) { return s.level->pemmiHintCalled; }, nullptr, {"hint"}, "hint", 3},
        {"Liam's bubble opens", [](Scene& s) { s.clip("lhint")->gotoAndPlay(2); },
         [](Scene& s) { return s.level->frndHintCalled; }, nullptr, {"lhint"}, "lhint", 3},
        {"Jake's bubble opens", [](Scene& s) { s.clip("jhint")->gotoAndPlay(2); },
         [](Scene& s) { return s.level->frndHintCalled; }, nullptr, {"jhint"}, "jhint", 3},
        {"the bunny's bubble opens", [](Scene& s) { s.clip("bhint")->gotoAndPlay(2); },
         [](Scene& s) { return s.level->petHintCalled; }, nullptr, {"bhint"}, "bhint", 3},
        {"a talk loop rests on its end frame", [](Scene& s) { send(s, "pemmi3", "withbunny2"); },
         [](Scene& s) { return s.label("pemmi3") == "normal_BunnyInjury"; }, nullptr, {"pemmi3"},
         "pemmi3.anim", 20},
    };
}

// Everything about the scene that a stray call could change.
std::map<std::string, std::string> snapshot(const Scene& s, const std::vector<std::string>& skip) {
    // Keyed by name, so a child that appears or disappears alters the map as surely as one that
    // changes.
    std::map<std::string, std::string> m;
    for (const rt::Ptr& c : s.root->children()) {
        if (std::find(skip.begin(), skip.end(), c->name) != skip.end()) continue;
        std::ostringstream o;
        // The two flags print as 0 or 1 with nothing between them and x: visible, enabled, at
        // (400, 135) with a scaleX of 1 reads "11400,135,1". The text serves for comparison alone
        // and is not parsed.
        o << c->visible << c->mouseEnabled << c->x << "," << c->y << "," << c->scaleX;
        if (rt::Clip* k = c->asClip()) {
            // A stopped clip adds its frame, say " f1", and a playing one adds nothing. A stray
            // call that starts a stopped clip, stops a running one or moves a stopped one
            // therefore changes the text, while ordinary looping does not.
            if (!k->isPlaying()) o << " f" << k->currentFrame();  // loops (a pulse) go on
            if (auto* pic = k->child<rt::Clip>("hint")) o << " pic " << pic->currentLabel();
        }
        m[c->name] = o.str();
    }
    return m;
}

rt::Clip* byPath(Scene& s, const std::string& path) {
    // "car.anim" splits into "car" and "anim". Without a dot `find` gives npos, substr(0, npos) is
    // the whole name, and the clip itself is returned, as for "bgpan".
    auto dot = path.find('.');
    rt::Clip* c = s.clip(path.substr(0, dot));
    // A missing holder is passed back as null, which the caller asserts on before using the clip.
    if (c && dot != std::string::npos) c = c->child<rt::Clip>(path.substr(dot + 1));
    return c;
}

}  // namespace

// Waits until `done` first holds, so `after` sees the scene as it stands at that moment. A chain
// that does not get there within 1500 frames ends the test, as checking its end state would mean
// nothing.
TEST(PlaygroundStoryParents, ChainsCallBackIntoThePlaygroundLevel) {
    for (const Chain& k : chains()) {
        SCOPED_TRACE(k.what);
        Scene s;
        s.cast();
        k.start(s);
        ASSERT_TRUE(s.until([&] { return k.done(s); }, 1500));
        if (k.after) k.after(s);
    }
}

// Runs the same starts with the level out of the picture. Apart from the clips a chain moves
// itself, the scene must end as it began, with no sound played, and where a resting clip is named
// it must have stopped on its end frame.
TEST(PlaygroundStoryParents, UnderAnotherParentTheyOnlyStop) {
    for (const Chain& k : chains()) {
        SCOPED_TRACE(k.what);
        Scene s(false);
        s.cast();
        // Taken after the cast is in place and before the start, so that any later difference
        // comes from the chain.
        auto before = snapshot(s, k.started);
        k.start(s);
        // There is no call to the level to wait for, so a fixed number of frames gives a chain
        // time to reach its end and make any stray call.
        s.frames(400);
        EXPECT_EQ(snapshot(s, k.started), before);
        // With position 0, rfind can match at the beginning of a line alone, so this says that no
        // logged line starts with "sound play". Reading the log also catches a sound that has
        // ended since, which asking what sounds now would miss.
        for (const std::string& l : s.lines) EXPECT_EQ(l.rfind("sound play", 0), std::string::npos) << l;
        if (*k.restsOn) {
            rt::Clip* c = byPath(s, k.restsOn);
            ASSERT_TRUE(c) << k.restsOn;
            EXPECT_FALSE(c->isPlaying());
            EXPECT_EQ(c->currentFrame(), k.restFrame);
        }
    }
}
