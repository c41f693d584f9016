/*
 * Builds the heroine's state clips for the places she stands, the group by the car and her hint
 * bubble. Callers send a clip to a label; the frame there gives her drawing, her sounds and
 * sometimes an `anim` child, which on its last frame sends its holder to the next label. On the
 * slide this runs laughslide to Expnormalslider, and later sliding, laugh wid bunny,
 * Expnormalbunny. Frame order is therefore not story order, and labels are the names that the
 * story clips rely on.
 */
#include "levels/playground/PemmiClips.h"

#include "core/SoundController_Vetwick.h"
#include "levels/playground/DialogClips.h"
#include "levels/playground/PemmiStoryClips.h"
#include "levels/playground/PlaygroundLayout.h"
#include "levels/playground/Step1_Vetwick.h"

using S = SoundController_Vetwick;
using namespace pg::art;
using pg::addLooks;

namespace {
constexpr int WATCH = S::SOUND_WATCH, TENSED = S::SOUND_TENSED, CRY = S::SOUND_CRY,
              LAUGH = S::SOUND_LAUGH, SOB = S::SOUND_SOB, CLAP = S::SOUND_CLAP;

// The heroine standing, with a badge for her state.
void girl(rt::ClipDef& d, int from, int to, const char* face, double x = 0, double y = 0,
          bool facingRight = false) {
    // Offsets are taken from (x, y), and only the figure is flipped, so the badge stays at her
    // upper right whichever way she faces. The animated clips draw her with the same size and
    // badge offset, which keeps her from jumping when a drawing takes over from a clip.
    addLooks(d, from, to,
          {shadow(60, x, y + 42), glyph(kPemmi, kPerson, x, y).flipped(facingRight),
           badge(face, x + 34, y - 40)});
}

// ...holding a bunny (hurt or well) in her arms.
void withBunny(rt::ClipDef& d, int from, int to, bool hurt, double x = 0, double y = 0) {
    // Call this after girl() for the same frames, so that the bunny comes later in the list and
    // lies in front of her. The offset (16, 18) matches the one the story clips use for a bunny in
    // her arms; change both together.
    addLooks(d, from, to, {glyph(kBunny, 42, x + 16, y + 18)});
    // The mark is 10 right of the bunny and 10 above it: 16 + 10 = 26 and 18 - 10 = 8. The
    // separate hurt bunny clip uses the same gap.
    if (hurt) addLooks(d, from, to, {glyph(kHurt, 22, x + 26, y + 8)});
}

// A template because the typed definition differs for each clip; it lets callers pass a layout
// offset such as B as a single point.
template <class T>
void hitChild(rt::Def<T>& d, const char* name, int from, int to, rt::Point at, double w,
              double h) {
    d.hit(name, from, to, {at.x, at.y}, w, h);
}
}  // namespace

// ---------------------------------------------------------------- pemmi1

