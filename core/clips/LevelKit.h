#pragma once
// The furniture every level shares: the clock and score texts, the progress bar, the custom
// pointer, the level-complete panel with its star strip, the hint bubbles with their
// pictures, the guide hand, the stethoscope with its proxy and its four listening marks.
//
// A level's `define` places them with placeHud (first, under the scene) and placeTop
// (last, over everything):
//
//   placeHud(d, 1, 1);            // txtTime, scoreText, gameBar, btnPause
//   ... the scene ...
//   d.place("hand", dataClip(kHand), 1, 1);   // kHand = guideHandDef({...})
//   placeTop(d, 1, 1);            // levelUp, bighand
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/clips/CharacterClips.h"
#include "core/clips/ClipKit.h"
#include "core/clips/PauseButtons.h"
#include "runtime/Clip.h"

// ---------------------------------------------------------------------------- HUD

// `gameBar`: 100 frames; frame n shows the bar n percent full. Frame 1 stops.
class Mc_GameBar : public rt::Clip {
public:
    RT_CLIP(Mc_GameBar)
    static void define(rt::Def<Mc_GameBar>& d);
};

// `bighand`: the custom pointer, a hand whose fingertip is the clip's origin. Takes no
// presses (the level's tick keeps it so).
class Mc_BigHand : public rt::Clip {
public:
    RT_CLIP(Mc_BigHand)
    static void define(rt::Def<Mc_BigHand>& d);
};

// The clock and score texts of the top bar.
rt::Factory clockText();
rt::Factory scoreTextField();

// ---------------------------------------------------------------------------- panel

// The star strip of the panel (`scoreBox.mySmiley`): 18 frames; played from frame 2 it
// stops after one star when `star` is 3, after two when it is 2, else after three, and each
// stop sets `clickLevelup`.
class star_appe4_01_581 : public rt::Clip {
public:
    RT_CLIP(star_appe4_01_581)
    static void define(rt::Def<star_appe4_01_581>& d);
    void frame1();
    void frame2();
    void frame7();
    void frame8();
    void frame12();
    void frame13();
    void frame18();
};

// `scoreBox`: the panel's card with the texts `levelScore`, `bonusScore` and the strip.
class Mc_ScoreBox_579 : public rt::Clip {
public:
    RT_CLIP(Mc_ScoreBox_579)
    static void define(rt::Def<Mc_ScoreBox_579>& d);
};

// The panel's three buttons (a tap's target is the button itself).
class Mc_PanelNext : public rt::Clip {
public:
    RT_CLIP(Mc_PanelNext)
    static void define(rt::Def<Mc_PanelNext>& d);
};
class Mc_PanelReplay : public rt::Clip {
public:
    RT_CLIP(Mc_PanelReplay)
    static void define(rt::Def<Mc_PanelReplay>& d);
};
class Mc_PanelHome : public rt::Clip {
public:
    RT_CLIP(Mc_PanelHome)
    static void define(rt::Def<Mc_PanelHome>& d);
};

// `levelUp`, the level-complete panel. Frame 1: idle, shows nothing; its children take
// presses, the panel itself does not. Frames 2 to 8: it comes in. Frame 8 ("end"): stops,
// starts the star strip, shows the system pointer and takes presses itself from now on
// (a veil over the whole stage, so presses no longer reach the scene below).
class Levelup_577 : public rt::Clip {
public:
    RT_CLIP(Levelup_577)
    static void define(rt::Def<Levelup_577>& d);
    void frame1();
    void frame8();
};

// ---------------------------------------------------------------------------- bubbles

// Every picture a bubble's `hint` can show, by hint label, with its emoji.
const std::vector<std::pair<std::string, std::string>>& hintPictures();
// The `hint` child of a bubble: frame 1 "blank" (nothing), then one frame per picture.
// Stops on frame 1; only the level moves it.
rt::Factory hintPictureClip();

