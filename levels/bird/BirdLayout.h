#pragma once
// Where the bird level's pieces stand on the 800 by 480 stage. The close-ups are placed at
// the level's origin, so their children use these stage points too.
#include "runtime/Geometry.h"

namespace bird::layout {

// ---- main scene (the doctor, the bed `hitfloor` and the stethoscope come with the clinic room)
constexpr rt::Point charlie{520, 300};   // Charlie on the bed
constexpr double perchLift = -110;       // Charlie on the basin's rim above the bed, from `charlie`
constexpr rt::Point jack{722, 300};
constexpr rt::Point basin{520, 222};     // `drain`: the basin she flies to
constexpr rt::Point towel{612, 214};

// the tray (y 436): stethoscope 210 (clinic room), then these
constexpr rt::Point drop{310, 436};
constexpr rt::Point dropper{410, 436};
constexpr rt::Point xray{510, 436};
constexpr rt::Point chilli{610, 436};

// the wall shelf for the dressing tools, under the top bar
constexpr double shelfY = 104;
constexpr rt::Point dettol{36, shelfY};
constexpr rt::Point nailcutter{80, shelfY};
constexpr rt::Point plaster{124, shelfY};
constexpr rt::Point gauzeband{168, shelfY};
constexpr rt::Point cottonroll{212, shelfY};

// ---- close-ups (centred panels)
constexpr rt::Point xrayPanel{400, 268};
constexpr rt::Point legPanel{400, 272};
constexpr double legPanelW = 620, legPanelH = 390;

constexpr rt::Point leg{400, 236};
constexpr rt::Point hitleg{400, 236};
constexpr rt::Point zoomDettol{160, 336};   // the close-up bottle
constexpr rt::Point zoomCotton{160, 200};   // its cotton ball (the level's `hitcotton` over it)
constexpr rt::Point zoomCutter{214, 420};
constexpr rt::Point zoomPlaster{645, 400};
constexpr rt::Point zoomGauze{645, 290};
constexpr rt::Point zoomRoll{645, 178};
constexpr rt::Point nails[4] = {{300, 372}, {368, 386}, {436, 386}, {504, 372}};

constexpr rt::Point park{-700, 240};

}  // namespace bird::layout