void Mc_Babystandinggarden_308::define(rt::Def<Mc_Babystandinggarden_308>& d) {
    d.frames(17)
        .label(1, "start")
        .label(3, "normal")
        .label(4, "watch")
        .label(5, "tense")
        .label(6, "sobbing")
        .label(7, "blank")
        .label(10, "Expnormalbunny")
        .label(11, "Exptensebunny")
        .label(12, "Expsobbingbunny");
    const std::vector<int> voices{CRY, SOB, TENSED, WATCH};
    // Frame 2 has a row of its own but no label, so it cannot be reached by name as its neighbours
    // can. Frames 13 to 15 have neither row nor label and just repeat the calm drawing with the
    // bunny.
    pg::stateFrames(d.raw(), voices,
                    {{1, 1, true, {}},
                     {2, 2, false, {CRY}},
                     {3, 3, false, {}},
                     {4, 4, false, {WATCH}},
                     {5, 5, false, {TENSED}},
                     {6, 6, false, {SOB}},
                     {7, 9, false, {}},
                     {10, 10, false, {}},
                     {11, 11, false, {TENSED}},
                     {12, 12, false, {SOB}},
                     {16, 17, false, {}}});
    auto& r = d.raw();
    girl(r, 1, 1, "🎶");
    girl(r, 2, 2, kCry);
    girl(r, 3, 3, kCalm);
    girl(r, 4, 4, kWatch);
    girl(r, 5, 5, kTense);
    girl(r, 6, 6, kSob);
    // Frame 7 is skipped on purpose by the drawings: it is the blank state, and a look there would
    // leave her visible when she should be gone.
    girl(r, 8, 9, kCalm);
    girl(r, 10, 10, kCalm);
    girl(r, 11, 11, kTense);
    girl(r, 12, 12, kSob);
    girl(r, 13, 17, kCalm);
    // She holds the bunny from frame 10 to the end, so moods before she is given it belong below
    // 10 and moods after it at 10 or above.
    withBunny(r, 10, 17, false);
    // Her idle with the bunny plays while she waits to be carried to the slide.
    d.child<Babystnd3_4normalwithbunny_455>("anim", 10, 10).noMouse();
    // Hit area last, so that it lies over her drawing and her animations.
    hitChild(d, "babyhit", 1, 6, {0, 0}, 80, 96);
    // The target is split around frame 7, since a single span from 1 to 17 would leave an
    // invisible girl that still answers to `babyhit`.
    hitChild(d, "babyhit", 8, 17, {0, 0}, 80, 96);
}

// ---------------------------------------------------------------- pemmi2

void Mc_Babystanding3_4garden_489::define(rt::Def<Mc_Babystanding3_4garden_489>& d) {
    // The foot of the slide as an offset from this clip's origin, which is the top. She changes
    // place inside the clip while the clip itself stays put, so what belongs at the foot must add
    // B.
    constexpr rt::Point B = pg::layout::sub(pg::layout::pemmi2Bottom, pg::layout::pemmi2);
    d.frames(16)
        .label(1, "blank")
        .label(2, "normal")
        .label(3, "watch")
        .label(7, "laugh")
        .label(8, "laughslide")
        .label(9, "Expnormalslider")
        .label(10, "Exptenseslider")
        .label(11, "Expsobbingslider")
        .label(12, "sliding")
        .label(13, "laugh wid bunny")
        .label(14, "Expnormalbunny")
        .label(15, "Exptensebunny")
        .label(16, "Expsobbingbunny");
    const std::vector<int> voices{CRY, SOB, TENSED, WATCH, LAUGH};
    // Rows follow frame numbers, not her route. She waits at the top on 9 to 11, slides on 12,
    // laughs at the foot on 13 and waits there on 14 to 16. Frames 4 to 6 have no row or label.
    pg::stateFrames(d.raw(), voices,
                    {{1, 2, true, {}},
                     {3, 3, true, {WATCH}},
                     {7, 7, false, {LAUGH}},
                     {8, 8, true, {LAUGH}},
                     {9, 9, true, {}},
                     {10, 10, true, {TENSED}},
                     {11, 11, true, {SOB}},
                     {12, 12, true, {}},
                     {13, 13, false, {LAUGH}, true},
                     {14, 14, true, {}},
                     {15, 15, true, {TENSED}},
                     {16, 16, true, {SOB}}});
    auto& r = d.raw();
    // At the foot of the slide.
    girl(r, 2, 2, kCalm, B.x, B.y);
    // Frames 2 to 7 show her at the foot without the bunny, unlike 14 to 16, which add it.
    girl(r, 3, 3, kWatch, B.x, B.y);
    girl(r, 4, 6, kCalm, B.x, B.y);
    girl(r, 7, 7, kLaugh, B.x, B.y);
    girl(r, 14, 14, kCalm, B.x, B.y);
    girl(r, 15, 15, kTense, B.x, B.y);
    girl(r, 16, 16, kSob, B.x, B.y);
    withBunny(r, 14, 16, false, B.x, B.y);
    // At the top, with the bunny.
    girl(r, 8, 8, kLaugh);
    // These three moods hold her at the top until the slide is used. Frames 12 and 13 get no
    // drawing at all because their clips draw her moving, and a still one would double her.
    girl(r, 9, 9, kCalm);
    girl(r, 10, 10, kTense);
    girl(r, 11, 11, kSob);
    withBunny(r, 8, 11, false);
    // This clip draws just a spark, so frame 8 keeps its own drawing of her. It counts on the
    // level's talkCount: starting from 0, the first pass makes it 1 and replays, the second makes
    // it 2, resets it to 0 and sends her to Expnormalslider.
    d.child<Babystnd3_4laughslide_491>("anim", 8, 8).noMouse();
    d.child<Babystnd3_4normalsliding_494>("anim", 12, 12).noMouse();
    // Played twice by way of laughCount, which goes up on the clip's first frame and is compared
    // with 2 on its last. The clip does not reset the counter, so it has to be 0 on entry for two
    // passes.
    d.child<Babystnd3_4normalwithbunnylaugh_495>("anim", 13, 13).noMouse();
    d.place("pemmi", pg::art::sprite({shadow(70, 0, 0)}), 14, 16, {B.x, B.y + 44}).noMouse();
    // The slide tap lands on `pemmihit` while she waits on top; once she is down, her
    // children are closed and a tap on her reports the clip, `pemmi2`.
    hitChild(d, "pemmi2", 14, 16, B, 80, 96);
    // Begins at 9 and not 8, so there is no slide target while the laugh at the top is still
    // running.
    hitChild(d, "pemmihit", 9, 11, {0, 0}, 80, 96);
}

