#pragma once
// What the playground's clips share: finding their level, cutting voices, the state-frame
// table that most character clips are made of, the talk loop of the dialogs, and the small
// art vocabulary (glyphs, face badges, speech bubbles) every clip draws with.
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/clips/ClipKit.h"
#include "runtime/Clip.h"

class Step1_Vetwick;

namespace pg {

// ---------------------------------------------------------------- the level

// The playground level `steps` parents up, or null when the chain is shorter or ends in
// another class. Clips call into the level only through a non-null result.
Step1_Vetwick* levelUp(const rt::Clip& c, int steps);

// Runs `fn` on the level `steps` up when there is one; returns whether it ran.
bool withLevel(const rt::Clip& c, int steps, const std::function<void(Step1_Vetwick&)>& fn);

// ---------------------------------------------------------------- voices

// Stops one effect on the shared sound player; nothing while there is no player.
inline void cut(int sound) { stopIndex(sound); }

// One row of a state clip's frame table: frames from..to, whether the script halts the
// clip, the voices it leaves sounding, and whether it closes the clip's children to the
// pointer for good (so a tap anywhere on the character reports the character itself).
struct StateRow {
    StateRow(int from_, int to_, bool stops_, std::vector<int> keep_, bool deaf_ = false,
             std::function<void(rt::Clip&)> also_ = {})
        : from(from_), to(to_), stops(stops_), keep(std::move(keep_)), deaf(deaf_),
          also(std::move(also_)) {}
    int from, to;
    bool stops;
    std::vector<int> keep;
    bool deaf;
    std::function<void(rt::Clip&)> also;  // anything else the frame does, after the cuts
};

// Installs one script per frame of each row: close the children (when asked), then the
// shared state frame (stop when asked, cut every voice of `voices` except the row's own),
// then the row's own addition.
void stateFrames(rt::ClipDef& d, const std::vector<int>& voices,
                 std::initializer_list<StateRow> rows);

// Frames whose only job is to hold still (scene children sent from label to label).
void stopFrames(rt::ClipDef& d, int from, int to);

// ---------------------------------------------------------------- loops

// The test frame of a dialog's talk loop. At or above `limit` the talk voice is cut, the
// shared counter goes back to 0 and the clip plays on; below it the clip plays again from
// its label "continuetalk", whose frames raise the counter once more.
void talkTest(rt::Clip& c, Step1_Vetwick& lv, int limit, int talkSound);

// ---------------------------------------------------------------- bubbles

// One picture of a bubble's inner clip `hint`: its hint label and what it shows.
struct Picture {
    const char* label;
    std::vector<rt::Look> looks;
};
// A picture clip: one stopping frame per picture, in order; frame 1 should be "blank".
void pictureFrames(rt::ClipDef& d, const std::vector<Picture>& pictures);

// A hint bubble: frame 1 idle and closed (picture hidden), frame 2 opening, frame 3 "end"
// open and stopped, where `act` runs when the bubble's parent is the playground level.
// `picture` makes the child `hint`, which lives across all three frames so that the level
// can set the picture while the bubble is still closed.
void bubbleFrames(rt::ClipDef& d, rt::Factory picture,
                  std::function<void(Step1_Vetwick&)> act);

// ---------------------------------------------------------------- art

// Adds looks shown on frames from..to, drawn in the order given (the shared kit's).
using ::addLooks;

namespace art {
constexpr double kPerson = 90;  // the children
constexpr double kPet = 64;     // bunny, cat, dog
constexpr double kBird = 48;
constexpr double kBadge = 34;

rt::Look glyph(const std::string& g, double size, double x = 0, double y = 0);
// A small face or sign at the top right of a character, for its state.
rt::Look badge(const std::string& g, double x = 34, double y = -40, double size = kBadge);
// The talking sign over a character's head.
rt::Look speech(double x = 40, double y = -58);
// A soft shadow under a standing figure.
rt::Look shadow(double w, double x = 0, double y = 42);

// The talking sign over a speaker at (x, y), shown two frames in every four from..to, so
// that it blinks while the voice runs.
void talking(rt::ClipDef& d, int from, int to, double x = 40, double y = -58);

// A look-only child that never takes the pointer.
rt::Factory sprite(std::vector<rt::Look> looks);

// Glyphs of the cast.
inline const char* const kPemmi = "👧";
inline const char* const kLiam = "👦";
inline const char* const kJake = "👦🏽";
inline const char* const kBunny = "🐰";
inline const char* const kCat = "🐱";
inline const char* const kDog = "🐶";
inline const char* const kBirdGlyph = "🐦";

// Face badges by state.
inline const char* const kCalm = "🙂";
inline const char* const kWatch = "👀";
inline const char* const kTense = "😟";
inline const char* const kSob = "😭";
inline const char* const kCry = "😢";
inline const char* const kLaugh = "😂";
inline const char* const kHappy = "😄";
inline const char* const kTalk = "💬";
inline const char* const kHurt = "🩹";
inline const char* const kAngry = "💢";
inline const char* const kHello = "👋";
inline const char* const kOk = "👌";
inline const char* const kYes = "👍";
inline const char* const kNo = "✋";
inline const char* const kMud = "🟤";
}  // namespace art

// ---------------------------------------------------------------- motion

// A pose at `p`, scaled by `s` both ways.
inline rt::Pose at(rt::Point p, double s = 1) { return {p.x, p.y, s, s}; }

// A moving figure: one sprite, tweened from `a` to `b` over frames from..to.
template <class T>
void move(rt::Def<T>& d, const char* name, std::vector<rt::Look> looks, int from, int to,
          rt::Point a, rt::Point b, double sa = 1, double sb = 1) {
    d.place(name, art::sprite(std::move(looks)), from, to, at(a, sa)).tween(at(b, sb)).noMouse();
}

// Replays the clip from frame 1, whose script runs again.
inline void replay(rt::Clip& c) { c.gotoAndPlay(1); }

}  // namespace pg

// Declares a clip class whose whole behaviour is its definition (frames, labels, scripts,
// children and looks), written in the group's .cpp file.
#define PG_CLIP(Cls)                              \
    class Cls : public ::rt::Clip {               \
    public:                                       \
        RT_CLIP(Cls)                              \
        static void define(::rt::Def<Cls>& d);    \
    };
