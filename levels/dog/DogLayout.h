#pragma once
// Where things stand on the 800 by 480 stage, in the hall and in the bath room. The bath
// room (`tub`) sits at the level's origin at scale 1, so its children's points are stage
// points too. Tommy sits in the bath tub where he lay on the examination table, so the one
// `hitfloor` serves the stethoscope in the hall and the tub in the bath room.
#include "runtime/Geometry.h"

namespace dog::layout {

// ---- hall
constexpr rt::Point kDoctor{200, 300};
constexpr rt::Point kDoctor1{330, 250};
constexpr rt::Point kTable{470, 372};
constexpr rt::Point kTommy1{470, 290};
constexpr rt::Point kLiam{630, 300};
constexpr rt::Point kLiam1{600, 320};
constexpr rt::Point kHallTub{690, 418};
constexpr rt::Point kTray{90, 430};
constexpr rt::Point kDBubble{318, 109};

// ---- bath room
constexpr rt::Point kTommy3{470, 290};
constexpr rt::Point kBathtub{470, 362};
constexpr rt::Point kDrain{560, 394};   // the plug, on the tub's front
constexpr rt::Point kShower{560, 124};
constexpr rt::Point kTap{345, 252};
constexpr rt::Point kWTowel{345, 330};
constexpr rt::Point kCurtain{740, 250};
constexpr rt::Point kCurtainTommy{740, 320};  // where Tommy plays at the curtain
constexpr rt::Point kLiam2{650, 300};
constexpr rt::Point kBathDoctor{200, 300};
constexpr rt::Point kBTowel{80, 160};
constexpr rt::Point kTowel{80, 275};
constexpr rt::Point kBelt{205, 150};
constexpr rt::Point kFood{400, 446};
constexpr rt::Point kShelf{170, 440};  // soap, conditioner, dryer and comb in a row
constexpr double kShelfStep = 80;       // soap at -120, conditioner -40, dryer 40, comb 120
constexpr rt::Point kSplash{470, 250};

// ---- the tub's Tommy: spread marks in a row across his back, drop spots bunched on it
constexpr double kMarkX[4] = {-60, -20, 20, 60};
constexpr double kMarkW = 40, kMarkH = 40;
constexpr double kSpotX[4] = {-30, -10, 10, 30};

// ---- sizes of the tap areas
constexpr double kHitFloorW = 200, kHitFloorH = 110;
constexpr rt::Point kHitFloor{480, 315};

}  // namespace dog::layout