// ---------------------------------------------------------------- pemmi3

void Mc_Babystanding3_4gardencopy_444::define(rt::Def<Mc_Babystanding3_4gardencopy_444>& d) {
    d.frames(30)
        .label(1, "blank")
        .label(2, "cry")
        .label(3, "laugh1")
        .label(5, "watch")
        .label(6, "tense")
        .label(7, "sobbing")
        .label(8, "normal")
        .label(9, "Dialog")
        .label(10, "clap")
        .label(11, "start play")
        .label(12, "Say hi jake")
        .label(13, "look at jake")
        .label(15, "laugh2")
        .label(16, "tense2")
        .label(17, "sobbing2")
        .label(18, "letsPlay")
        .label(19, "Expnormalskipping")
        .label(20, "Exptenseskipping")
        .label(21, "Expsobbingskipping")
        .label(22, "clap2")
        .label(23, "advice")
        .label(24, "stopfight")
        .label(25, "withbunny2")
        .label(26, "normal_BunnyInjury")
        .label(27, "pemmi2liamjack")
        .label(28, "look2liamjack")
        .label(30, "withbunny");
    const std::vector<int> voices{CRY, SOB, TENSED, WATCH, LAUGH, CLAP};
    // A state can own two sounds, as clap does with the laugh and the clapping. Frames 4, 14 and
    // 29 have no row or label and are plain calm drawings.
    pg::stateFrames(d.raw(), voices,
                    {{1, 1, true, {}},
                     {2, 2, false, {CRY}},
                     {3, 3, false, {LAUGH}},
                     {5, 5, false, {WATCH}},
                     {6, 6, false, {TENSED}},
                     {7, 7, false, {SOB}},
                     {8, 8, false, {}},
                     {9, 9, false, {}, true},
                     {10, 10, false, {LAUGH, CLAP}},
                     {11, 13, false, {}},
                     {15, 15, false, {LAUGH}},
                     {16, 16, false, {TENSED}},
                     {17, 17, false, {SOB}},
                     {18, 18, true, {}},
                     {19, 19, true, {CLAP}, true},
                     {20, 20, true, {TENSED, CLAP}},
                     {21, 21, true, {SOB, CLAP}},
                     {22, 22, true, {LAUGH, CLAP}},
                     {23, 23, true, {CLAP}},
                     {24, 24, false, {}},
                     {25, 28, true, {CLAP}},
                     {30, 30, true, {CLAP}}});
    auto& r = d.raw();
    girl(r, 2, 2, kCry);
    girl(r, 3, 3, kLaugh);
    girl(r, 4, 4, kCalm);
    girl(r, 5, 5, kWatch);
    girl(r, 6, 6, kTense);
    girl(r, 7, 7, kSob);
    girl(r, 8, 9, kCalm);
    girl(r, 10, 10, "👏");
    // 11: the skipping clip draws her jumping.
    girl(r, 12, 12, kHello, 0, 0, true);
    // Turned right as on 12, so she keeps facing Jake after the greeting instead of swinging
    // round.
    girl(r, 13, 13, kCalm, 0, 0, true);
    girl(r, 14, 14, kCalm);
    // Same face as laugh1 but with no `anim` child. The clip on frame 3 is what ends laugh1 by
    // sending her to normal, so laugh2 has no such ending built in.
    girl(r, 15, 15, kLaugh);
    girl(r, 16, 16, kTense);
    girl(r, 17, 17, kSob);
    girl(r, 18, 18, kCalm, 0, 0, true);
    girl(r, 19, 19, kCalm);
    girl(r, 20, 20, kTense);
    girl(r, 21, 21, kSob);
    // The rope is a separate look at her side on the three waiting moods; on frame 11 the skipping
    // clip draws its own rope.
    addLooks(r, 19, 21, {glyph("🪢", 40, -30, 20)});
    girl(r, 22, 22, kLaugh);
    girl(r, 23, 23, kCalm);
    girl(r, 24, 24, kNo);
    girl(r, 25, 25, kCalm);       // the talk holds the hurt bunny
    girl(r, 26, 26, kTense);
    // Takes over from the talk on 25, whose bunny child sits at (16, 18) with its mark 10 right
    // and 10 up, so the picture matches at the change. Frame 25 has no withBunny() call, as it
    // would show a second bunny.
    withBunny(r, 26, 26, true);
    girl(r, 27, 27, kCalm, 0, 0, true);
    girl(r, 28, 28, kCalm, 0, 0, true);
    withBunny(r, 28, 28, true);
    // The bunny story starts here although it is the last frame: 30 lifts the bunny, then goes
    // back to 25 for the talk and on to 26. Her arms are empty in this drawing because the clip
    // moves the bunny up from (40, 44).
    girl(r, 29, 30, kCalm);
    // Her animations, one per state that holds one.
    d.child<Babystnd3_4laugh_448>("anim", 3, 3).noMouse();
    d.child<Babystnd3_4dialog1_478>("anim", 9, 9).noMouse();
    // One pass is one skip. The clip raises actionCount on its first frame and replays until it is
    // 6, then sends `pemmi3` to laugh1. Starting from 0 gives six skips.
    d.child<Babystnd3_4normalskipping_472>("anim", 11, 11).noMouse();
    d.child<Babystnd3_4sayhijake_476>("anim", 12, 12).noMouse();
    d.child<Babystnd3_4dialog1copy_480>("anim", 18, 18).noMouse();
    d.child<Babystnd3_4dialog1copy2_484>("anim", 23, 23).noMouse();
    d.child<Babystnd3_4dialog1copy3_481>("anim", 24, 24).noMouse();
    d.child<Babystnd3_4normalwithbunnycopy2_457>("anim", 25, 25).noMouse();
    // Its last frame has Liam and Jake say yes and sends her to look2liamjack, which draws her
    // with the hurt bunny still in her arms.
    d.child<Babystnd3_4normalwithbunnycopy3_459>("anim", 27, 27).noMouse();
    d.child<Babystnd3_4normalwithbunnycopy_456>("anim", 30, 30).noMouse();
    // Starts at 2, like the bow below, so that the blank frame 1 holds no part of her.
    d.place("pemmi", pg::art::sprite({shadow(70, 0, 0)}), 2, 30, {0, 44}).noMouse();
    d.place("pemmi2", pg::art::sprite({glyph("🎀", 22, -22, -40)}), 2, 30).noMouse();
    // Only hit-tested (the rope and the hurt bunny are dropped on it), never tapped.
    hitChild(d, "pemmihit", 5, 8, {0, 0}, 80, 96);
}

