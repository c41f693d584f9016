#pragma once
// Where everything stands in the clinic room of the bunny level, in stage points (800 by
// 480). The level places its children here, the clips use the same points for the moves that
// cross the room (the bunny's jump into the heroine's arms, the syringe's own bottle) and the
// guide hand points at them.
//
//   top bar (0..64) | cabinet (left) | doctor | heroine | bed with the bunny (right)
//   tool tray along the bottom edge; the syringe and its bottle on the wall shelf.
#include "runtime/Geometry.h"

namespace bunny::layout {

struct Area {
    rt::Point at;
    double w, h;
};

// ---- characters and their bubbles
constexpr rt::Point doctor{230, 255};
constexpr rt::Point baby1{420, 268};
constexpr rt::Point heldBunny{6, 28};   // the bunny in the heroine's arms, from her origin
constexpr rt::Point hint{465, 165};      // the heroine's bubble (the greeting puts it here)
constexpr rt::Point dhint{310, 110};     // the doctor's bubble
constexpr rt::Point dhintZoom{160, 190}; // the doctor's bubble beside the eye close-up

// ---- the bed
constexpr Area hitfloor{{650, 310}, 260, 110};
constexpr rt::Point bunny{650, 282};
constexpr Area hitbunny{{650, 282}, 110, 100};
constexpr rt::Point ball1{762, 372};     // the thrown ball, on the floor by the bed
// The four points the stethoscope listens at, on the bunny.
constexpr rt::Point listen[4] = {{612, 270}, {650, 252}, {688, 270}, {650, 306}};

// ---- the tool tray (bottom edge), left to right
constexpr double trayY = 436;
constexpr rt::Point stethoscope{50, trayY};
constexpr rt::Point torch{136, trayY};
constexpr rt::Point cotton{222, trayY};
constexpr rt::Point antiseptic{308, trayY};
constexpr rt::Point water{394, trayY};
constexpr rt::Point edropper{480, trayY};
constexpr rt::Point eyedrop{566, trayY};
constexpr rt::Point bandage{652, trayY};
constexpr rt::Point bandage1{738, trayY};

// ---- the cabinet (left wall), top to bottom
constexpr rt::Point carrot{62, 142};
constexpr rt::Point ball{62, 224};
constexpr rt::Point cream{62, 306};

// ---- the wall shelf (right)
constexpr rt::Point injection{600, 112};
constexpr rt::Point bottle1{680, 112};

// ---- the eye close-up
constexpr rt::Point bunnyZoom{450, 245};
constexpr double zoomW = 440, zoomH = 280;
constexpr rt::Point zoomFace{0, -10};    // the zoomed face, from the close-up's origin
constexpr rt::Point zoomEye1{-36, -10};  // the eyes, from the close-up's origin
constexpr rt::Point zoomEye2{36, -10};
constexpr double zoomEyeW = 72, zoomEyeH = 72;
constexpr rt::Point torchBar{16, 112};

// ---- proxies wait off stage
constexpr rt::Point parked{-700, 240};

}  // namespace bunny::layout
