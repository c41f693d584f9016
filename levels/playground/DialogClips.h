#pragma once
// The playground's spoken moments, nested in a state of the heroine, Jake, Liam or the
// seesaw. Each finds the level as its parent's parent, talks through the level's sound
// names, and at its end frame stops and sends the characters to their next states.
#include "levels/playground/PlaygroundKit.h"

// The heroine's (inside `pemmi3`)
PG_CLIP(Babystnd3_4dialog1_478)       // "Dialog": to Liam on the seesaw, three talks
PG_CLIP(Babystnd3_4dialog1copy_480)   // "letsPlay"
PG_CLIP(Babystnd3_4dialog1copy2_484)  // "advice"
PG_CLIP(Babystnd3_4dialog1copy3_481)  // "stopfight": says no twice
PG_CLIP(Babystnd3_4sayhijake_476)     // "Say hi jake"
// Jake's (inside `jack1`)
PG_CLIP(Jakecome_307)                 // "entry"
PG_CLIP(Mc_Jacknomalcopy2_292)        // "talk": Jake's hello
PG_CLIP(Mc_Jacknomalcopy_294)         // "ok"
PG_CLIP(Mc_Jacknomalcarlycopy_296)    // "withroxy": Jake takes the hurt bird
PG_CLIP(Mc_Jacknomalcarlysayyes_297)  // "yes"
PG_CLIP(Mc_Jackcry_284)               // "sob": Jake crying
// Liam's (inside `liam1`)
PG_CLIP(Mc_Liamhijake_369)            // "Say Hi jake"
PG_CLIP(Mc_Liamhijakecopy2_370)       // "ok"
PG_CLIP(Mc_Liamyesletsgo_388)         // "yes lets go"
PG_CLIP(Mc_Liam_holdhandcharliesayyes_384)  // "holdhand": Liam holds the bird's wing
// The seesaw's (inside `seesaw`)
PG_CLIP(Mc_Liam_tommyseesawplay_518)  // "laugh": Liam and the dog play
PG_CLIP(Mc_Liam_tommyseesawplaystop_519)  // "Expnormaltommy": the pair sits still
