#pragma once
// The bird level's simple tools and its drag proxies, as data clips. Every frame stops.
//
// Tools (`birdTool`): "xray", "dropper" (frame 1 shown, "blank"), "chilli" (1 shown, 2 taken),
// "dettol" (1 shown, "blank", 5 used), "nailcutter" and "cottonroll" (1, "blank"), "plaster"
// (1, "blank", 3 used), and the close-up's own "zoomcutter" and "zoomroll" (1, "blank").
// Tapping a tool reports the tool itself (its children take no taps).
//
// Proxies (`birdProxy`): Dcharlie, Dcharlieleg (1 hurt, 2 hurt, sitting), Dcharlielegbandage,
// Dxray, Dchilli, Ddropper (1 empty, 2 filled; child `hit`), Dcotton (2 frames), Dcutter,
// Dgauzeband (1 gauze, 2 plaster strip; child `gauzehit`), Dcottonroll (child `cottonhit`).
#include "runtime/Clip.h"

rt::Factory birdTool(const char* which);
rt::Factory birdProxy(const char* name);
