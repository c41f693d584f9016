#pragma once
// Liam and Jake: their state clips, the seesaw that stands in for Liam while he sits on
// it, and the friends' hint bubble (placed twice, as Liam's and as Jake's).
#include "levels/playground/PlaygroundKit.h"

PG_CLIP(Mc_Jack3_271)            // `jack1` (and the unused `jack2`)
PG_CLIP(Mc_Liam_344)             // `liam1` (and the unused `liam2`)
PG_CLIP(Mc_Seesawanimation_499)  // `seesaw`
PG_CLIP(hintbubbleJake1_538)     // `lhint` and `jhint`; calls actFrndHint when open
PG_CLIP(Mc_HintPicturesFriends)  // the bubble's pictures