// ---------------------------------------------------------------- PLJ

void pemmifriends_608::define(rt::Def<pemmifriends_608>& d) {
    d.frames(4)
        .label(1, "Expnormalcar")
        .label(2, "Exptensecar")
        .label(3, "Expsobbingcar")
        .label(4, "blank");
    const std::vector<int> voices{CRY, SOB, TENSED, WATCH, LAUGH};
    // The group has no row for frame 4: that frame has no drawing and no child either, so it is
    // the hidden state.
    pg::stateFrames(d.raw(), voices,
                    {{1, 1, true, {}, true}, {2, 2, false, {TENSED}}, {3, 3, false, {SOB}}});
    auto& r = d.raw();
    // One tappable box over the whole group: a tap on any of them reports `PLJ`.
    addLooks(r, 1, 3, {rt::Look::hitArea(200, 100), shadow(190, 0, 42)});
    addLooks(r, 1, 3, {glyph(kPemmi, 80, 0, 0), glyph(kJake, 80, 66, 0)});
    // One badge serves the group and sits by the heroine in the middle, so a new mood needs just a
    // badge, a row and a label.
    addLooks(r, 1, 1, {badge(kCalm, 26, -38)});
    addLooks(r, 2, 2, {badge(kTense, 26, -38)});
    addLooks(r, 3, 3, {badge(kSob, 26, -38)});
    // Liam is a named child and not a look, placed 66 to the left to mirror Jake at 66 to the
    // right. With noMouse() a tap on him goes to the group's box instead of reporting the child.
    d.place("liam2", pg::art::sprite({glyph(kLiam, 80)}), 1, 3, {-66, 0}).noMouse();
}

