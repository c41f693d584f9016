#pragma once
// The pets' state clips (bunny, cat, the bird with the hurt leg), the bunny's hint bubble,
// and the labelled scene children that hold the animals' story clips: the dog at its two
// places, the flying bird, the bird by the swing, and the swing.
#include "levels/playground/PlaygroundKit.h"

PG_CLIP(Mc_Rabbit_409)          // `bunny1` (and `bunny2`)
PG_CLIP(Mc_Roxy_247)            // `roxy1`, `roxy2`, `roxy3` (and `roxy4`)
PG_CLIP(Mc_Charliecopy_487)     // `charlie1`
PG_CLIP(hintbubblebunny1_533)   // `bhint`; calls actBHint when open
PG_CLIP(Mc_HintPicturesBunny)   // the bubble's pictures
PG_CLIP(Mc_TommyGarden)         // `tommy1` (and `tommy2`): the dog at the start
PG_CLIP(Mc_TommyPlay)           // `tommy3`: the dog at the ball place, its fight, dirty
PG_CLIP(Mc_TommyMoveHead)       // tommy1 "Move head"
PG_CLIP(Mc_CharlieFlying)       // `charlie`: the bird on its way to the swing
PG_CLIP(Mc_CharlieGround)       // `charlie2`: the bird by the swing
PG_CLIP(Mc_SwingGarden)         // `swing`