// The frames every bubble clip shares: 1 idle (stop), 2 opening, 3 "end" (stop, then the
// clip's `callLevel`). The bubble and its picture take no presses.
template <class T>
void defineBubble(rt::Def<T>& d, rt::Colour rim, const std::string& badge) {
    d.frames(3).label(3, "end");
    d.look(2, 2, rt::Look::rect(84, 66, 0xffffffff, 26, 0, -6).outline(rim, 3));
    d.look(3, 3, rt::Look::rect(112, 88, 0xffffffff, 32, 0, -8).outline(rim, 4));
    d.look(3, 3, rt::Look::ellipse(18, 18, 0xffffffff, -26, 44).outline(rim, 3));
    d.look(3, 3, rt::Look::ellipse(10, 10, 0xffffffff, -38, 58).outline(rim, 2));
    if (!badge.empty()) d.look(3, 3, rt::Look::emoji(badge, 22, 46, -44));
    d.place("hint", hintPictureClip(), 1, 3, rt::Pose{0, -8, 0, 0}).tween(rt::Pose{0, -8, 1, 1}).noMouse();
    d.script(1, [](T& b) {
        b.stop();
        b.mouseEnabled = b.mouseChildren = false;
    });
    d.script(3, [](T& b) {
        b.stop();
        b.callLevel();
    });
}

// The doctor's bubble (`dhint` of the clinic levels): calls actDHint of the bird, cat,
// bunny or dog level, tried in that order.
class hintbubbleDoctor_1070 : public rt::Clip {
public:
    RT_CLIP(hintbubbleDoctor_1070)
    static void define(rt::Def<hintbubbleDoctor_1070>& d);
    void callLevel();
};

// Jake's bubble of the cat and bird levels (`jhint`): actJHint of the bird or cat level.
class hintbubbleJake2_970 : public rt::Clip {
public:
    RT_CLIP(hintbubbleJake2_970)
    static void define(rt::Def<hintbubbleJake2_970>& d);
    void callLevel();
};

// Roxy's bubble (`rhint` of the playground and cat levels): actRHint of either.
class hintbubbleRoxy1_522 : public rt::Clip {
public:
    RT_CLIP(hintbubbleRoxy1_522)
    static void define(rt::Def<hintbubbleRoxy1_522>& d);
    void callLevel();
};

// ---------------------------------------------------------------------------- guide hand

// One label of a guide hand: a pointing hand at (x, y) of the level (the hand is placed
// at the level's origin). `down` points down onto the spot, else up from below it.
struct HandPoint {
    std::string label;
    double x = 0, y = 0;
    bool down = true;
};
// The guide hand `hand`: frame 1 shows nothing, then one frame per label. Frame 1 stops.
rt::ClipDef guideHandDef(const std::vector<HandPoint>& points);
// One more labelled frame of a guide hand, for labels on frames of their own.
void addHandPoint(rt::ClipDef& d, int frame, const HandPoint& p);

// `handpointer`: the four listening marks of the stethoscope, placed at the level's origin.
// Frames 1 "glow1", 3 "glow2", 5 "glow3", 7 "glow4" glow on their point; the even frames
// between show the points done so far; frame 9 "blank" shows nothing.
rt::ClipDef handPointerDef(const std::array<rt::Point, 4>& points);

// ---------------------------------------------------------------------------- stethoscope

// `stethoscope` on the tray: frame 1 shown, "blank" hidden. A tap's target is the clip.
class Mc_TrayStethoscope : public rt::Clip {
public:
    RT_CLIP(Mc_TrayStethoscope)
    static void define(rt::Def<Mc_TrayStethoscope>& d);
};

// `Dstethoscope`, its proxy; its child `hit` (the chest piece) is what the drop tests.
class Mc_DStethoscope : public rt::Clip {
public:
    RT_CLIP(Mc_DStethoscope)
    static void define(rt::Def<Mc_DStethoscope>& d);
};