// ---------------------------------------------------------------- her bubble

void Mc_HintPicturesPemmi::define(rt::Def<Mc_HintPicturesPemmi>& d) {
    const double s = 54;
    // The story clips ask for these by label, as the laugh at the foot of the slide does with
    // "h_pemmi". Similar names differ in content: "h_click1" points the finger at the slide,
    // "h_click" at the heroine.
    pg::pictureFrames(
        d.raw(),
        {{"blank", {}},
         {"h_bunny", {glyph(kBunny, s)}},
         {"h_slide", {glyph("🛝", s)}},
         {"h_click1", {glyph("🛝", 40, -12, 0), glyph("👆", 34, 20, 12)}},
         {"h_pemmi", {glyph(kPemmi, s)}},
         {"h_skipping", {glyph("🪢", s)}},
         {"h_click", {glyph(kPemmi, 40, -12, 0), glyph("👆", 34, 20, 12)}},
         {"h_friends", {glyph(kLiam, 34, -26, 0), glyph(kPemmi, 34), glyph(kJake, 34, 26, 0)}},
         {"h_merry1", {glyph("🎠", s)}},
         {"h_bunny1", {glyph(kBunny, 48), glyph(kHurt, 24, 18, -12)}},
         {"h_car", {glyph("🚗", s)}},
         {"h_friends1", {glyph("🚗", 44, 10, 6), glyph(kPemmi, 30, -22, -10)}}});
}

void hintbubblepemmi1_526::define(rt::Def<hintbubblepemmi1_526>& d) {
    // The first function makes a new set of pictures for the bubble; the second hands the bubble's
    // action to the level's actHint, where the friends' bubble uses actFrndHint.
    pg::bubbleFrames(
        d.raw(), [] { return rt::Ptr(rt::make<Mc_HintPicturesPemmi>()); },
        [](Step1_Vetwick& lv) { lv.actHint(); });
}
