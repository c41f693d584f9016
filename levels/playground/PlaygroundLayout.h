#pragma once
// Where everything stands in the playground, in stage points (800 by 480). The level places
// its children at these points; the clips use the same table for the moves that cross the
// scene (the bird's flights, the cat's walk, the slide) and for the guide hand's targets,
// so that a flight that starts at Jake starts where Jake is drawn.
//
// The bubbles are drawn centred on their point with the tail straight down, so each
// character stands under the point its bubble is moved to.
#include "runtime/Geometry.h"

namespace pg::layout {

constexpr rt::Point sub(rt::Point a, rt::Point b) { return {a.x - b.x, a.y - b.y}; }

// ---- garden, the level's frame 1
constexpr rt::Point swing{95, 215};       // the swing's frame; its seat at swingSeat
constexpr rt::Point swingSeat{95, 255};
constexpr rt::Point slide{350, 300};      // the slide's drawing
constexpr rt::Point merry{110, 410};      // the merry-go-round
constexpr rt::Point seesaw{620, 395};     // the seesaw's pivot
constexpr rt::Point seesawLiam{550, 345}; // Liam's seat (left end)
constexpr rt::Point seesawDog{690, 350};  // the dog's seat (right end)
constexpr rt::Point seesawPerch{620, 362};  // where the bird sits on the seesaw

constexpr rt::Point pemmi1{425, 290};
constexpr rt::Point pemmi2{280, 255};        // the top of the slide
constexpr rt::Point pemmi2Bottom{445, 360};  // the foot of the slide
constexpr rt::Point pemmi3{400, 285};
constexpr rt::Point pemmi4{-200, 285};       // never shown
constexpr rt::Point liam1{563, 280};
constexpr rt::Point liam2{-200, 280};
constexpr rt::Point jack1{650, 275};
constexpr rt::Point jack2{-200, 275};
constexpr rt::Point bunny1{410, 385};
constexpr rt::Point bunny2{-200, 385};
constexpr rt::Point tommy1{725, 420};
constexpr rt::Point tommy2{-200, 420};
constexpr rt::Point tommy3{520, 430};        // the ball place
constexpr rt::Point roxy1{330, 425};         // the cat after the fight
constexpr rt::Point roxy2{70, 330};          // the cat under the fallen swing
constexpr rt::Point roxy3{480, 335};         // the cat watching, then on the floor spot
constexpr rt::Point roxy4{-200, 335};
constexpr rt::Point charlie{620, 362};       // the flying bird's holder: its seesaw perch
constexpr rt::Point charlie1{600, 445};      // the bird with the hurt leg
constexpr rt::Point charlie2{150, 315};      // the bird under the fallen swing
constexpr rt::Point skipping{225, 450};
constexpr rt::Point ball{300, 455};

// ---- the car scene (level frames 5 to 7)
constexpr rt::Point car{330, 365};
constexpr rt::Point PLJ{565, 330};
constexpr rt::Point plussign{740, 70};
constexpr rt::Point hosdoor{680, 300};
constexpr rt::Point btnInShop{680, 300};
constexpr rt::Point friends{520, 385};

// ---- bubbles at the start (the level moves them as the story goes)
constexpr rt::Point hint{425, 160};
constexpr rt::Point lhint{563, 157};
constexpr rt::Point jhint{650, 148};
constexpr rt::Point bhint{419, 220};
constexpr rt::Point rhint{400, 245};

// ---- the guide hand lies at the origin: its labels point in stage points
constexpr rt::Point hand{0, 0};

// ---- the second pointing hand, over the merry-go-round
constexpr rt::Point merryhand{110, 330};

// ---- suggested hit areas (centre, width, height): the level's own children
struct Area {
    rt::Point at;
    double w, h;
};
constexpr Area hitfloor{{400, 285}, 100, 100};
constexpr Area hitfloor1{{660, 290}, 100, 90};
constexpr Area hitFriends{{530, 285}, 300, 100};
constexpr Area hitLiamSaw{seesawLiam, 80, 80};
constexpr Area hitTommySaw{seesawDog, 80, 80};
constexpr Area hitPemmiSlide{pemmi2, 90, 90};
constexpr Area hitcar{car, 150, 100};
constexpr Area hitroxydrop{{500, 395}, 110, 90};
constexpr Area hitmerry{merry, 130, 130};
constexpr Area hitroxycharlie{{110, 320}, 150, 80};
constexpr Area hitswing{swingSeat, 90, 90};
constexpr Area pickthem{car, 120, 90};
constexpr Area dropthem{friends, 120, 100};

}  // namespace pg::layout