// An invisible drop or tap area of w by h (hitfloor and its kin).
rt::Factory hitArea(double w, double h);

// ---------------------------------------------------------------------------- placement

// The top bar: txtTime, scoreText, gameBar and btnPause.
template <class T>
void placeHud(rt::Def<T>& d, int from, int to) {
    d.look(from, to, rt::Look::rect(800, 64, 0xffffff99, 0, 400, 32));
    d.look(from, to, rt::Look::rect(126, 48, kit::kPaper, 24, 150, 32).outline(kit::kRim, 2));
    d.look(from, to, rt::Look::emoji("⏰", 30, 108, 32));
    d.look(from, to, rt::Look::rect(150, 48, kit::kPaper, 24, 300, 32).outline(kit::kRim, 2));
    d.look(from, to, rt::Look::emoji("⭐", 30, 246, 32));
    d.place("txtTime", clockText(), from, to, rt::Pose{166, 32}).noMouse();
    d.place("scoreText", scoreTextField(), from, to, rt::Pose{318, 32}).noMouse();
    d.template child<Mc_GameBar>("gameBar", from, to, rt::Pose{590, 32}).noMouse();
    d.template child<Mc_pausebuttoncopy_567>("btnPause", from, to, rt::Pose{44, 40});
}

// The panel and the custom pointer, over everything else.
template <class T>
void placeTop(rt::Def<T>& d, int from, int to) {
    d.template child<Levelup_577>("levelUp", from, to, rt::Pose{400, 240});
    d.template child<Mc_BigHand>("bighand", from, to, rt::Pose{-100, -100}).noMouse();
}

// The four pieces of the stethoscope examination.
template <class T>
void placeStethoscope(rt::Def<T>& d, int from, int to, const rt::ClipDef& marks,
                      rt::Point tray) {
    d.template child<Mc_TrayStethoscope>("stethoscope", from, to, rt::Pose{tray.x, tray.y});
    d.place("handpointer", dataClip(marks), from, to).noMouse();
    d.template child<Mc_DStethoscope>("Dstethoscope", from, to, rt::Pose{-700, 280});
}

// The clinic room the clinic levels start from: wall, floor, the bed `hitfloor`, the tool
// tray, the doctor `doctor` with his bubble `dhint` (unless the level places its own), and
// the stethoscope set.
template <class T>
void placeClinicRoom(rt::Def<T>& d, int from, int to, const rt::ClipDef& marks,
                     bool doctorBubble = true) {
    d.look(from, to, rt::Look::rect(800, 480, 0xe8f4fbff, 0, 400, 240));
    d.look(from, to, rt::Look::rect(800, 150, 0xd8c3a5ff, 0, 400, 405));
    d.look(from, to, rt::Look::rect(130, 150, 0xcfe8f7ff, 16, 680, 170).outline(0xffffffff, 6));
    d.look(from, to, rt::Look::emoji("🏥", 54, 680, 170));
    d.look(from, to, rt::Look::rect(300, 40, 0xffffffff, 14, 520, 360).outline(0x9fc9e3ff, 4));
    d.look(from, to, rt::Look::rect(20, 60, 0x9fc9e3ff, 4, 400, 400));
    d.look(from, to, rt::Look::rect(20, 60, 0x9fc9e3ff, 4, 640, 400));
    d.look(from, to, rt::Look::rect(520, 84, 0xf3e3c8ff, 20, 420, 436).outline(kit::kRim, 3));
    d.place("hitfloor", hitArea(300, 110), from, to, rt::Pose{520, 330});
    d.template child<Mc_DoctorA_650>("doctor", from, to, rt::Pose{220, 300});
    if (doctorBubble)
        d.template child<hintbubbleDoctor_1070>("dhint", from, to, rt::Pose{318, 109}).hidden();
    placeStethoscope(d, from, to, marks, rt::Point{210, 436});
}
