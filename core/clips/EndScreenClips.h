#pragma once
// The clips of the end screens: the you-win star strip and the characters. The characters'
// frame 1 scripts cut voices that a level may have left sounding.
#include <functional>
#include <string>

#include "runtime/Clip.h"

// The you-win star strip `mySmiley`, 18 frames. Played from frame 2 it reveals the first
// star (SOUND_STAR1), stops at frame 7 when `Vetwick::star` is exactly 3, reveals the second
// (SOUND_STAR2), stops at frame 12 when `star` is exactly 2, reveals the third (SOUND_STAR3)
// and stops at frame 18.
class star_appe4_01_1348 : public rt::Clip {
public:
    RT_CLIP(star_appe4_01_1348)
    static void define(rt::Def<star_appe4_01_1348>& d);
    static constexpr int kOneStar = 7, kTwoStars = 12, kThreeStars = 18;

    void frame1();
    void frame2();
    void frame7();
    void frame8();
    void frame12();
    void frame13();
    void frame18();
};

// Pemmi cheering on the you-win screen, with her hit area `babyhit`. Her hop loops, and each
// pass through frame 1 cuts her crying, sobbing, tense and watching voices.
class Mc_Babystandingyouwin_1343 : public rt::Clip {
public:
    RT_CLIP(Mc_Babystandingyouwin_1343)
    static void define(rt::Def<Mc_Babystandingyouwin_1343>& d);
    static constexpr int kFrames = 24;
    void frame1();
};

// Liam happy on the you-win screen (`liam2`), with his hit area `liamhit`. Frame 1 stops,
// cuts his tense and sobbing voices and makes his children deaf to taps.
class Mc_Liamyouwin_1344 : public rt::Clip {
public:
    RT_CLIP(Mc_Liamyouwin_1344)
    static void define(rt::Def<Mc_Liamyouwin_1344>& d);
    void frame1();
};

// Liam shaking his head on the you-lose screen; the shake loops, and each pass through
// frame 1 cuts the finger-snap sound.
class Mc_Liamyoulooseno_1314 : public rt::Clip {
public:
    RT_CLIP(Mc_Liamyoulooseno_1314)
    static void define(rt::Def<Mc_Liamyoulooseno_1314>& d);
    static constexpr int kFrames = 16;
    void frame1();
};

// What the two end screens share.
namespace endscreen {

// A new `finalScore` text field (frame 1 not run, as placements expect).
rt::Ptr makeScoreField();
// If `screen` holds its `finalScore` field: `Vetwick::finalScore` = the sum of the five
// score slots, as a whole number, shown in the field as decimal digits.
void showFinalScore(rt::DisplayObject& screen);
// The taps both screens take: "BtnPlayAgain" goes back to the welcome screen, clicks and
// calls `disarm`; "BtnMoreGame" clicks. Other names do nothing.
void onTap(const std::string& name, const std::function<void()>& disarm);

}  // namespace endscreen
